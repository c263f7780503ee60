/*
 * Offers the loaded providers and switches between their instrument pages. Init has to run first,
 * because ChangePage refuses a provider that is not in the collected list. m_owned keeps the pages
 * alive, while m_pages and m_active only point to them. A page that is switched away from is
 * hidden, not destroyed, so its search text is still there on return.
 */
#include "platform/controls/ChooseAssetDlgComponent.h"

#include "platform/controls/ChooseAssetBaseDlg.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"

#include <algorithm>

ChooseAssetDlgComponent::ChooseAssetDlgComponent(ProviderBase* onlyProvider) : m_onlyProvider(onlyProvider) {}

// Defined here because deleting the pages needs the full ChooseAssetBaseDlg type, which the header
// only declares.
ChooseAssetDlgComponent::~ChooseAssetDlgComponent() = default;

bool ChooseAssetDlgComponent::Init()
{
    m_providers.clear();
    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (!mediator)
        return false;
    std::vector<ProviderBase*> loaded;
    m_current = mediator->GetProviders(loaded);
    for (ProviderBase* provider : loaded) {
        if (provider && (!m_onlyProvider || provider == m_onlyProvider))
            m_providers.push_back(provider);
    }
    return !m_providers.empty();
}

ProviderBase* ChooseAssetDlgComponent::GetDefaultProvider() const
{
    // The current provider may be null or excluded by m_onlyProvider; neither is in the list, so
    // the first one offered is taken.
    if (std::find(m_providers.begin(), m_providers.end(), m_current) != m_providers.end())
        return m_current;
    return m_providers.empty() ? nullptr : m_providers.front();
}

ChooseAssetBaseDlg* ChooseAssetDlgComponent::ChangePage(ProviderBase* provider, Wnd* parent, const CRect& area)
{
    if (std::find(m_providers.begin(), m_providers.end(), provider) == m_providers.end())
        return nullptr;
    // Fetched before the old page is hidden, so a failure leaves both the display and m_active
    // unchanged.
    ChooseAssetBaseDlg* page = PageOf(provider, parent, area);
    if (!page)
        return nullptr;
    if (m_active && m_active != page)
        m_active->ShowWindow(SW_HIDE);
    page->MoveWindow(area);
    page->ShowWindow(SW_SHOW);
    m_active = page;
    return page;
}

ChooseAssetBaseDlg* ChooseAssetDlgComponent::PageOf(ProviderBase* provider, Wnd* parent, const CRect& area)
{
    if (const auto found = m_pages.find(provider); found != m_pages.end())
        return found->second;
    auto page = std::make_unique<ChooseAssetBaseDlg>(provider);
    if (!page->CreatePage(parent, area))
        return nullptr;
    // Recorded only once the window exists, so a failed page is dropped and the next call tries
    // again.
    m_pages[provider] = page.get();
    m_owned.push_back(std::move(page));
    return m_owned.back().get();
}

void ChooseAssetDlgComponent::ChangeSize(const CRect& area, Wnd* /*parent*/)
{
    for (const auto& page : m_owned)
        page->MoveWindow(area);
}

void ChooseAssetDlgComponent::SetFocusActivePage()
{
    if (m_active)
        m_active->FocusSearch();
}
