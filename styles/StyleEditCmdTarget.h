#pragma once
#include "platform/core/StylesContainer.h"
#include "platform/ui/CmdTarget.h"
#include "styles/StyleEditCmdHelper.h"
#include "styles/StylePreviewGalleryHelper.h"

#include <map>
#include <memory>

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

protected:
    void RedrawEdited() const { m_redraw(); }
    // The code under which this target takes live previews: the kit's
    // hover changes and the end of a hover arrive as this code, the end
    // with no item selected.
    virtual int PreviewNotifyCode() const;
    // Run first by Save and Discard, while the mode is still on.
    virtual void OnLeaving() {}
    // The style that shows a parameter: the edited style, or the style it
    // relates under `key` (none: -1); and the committed one it is undone from.
    StyleBase* LiveStyle(int key) const;
    const StyleBase* CommittedStyle(int key) const;
    // The answer to a gallery's fill request, kept while the gallery reads it.
    void AnswerStylesInfo(StylePreviewGalleryHelper::SpecialStylesInfo info, LResult* result);

private:
    bool OnCommonCommand(unsigned id, int code, void* extra);
    void UpdateNameBox(CmdUI& ui) const;
    void AnswerFillRequest(LResult* result);

    std::shared_ptr<StyleBase> m_editedStyle;
    std::shared_ptr<StyleBase> m_workingCopy;
    StylesContainer::UndoPoint m_undoPoint;
    std::map<int, std::shared_ptr<StyleBase>> m_relatedCopies;
    std::shared_ptr<StylePreviewGalleryHelper::SpecialStylesInfo> m_stylesInfo;
    StyleEditCommandIds m_ids;
    Layout m_layout;
    Redraw m_redraw;
};
