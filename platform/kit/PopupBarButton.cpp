/*
 * Turns mouse and keyboard input on a small child window into a WM_COMMAND for its parent and
 * paints the window from its images. Mouse capture drives the hover state: it is taken when the
 * mouse moves inside and kept during a press, and losing it resets both hot and pressed in
 * OnCaptureChanged. Setting images, hovering and focus changes only invalidate; OnPaint then picks
 * the image from the current state.
 */
#include "platform/kit/PopupBarButton.h"

#include "platform/kit/ParentBackground.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/VirtualKeys.h"

namespace {

constexpr unsigned ButtonClicked = 0;
constexpr int kFadedAlpha = 100;

} // namespace

void PopupBarButton::SetImages(std::shared_ptr<const Image> normal, std::shared_ptr<const Image> hot)
{
    m_normal = std::move(normal);
    m_hot = std::move(hot);
    Invalidate();
}

void PopupBarButton::SetDisabledImage(std::shared_ptr<const Image> disabled)
{
    m_disabled = std::move(disabled);
    Invalidate();
}

void PopupBarButton::SetHot(bool hot)
{
    if (hot == m_isHot)
        return;
    m_isHot = hot;
    Invalidate();
}

void PopupBarButton::OnMouseMove(unsigned /*flags*/, CPoint point)
{
    // The capture tells when the mouse leaves the button.
    const bool inside = GetClientRect().PtInRect(point);
    SetHot(inside);
    // While captured, the button also gets moves from outside it, so the first of them can clear
    // the hot state. A press keeps the capture outside too, so that its release still arrives
    // here.
    if (inside && GetCapture() != this)
        SetCapture();
    else if (!inside && !m_pressed && GetCapture() == this)
        ReleaseCapture();
}

void PopupBarButton::OnLButtonDown(unsigned /*flags*/, CPoint /*point*/)
{
    if (!IsWindowEnabled())
        return;
    m_pressed = true;
    SetCapture();
}

void PopupBarButton::OnLButtonUp(unsigned /*flags*/, CPoint point)
{
    // Decided before ReleaseCapture, which leads to OnCaptureChanged and clears m_pressed.
    const bool click = m_pressed && GetClientRect().PtInRect(point);
    m_pressed = false;
    if (!click)
        ReleaseCapture();
    if (click)
        Click();
}

void PopupBarButton::Click()
{
    if (GetParent())
        GetParent()->SendMessage(WM_COMMAND, MakeWParam(GetDlgCtrlID(), ButtonClicked),
                                 static_cast<LParam>(GetSafeHwnd()));
}

void PopupBarButton::OnSetFocus(Wnd* /*other*/) { Invalidate(); }

void PopupBarButton::OnKillFocus(Wnd* /*other*/) { Invalidate(); }

void PopupBarButton::OnKeyUp(unsigned key, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    if (key == VK_SPACE && IsWindowEnabled())
        Click();
}

void PopupBarButton::OnCaptureChanged(Wnd* /*newCapture*/)
{
    m_pressed = false;
    SetHot(false);
}

bool PopupBarButton::OnEraseBkgnd(Graphics& graphics)
{
    if (PaintBackgroundFromParent(*this, graphics))
        return true;
    graphics.FillSolidRect(GetClientRect(), PaintManager::Get().GetPalette().barBack);
    return true;
}

void PopupBarButton::OnPaint(Graphics& graphics)
{
    const bool enabled = IsWindowEnabled();
    const bool ownDisabled = !enabled && m_disabled && !m_disabled->IsNull();
    const std::shared_ptr<const Image>& image = ownDisabled ? m_disabled : enabled && m_isHot && m_hot ? m_hot : m_normal;
    if (!image || image->IsNull())
        return;
    const CRect client = GetClientRect();
    // A 16 pixel wide image in a 24 pixel wide client starts at x = (24 - 16) / 2 = 4; a larger
    // image gets a negative offset and loses its edges evenly.
    graphics.DrawImage(*image, {(client.Width() - image->GetWidth()) / 2, (client.Height() - image->GetHeight()) / 2},
                       enabled || ownDisabled ? 255 : kFadedAlpha);
    if (GetFocus() == this)
        graphics.DrawRectangle(client, Pen{Pen::Dot, 1, PaintManager::Get().GetPalette().controlText});
}
