#include "ribbon/NotifyStatusBarPane.h"

#include "platform/core/ProviderBase.h"
#include "platform/res/ResourceManager.h"

#include <string>

bool NotifyStatusBarPane::LoadImages()
{
    for (const int id : StateImages)
        if (ResourceManager::Instance().GetData("images/" + std::to_string(id) + ".png").empty())
            return false;
    return true;
}

int NotifyStatusBarPane::GetStateImageId() const
{
    if (!m_provider)
        return 0;
    const int state = m_provider->GetStatusState();
    return state >= 0 && state < static_cast<int>(StateImages.size()) ? StateImages[static_cast<size_t>(state)] : 0;
}

CRect NotifyStatusBarPane::CenterImage(const CRect& pane, CSize size)
{
    const int left = pane.left + (pane.Width() - size.cx) / 2;
    const int top = pane.top + (pane.Height() - size.cy) / 2;
    return {left, top, left + size.cx, top + size.cy};
}
