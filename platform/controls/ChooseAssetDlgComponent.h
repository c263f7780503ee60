#pragma once
#include "platform/core/ConstIteratorInternalMap.h"
#include "platform/util/Geometry.h"

#include <map>
#include <memory>
#include <vector>

class ChooseAssetBaseDlg;
class ProviderBase;
class Wnd;

// One instrument page per data provider, made when first shown, all in the
// same area of a parent window; one is shown at a time.
class ChooseAssetDlgComponent {
public:
    using PagesMap = std::map<ProviderBase*, ChooseAssetBaseDlg*>;
    using CConstIterator = ConstIteratorInternalMap<ChooseAssetDlgComponent, ProviderBase*, ChooseAssetBaseDlg*>;

    // `onlyProvider` limits the choice to that provider; null offers every
    // loaded one.
    explicit ChooseAssetDlgComponent(ProviderBase* onlyProvider);
    ~ChooseAssetDlgComponent();
    ChooseAssetDlgComponent(const ChooseAssetDlgComponent&) = delete;
    ChooseAssetDlgComponent& operator=(const ChooseAssetDlgComponent&) = delete;

    // Takes the loaded providers from the program; false when there is none.
    bool Init();
    // The program's current provider when it is offered, else the first.
    ProviderBase* GetDefaultProvider() const;
    // The providers offered, in load order.
    const std::vector<ProviderBase*>& GetProviders() const { return m_providers; }

    // Shows the provider's page in `area` of `parent`, hiding the page shown
    // before; null when the provider is not offered or its page cannot be
    // made (the page shown before stays).
    ChooseAssetBaseDlg* ChangePage(ProviderBase* provider, Wnd* parent, const CRect& area);
    // Every page made so far follows the new area.
    void ChangeSize(const CRect& area, Wnd* parent);
    ChooseAssetBaseDlg* GetActivePage() const { return m_active; }
    void SetFocusActivePage();

private:
    friend CConstIterator;
    static const PagesMap& InternalContainer(const ChooseAssetDlgComponent& owner) { return owner.m_pages; }

    ChooseAssetBaseDlg* PageOf(ProviderBase* provider, Wnd* parent, const CRect& area);

    ProviderBase* m_onlyProvider;
    std::vector<ProviderBase*> m_providers;
    ProviderBase* m_current = nullptr;
    std::vector<std::unique_ptr<ChooseAssetBaseDlg>> m_owned;
    PagesMap m_pages;
    ChooseAssetBaseDlg* m_active = nullptr;
};
