/*
 * Implements push buttons, check boxes, radio buttons and group boxes in one class, choosing the
 * behaviour by the kind stored in the style bits. Mouse and keyboard handlers keep a pressed look
 * and, when the press is completed, end in Click, which updates the check state and then tells the
 * parent. Painting reads the kind, the check state and the pressed flag, and the setters call
 * Invalidate so that a change shows. The group box takes no presses and serves as a frame with a
 * caption.
 */
#include "platform/ui/ButtonCtrl.h"

#include "platform/ui/DialogNavigation.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <array>

namespace {

constexpr int kBoxSize = ButtonCtrl::kCheckBoxSize;
constexpr int kBoxGap = 5;

} // namespace

// The kinds are values that share bits, not separate flags, so they are compared for equality
// after masking.
unsigned ButtonCtrl::GetButtonKind() const
{
    return GetStyle() & BS_TYPEMASK;
}

bool ButtonCtrl::IsPushButton() const
{
    const unsigned kind = GetButtonKind();
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

bool ButtonCtrl::IsRadioButton() const
{
    const unsigned kind = GetButtonKind();
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

// Changes the state without telling the parent; BN_CLICKED comes from Click alone.
void ButtonCtrl::SetCheck(int check)
{
    if (check == m_check)
        return;
    m_check = check;
    Invalidate();
}

void ButtonCtrl::SetButtonStyle(unsigned kind)
{
    // Both sides are masked so that a caller passing further style bits replaces the kind and
    // nothing else.
    ModifyStyle(BS_TYPEMASK, kind & BS_TYPEMASK);
    Invalidate();
}

// The new state is set before the parent is told, so its BN_CLICKED handler already reads the new
// check.
void ButtonCtrl::Click()
{
    switch (GetButtonKind()) {
    case BS_AUTOCHECKBOX:
        // An indeterminate box also becomes checked here, as it isn't BST_CHECKED.
        SetCheck(m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        // Steps through 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
        SetCheck((m_check + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        // Clears the other automatic radio buttons of the group. Other controls and radio buttons
        // of the plain kind keep their state.
        for (Wnd* member : DialogNavigation::GroupOf(*this)) {
            auto* radio = dynamic_cast<ButtonCtrl*>(member);
            if (radio && radio != this && radio->GetButtonKind() == BS_AUTORADIOBUTTON)
                radio->SetCheck(BST_UNCHECKED);
        }
        SetCheck(BST_CHECKED);
        break;
    // Push buttons have no check, and plain check boxes and radio buttons leave it to the parent
    // to change it.
    default:
        break;
    }
    NotifyParent(BN_CLICKED);
}

unsigned ButtonCtrl::OnGetDlgCode()
{
    switch (GetButtonKind()) {
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
    }
}

// Called on each mouse move while tracking, so an unchanged state must not cause a repaint.
void ButtonCtrl::SetPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    Invalidate();
}

void ButtonCtrl::OnLButtonDown(unsigned /*flags*/, CPoint /*point*/)
{
    if (GetButtonKind() == BS_GROUPBOX)
        return;
    SetFocus();
    // With the capture, the release arrives here even when the pointer has left the button.
    SetCapture();
    m_tracking = true;
    SetPressed(true);
}

void ButtonCtrl::OnLButtonDblClk(unsigned flags, CPoint point)
{
    // The second press of a quick pair comes as a double click; treating it as a press makes two
    // fast clicks count as two.
    OnLButtonDown(flags, point);
}

void ButtonCtrl::OnMouseMove(unsigned /*flags*/, CPoint point)
{
    // Dragging off the button lifts it and dragging back presses it again, while tracking goes on.
    if (m_tracking)
        SetPressed(GetClientRect().PtInRect(point));
}

void ButtonCtrl::OnLButtonUp(unsigned /*flags*/, CPoint point)
{
    if (!m_tracking)
        return;
    // The press is fully wound up before Click, which comes last because the parent's handler may
    // do anything, such as opening another window. A release outside the button cancels.
    m_tracking = false;
    SetPressed(false);
    ReleaseCapture();
    if (GetClientRect().PtInRect(point))
        Click();
}

// Capture taken away in the middle of a press drops it without a click.
void ButtonCtrl::OnCaptureChanged(Wnd* /*newCapture*/)
{
    m_tracking = false;
    SetPressed(false);
}

void ButtonCtrl::OnKeyDown(unsigned key, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    if (key == VK_SPACE && GetButtonKind() != BS_GROUPBOX)
        SetPressed(true);
}

void ButtonCtrl::OnKeyUp(unsigned key, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    // A release of the space bar counts only if the button is shown pressed, so one whose press
    // went to another control does nothing.
    if (key != VK_SPACE || !m_pressed)
        return;
    SetPressed(false);
    Click();
}

void ButtonCtrl::OnPaint(Graphics& graphics)
{
    if (IsPushButton())
        PaintPushButton(graphics);
    else if (GetButtonKind() == BS_GROUPBOX)
        PaintGroupBox(graphics);
    else
        PaintCheckOrRadio(graphics);
}

void ButtonCtrl::PaintPushButton(Graphics& graphics)
{
    const CRect client = GetClientRect();
    const bool enabled = IsWindowEnabled();
    const bool isDefault = GetButtonKind() == BS_DEFPUSHBUTTON;
    const COLORREF fill = m_pressed ? Look::PressedFill : RGB(225, 225, 225);
    graphics.FillSolidRect(client, enabled ? fill : RGB(204, 204, 204));
    const COLORREF frame = !enabled ? Look::LightBorder : (isDefault || HasFocus()) ? Look::Accent : Look::LightBorder;
    graphics.DrawRectangle(client, Pen{Pen::Solid, 1, frame});
    // A second frame one pixel further in makes the border of an enabled default button two pixels
    // thick.
    if (isDefault && enabled)
        graphics.DrawRectangle({client.left + 1, client.top + 1, client.right - 1, client.bottom - 1},
                               Pen{Pen::Solid, 1, frame});
    PrepareText(graphics, enabled);
    CRect text = client;
    graphics.DrawText(GetWindowText(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (HasFocus())
        DrawFocusRect(graphics, {client.left + 3, client.top + 3, client.right - 3, client.bottom - 3});
}

// The width this control needs to show its caption and focus frame in full: a caption of 60 pixels
// needs kBoxSize + 5 + 60 + 2.
int ButtonCtrl::GetMarkedTextWidth() const
{
    // The focus frame takes a pixel beyond the text.
    return kBoxSize + kBoxGap + MeasuringGraphics()->GetTextExtent(GetWindowText()).cx + 2;
}

void ButtonCtrl::PaintCheckOrRadio(Graphics& graphics)
{
    const CRect client = GetClientRect();
    const bool enabled = IsWindowEnabled();
    // Centres the box vertically: a 13 pixel box in a client 21 pixels high starts at 4.
    const int top = (client.Height() - kBoxSize) / 2;
    const CRect box{0, top, kBoxSize, top + kBoxSize};
    const COLORREF frame = enabled ? Look::Border : Look::LightBorder;
    const COLORREF mark = enabled ? Look::Text : Look::GrayText;
    const COLORREF fill = m_pressed ? Look::PressedFill : Look::Window;
    if (IsRadioButton()) {
        // An octagon reads as a circle at this size without antialiasing.
        const std::array<CPoint, 8> ring{CPoint{4, top}, CPoint{9, top}, CPoint{13, top + 4}, CPoint{13, top + 9},
                                         CPoint{9, top + 13}, CPoint{4, top + 13}, CPoint{0, top + 9},
                                         CPoint{0, top + 4}};
        // The outline is made by two fills: the ring in the frame colour, then a shape one pixel
        // smaller in the fill colour. The points are written out for a 13 pixel box and don't
        // follow kBoxSize.
        graphics.FillPolygon(ring, frame);
        const std::array<CPoint, 8> inner{CPoint{4, top + 1}, CPoint{9, top + 1}, CPoint{12, top + 4},
                                          CPoint{12, top + 9}, CPoint{9, top + 12}, CPoint{4, top + 12},
                                          CPoint{1, top + 9}, CPoint{1, top + 4}};
        graphics.FillPolygon(inner, fill);
        if (m_check == BST_CHECKED)
            graphics.FillSolidRect({4, top + 4, 9, top + 9}, mark);
    } else {
        DrawCheckBox(graphics, {box.left, box.top}, m_check, enabled, m_pressed);
    }
    PrepareText(graphics, enabled);
    CRect text{kBoxSize + kBoxGap, 0, client.right, client.bottom};
    graphics.DrawText(GetWindowText(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (HasFocus()) {
        CRect measured = text;
        // DT_CALCRECT draws nothing and shrinks the rectangle to the caption, so the focus frame
        // fits the text and not the whole client.
        graphics.DrawText(GetWindowText(), measured, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_CALCRECT);
        const int height = graphics.GetTextExtent(L"Ag").cy;
        const int y = (client.Height() - height) / 2;
        // The right edge stops at the client's edge when the caption is too long.
        DrawFocusRect(graphics, {text.left - 1, y, std::min(measured.right + 1, client.right), y + height});
    }
}

// Draws from its arguments alone and reads neither check state nor pressed flag of a button.
void ButtonCtrl::DrawCheckBox(Graphics& graphics, CPoint topLeft, int check, bool enabled, bool pressed)
{
    const int x = topLeft.x;
    const int y = topLeft.y;
    const CRect box{x, y, x + kBoxSize, y + kBoxSize};
    const COLORREF mark = enabled ? Look::Text : Look::GrayText;
    graphics.FillSolidRect(box, pressed ? Look::PressedFill : Look::Window);
    graphics.DrawRectangle(box, Pen{Pen::Solid, 1, enabled ? Look::Border : Look::LightBorder});
    if (check == BST_CHECKED) {
        const std::array<CPoint, 3> tick{CPoint{x + 3, y + 6}, CPoint{x + 5, y + 9}, CPoint{x + 10, y + 3}};
        graphics.DrawPolyline(tick, Pen{Pen::Solid, 2, mark});
    } else if (check == BST_INDETERMINATE) {
        graphics.FillSolidRect({x + 3, y + 3, x + kBoxSize - 3, y + kBoxSize - 3}, mark);
    }
}

void ButtonCtrl::PaintGroupBox(Graphics& graphics)
{
    const CRect client = GetClientRect();
    PrepareText(graphics, IsWindowEnabled());
    const CSize caption = graphics.GetTextExtent(GetWindowText());
    // The frame's top edge runs through the middle of the caption: a text 16 pixels high puts it
    // at 8.
    const int lineY = caption.cy / 2;
    graphics.DrawRectangle({client.left, lineY, client.right, client.bottom}, Pen{Pen::Solid, 1, RGB(220, 220, 220)});
    if (GetWindowText().empty())
        return;
    // Painted after the frame, this patch interrupts the line behind the caption. A caption 50
    // pixels wide gives a patch from 8 to 62 with the text starting at 10, two pixels clear on
    // each side.
    CRect text{8, 0, std::min(client.right - 4, 8 + caption.cx + 4), caption.cy};
    graphics.FillSolidRect(text, Look::Face);
    text.left += 2;
    graphics.DrawText(GetWindowText(), text, DT_LEFT | DT_SINGLELINE);
}

void ButtonCtrl::OnSetFocus(Wnd* other)
{
    DialogControl::OnSetFocus(other);
    // Focus changes are reported only to parents that asked for them with BS_NOTIFY, while
    // BN_CLICKED is sent whatever the style.
    if (GetStyle() & BS_NOTIFY)
        NotifyParent(BN_SETFOCUS);
}

void ButtonCtrl::OnKillFocus(Wnd* other)
{
    DialogControl::OnKillFocus(other);
    if (GetStyle() & BS_NOTIFY)
        NotifyParent(BN_KILLFOCUS);
}
