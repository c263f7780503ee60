/*
 * Draws a provider's state as an icon over the kit's pane. The state is asked for anew at each
 * draw, and StateIndex checks it before it is used as an array index. LoadImages has to run first;
 * without it the pane is drawn with no icon.
 */
#include "ribbon/NotifyStatusBarPane.h"

#include "platform/core/ProviderBase.h"
#include "platform/kit/ImageManager.h"
#include "platform/ui/Graphics.h"

#include <string>

// On failure the images loaded so far stay, and the later ones are not tried.
bool NotifyStatusBarPane::LoadImages()
{
    for (size_t state = 0; state < StateImages.size(); ++state) {
        m_images[state] = ImageManager::LoadPng(StateImages[state]);
        if (m_images[state].IsNull())
            return false;
    }
    return true;
}

int NotifyStatusBarPane::StateIndex() const
{
    if (!m_provider)
        return -1;
    const int state = m_provider->GetStatusState();
    return state >= 0 && state < static_cast<int>(StateImages.size()) ? state : -1;
}

int NotifyStatusBarPane::GetStateImageId() const
{
    const int state = StateIndex();
    return state < 0 ? 0 : StateImages[static_cast<size_t>(state)];
}

// The pointer leads into m_images, so it must not outlive the pane.
const Image* NotifyStatusBarPane::GetStateImage() const
{
    const int state = StateIndex();
    if (state < 0 || m_images[static_cast<size_t>(state)].IsNull())
        return nullptr;
    return &m_images[static_cast<size_t>(state)];
}

void NotifyStatusBarPane::Draw(Graphics& graphics, const CRect& rect)
{
    StatusBarPane::Draw(graphics, rect);
    const Image* image = GetStateImage();
    if (!image)
        return;
    const CRect at = CenterImage(rect, {image->GetWidth(), image->GetHeight()});
    graphics.DrawImage(*image, CPoint{at.left, at.top});
}

CRect NotifyStatusBarPane::CenterImage(const CRect& pane, CSize size)
{
    // An image wider than the pane overhangs it: 16 in a pane of 10 starts 3 to the left.
    const int left = pane.left + (pane.Width() - size.cx) / 2;
    const int top = pane.top + (pane.Height() - size.cy) / 2;
    return {left, top, left + size.cx, top + size.cy};
}
