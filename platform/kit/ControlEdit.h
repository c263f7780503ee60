#pragma once
#include "platform/kit/Control.h"
#include "platform/util/Geometry.h"

#include <optional>
#include <string>

class Graphics;

// A control the user types into; its text is apart from its caption.
class ControlEdit : public Control {
public:
    explicit ControlEdit(ControlType type = ControlType::Edit) : Control(type) {}

    const std::wstring& GetEditText() const { return m_editText; }
    void SetEditText(const std::wstring& text) { m_editText = text; }

    // While the user types in it, the program leaves its text alone.
    bool IsFocused() const { return m_focused; }
    void SetFocused(bool focused) { m_focused = focused; }
    // Update handlers' text goes into the edit, not the caption.
    bool ApplyCmdUI(const CmdUI& update) override;
    // Whether a typed text may be confirmed; one refused keeps the editing.
    virtual bool AcceptText(const std::wstring& /*text*/) { return true; }

    // A box may paint its own face in its placed rectangle instead of the
    // kit's caption and field; true when it did.
    virtual bool DrawOwnFace(Graphics& /*graphics*/, const CRect& /*rect*/) { return false; }
    // A box may draw what its field shows (inside the kit's field frame)
    // instead of its text; true when it did.
    virtual bool DrawFieldContent(Graphics& /*graphics*/, const CRect& /*field*/) const { return false; }
    // Where a click starts typing, in the bar's coordinates; the kit's field
    // when empty.
    virtual std::optional<CRect> GetOwnFieldRect(const CRect& /*rect*/) const { return std::nullopt; }
    // The mouse moved to `point` over the bar, or left it (none); true when
    // the box's look changed and the bar must repaint.
    virtual bool OnMouseOver(std::optional<CPoint> /*point*/) { return false; }

private:
    std::wstring m_editText;
    bool m_focused = false;
};
