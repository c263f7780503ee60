#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Wnd.h"

#include <memory>

class Graphics;

// The base of the standard dialog controls: their font and look, and the
// WM_COMMAND notifications they send their parent.
class DialogControl : public Wnd {
public:
    // The light look every standard control paints with.
    struct Look {
        static constexpr COLORREF Face = RGB(240, 240, 240);
        static constexpr COLORREF Window = RGB(255, 255, 255);
        static constexpr COLORREF Text = RGB(0, 0, 0);
        static constexpr COLORREF GrayText = RGB(160, 160, 160);
        static constexpr COLORREF Border = RGB(122, 122, 122);
        static constexpr COLORREF LightBorder = RGB(173, 173, 173);
        static constexpr COLORREF Accent = RGB(0, 120, 215);
        static constexpr COLORREF Highlight = RGB(0, 120, 215);
        static constexpr COLORREF HighlightText = RGB(255, 255, 255);
        static constexpr COLORREF HotFill = RGB(229, 241, 251);
        static constexpr COLORREF PressedFill = RGB(204, 228, 247);
    };

    // The font the control draws with; the dialog's, unless set.
    void SetFont(const Font& font);
    const Font& GetFont() const { return m_font; }

    // Makes this control's window as a copy of `model`, a control of the
    // same parent: its style, its rectangle moved by `offset` and its font,
    // with a new id and no text. The kind of control is this object's. For
    // rows of controls repeated at run time from a template row.
    bool CreateLike(const Wnd& model, unsigned id, CSize offset);

    // WM_COMMAND (id, code) sent to the parent, with this window's handle.
    void NotifyParent(unsigned code);
    bool HasFocus() const { return GetFocus() == this; }

protected:
    // A surface to measure text in the control's font outside painting.
    std::unique_ptr<Graphics> MeasuringGraphics() const;
    // Font, colour and transparent background for the control's text.
    void PrepareText(Graphics& graphics, bool enabled) const;
    // A dotted frame around the focused control's content.
    static void DrawFocusRect(Graphics& graphics, const CRect& rect);
    // Repaints on focus changes.
    void OnSetFocus(Wnd* other) override;
    void OnKillFocus(Wnd* other) override;

private:
    Font m_font;
};
