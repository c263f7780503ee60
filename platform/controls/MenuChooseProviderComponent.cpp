/*
 * Shows a list of providers as a popup menu and turns the row picked back into a provider.
 * CreateMenu takes the chooser's list into m_providers, so it has to run before
 * ShowMenuAndChooseProvider or the menu has no rows. The static TrackProviderMenu does the work
 * for both a chooser's own list and a list passed in.
 */
#include "platform/controls/MenuChooseProviderComponent.h"

#include "platform/controls/ChooseAssetBaseDlg.h"
#include "platform/controls/ChooseAssetDlgComponent.h"
#include "platform/core/ProviderBase.h"
#include "platform/ui/MenuTracker.h"

void MenuChooseProviderComponent::CreateMenu()
{
    m_providers = m_component.GetProviders();
}

ProviderBase* MenuChooseProviderComponent::ShowMenuAndChooseProvider(int x, int y, Wnd* window) const
{
    const ChooseAssetBaseDlg* page = m_component.GetActivePage();
    return TrackProviderMenu(m_providers, page ? page->GetProvider() : nullptr, {x, y}, window);
}

ProviderBase* MenuChooseProviderComponent::TrackProviderMenu(const std::vector<ProviderBase*>& providers,
                                                             ProviderBase* current, CPoint at, Wnd* window)
{
    std::vector<MenuItem> items;
    for (std::size_t i = 0; i < providers.size(); ++i) {
        MenuItem item;
        // Ids start at 1 because a dismissed menu returns 0: picking id 3 gives providers[2],
        // while 0 fails the range test below and gives null.
        item.id = static_cast<std::uint32_t>(i + 1);
        item.caption = providers[i]->GetName();
        item.checked = providers[i] == current;
        items.push_back(std::move(item));
    }
    const unsigned chosen = MenuTracker::TrackPopupMenu(items, TPM_RETURNCMD | TPM_LEFTALIGN, at, window);
    return chosen >= 1 && chosen <= providers.size() ? providers[chosen - 1] : nullptr;
}
