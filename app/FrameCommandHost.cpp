/*
 * Answers ribbon commands and main-tab requests by passing them to the frame, its bars, the
 * modules the AppMediator knows and a few program-wide singletons. The host keeps little state of
 * its own: modules are looked up again at each call, so one that appears or goes between two
 * commands is noticed. The helpers in the unnamed namespace turn a missing mediator, manager or
 * module into null, and their callers then do nothing or answer with a neutral value. The
 * constructor registers the host and the quick-add function globally and the destructor takes them
 * back, so the frame must outlive the host.
 */
#include "app/FrameCommandHost.h"

#include "alerts/AlertModule.h"
#include "app/AppMediator.h"
#include "app/ConsumerManager.h"
#include "app/DesktopV5Export.h"
#include "app/HelpBase.h"
#include "app/IUpdatesHandler.h"
#include "app/Valmoro4FactoryBase.h"
#include "app/IFrameBars.h"
#include "app/PulpitFrame.h"
#include "app/QuickAddInstrumentDlg.h"
#include "cloud/CloudAlertManager.h"
#include "cloud/CloudManager.h"
#include "commands/QuickAddLauncher.h"
#include "orderssheet/OrdersSheetManager.h"
#include "platform/core/ObjectWithStyle.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/UpdateRibbonContext.h"
#include "platform/kit/PaintManager.h"
#include "platform/kit/RibbonBar.h"
#include "platform/core/DataForConnectedWindow.h"
#include "platform/core/IStrategyDataProvidersIterator.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/PtrsATManager.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/WindowMessages.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "sessionstatistics/ISessionStatisticsModule.h"
#include "styles/StyleEditModeHandler.h"

#include <algorithm>

namespace {

// A command that could not do its work says so in a notification popup.
void TellUser(const std::wstring& caption, const std::wstring& text)
{
    // Without a mediator the text is dropped, as there is nothing to show it with.
    if (AppMediator* mediator = AppMediator::Instance())
        mediator->ShowWarning(caption, text);
}

// Returned as a shared pointer, so the factory stays alive while the caller makes the updater or
// the help from it.
std::shared_ptr<Valmoro4FactoryBase> EditionFactory()
{
    const AppMediator* mediator = AppMediator::Instance();
    return mediator ? mediator->GetFactory() : nullptr;
}

std::shared_ptr<ConsumerManager> Consumers()
{
    const AppMediator* mediator = AppMediator::Instance();
    return mediator ? mediator->GetConsumerManager() : nullptr;
}

// The shared pointer to the manager ends with this call and the raw result keeps nothing alive, so
// use it at once and do not store it.
AppFilesGeneratorConsumer* FilesGenerator()
{
    const std::shared_ptr<ConsumerManager> consumers = Consumers();
    return consumers ? consumers->GetAppFilesGeneratorConsumer() : nullptr;
}

// The cast also gives null when the alert module is of another type, and the alert commands then
// do nothing.
AlertModule* LocalAlerts()
{
    const AppMediator* mediator = AppMediator::Instance();
    return mediator ? dynamic_cast<AlertModule*>(mediator->GetAlertModule()) : nullptr;
}

} // namespace

FrameCommandHost::FrameCommandHost(PulpitFrame& frame, IFrameBars* bars) : m_frame(frame), m_bars(bars)
{
    // From here on IMainTabsHost::Get() leads to this object, which is why the class is neither
    // copied nor moved.
    IMainTabsHost::Set(this);
    // The function captures nothing, not even this host: it finds the mediator when it is called
    // and gives up quietly if there is none. The dialog is placed only once EnsureWindow has
    // reported a window to place.
    QuickAddLauncher::Set([](ConsumerBase* consumer, Wnd* target, CPoint topLeft) {
        AppMediator* mediator = AppMediator::Instance();
        if (!mediator)
            return;
        QuickAddInstrumentDlg& quickAdd = QuickAddInstrumentDlg::Instance(*mediator);
        if (quickAdd.EnsureWindow())
            quickAdd.ShowAt(topLeft, 1, consumer, target);
    });
}

FrameCommandHost::~FrameCommandHost()
{
    // Only its own registration is removed. If another host has registered itself in the meantime,
    // that one stays in place.
    if (&IMainTabsHost::Get() == this)
        IMainTabsHost::Set(nullptr);
    QuickAddLauncher::Set(nullptr);
    // The gallery goes with the frame's ribbon.
    if (AppMediator* mediator = AppMediator::InstanceIfMade())
        mediator->SetUdiGallery(nullptr);
}

bool FrameCommandHost::HasFilesGenerator() const { return FilesGenerator() != nullptr; }

bool FrameCommandHost::IsFilesGeneratorOpened() const
{
    const AppFilesGeneratorConsumer* generator = FilesGenerator();
    return generator && generator->IsWndOpened();
}

void FrameCommandHost::ShowFilesGeneratorDlg(Wnd* parentView)
{
    if (AppFilesGeneratorConsumer* generator = FilesGenerator())
        generator->ShowFilesGeneratorDlg(parentView, L"", 0);
}

bool FrameCommandHost::IsNewsPanelActive() const { return m_frame.IsNewsPanelActive(); }

int FrameCommandHost::GetPanelCount() const { return m_frame.GetPanelCount(); }

// Like its neighbours, a plain question to the frame; the result belongs to the frame's side and
// must not be deleted by the caller.
ModuleWndBase* FrameCommandHost::GetActiveModuleWnd() const { return m_frame.GetActiveModuleWnd(); }

Wnd* FrameCommandHost::GetActivePanelView() const { return m_frame.GetActivePanelView(); }

// Goes through the same list the tabs show, so the answer cannot disagree with
// CollectModuleImages. It builds the whole list just to test it for emptiness.
bool FrameCommandHost::HasVisibleModuleWnd() const { return !CollectModuleImages().empty(); }

// Walks the panels in tab order and, inside each, the direct children of its active view. The
// image pointers in the result own nothing: an entry must not be used after its window has gone,
// so collect anew rather than keep the list.
std::vector<IMainTabsHost::ModuleImage> FrameCommandHost::CollectModuleImages() const
{
    std::vector<ModuleImage> images;
    for (const PanelFrame* panel : m_frame.GetTabClient().GetItems()) {
        const Wnd* view = panel->GetActiveView();
        // The conditional gives a temporary vector, which the loop keeps alive and walks instead
        // of a list held by the view. A panel without an active view gives an empty one and adds
        // no entries.
        for (Wnd* child : view ? view->GetChildren() : std::vector<Wnd*>{}) {
            const auto* window = dynamic_cast<const ModuleWndBase*>(child);
            // Skips children that are no module windows, hidden ones, and those that may not be
            // closed by command. HasVisibleModuleWnd inherits this filter, so a panel holding only
            // such children counts as having none.
            if (!window || !window->Visible() || !window->CanBeCloseOnCommand())
                continue;
            // The window keeps its image; the entry only points at it.
            std::shared_ptr<const Image> image(std::shared_ptr<const Image>{}, window->GetImage());
            // Captioned as the window is titled: a table renamed by the user shows its new name.
            images.push_back({child->GetSafeHwnd(), std::move(image), child->GetWindowText()});
        }
    }
    return images;
}

void FrameCommandHost::CloseRibbonPopups() { m_frame.CloseRibbonPopups(); }

// Takes a window handle of the kind CollectModuleImages puts in its entries and turns it back into
// the window object for the frame.
void FrameCommandHost::ShowModuleWnd(WndHandle handle)
{
    m_frame.ShowModuleWnd(Wnd::FromHandle(handle));
}

std::vector<IGalleryHelpersHost::PanelEntry> FrameCommandHost::GetOtherPanels() const
{
    std::vector<IGalleryHelpersHost::PanelEntry> panels;
    for (const auto& panel : m_frame.GetOtherPanels())
        panels.push_back({panel.view, panel.caption});
    return panels;
}

CSize FrameCommandHost::MeasureText(const std::wstring& text) const
{
    // The text is measured on screen graphics with the palette's font. The font has to be set
    // before the extent is asked for, or the size would be that of another font.
    const std::unique_ptr<Graphics> graphics = ScreenGraphics::Create();
    graphics->SetFont(PaintManager::Get().GetPalette().font);
    return graphics->GetTextExtent(text);
}

// What is handed over here is withdrawn by the destructor, which passes null to the mediator
// through the same setter.
void FrameCommandHost::SetUdiGallery(std::shared_ptr<UDIGalleryRefresher> refresher)
{
    AppMediator::Instance()->SetUdiGallery(std::move(refresher));
}

// A default-made context stands for "no module".
void FrameCommandHost::UpdateRibbonContextWithoutModule() { m_frame.UpdateRibbonContext(UpdateRibbonContext{}); }

void FrameCommandHost::NotifySelectedTabChanged()
{
    if (m_bars)
        m_bars->ReselectSelectedTab();
}

int FrameCommandHost::LoadDesktopFile(const std::wstring& path) { return m_frame.LoadDesktopFile(path); }

bool FrameCommandHost::SaveCurrentSession(const std::wstring& path, bool embedStyles)
{
    return m_frame.SaveCurrentSession(path, embedStyles);
}

// True means the file was written, even if some windows were left out; the user then gets a popup
// naming them. False means the export itself failed, and that popup points to the log.
bool FrameCommandHost::SaveDesktopToV5Format(const std::wstring& path)
{
    static constexpr wchar_t kCaption[] = L"Zapisz pulpit do formatu wersji 5";
    std::vector<std::wstring> skipped;
    if (!DesktopV5Export::SaveDesktop(m_frame, path, &skipped)) {
        TellUser(kCaption,
                 L"Nie udało się zapisać pulpitu w pliku " + path + L". Szczegóły są w dzienniku programu.");
        return false;
    }
    // A desktop written without some of its windows is not a silent success.
    if (!skipped.empty()) {
        std::wstring names;
        // Builds a quoted list: only the first name goes without a leading comma. Two skipped
        // windows A and B give "A", "B".
        for (const std::wstring& name : skipped)
            names += (names.empty() ? L"\"" : L", \"") + name + L"\"";
        TellUser(kCaption, L"Pulpit zapisano w pliku " + path + L" bez okien: " + names +
                               L". Szczegóły są w dzienniku programu.");
    }
    return true;
}

// A missing factory, a missing handler and a check that fails all end in the same popup. The tests
// run in that order, so Check is called only on a handler that exists.
void FrameCommandHost::RunUpdater()
{
    const auto factory = EditionFactory();
    const auto updates = factory ? factory->CreateUpdatesHandler() : nullptr;
    if (!updates || !updates->Check())
        TellUser(L"Aktualizuj program", L"Nie udało się uruchomić programu aktualizującego.");
}

// Built like RunUpdater: whichever step fails, the user sees one message.
void FrameCommandHost::ShowHelp()
{
    const auto factory = EditionFactory();
    const auto help = factory ? factory->CreateHelp() : nullptr;
    if (!help || !help->ShowHelp())
        TellUser(L"Pomoc", L"Nie udało się otworzyć pomocy: instalacja nie podaje jej adresu.");
}

void FrameCommandHost::CloseMainWindow()
{
    // Closed the way the window's close box closes it.
    std::wstring error;
    // Posted, not sent, so the command that asked for the close can return before the frame starts
    // to handle it.
    m_frame.PostMessage(WM_CLOSE, 0, 0, error);
}

// A frame without bars counts as minimized, and SetRibbonMinimized cannot change that, as it does
// nothing there.
bool FrameCommandHost::IsRibbonMinimized() const { return !m_bars || m_bars->IsRibbonMinimized(); }

void FrameCommandHost::SetRibbonMinimized(bool minimized)
{
    if (m_bars)
        m_bars->SetRibbonMinimized(minimized);
}

// An id that is not on the bar, or a ribbon not made yet, is ignored, so callers need not check
// first.
void FrameCommandHost::ShowRibbonControl(unsigned id, bool visible)
{
    const RibbonsFactory* factory = GetGlobalRibbonsFactory();
    RibbonBar* bar = factory ? factory->GetRibbonBar() : nullptr;
    if (Control* control = bar ? bar->GetControls().Find(id) : nullptr)
        control->SetVisible(visible);
}

ControlGallery* FrameCommandHost::FindGallery(unsigned id) const
{
    const RibbonsFactory* factory = GetGlobalRibbonsFactory();
    return factory ? factory->FindGallery(id) : nullptr;
}

// Gives 0 when there is no mediator. FrameNewsPanel treats code 1 specially, so 0 must not be
// mistaken for it.
int FrameCommandHost::GetEditionCode() const
{
    const AppMediator* mediator = AppMediator::Instance();
    return mediator ? mediator->GetEditionCode() : 0;
}

IGenericModule* FrameCommandHost::GetSavedWindowModule(SavedWindowModule module) const
{
    const AppMediator* mediator = AppMediator::Instance();
    if (!mediator)
        return nullptr;
    // Modules are found by the name each class declares. The switch has no default label, so a
    // compiler that checks enumerations can point out a new value without a case; until it gets
    // one, such a value falls through to null.
    switch (module) {
    case SavedWindowModule::OrdersSheet:
        return mediator->FindModuleByName(OrdersSheetManager::kModuleName);
    case SavedWindowModule::Chart:
        return mediator->FindModuleByName(ChartConsumer::kModuleName);
    case SavedWindowModule::Table:
        return mediator->FindModuleByName(TableConsumer::kModuleName);
    case SavedWindowModule::Details:
        return mediator->FindModuleByName(DetailsCons::kModuleName);
    case SavedWindowModule::Offers:
        return mediator->FindModuleByName(OffersConsumer::kModuleName);
    case SavedWindowModule::TransList:
        return mediator->FindModuleByName(TransListCons::kModuleName);
    case SavedWindowModule::TransactionsMonitor:
        return mediator->FindModuleByName(TransactionsMonitorConsumer::kModuleName);
    }
    return nullptr;
}

void FrameCommandHost::ShowNewModuleWindow(NewWindowModule module, Wnd* parentView)
{
    if (const std::shared_ptr<ConsumerManager> consumers = Consumers())
        consumers->ShowNewModuleWindow(module, parentView);
}

// Null both when no module has the table's name and when the one found is not a TableConsumer. All
// table commands here go through this one lookup, so HasTableConsumer and ShowNewTable agree.
TableConsumer* FrameCommandHost::Tables()
{
    const AppMediator* mediator = AppMediator::Instance();
    return mediator ? dynamic_cast<TableConsumer*>(mediator->FindModuleByName(TableConsumer::kModuleName)) : nullptr;
}

bool FrameCommandHost::HasTableConsumer() const
{
    return Tables() != nullptr;
}

void FrameCommandHost::ShowNewTable(Wnd* parentView)
{
    if (TableConsumer* tables = Tables())
        tables->ShowNewTable(parentView);
}

// Lists the tables for one module window, in the order DataForConnectedWindow defines; without a
// table module the list is empty.
std::vector<IGalleryHelpersHost::ConnectedTable> FrameCommandHost::GetConnectedTables(WndHandle moduleWindow) const
{
    std::vector<ConnectedTable> tables;
    TableConsumer* consumer = Tables();
    if (!consumer)
        return tables;
    std::vector<std::shared_ptr<DataForConnectedWindow>> data;
    consumer->GetInfoForConnectedWindow(moduleWindow, data);
    // Compares the objects, not the shared pointers, which would sort by memory address. This and
    // the loop below dereference each entry, so the consumer must not put a null one in the list.
    std::ranges::sort(data, [](const auto& a, const auto& b) { return *a < *b; });
    for (const auto& entry : data)
        tables.push_back({entry->GetWindow(), entry->GetTableLabel(), entry->IsConnected()});
    return tables;
}

unsigned FrameCommandHost::GetCurrentWindowId(const ModuleWndBase& window) const
{
    return window.GetWindowId();
}

// Checks only that a module is found under the name. ShowSheetWindow and IsSheetWindowVisible also
// cast it, and act as if there were none when its type differs.
bool FrameCommandHost::HasOrdersSheetManager() const
{
    return GetSavedWindowModule(SavedWindowModule::OrdersSheet) != nullptr;
}

void FrameCommandHost::ShowSheetWindow(Wnd* parentView)
{
    if (auto* sheets = dynamic_cast<OrdersSheetManager*>(GetSavedWindowModule(SavedWindowModule::OrdersSheet)))
        sheets->ShowSheetWindow(parentView, nullptr, false);
}

bool FrameCommandHost::IsSheetWindowVisible() const
{
    const auto* sheets = dynamic_cast<const OrdersSheetManager*>(GetSavedWindowModule(SavedWindowModule::OrdersSheet));
    return sheets && sheets->IsSheetWindowVisible();
}

void FrameCommandHost::NewAlert()
{
    if (AlertModule* alerts = LocalAlerts())
        alerts->NewAlert();
}

void FrameCommandHost::ShowAlertsManager(bool show)
{
    if (AlertModule* alerts = LocalAlerts())
        alerts->ShowAlertsManager(show);
}

// Visibility is read from the module's dialog pointer: null means no visible manager window.
bool FrameCommandHost::IsAlertsManagerVisible() const
{
    const AlertModule* alerts = LocalAlerts();
    return alerts && alerts->GetVisibleAlertsInfoDlg() != nullptr;
}

// Cloud alerts are reached through the CloudManager singleton and need no mediator, unlike the
// local alerts above.
bool FrameCommandHost::IsCloudAlertDialogVisible() const
{
    return CloudManager::Instance().GetAlertManager().IsAlertDefinitionDialogVisible();
}

void FrameCommandHost::ShowCloudAlertDefinitionDialog(bool show)
{
    CloudManager::Instance().GetAlertManager().ShowAlertDefinitionDialog(show, nullptr);
}

ISessionStatisticsModule* FrameCommandHost::GetSessionStatisticsModule() const
{
    const AppMediator* mediator = AppMediator::Instance();
    return mediator ? mediator->GetSessionStatisticsModule() : nullptr;
}

// Binds the one adapter member to the current module and returns its address, hence the mutable
// member in a const method. Null is bound as well, so the adapter does not keep pointing at a
// module that has gone. Since every call returns the same object, an earlier result follows the
// latest binding.
IDisplayOptionsModule* FrameCommandHost::GetSessionStatisticsDisplay() const
{
    // The two types need not be related by inheritance, so a dynamic_cast is used to cross between
    // them. It gives null for a null module and for one without a style.
    auto* module = dynamic_cast<ObjectWithStyle*>(GetSessionStatisticsModule());
    m_statisticsDisplay.Bind(module);
    return module ? &m_statisticsDisplay : nullptr;
}

void FrameCommandHost::ToggleFormulaEditor(Wnd* parentView) { OFLFasade::Instance().ToggleIDE(parentView); }

bool FrameCommandHost::IsFormulaEditorOpen() const { return OFLFasade::Instance().IsIDEOpended(); }

// The history source is set before the tester opens, so it is in place for the first run. It
// captures nothing and therefore does not depend on this host staying alive.
void FrameCommandHost::OpenStrategyTester(Wnd* parentView)
{
    // Each run asks for the charts' histories anew, so a run after new ticks
    // sees them: the active chart's, else the first open chart's.
    OFLFasade::Instance().SetHistorySource([](std::vector<PriceBar>& bars, std::wstring& caption) {
        AppMediator* mediator = AppMediator::InstanceIfMade();
        std::shared_ptr<IStrategyDataProvidersIterator> charts;
        if (mediator)
            mediator->CreateStrategyDataProvidersIterator(charts, OFLFasade::Instance().GetActiveScriptName());
        // Each call makes a new iterator and takes one step, so it gets the first chart on offer.
        // False tells the tester there is no history: no mediator, no iterator, or no chart left
        // to give.
        return charts && charts->Next(bars, caption);
    });
    OFLFasade::Instance().OpenStrategyTesterIDE(parentView);
}

void FrameCommandHost::ToggleIndicatorTests()
{
    if (const AppMediator* mediator = AppMediator::InstanceIfMade())
        mediator->GetPtrsATManager()->ToogleDlg(GetChartConsumer(), &m_frame);
}

bool FrameCommandHost::IsIndicatorTestsVisible() const
{
    const AppMediator* mediator = AppMediator::InstanceIfMade();
    return mediator && mediator->GetPtrsATManager()->IsDlgVisible();
}

void FrameCommandHost::OpenNewChart(Wnd* parentView)
{
    AppMediator::Instance()->OpenNewChart(parentView);
}

// The inspector and ruler calls use the chart consumer without a null test. They rely on it being
// there, just as HasChartConsumer in the header answers true without looking.
bool FrameCommandHost::IsInspectorTurnOn() const { return GetChartConsumer()->IsInspectorTurnOn(); }
void FrameCommandHost::TurnOnInspector(bool on, Wnd* parentView) { GetChartConsumer()->TurnOnInspector(on, parentView); }
bool FrameCommandHost::InspectorCrossVisible() const { return GetChartConsumer()->InspectorCrossVisible(); }
void FrameCommandHost::ShowHideInspectorCross() { GetChartConsumer()->ShowHideInspectorCross(); }
bool FrameCommandHost::IsRulerOn() const { return GetChartConsumer()->IsRulerOn(); }
// Flips the current state: a ruler that is on goes off and the other way round. The view argument
// is not used.
void FrameCommandHost::SwitchRuler(Wnd*) { GetChartConsumer()->SetRulerOn(!GetChartConsumer()->IsRulerOn()); }

void FrameCommandHost::DiscardStyleChanges()
{
    AppMediator* mediator = AppMediator::Instance();
    if (mediator && mediator->GetConsumerManager())
        mediator->GetConsumerManager()->DiscardStyleChanges();
}

void FrameCommandHost::EditStyle(const std::wstring& title, const std::shared_ptr<StyleBase>& style)
{
    StyleEditModeHandler::Instance().EditStyle(title, style);
}
