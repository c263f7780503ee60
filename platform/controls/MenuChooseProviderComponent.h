#pragma once
#include "platform/res/MenuItem.h"
#include "platform/util/Geometry.h"

#include <vector>

class ChooseAssetDlgComponent;
class ProviderBase;
class Wnd;

// The menu of the providers a chooser offers, the provider of the page
// shown checked.
class MenuChooseProviderComponent {
public:
    explicit MenuChooseProviderComponent(const ChooseAssetDlgComponent& component) : m_component(component) {}

    // One row per provider of the component, named after it.
    void CreateMenu();
    // Tracks the menu at the screen point; the provider picked, or null
    // when the menu was dismissed.
    ProviderBase* ShowMenuAndChooseProvider(int x, int y, Wnd* window) const;

    // Any list of providers as a menu at `at`, `current` checked.
    static ProviderBase* TrackProviderMenu(const std::vector<ProviderBase*>& providers, ProviderBase* current,
                                           CPoint at, Wnd* window);

private:
    const ChooseAssetDlgComponent& m_component;
    std::vector<ProviderBase*> m_providers;
};
