/*
 * Fills the ribbon's application menu from a menu resource and builds two of its pages in code:
 * one with a button for each registered provider, one listing windows to open. A control request
 * goes through OnCreateControl, which leaves the finished popup in the request or passes the
 * request on to the global ribbons factory; OnAfterCreateControl then adds the description text.
 * Building the providers page also refills m_entries and the frame's provider command table, which
 * must agree on ids because a click runs a handler that looks its provider up by id.
 */
#include "app/AppMenuPages.h"

#include "app/AppMediator.h"
#include "app/PulpitFrame.h"
#include "app/Valmoro4FactoryBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlCreateMessages.h"
#include "platform/kit/ControlCreateRequest.h"
#include "platform/kit/ControlLabel.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/MenuBarLoader.h"
#include "platform/kit/RibbonBar.h"
#include "platform/kit/RibbonSystemPopupBarPage.h"
#include "platform/res/ResourceManager.h"
#include "platform/util/OPath.h"
#include "ribbon/RibbonsFactory.h"

namespace {

// Used both as the icon size of the menu and pages and as the size under which provider icons are
// registered, so the two stay matched.
constexpr int kLargeIcon = 32;

// The first popup of the menu resource, or null.
const MenuItem* FirstPopup(unsigned menuId)
{
    const std::vector<MenuItem>* menu = ResourceManager::Instance().LoadMenu(menuId);
    if (!menu || menu->empty() || menu->front().kind != MenuItem::Kind::Popup)
        return nullptr;
    return &menu->front();
}

// Falls back to the path helper's product name while the mediator has no factory.
std::wstring EditionProductName()
{
    const AppMediator* mediator = AppMediator::Instance();
    if (mediator && mediator->GetFactory())
        return mediator->GetFactory()->GetProductName();
    return OPath::GetProductName();
}

std::vector<ProviderBase*> MediatorProviders()
{
    std::vector<ProviderBase*> providers;
    if (const AppMediator* mediator = AppMediator::Instance())
        mediator->GetProviders(providers);
    return providers;
}

} // namespace

// The provider source is stored as a function, not called here, so each build of the providers
// page asks for the list afresh.
AppMenuPages::AppMenuPages(PulpitFrame& frame) : m_frame(frame), m_providers(MediatorProviders) {}

AppMenuPages::~AppMenuPages() = default;

// When the system button or the menu popup is missing, the button keeps whatever it had.
void AppMenuPages::AttachApplicationMenu(RibbonBar* bar, unsigned menuId)
{
    ControlPopup* button = bar ? bar->GetSystemButton() : nullptr;
    const MenuItem* menu = FirstPopup(menuId);
    if (!button || !menu)
        return;
    auto items = std::make_unique<RibbonSystemPopupBar>();
    // Each item says what it does under its caption.
    items->SetItemsLayout(RibbonSystemPopupBar::ItemsLayout::CaptionOverDescription);
    items->SetCommandBars(bar->GetCommandBars());
    items->SetIconSize(kLargeIcon);
    MenuBarLoader::Fill(*items, menu->items);
    button->SetCommandBar(std::move(items));
}

// True means the request was dealt with, which for an empty providers page still leaves no control
// in it. Ids other than the two pages' get the factory's answer, or false without a factory.
bool AppMenuPages::OnCreateControl(ControlCreateRequest* request)
{
    if (!request)
        return false;
    if (request->id == kCmdProvidersPage)
        return BuildProvidersPage(*request);
    if (request->id == kCmdOpenWindowPage)
        return BuildOpenWindowPage(*request);
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    return factory && factory->OnCreateControl(request);
}

void AppMenuPages::OnAfterCreateControl(const ControlCreatedNotice* notice) const
{
    if (!notice || !notice->control)
        return;
    // An id without a text here keeps the description the control already has.
    const std::wstring description = GetDescription(notice->id);
    if (!description.empty())
        notice->control->SetDescription(description);
}

std::wstring AppMenuPages::GetDescription(unsigned id)
{
    switch (id) {
    case 33000: return L"Otwiera okno zapisane w pliku";
    case 32886: return L"Zapisuje aktywne okno do pliku";
    case 33959: return L"Zapisuje aktywne okno do pliku w formacie Valmorów 5";
    case 33960: return L"Zapisuje pulpit w formacie Valmorów 5";
    case 32914: return L"Otwiera pulpit";
    case 32913: return L"Zapisuje pulpit";
    case 32769: return L"Konfiguruje źródła danych";
    case 33029: return L"Aktualizuje program";
    case 33677: return L"Drukuje aktywne okno";
    case 33467: return L"Opcje programu";
    case 33685: return L"Otwiera generator plików CSV";
    case 57664: return L"Wyświetla informacje o programie";
    case 33577: return L"Pomoc";
    case 33466: return L"Zamyka program " + EditionProductName();
    default: return {};
    }
}

std::unique_ptr<RibbonSystemPopupBarPage> AppMenuPages::MakePage(const ControlCreateRequest& request)
{
    auto page = std::make_unique<RibbonSystemPopupBarPage>();
    if (request.bar)
        page->SetCommandBars(request.bar->GetCommandBars());
    return page;
}

// Rebuilds everything from scratch: old entries and the frame's old handlers go first, so a
// provider that has disappeared leaves no command behind.
bool AppMenuPages::BuildProvidersPage(ControlCreateRequest& request)
{
    m_entries.clear();
    auto& commands = m_frame.GetProviderCommands();
    commands.clear();
    for (ProviderBase* provider : m_providers()) {
        ProviderPageEntry entry(provider);
        // A provider whose message can't be registered gets neither a button nor a handler.
        if (!entry.RegisterUniqueMessage())
            continue;
        // Read before the entry is moved into the map on the next line.
        const unsigned id = entry.GetCommandId();
        m_entries.insert_or_assign(id, std::move(entry));
        // The handler keeps the id, not a pointer to the entry, so it finds the current entry at
        // click time. It also holds this object's address, so it must not run after this object is
        // gone.
        commands[id] = [this, id] { RunProviderCommand(id); };
    }
    if (m_entries.empty())
        return true;
    auto popup = std::make_unique<ControlPopup>(ControlType::ButtonPopup);
    auto page = MakePage(request);
    CommandBars* bars = page->GetCommandBars();
    for (auto& [id, entry] : m_entries) {
        Control* button = page->GetControls().Add(ControlType::Button, id);
        button->SetCaption(entry.GetCaption());
        button->SetDescription(entry.GetDescription());
        const Image& icon = entry.GetIcon();
        // The page has no command bars when the request named no bar; the buttons then appear
        // without icons.
        if (bars && !icon.IsNull()) {
            // The icon is a strip of its own, kept under the command's id,
            // which no resource strip uses.
            bars->GetImageManager().SetStrip(static_cast<int>(id), icon);
            const unsigned command[] = {id};
            bars->GetImageManager().SetIcons(static_cast<int>(id), command, kLargeIcon);
        }
    }
    return AttachSystemPopupPage(kLabelProviders, std::move(page), std::move(popup), request);
}

bool AppMenuPages::BuildOpenWindowPage(ControlCreateRequest& request) const
{
    auto popup = std::make_unique<ControlPopup>(ControlType::ButtonPopup);
    struct Icons {
        unsigned command;
        int small;
        int large;
    };
    // Each row is a command, its small and its large image: command 33001 gets 862 and 856.
    static constexpr Icons icons[] = {{33001, 862, 856}, {32915, 866, 859}, {32960, 863, 857}, {32958, 865, 858},
                                      {32956, 867, 860}, {33373, 864, 861}, {33895, 915, 917}};
    if (RibbonsFactory* factory = GetGlobalRibbonsFactory()) {
        for (const Icons& each : icons)
            factory->SetControlIcons(each.command, each.small, each.large);
    }
    const MenuItem* menu = FirstPopup(kMenuOpenWindow);
    if (!menu)
        return false;
    auto page = MakePage(request);
    MenuBarLoader::Fill(*page, menu->items);
    return AttachSystemPopupPage(kLabelOpenWindow, std::move(page), std::move(popup), request);
}

// Takes over a filled page and hands the finished popup to the request, which owns it from then
// on.
bool AppMenuPages::AttachSystemPopupPage(unsigned labelId, std::unique_ptr<RibbonSystemPopupBarPage> page,
                                         std::unique_ptr<ControlPopup> popup, ControlCreateRequest& request)
{
    if (!page || !popup)
        return false;
    auto label = std::make_unique<ControlLabel>();
    label->SetCaption(ResourceManager::Instance().LoadString(labelId));
    label->SetWidth(kLabelWidth);
    label->SetItemDefault(true);
    label->SetStyle(ControlStyle::Caption);
    // Position 0 puts the heading above the items, which were added before this call.
    page->GetControls().Add(std::move(label), labelId, 0);
    page->ShowGripper(false);
    page->SetIconSize(kLargeIcon);
    page->SetItemsLayout(RibbonSystemPopupBarPage::ItemsLayout::CaptionOverDescription);
    popup->SetCommandBar(std::move(page));
    // The new flag is added to those already set, so none is lost.
    popup->SetFlags(popup->GetFlags() | xtpFlagManualUpdate);
    request.control = std::move(popup);
    return true;
}

void AppMenuPages::RunProviderCommand(unsigned id)
{
    const auto found = m_entries.find(id);
    ProviderBase* provider = found == m_entries.end() ? nullptr : found->second.GetProvider();
    if (!provider)
        return;
    // Taken before the dialog opens, since the dialog may change it. The session is reloaded only
    // if the provider wasn't ready and the dialog reported a change; new settings for a provider
    // that was already ready reload nothing.
    const bool wasReady = provider->IsReady();
    const bool changed = provider->ShowSettingsDialog(&m_frame);
    if (!wasReady && changed)
        m_frame.ReloadLastSession();
}
