#pragma once
#include "platform/core/StylesContainer.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/ui/CmdTarget.h"
#include "styles/StyleEditCmdHelper.h"
#include "styles/StylePreviewGalleryHelper.h"

#include <functional>
#include <map>
#include <memory>
#include <span>

struct NotifyHeader;

// The command ids of the commands every style-edit tab has: the copy-from
// gallery, the name box (in its group), Discard and Save.
struct StyleEditCommandIds {
    unsigned copyFrom = 0;
    unsigned styleGroup = 0;
    unsigned nameBox = 0;
    unsigned discard = 0;
    unsigned save = 0;
};

// The base of the style-edit command targets: it edits the style the window
// draws with, keeps the last committed state in a working copy (previews are
// undone from it) and an undo point of the state before the mode, and
// handles the common commands: name, copy from another style, Discard (also
// 33463, the frame's Escape) and Save. UI thread only.
class StyleEditCmdTarget : public CmdTarget, public StyleEditCmdHelper::ICmdHelper {
public:
    // How the committed state is kept: a plain copy with an undo point, a
    // copy only (text fields), a copy whose related styles are copied too
    // and become its own, or (orders sheet rows) are copied but stay bound.
    enum class Layout { Plain, TextField, Related, SheetRows };
    // Escape in style-edit mode.
    static constexpr unsigned kCmdCloseAndDiscard = 33463;
    using Redraw = void (*)();

    StyleEditCmdTarget(std::shared_ptr<StyleBase> style, const StyleEditCommandIds& ids, Layout layout,
                       Redraw redraw = StyleEditCmdHelper::RedrawActiveModuleWindow);

    bool OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo) override;
    void PrepareEditedStyle() override;

    const std::shared_ptr<StyleBase>& GetEditedStyle() const { return m_editedStyle; }
    const std::shared_ptr<StyleBase>& GetWorkingCopy() const { return m_workingCopy; }
    const StylesContainer::UndoPoint& GetUndoPoint() const { return m_undoPoint; }
    const std::map<int, std::shared_ptr<StyleBase>>& GetRelatedCopies() const { return m_relatedCopies; }
    const StyleEditCommandIds& GetIds() const { return m_ids; }

    // The state from before the mode comes back, and the mode ends.
    void Discard();
    // The edited state stays, the mode ends and every style is written.
    void Save();
    // The name box confirmed: a refused name changes nothing.
    void RenameEditedStyle(const std::wstring& name);

    // What a parameter command of the type's tabs edits and how.
    enum class CommandKind {
        Enable,        // a popup button opening its menu
        Toggle,        // check box or check item: value 0 <-> 1
        Option,        // option item: the value set to `value`
        Colour,        // colour gallery of a value
        PenColour,     // colour gallery of a pen
        PenStyle,      // line type combo of a pen
        PenWidth,      // line width combo of a pen
        FontName,      // font name combo of a font
        FontSize,      // font size combo of a font
        RelatedStyle,  // the style a related-style key uses
        RelatedCopy,   // copy another text-field style into a key's style
        SaveToSettings, // the edited style becomes the module's default
        ListValue,     // a value chosen from a list by index (item id = index)
        ToggleBit      // check item: the bit `value` of the value flips
    };
    // The edited style itself, and the related style the selected tab
    // names (`RowKeyOf`); any other key is a related style's.
    static constexpr int kOwnKey = -1;
    static constexpr int kKeyFromTab = -3;
    // `key` kOwnKey is the edited style itself, else the style it relates
    // under the key. Updates read the committed state unless `showEdited`.
    struct ParameterCommand {
        CommandKind kind = CommandKind::Enable;
        int key = kOwnKey;
        int parameter = 0;
        int value = 0;
        bool commit = true;
        bool showEdited = false;
        // Enabled only when this says so of the edited style.
        std::function<bool(const StyleBase&)> enabledWhen;
        // Off: the control changes the style only when clicked.
        bool preview = true;
        // The type of the styles a related-style chooser offers; null: text
        // fields.
        StyleType relatedType = nullptr;
    };
    // A command of the edited style's own parameters as a constant table
    // row: toggles change the live style (committed by Save), lists and the
    // others commit on a pick; a related style's `parameter` is its key.
    struct ParameterRow {
        unsigned id = 0;
        CommandKind kind = CommandKind::Colour;
        int parameter = 0;
        bool preview = true;
        StyleType relatedType = nullptr;
    };
    // A row that also names the style it edits (kOwnKey, a related key or
    // kKeyFromTab), the option's value or the bit, and `RowFlags`.
    enum RowFlags : unsigned { ShowEdited = 1, NoCommit = 2 };
    struct KeyedRow {
        unsigned id = 0;
        CommandKind kind = CommandKind::Enable;
        int key = kOwnKey;
        int parameter = 0;
        int value = 0;
        unsigned flags = 0;
    };
    const ParameterCommand* FindParameterCommand(unsigned id) const;
    // The font, the size and the six colours of a text field, in the order
    // text, on rise, on fall, background, on rise, on fall.
    struct TextFieldIds {
        unsigned fontName, fontSize, text, riseText, fallText, background, riseBackground, fallBackground;
    };
    // A related text-field side: its chooser, copy-from and parameters.
    struct TextFieldSideIds {
        unsigned chooser;
        TextFieldIds parameters;
        unsigned copyFrom;
    };
    // Grid lines: horizontal and vertical toggles, the pen's colour, type
    // and width.
    struct GridLineIds {
        unsigned horizontal, vertical, colour, lineType, lineWidth;
    };

protected:
    void RedrawEdited() const { m_redraw(); }
    void AddCommand(unsigned id, ParameterCommand command) { m_commands[id] = std::move(command); }
    void AddCommands(std::span<const ParameterRow> rows);
    void AddCommands(std::span<const KeyedRow> rows);
    // `key` kOwnKey: the edited style's own parameters.
    void AddTextFieldCommands(const TextFieldIds& ids, int key, bool fontShowsEdited);
    void AddTextFieldSide(const TextFieldSideIds& ids, int key);
    // The names of the keys' own styles among the copy-from choices;
    // `everyKey`: offered whatever style each key is bound to, not only
    // for the keys that use their own.
    void SetOwnStyleNames(std::map<int, std::wstring> names, bool everyKey = false)
    {
        m_ownStyleNames = std::move(names);
        m_offerEveryOwnStyle = everyKey;
    }
    void AddGridLineCommands(const GridLineIds& ids, int horizontal, int vertical, int pen, bool commitToggles,
                             bool penShowsEdited);
    // Where "Zapisz w ustawieniach" sends the edited style's id.
    using SaveToSettingsSink = std::function<void(int styleId)>;
    void SetSaveToSettings(SaveToSettingsSink sink) { m_saveToSettings = std::move(sink); }
    // What the copy-from gallery's fill request is answered with.
    virtual void FillCopyFromInfo(StylePreviewGalleryHelper::SpecialStylesInfo& /*info*/) const {}
    // Answers a style gallery's fill request, keeping the record.
    void AnswerFillRequest(StylePreviewGalleryHelper::SpecialStylesInfo info, LResult* result);
    // The related key a kKeyFromTab command edits; negative: the selected
    // tab names none and the command does nothing.
    virtual int RowKeyOf(unsigned /*id*/) const { return -1; }
    // The notice the target's galleries preview with. With the kit's
    // preview change, the preview-cancel notice ends a hover.
    virtual int PreviewNotifyCode() const { return kitNotifyStylePreview; }
    // After a parameter's preview, before the redraw.
    virtual void AfterPreview(const ParameterCommand& /*command*/) {}
    // Run first by Save and Discard, while the mode is still on.
    virtual void OnLeaving() {}

private:
    // Whether the command's control sends the code to this target.
    bool Takes(const ParameterCommand& command, int code) const;
    bool OnParameterCommand(const ParameterCommand& command, int code, void* extra);
    void UpdateParameter(CmdUI& ui, const ParameterCommand& command) const;
    void PreviewParameter(const NotifyHeader* header, const ParameterCommand& command);
    void ApplyParameter(const NotifyHeader* header, const ParameterCommand& command);
    // The style a command writes, and the committed one it is shown and
    // restored from.
    StyleBase* TargetOf(int key) const;
    const StyleBase* CommittedOf(int key) const;
    void AnswerRelatedFill(const ParameterCommand& command, LResult* result);
    static StyleType RelatedTypeOf(const ParameterCommand& command);
    // The id of the style the key related to at the last commit.
    int CommittedRelatedId(int key) const;
    void PreviewListValue(const NotifyHeader* header, int parameter);
    bool OnCommonCommand(unsigned id, int code, void* extra);
    void UpdateNameBox(CmdUI& ui) const;

    std::shared_ptr<StyleBase> m_editedStyle;
    std::shared_ptr<StyleBase> m_workingCopy;
    StylesContainer::UndoPoint m_undoPoint;
    std::map<int, std::shared_ptr<StyleBase>> m_relatedCopies;
    std::shared_ptr<StylePreviewGalleryHelper::SpecialStylesInfo> m_stylesInfo;
    StyleEditCommandIds m_ids;
    Layout m_layout;
    Redraw m_redraw;
    std::map<unsigned, ParameterCommand> m_commands;
    std::map<int, std::wstring> m_ownStyleNames;
    bool m_offerEveryOwnStyle = false;
    SaveToSettingsSink m_saveToSettings;
};
