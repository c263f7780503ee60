/*
 * Replaces a dialog's static text with a check box and draws a rounded frame over the static's old
 * area. Create hides the static, records its rectangle and makes the box; SetText then sizes the
 * box, and PaintFrame uses both rectangles, so it draws nothing until Create has found the static.
 */
#include "ribbon/CheckBoxStaticCtrl.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogControl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenGraphics.h"
#include "ribbon/KitColor.h"

#include <array>

namespace {
constexpr int kFrameColour = 61;
constexpr int kCorner = 2; // the rounded corners drawn as short diagonals
} // namespace

void CheckBoxStaticCtrl::SubCheckBox::Click()
{
    // The base class handles the click first, so the handler finds the box already changed. The
    // handler is optional.
    ButtonCtrl::Click();
    if (m_owner.m_handler)
        m_owner.m_handler->OnCheckStateChanged();
}

void CheckBoxStaticCtrl::SetOffset(int x, int y)
{
    // Only Create reads the offsets, so they must be set before it; later changes do not move the
    // box.
    m_xOffset = x;
    m_yOffset = y;
}

bool CheckBoxStaticCtrl::Create(Dialog& parent, unsigned staticId)
{
    Wnd* text = parent.GetDlgItem(staticId);
    if (!text)
        return false;
    m_staticId = staticId;
    m_staticRect = text->GetWindowRect();
    parent.ScreenToClient(m_staticRect);
    text->ShowWindow(SW_HIDE);
    const CPoint at{m_staticRect.left + m_xOffset, m_staticRect.top + 2 + m_yOffset};
    // The box starts with no size; SetText below gives it one.
    if (!m_checkBox.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {at.x, at.y, at.x, at.y}, &parent,
                           kCheckBoxId))
        return false;
    // Tab reaches the box where the template had its text, not after every control.
    m_checkBox.PlaceAfter(*text);
    // The font must be in place before SetText, which measures the text with the box's own font.
    m_checkBox.SetFont(parent.GetDialogFont());
    SetText(text->GetWindowText());
    return true;
}

void CheckBoxStaticCtrl::SetText(const std::wstring& text)
{
    m_checkBox.SetWindowText(text);
    const std::unique_ptr<Graphics> graphics = ScreenGraphics::Create();
    graphics->SetFont(m_checkBox.GetFont());
    const CSize size = graphics->GetTextExtent(text);
    CRect rect = m_checkBox.GetWindowRect();
    if (Wnd* parent = m_checkBox.GetParent())
        parent->ScreenToClient(rect);
    // The top-left corner stays put, and 20 pixels are added for the box itself: a text of 80 x 13
    // gives 100 x 15.
    m_checkBoxRect = {rect.left, rect.top, rect.left + size.cx + 20, rect.top + size.cy + 2};
    m_checkBox.MoveWindow(m_checkBoxRect);
}

void CheckBoxStaticCtrl::PaintFrame(Graphics& graphics) const
{
    if (m_staticId == 0)
        return;
    // The top line runs through the middle of the check box: with the static's top at 10, no
    // offset and a box 15 high, the box starts at 12 and the line lies at 19.
    const CRect r{m_staticRect.left, m_staticRect.top + 2 + m_checkBoxRect.Height() / 2, m_staticRect.right - 1,
                  m_staticRect.bottom - 1};
    const std::array<CPoint, 9> frame{CPoint{r.left + kCorner, r.top},    CPoint{r.right - kCorner, r.top},
                                      CPoint{r.right, r.top + kCorner},   CPoint{r.right, r.bottom - kCorner},
                                      CPoint{r.right - kCorner, r.bottom}, CPoint{r.left + kCorner, r.bottom},
                                      CPoint{r.left, r.bottom - kCorner}, CPoint{r.left, r.top + kCorner},
                                      CPoint{r.left + kCorner, r.top}};
    // The frame's face is the system button face, whatever the theme.
    graphics.FillPolygon(frame, DialogControl::Look::Face);
    graphics.DrawPolyline(frame, Pen{Pen::Solid, 1, KitColor(kFrameColour)});
    // Painted after the outline to wipe out the top line behind the check box and 3 pixels to its
    // left.
    graphics.FillSolidRect({m_checkBoxRect.left - 3, m_checkBoxRect.top, m_checkBoxRect.right, m_checkBoxRect.bottom},
                           DialogControl::Look::Face);
}
