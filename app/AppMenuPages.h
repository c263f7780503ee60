#pragma once
#include "ribbon/ProviderPageEntry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ControlPopup;
class PulpitFrame;
class ProviderBase;
class RibbonBar;
class RibbonSystemPopupBarPage;
struct ControlCreateRequest;
struct ControlCreatedNotice;

// The main frame's part of the ribbon's application menu: the menus its
// button shows, the pages the frame builds into it (data providers, saved
// window kinds), the items' descriptions, and what a provider's button
// does. UI thread only.
class AppMenuPages {
public:
    static constexpr unsigned kMenuApplication = 147;
    static constexpr unsigned kMenuReduced = 838;
    static constexpr unsigned kMenuOpenWindow = 276;
    static constexpr unsigned kCmdProvidersPage = 32769;
    static constexpr unsigned kCmdOpenWindowPage = 33000;
    static constexpr unsigned kLabelProviders = 34;
    static constexpr unsigned kLabelOpenWindow = 32;
    static constexpr int kLabelWidth = 296;

    using ProviderSource = std::function<std::vector<ProviderBase*>()>;

    explicit AppMenuPages(PulpitFrame& frame);
    ~AppMenuPages();
    AppMenuPages(const AppMenuPages&) = delete;
    AppMenuPages& operator=(const AppMenuPages&) = delete;

    // The loaded data providers in the providers manager's order; the
    // central object's unless replaced.
    void SetProviderSource(ProviderSource source) { m_providers = std::move(source); }

    // The application button of `bar` shows the first popup of the menu,
    // with large icons; nothing without a bar, button or menu.
    static void AttachApplicationMenu(RibbonBar* bar, unsigned menuId);

    // The kit is about to make the control of an application-menu item:
    // the two pages are the frame's, other ids go to the ribbons factory.
    bool OnCreateControl(ControlCreateRequest* request);
    // Sets the description of the items that have one.
    void OnAfterCreateControl(const ControlCreatedNotice* notice) const;
    // The description of an application-menu item; empty for others.
    static std::wstring GetDescription(unsigned id);

    const std::map<unsigned, ProviderPageEntry>& GetProviderEntries() const { return m_entries; }
    // A provider's button was pressed: its settings dialog, and when that
    // configured a provider that was not ready, the desktop reconnects.
    void RunProviderCommand(unsigned id);

private:
    bool BuildProvidersPage(ControlCreateRequest& request);
    bool BuildOpenWindowPage(ControlCreateRequest& request) const;
    static bool AttachSystemPopupPage(unsigned labelId, std::unique_ptr<RibbonSystemPopupBarPage> page,
                                      std::unique_ptr<ControlPopup> popup, ControlCreateRequest& request);
    static std::unique_ptr<RibbonSystemPopupBarPage> MakePage(const ControlCreateRequest& request);

    PulpitFrame& m_frame;
    ProviderSource m_providers;
    std::map<unsigned, ProviderPageEntry> m_entries;
};
