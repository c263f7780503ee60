/*
 * Gives the standard controls their shared font, their text and focus drawing, and their
 * WM_COMMAND messages to the parent, with a repaint whenever the font or the focus changes.
 */
#include "platform/ui/DialogControl.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/WindowMessages.h"

void DialogControl::SetFont(const Font& font)
{
    m_font = font;
    Invalidate();
}

bool DialogControl::CreateLike(const Wnd& model, unsigned id, CSize offset)
{
    Wnd* parent = model.GetParent();
    // The model must already have a window and a parent, as its place and style are read from
    // them.
    if (!parent || model.GetSafeHwnd() == WndHandle{})
        return false;
    CRect rect = model.GetWindowRect();
    parent->ScreenToClient(rect);
    // In the parent's client coordinates: {10, 20, 110, 40} moved by {0, 24} becomes {10, 44, 110,
    // 64}.
    rect = {rect.left + offset.cx, rect.top + offset.cy, rect.right + offset.cx, rect.bottom + offset.cy};
    if (const auto* standard = dynamic_cast<const DialogControl*>(&model))
        m_font = standard->GetFont();
    return Create(L"", model.GetStyle(), rect, parent, id);
}

void DialogControl::NotifyParent(unsigned code)
{
    // Without a parent the notification is dropped.
    if (Wnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MakeWParam(GetDlgCtrlID(), code), static_cast<LParam>(GetSafeHwnd()));
}

std::unique_ptr<Graphics> DialogControl::MeasuringGraphics() const
{
    auto graphics = ScreenGraphics::Create();
    graphics->SetFont(m_font);
    return graphics;
}

void DialogControl::PrepareText(Graphics& graphics, bool enabled) const
{
    graphics.SetFont(m_font);
    graphics.SetTextColor(enabled ? Look::Text : Look::GrayText);
    graphics.SetBkMode(Graphics::BkMode::Transparent);
}

void DialogControl::DrawFocusRect(Graphics& graphics, const CRect& rect)
{
    graphics.DrawRectangle(rect, Pen{Pen::Dot, 1, Look::Text});
}

void DialogControl::OnSetFocus(Wnd* /*other*/)
{
    Invalidate();
}

void DialogControl::OnKillFocus(Wnd* /*other*/)
{
    Invalidate();
}
