#pragma once
#include "styles/StyleEditCmdTarget.h"

#include <span>

// One parameter control of a style-edit tab: which style it edits (the
// edited style's own parameter, a related style by key, or the related
// style the selected tab names) and how.
struct StyleEditControl {
    enum class Kind {
        Colour,
        PenColour,
        PenStyle,
        PenWidth,
        FontName,
        FontSize,
        RelatedStyle,  // which style is related under the key
        CopyFrom,      // every parameter of a picked style into the related one
        Toggle,        // 0 and 1
        ToggleBit,     // `value` is the bit
        SetValue,      // radio item: the parameter takes `value`
        Enable,        // a popup that only opens its menu
    };
    // Where the update reads from and what a command does besides setting.
    enum Flags : unsigned {
        None = 0,
        UpdateLive = 1,  // the update reads the edited style, not the committed copy
        NoCommit = 2,    // a command sets the value and redraws, nothing more
        NoPreview = 4,   // a live preview only redraws
    };
    static constexpr int kOwn = -1;        // the edited style's own parameter
    static constexpr int kRowFromTab = -3; // the related style the selected tab names

    unsigned id;
    Kind kind;
    int key;
    int parameter;
    int value = 0;
    unsigned flags = None;
};

// A style-edit command target whose parameter controls are a table: each
// row's update, live preview, pick and command go to the shared helpers
// with the row's style and parameter, and the edited window is redrawn
// after every preview and pick.
class StyleEditControlTarget : public StyleEditCmdTarget {
public:
    StyleEditControlTarget(std::shared_ptr<StyleBase> style, const StyleEditCommandIds& ids, Layout layout,
                           std::span<const StyleEditControl> controls);

    bool OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo) override;

    static const StyleEditControl* Find(std::span<const StyleEditControl> controls, unsigned id);

protected:
    // The related-style key of a kRowFromTab row; none (-1): nothing is done.
    virtual int RowKeyOf(const StyleEditControl& /*control*/) const { return -1; }
    // After a preview of the row, before the redraw.
    virtual void AfterPreview(const StyleEditControl& /*control*/) {}
    // A related-style or copy-from gallery asks for its special entries.
    virtual void FillStyleGallery(const StyleEditControl& control, int key, LResult* result);

private:
    bool Handle(const StyleEditControl& control, int code, void* extra);
    void Update(const StyleEditControl& control, int key, CmdUI& ui) const;
    void Preview(const StyleEditControl& control, int key, const NotifyHeader* header);
    void Apply(const StyleEditControl& control, int key, const NotifyHeader* header);
    void Command(const StyleEditControl& control, int key);

    std::span<const StyleEditControl> m_controls;
};
