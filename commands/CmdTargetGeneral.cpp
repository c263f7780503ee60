/*
 * Handles the program-wide commands by translating control ids and dialog answers into calls on
 * the host, which owns the windows, modules and ribbon state. Update handlers read that state
 * again on each call, and many disable their control while the news panel is active. Commands that
 * need a file name or a confirmation ask the dialogs object first and stop when the user cancels.
 * The session statistics styles are delegated to a shared display-options helper, while external
 * programs and part of the orders-sheet state go to the processor.
 */
#include "commands/CmdTargetGeneral.h"

#include "commands/CmdTargetGeneralProcessor.h"
#include "commands/ICommandDialogs.h"
#include "commands/IDisplayOptionsModule.h"
#include "commands/IGeneralCommandHost.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/IGenericModule.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/PluginBase.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryItem.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/TextHelper.h"
#include "ribbon/ApplicationThemes.h"
#include "sessionstatistics/ISessionStatisticsModule.h"

#include <filesystem>
#include <new>

namespace {

using Host = IGeneralCommandHost;

// The source name passed with the error log entries written below.
constexpr wchar_t kSource[] = L"Valmoro 4";
// The statistics window has one display part and one style kind.
constexpr int kStatisticsPart = 0;
constexpr int kStatisticsStyleKind = 0;

// Ids without a case open the transactions monitor, so an id newly routed to OnOpenSavedWindow
// needs a case here or it silently opens the wrong module.
Host::SavedWindowModule SavedWindowModuleOf(unsigned id)
{
    switch (id) {
    case CmdTargetGeneral::kOpenChart: return Host::SavedWindowModule::Chart;
    case CmdTargetGeneral::kOpenTable: return Host::SavedWindowModule::Table;
    case CmdTargetGeneral::kOpenDetails: return Host::SavedWindowModule::Details;
    case CmdTargetGeneral::kOpenTransList: return Host::SavedWindowModule::TransList;
    case CmdTargetGeneral::kOpenOffers: return Host::SavedWindowModule::Offers;
    case CmdTargetGeneral::kOpenOrdersSheet: return Host::SavedWindowModule::OrdersSheet;
    default: return Host::SavedWindowModule::TransactionsMonitor;
    }
}

// The same scheme for new windows, but here the default is MultiData, which serves kNewMultiData.
Host::NewWindowModule NewWindowModuleOf(unsigned id)
{
    switch (id) {
    case CmdTargetGeneral::kNewDetails: return Host::NewWindowModule::Details;
    case CmdTargetGeneral::kNewOffers: return Host::NewWindowModule::Offers;
    case CmdTargetGeneral::kNewTransList: return Host::NewWindowModule::TransList;
    case CmdTargetGeneral::kNewTransactionsMonitor: return Host::NewWindowModule::TransactionsMonitor;
    default: return Host::NewWindowModule::MultiData;
    }
}

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetGeneral, CmdTargetBase)
    // Application menu.
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kOpenWindow),
    E::Command<&ThisClass::OnSaveWindow>(kSaveWindow),
    E::UpdateCommandUI<&ThisClass::OnUpdateSaveWindow>(kSaveWindow),
    E::Command<&ThisClass::OnSaveWindowV5>(kSaveWindowV5),
    E::UpdateCommandUI<&ThisClass::OnUpdateSaveWindow>(kSaveWindowV5),
    E::Command<&ThisClass::OnOpenDesktop>(kOpenDesktop),
    E::Command<&ThisClass::OnSaveDesktop>(kSaveDesktop),
    E::Command<&ThisClass::OnSaveDesktopV5>(kSaveDesktopV5),
    E::Command<&ThisClass::OnUpdateProgram>(kUpdateProgram),
    E::Command<&ThisClass::OnPrint>(kPrint),
    E::UpdateCommandUI<&ThisClass::OnUpdatePrint>(kPrint),
    E::Command<&ThisClass::OnOptions>(kOptions),
    E::Command<&ThisClass::OnCsvFiles>(kCsvFiles),
    E::UpdateCommandUI<&ThisClass::OnUpdateCsvFiles>(kCsvFiles),
    E::Command<&ThisClass::OnHelp>(kHelp),
    E::Command<&ThisClass::OnClose>(kClose),
    // New module windows.
    E::Command<&ThisClass::OnNewChart>(kNewChart),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kNewChart),
    E::Command<&ThisClass::OnNewTables>(kNewTable),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kNewTable),
    E::Command<&ThisClass::OnNewOrdersSheet>(kNewOrdersSheet),
    E::UpdateCommandUI<&ThisClass::OnUpdateOrdersSheet>(kNewOrdersSheet),
    E::Command<&ThisClass::OnNewModuleWindow>(kNewDetails),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kNewDetails),
    E::Command<&ThisClass::OnNewModuleWindow>(kNewOffers),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kNewOffers),
    E::Command<&ThisClass::OnNewModuleWindow>(kNewTransList),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kNewTransList),
    E::Command<&ThisClass::OnNewModuleWindow>(kNewTransactionsMonitor),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kNewTransactionsMonitor),
    E::Command<&ThisClass::OnSessionStatistics>(kSessionStatistics),
    E::UpdateCommandUI<&ThisClass::OnUpdateSessionStatistics>(kSessionStatistics),
    E::Command<&ThisClass::OnNewModuleWindow>(kNewMultiData),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kNewMultiData),
    E::Command<&ThisClass::DoNothing>(kPap),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kPap),
    // Saved module windows.
    E::Command<&ThisClass::OnOpenSavedWindow>(kOpenChart),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kOpenChart),
    E::Command<&ThisClass::OnOpenSavedWindow>(kOpenTable),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kOpenTable),
    E::Command<&ThisClass::OnOpenSavedWindow>(kOpenDetails),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kOpenDetails),
    E::Command<&ThisClass::OnOpenSavedWindow>(kOpenTransList),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kOpenTransList),
    E::Command<&ThisClass::OnOpenSavedWindow>(kOpenOffers),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kOpenOffers),
    E::Command<&ThisClass::OnOpenSavedWindow>(kOpenOrdersSheet),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kOpenOrdersSheet),
    E::Command<&ThisClass::OnOpenSavedWindow>(kOpenTransactionsMonitor),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kOpenTransactionsMonitor),
    // Chart tools.
    E::Command<&ThisClass::OnInspector>(kInspector),
    E::UpdateCommandUI<&ThisClass::OnUpdateInspector>(kInspector),
    E::Command<&ThisClass::OnInspectorCross>(kInspectorCross),
    E::UpdateCommandUI<&ThisClass::OnUpdateInspectorCross>(kInspectorCross),
    E::Command<&ThisClass::OnRuler>(kRuler),
    E::UpdateCommandUI<&ThisClass::OnUpdateRuler>(kRuler),
    // Alerts.
    E::Command<&ThisClass::OnNewAlert>(kNewAlert),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kNewAlert),
    E::Command<&ThisClass::OnNewAlert>(kLocalAlert),
    E::UpdateCommandUI<&ThisClass::EnableUnlessNews>(kLocalAlert),
    E::Command<&ThisClass::OnAlertsManager>(kAlertsManager),
    E::UpdateCommandUI<&ThisClass::OnUpdateAlertsManager>(kAlertsManager),
    E::Command<&ThisClass::OnCloudAlert>(kCloudAlert),
    E::UpdateCommandUI<&ThisClass::DisableAlways>(kCloudAlert),
    E::Command<&ThisClass::DoNothing>(kSyncDesktop),
    E::UpdateCommandUI<&ThisClass::DisableAlways>(kSyncDesktop),
    E::Command<&ThisClass::DoNothing>(kRestoreDesktop),
    E::UpdateCommandUI<&ThisClass::DisableAlways>(kRestoreDesktop),
    // Screens, windows and ribbon.
    E::UpdateCommandUI<&ThisClass::OnUpdateCloseScreen>(kCloseScreen),
    E::Command<&ThisClass::OnCloseAllWindows>(kCloseAllWindows),
    E::UpdateCommandUI<&ThisClass::OnUpdateCloseAllWindows>(kCloseAllWindows),
    E::UpdateCommandUI<&ThisClass::OnUpdateSwitchWindows>(kSwitchWindows),
    E::UpdateCommandUI<&ThisClass::OnUpdateMoveTo>(kMoveTo),
    E::Notify<&ThisClass::OnApplicationStyleExecute>(kNotifyExecute, kApplicationStyle),
    E::Notify<&ThisClass::OnApplicationStyleCurrent>(kNotifyColourQuery, kApplicationStyle),
    E::UpdateCommandUI<&ThisClass::OnUpdateApplicationStyle>(kApplicationStyle),
    E::Command<&ThisClass::OnMinimizeRibbon>(kMinimizeRibbon),
    E::UpdateCommandUI<&ThisClass::OnUpdateRibbonSize>(kMinimizeRibbon),
    E::Command<&ThisClass::OnExpandRibbon>(kExpandRibbon),
    E::UpdateCommandUI<&ThisClass::OnUpdateRibbonSize>(kExpandRibbon),
    E::Command<&ThisClass::OnDiscardStyle>(kDiscardStyle),
    // Session statistics display options.
    E::Command<&ThisClass::OnStatisticsStyle>(kStatisticsStyle),
    E::UpdateCommandUI<&ThisClass::OnUpdateStatisticsStyle>(kStatisticsStyle),
    E::Notify<&ThisClass::OnStatisticsStyleFill>(kNotifyStyleFill, kStatisticsStyleGallery),
    E::Notify<&ThisClass::OnStatisticsStylePreviewChange>(kNotifyPreviewChange, kStatisticsStyleGallery),
    E::Notify<&ThisClass::OnStatisticsStylePreviewCancel>(kNotifyPreviewCancel, kStatisticsStyleGallery),
    E::Notify<&ThisClass::OnStatisticsStylePreviewApply>(kNotifyPreviewApply, kStatisticsStyleGallery),
    E::UpdateCommandUI<&ThisClass::OnUpdateStatisticsStyleGallery>(kStatisticsStyleGallery),
    E::UpdateCommandUI<&ThisClass::OnUpdateStatisticsPanes>(kStatisticsPanes),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kStatisticsMoreOptions),
    E::Command<&ThisClass::OnStatisticsRestore>(kStatisticsRestoreAll),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kStatisticsRestoreAll),
    E::Command<&ThisClass::OnStatisticsRestore>(kStatisticsRestore),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kStatisticsRestore),
    // Formula language and tests.
    E::Command<&ThisClass::OnFormulaEditor>(kFormulaEditor),
    E::UpdateCommandUI<&ThisClass::OnUpdateFormulaEditor>(kFormulaEditor),
    E::Command<&ThisClass::OnStrategyTester>(kStrategyTester),
    E::UpdateCommandUI<&ThisClass::DoNothingOneArg>(kStrategyTester),
    E::Command<&ThisClass::OnIndicatorTests>(kIndicatorTests),
    E::UpdateCommandUI<&ThisClass::OnUpdateIndicatorTests>(kIndicatorTests),
    E::Command<&ThisClass::OnRunProgram>(kRunProgram),
    E::UpdateCommandUI<&ThisClass::OnUpdateRunProgram>(kRunProgram),
END_MESSAGE_MAP()
// clang-format on

CmdTargetGeneral::CmdTargetGeneral(std::shared_ptr<CmdTargetGeneralProcessor> processor, IGeneralCommandHost& host,
                                   ICommandDialogs& dialogs)
    : m_processor(std::move(processor)),
      m_host(host),
      m_dialogs(dialogs),
      // The statistics tab has no colour galleries, so no colour dialog.
      m_displayOptions({}, [&host](const std::wstring& title, const std::shared_ptr<StyleBase>& style) {
          // The lambda keeps a reference to the host beyond the constructor, so the host must
          // outlive this command target and its display options.
          host.EditStyle(title, style);
      })
{
}

CmdTargetGeneral::~CmdTargetGeneral() = default;

std::wstring CmdTargetGeneral::V5DesktopFilter(int editionCode)
{
    // Each filter is a list of description and pattern pairs split by bars and closed by a double
    // bar. The pattern must agree with V5DesktopExtension: code 1 gives .v5 in both, and any other
    // code gives .v5s.
    return editionCode == 1 ? L"Pliki stanu pulpitu (*.v5)|*.v5|Wszystkie pliki (*.*)|*.*||"
                            : L"Pliki stanu pulpitu (*.v5s)|*.v5s|Wszystkie pliki (*.*)|*.*||";
}

std::wstring CmdTargetGeneral::V5DesktopExtension(int editionCode) { return editionCode == 1 ? L".v5" : L".v5s"; }

std::wstring CmdTargetGeneral::V5WindowFilter(const std::wstring& extension)
{
    static constexpr wchar_t kAllFiles[] = L"Wszystkie pliki (*.*)|*.*||";
    // With no extension there is no pattern to build, so only the all-files entry is offered.
    if (extension.empty())
        return kAllFiles;
    // The extension may come with or without its dot: both ".abc" and "abc" become "*.abc", and
    // the filter then begins "Pliki okna wersji 5 (*.abc)|*.abc|".
    const std::wstring pattern = (extension.front() == L'.' ? L"*" : L"*.") + extension;
    return L"Pliki okna wersji 5 (" + pattern + L")|" + pattern + L"|" + kAllFiles;
}

// ---- updates ---------------------------------------------------------------

void CmdTargetGeneral::EnableUnlessNews(CmdUI* ui) { ui->Enable(!m_host.IsNewsPanelActive()); }

void CmdTargetGeneral::OnUpdateSaveWindow(CmdUI* ui)
{
    ModuleWndBase* window = m_host.GetActiveModuleWnd();
    // A module window object can exist without a live system window, so the handle is tested as
    // well as the pointers.
    ui->Enable(window && window->GetWnd() && Wnd::IsWindow(window->GetWnd()->GetSafeHwnd()));
}

void CmdTargetGeneral::OnUpdatePrint(CmdUI* ui)
{
    ModuleWndBase* window = m_host.GetActiveModuleWnd();
    ui->Enable(window && window->IsPrintable());
}

// A generator that is already open disables the command. When there is no generator and no news
// panel, the control's state is left untouched.
void CmdTargetGeneral::OnUpdateCsvFiles(CmdUI* ui)
{
    if (m_host.IsNewsPanelActive())
        ui->Enable(false);
    else if (m_host.HasFilesGenerator())
        ui->Enable(!m_host.IsFilesGeneratorOpened());
}

// The news panel takes precedence; otherwise the processor decides. Without a processor the state
// is not changed.
void CmdTargetGeneral::OnUpdateOrdersSheet(CmdUI* ui)
{
    if (m_host.IsNewsPanelActive())
        ui->Enable(false);
    else if (m_processor)
        m_processor->OnUpdateOrdersSheet(ui, m_host);
}

void CmdTargetGeneral::OnUpdateSessionStatistics(CmdUI* ui)
{
    if (m_host.IsNewsPanelActive()) {
        ui->Enable(false);
        return;
    }
    ui->Enable(true);
    // The button stays enabled even when the module is missing; it is then simply unchecked.
    const ISessionStatisticsModule* statistics = m_host.GetSessionStatisticsModule();
    ui->SetCheck(statistics && statistics->IsWindowVisible() ? 1 : 0);
}

// Shared first step of the inspector, cross and ruler updates. The result tells the caller whether
// to go on and set the check mark, so the chart state is not queried without a chart consumer.
bool CmdTargetGeneral::EnableChartTool(CmdUI* ui)
{
    const bool enabled = !m_host.IsNewsPanelActive() && m_host.HasChartConsumer();
    ui->Enable(enabled);
    return enabled;
}

void CmdTargetGeneral::OnUpdateInspector(CmdUI* ui)
{
    if (EnableChartTool(ui))
        ui->SetCheck(m_host.IsInspectorTurnOn() ? 1 : 0);
}

void CmdTargetGeneral::OnUpdateInspectorCross(CmdUI* ui)
{
    if (EnableChartTool(ui))
        ui->SetCheck(m_host.InspectorCrossVisible() ? 1 : 0);
}

void CmdTargetGeneral::OnUpdateRuler(CmdUI* ui)
{
    if (EnableChartTool(ui))
        ui->SetCheck(m_host.IsRulerOn() ? 1 : 0);
}

void CmdTargetGeneral::OnUpdateAlertsManager(CmdUI* ui)
{
    if (m_host.IsNewsPanelActive()) {
        ui->Enable(false);
        return;
    }
    // Enabling happens only after the news check has passed, and the mark then follows the
    // manager's visibility, which OnAlertsManager flips.
    ui->Enable(true);
    ui->SetCheck(m_host.IsAlertsManagerVisible() ? 1 : 0);
}

// Keeps the cloud alert, desktop synchronisation and desktop restore controls greyed whatever the
// host's state.
void CmdTargetGeneral::DisableAlways(CmdUI* ui) { ui->Enable(false); }

// Closing a screen needs at least two panels, so the last one cannot be closed from this control.
void CmdTargetGeneral::OnUpdateCloseScreen(CmdUI* ui) { ui->Enable(m_host.GetPanelCount() >= 2); }

void CmdTargetGeneral::OnUpdateCloseAllWindows(CmdUI* ui)
{
    bool any = false;
    if (!m_host.IsNewsPanelActive()) {
        if (const Wnd* view = m_host.GetActivePanelView()) {
            // One child that is a module window is enough to enable the command; other child
            // windows of the panel do not count.
            for (Wnd* child : view->GetChildren())
                any = any || dynamic_cast<ModuleWndBase*>(child) != nullptr;
        }
    }
    ui->Enable(any);
}

void CmdTargetGeneral::OnUpdateSwitchWindows(CmdUI* ui)
{
    ui->Enable(!m_host.IsNewsPanelActive() && m_host.HasVisibleModuleWnd());
}

void CmdTargetGeneral::OnUpdateMoveTo(CmdUI* ui)
{
    // Moving needs an active window and a second panel to receive it, so a count of 1 disables the
    // control.
    ui->Enable(!m_host.IsNewsPanelActive() && m_host.GetActiveModuleWnd() && m_host.GetPanelCount() >= 2);
}

void CmdTargetGeneral::OnUpdateApplicationStyle(CmdUI* ui)
{
    if (m_host.IsNewsPanelActive()) {
        ui->Enable(false);
        return;
    }
    ui->Enable(true);
    // The theme index is used as the gallery item's id, which matches OnApplicationStyleExecute
    // reading the id back as an index.
    if (ControlGallery* gallery = m_host.FindGallery(kApplicationStyle))
        gallery->SetCheckedItem(CurrentThemeIndex());
}

// Finds the current theme by comparing pointers in the theme list. The result 0 means the first
// theme, but it is also the fallback when there are no themes, no current one, or the current one
// is not in the list.
int CmdTargetGeneral::CurrentThemeIndex() const
{
    const ApplicationThemes* themes = m_host.GetApplicationThemes();
    if (!themes || !themes->GetCurrent())
        return 0;
    for (int i = 0; i < themes->GetCount(); ++i)
        if (themes->GetAt(i) == themes->GetCurrent())
            return i;
    return 0;
}

void CmdTargetGeneral::OnApplicationStyleCurrent(NotifyHeader* /*header*/, LResult* result)
{
    *result = CurrentThemeIndex();
}

void CmdTargetGeneral::OnUpdateRibbonSize(CmdUI* ui)
{
    // A hidden control gets no update, so each of the pair sets both.
    const bool minimized = m_host.IsRibbonMinimized();
    // Exactly one button of the pair is asked to show: with the ribbon minimized, the minimize
    // button is hidden and the expand button appears.
    m_host.ShowRibbonControl(kMinimizeRibbon, !minimized);
    m_host.ShowRibbonControl(kExpandRibbon, minimized);
    ui->Enable(true);
}

IDisplayOptionsModule* CmdTargetGeneral::StatisticsDisplay() const { return m_host.GetSessionStatisticsDisplay(); }

void CmdTargetGeneral::OnUpdateStatisticsStyle(CmdUI* ui)
{
    const ISessionStatisticsModule* statistics = m_host.GetSessionStatisticsModule();
    const Wnd* window = statistics ? statistics->GetWindow() : nullptr;
    // A non-null window implies a non-null module, so the last call is reached only with a module.
    // The parent is tested before the comparison because two null pointers would otherwise compare
    // equal and pass for the active panel.
    ui->Enable(window && window->GetParent() && window->GetParent() == m_host.GetActivePanelView() &&
               statistics->IsWindowActive());
}

void CmdTargetGeneral::OnUpdateStatisticsStyleGallery(CmdUI* ui)
{
    // The display may be null when there is no statistics display, and it is fetched anew on each
    // call and not stored, as in the other statistics handlers.
    m_displayOptions.UpdateStyleGallery(StatisticsDisplay(), kStatisticsStyleKind,
                                        m_host.FindGallery(kStatisticsStyleGallery), ui);
}

void CmdTargetGeneral::OnUpdateStatisticsPanes(CmdUI* ui)
{
    const ISessionStatisticsModule* statistics = m_host.GetSessionStatisticsModule();
    // The panes control needs a visible statistics window, whereas the style button above also
    // needs it to be active and in the current panel.
    ui->Enable(statistics && statistics->IsWindowVisible());
}

// Sets only the check mark and makes no decision about enabling.
void CmdTargetGeneral::OnUpdateFormulaEditor(CmdUI* ui) { ui->SetCheck(m_host.IsFormulaEditorOpen() ? 1 : 0); }

void CmdTargetGeneral::OnUpdateIndicatorTests(CmdUI* ui)
{
    ui->Enable(true);
    ui->SetCheck(m_host.IsIndicatorTestsVisible() ? 1 : 0);
}

void CmdTargetGeneral::OnUpdateRunProgram(CmdUI* ui)
{
    // The processor alone decides this control's state; without one, nothing is set.
    if (m_processor)
        m_processor->OnUpdateRunExternalProgram(ui);
}

// ---- commands --------------------------------------------------------------

void CmdTargetGeneral::SaveActiveWindow(bool v5)
{
    // Both save commands pass through here and differ only in the v5 flag, which selects the
    // filter, the extension and the writing method. The module is asked whether it can save before
    // any dialog opens, so a window that cannot be saved ends the command without a question.
    ModuleWndBase* window = m_host.GetActiveModuleWnd();
    IGenericModule* module = window ? window->GetModule() : nullptr;
    if (!module || !module->CanSaveWindow())
        return;
    std::wstring filter;
    std::wstring extension;
    if (v5) {
        // The default extension is the module's version-5 extension; a module
        // that sets no version-5 filter gets one built from that extension.
        extension = module->GetV5FileExtension();
        filter = module->GetV5SaveFileFilter();
        if (filter.empty())
            filter = V5WindowFilter(extension);
    } else {
        // Saving asks for the filter with false, while OpenSavedWindow asks the same method with
        // true.
        filter = module->GetSaveFileFilter(false);
        extension = module->GetFileExtension();
    }
    const auto choice = m_dialogs.AskSaveWindowFileName(module->GetWindowFileName(window), filter, extension);
    // A cancelled dialog leaves before anything is written, and the ribbon is not refreshed
    // either.
    if (!choice)
        return;
    const bool saved = v5 ? module->SaveWindowToV5File(window->GetWnd(), choice->path, 1, choice->embedStyles)
                          : module->SaveWindowToFile(window->GetWnd(), choice->path, 1, choice->embedStyles);
    // A window that was not written is said, never passed over in silence.
    if (!saved) {
        const std::wstring text = L"Nie udało się zapisać okna \"" + window->GetWindowName() + L"\" w pliku " +
                                  choice->path + L".";
        // The failure is logged first, so a record remains even when there is no mediator to show
        // the message.
        PluginBase::LogError(kSource, L"CmdTargetGeneral::SaveActiveWindow", __LINE__, text);
        if (IAppMediator* mediator = PluginBase::GetAppMediator())
            mediator->ShowError(v5 ? L"Zapisz okno do formatu wersji 5" : L"Zapisz okno", text);
    }
    // Runs after a successful and after a failed save alike.
    m_host.UpdateRibbonContextWithoutModule();
}

void CmdTargetGeneral::OnSaveWindow() { SaveActiveWindow(false); }

void CmdTargetGeneral::OnSaveWindowV5() { SaveActiveWindow(true); }

void CmdTargetGeneral::OnOpenDesktop()
{
    // An empty answer means the user cancelled, and the present desktop stays loaded.
    if (const auto path = m_dialogs.AskOpenDesktopFileName(kDesktopOpenFilter))
        m_host.LoadDesktopFile(*path);
}

void CmdTargetGeneral::OnSaveDesktop()
{
    if (const auto choice = m_dialogs.AskSaveDesktopFileName(kDesktopSaveFilter, kDesktopExtension))
        m_host.SaveCurrentSession(choice->path, choice->embedStyles);
}

void CmdTargetGeneral::OnSaveDesktopV5()
{
    // The edition code is read once so that the filter and the default extension come from the
    // same value. For code 1 the dialog offers *.v5 and gets .v5 as its default.
    const int edition = m_host.GetEditionCode();
    if (const auto choice = m_dialogs.AskSaveDesktopFileName(V5DesktopFilter(edition), V5DesktopExtension(edition)))
        m_host.SaveDesktopToV5Format(choice->path);
}

void CmdTargetGeneral::OnUpdateProgram() { m_host.RunUpdater(); }

void CmdTargetGeneral::OnPrint()
{
    if (ModuleWndBase* window = m_host.GetActiveModuleWnd())
        window->PrintWindowContent();
}

void CmdTargetGeneral::OnOptions() { m_dialogs.RunOptionsDialog(); }

void CmdTargetGeneral::OnCsvFiles()
{
    // The generator may be absent even when the command arrives, since the update handler does not
    // disable the control for that reason.
    if (m_host.HasFilesGenerator())
        m_host.ShowFilesGeneratorDlg(m_host.GetActivePanelView());
}

void CmdTargetGeneral::OnHelp() { m_host.ShowHelp(); }

void CmdTargetGeneral::OnClose() { m_host.CloseMainWindow(); }

void CmdTargetGeneral::OnNewChart() { m_host.OpenNewChart(m_host.GetActivePanelView()); }

void CmdTargetGeneral::OnNewTables()
{
    if (!m_host.HasTableConsumer())
        return;
    static constexpr wchar_t kFunction[] = L"CmdTargetGeneral::OnNewTables";
    // Exceptions from creating a table end here as log entries instead of leaving the message
    // handler. The specific types must stand before std::exception, which is their base and would
    // otherwise catch them first; the last clause takes whatever does not derive from it.
    try {
        m_host.ShowNewTable(m_host.GetActivePanelView());
    } catch (const std::bad_alloc&) {
        PluginBase::LogError(kSource, kFunction, __LINE__, L"CMemoryException przy tworzeniu tabeli");
    } catch (const std::filesystem::filesystem_error&) {
        PluginBase::LogError(kSource, kFunction, __LINE__, L"CFileException przy tworzeniu tabeli");
    } catch (const std::ios_base::failure&) {
        PluginBase::LogError(kSource, kFunction, __LINE__, L"CFileException przy tworzeniu tabeli");
    } catch (const std::exception& exception) {
        PluginBase::LogError(kSource, kFunction, __LINE__, TextHelper::FromUtf8(exception.what()));
    } catch (...) {
        PluginBase::LogError(kSource, kFunction, __LINE__, L"CException przy tworzeniu tabeli");
    }
    // Reached after a caught exception too, so the ribbon context and the selected tab are
    // refreshed whether or not the table was created.
    m_host.UpdateRibbonContextWithoutModule();
    m_host.NotifySelectedTabChanged();
}

void CmdTargetGeneral::OnNewOrdersSheet()
{
    // Without an orders-sheet manager the command does nothing.
    if (m_host.HasOrdersSheetManager())
        m_host.ShowSheetWindow(m_host.GetActivePanelView());
}

void CmdTargetGeneral::OnNewModuleWindow(unsigned id)
{
    // One handler serves five commands, and the id picks the module: kNewOffers becomes Offers,
    // for example. The window opens in the active panel.
    m_host.ShowNewModuleWindow(NewWindowModuleOf(id), m_host.GetActivePanelView());
}

void CmdTargetGeneral::OnSessionStatistics()
{
    // The same command shows and hides the window, which is why its update handler puts a check
    // mark on the button.
    if (ISessionStatisticsModule* statistics = m_host.GetSessionStatisticsModule())
        statistics->ToggleWindow();
}

void CmdTargetGeneral::OpenSavedWindow(IGenericModule* module, bool isTable)
{
    // The host may have no module of the requested kind, and the command then ends before the file
    // dialog opens.
    if (!module)
        return;
    const auto path = m_dialogs.AskOpenWindowFileName(module->GetFileExtension(), module->GetSaveFileFilter(true));
    if (!path)
        return;
    module->OpenWindowFromFile(m_host.GetActivePanelView(), *path, 0);
    // Only a table is followed by the tab notification, as OnNewTables also does after creating
    // one.
    if (isTable)
        m_host.NotifySelectedTabChanged();
}

void CmdTargetGeneral::OnOpenSavedWindow(unsigned id)
{
    // The id is used twice: kOpenTable selects the Table module and also sets the flag for the
    // notification, while kOpenChart selects Chart and leaves it false.
    OpenSavedWindow(m_host.GetSavedWindowModule(SavedWindowModuleOf(id)), id == kOpenTable);
}

void CmdTargetGeneral::OnInspector()
{
    if (!m_host.HasChartConsumer())
        return;
    // Toggles on the host's own state, so no copy here can go stale. The active panel view is
    // needed only for turning on; turning off passes null.
    if (m_host.IsInspectorTurnOn())
        m_host.TurnOnInspector(false, nullptr);
    else
        m_host.TurnOnInspector(true, m_host.GetActivePanelView());
}

void CmdTargetGeneral::OnInspectorCross()
{
    // The chart tools check for a consumer again here, because the update handlers only affect how
    // the controls look.
    if (m_host.HasChartConsumer())
        m_host.ShowHideInspectorCross();
}

void CmdTargetGeneral::OnRuler()
{
    if (m_host.HasChartConsumer())
        m_host.SwitchRuler(m_host.GetActivePanelView());
}

// Serves both kNewAlert and kLocalAlert, so the two commands behave the same.
void CmdTargetGeneral::OnNewAlert() { m_host.NewAlert(); }

// Passes the opposite of the present visibility, which makes a second press hide the manager.
void CmdTargetGeneral::OnAlertsManager() { m_host.ShowAlertsManager(!m_host.IsAlertsManagerVisible()); }

void CmdTargetGeneral::OnCloudAlert() { m_host.ShowCloudAlertDefinitionDialog(!m_host.IsCloudAlertDialogVisible()); }

void CmdTargetGeneral::OnCloseAllWindows()
{
    // The question comes first, so a refusal leaves all windows alone.
    if (!m_dialogs.AskYesNo(kCloseAllQuestion))
        return;
    const Wnd* view = m_host.GetActivePanelView();
    if (!view)
        return;
    // Handles, not pointers: a closing window may take others with it.
    std::vector<WndHandle> children;
    // The handles are all collected before the first close, because closing changes the child list
    // this loop walks.
    for (const Wnd* child : view->GetChildren())
        children.push_back(child->GetSafeHwnd());
    for (WndHandle handle : children) {
        Wnd* child = Wnd::FromHandle(handle);
        // The handle is looked up again just before use. If it no longer leads to a window, or
        // leads to one that is not a module window, the cast gives null and the entry is skipped.
        auto* window = dynamic_cast<ModuleWndBase*>(child);
        // A module window can refuse closing by command, so some may remain open after the user
        // has agreed.
        if (window && window->CanBeCloseOnCommand())
            child->SendMessage(WM_CLOSE);
    }
}

void CmdTargetGeneral::OnApplicationStyleExecute(NotifyHeader* header, LResult*)
{
    const ControlGallery* gallery = GalleryOf(header);
    ApplicationThemes* themes = m_host.GetApplicationThemes();
    // A negative selection means no item is chosen; it must be ruled out before it is used as a
    // position in the item list.
    if (!gallery || !themes || gallery->GetSelectedItem() < 0 || !gallery->GetItems())
        return;
    // The selected position only finds the item. The theme is chosen by the item's id, so the
    // gallery must give its items the theme indexes as ids.
    if (const GalleryItem* item = gallery->GetItems()->GetItem(gallery->GetSelectedItem()))
        themes->SelectByIndex(item->GetID());
}

void CmdTargetGeneral::OnMinimizeRibbon() { m_host.SetRibbonMinimized(true); }

void CmdTargetGeneral::OnExpandRibbon() { m_host.SetRibbonMinimized(false); }

void CmdTargetGeneral::OnDiscardStyle() { m_host.DiscardStyleChanges(); }

void CmdTargetGeneral::OnStatisticsStyle()
{
    // The noun is handed to the helper along with the display and the style kind; the dialog
    // itself is opened through the host's EditStyle callback set in the constructor.
    m_displayOptions.EditStyle(StatisticsDisplay(), kStatisticsStyleKind, kStatisticsNoun);
}

void CmdTargetGeneral::OnStatisticsStyleFill(NotifyHeader*, LResult* result)
{
    // The helper writes the gallery's answer through result, so the pointer must be passed on
    // unchanged.
    m_displayOptions.FillStyleGallery(StatisticsDisplay(), kStatisticsStyleKind, true, result);
}

void CmdTargetGeneral::OnStatisticsStylePreviewChange(NotifyHeader* header, LResult*)
{
    // Change, cancel and apply all name the same style kind and part, so that cancelling or
    // applying refers to the part that was previewed. Only a change needs the gallery, to learn
    // which style is under preview.
    m_displayOptions.StylePreviewChanged(StatisticsDisplay(), kStatisticsStyleKind, kStatisticsPart,
                                         GalleryOf(header));
}

void CmdTargetGeneral::OnStatisticsStylePreviewCancel(NotifyHeader*, LResult*)
{
    m_displayOptions.StylePreviewCancelled(StatisticsDisplay(), kStatisticsStyleKind, kStatisticsPart);
}

void CmdTargetGeneral::OnStatisticsStylePreviewApply(NotifyHeader*, LResult*)
{
    m_displayOptions.StylePreviewApplied(StatisticsDisplay(), kStatisticsStyleKind, kStatisticsPart);
}

// Both restore commands end here: with a single display part, restoring one and restoring all come
// to the same.
void CmdTargetGeneral::OnStatisticsRestore() { DisplayOptions::RestoreAll(StatisticsDisplay(), kStatisticsPart); }

void CmdTargetGeneral::OnFormulaEditor()
{
    // The editor is toggled before the ribbon context is refreshed, so the ribbon reflects the new
    // state; OnIndicatorTests keeps the same order.
    m_host.ToggleFormulaEditor(m_host.GetActivePanelView());
    m_host.UpdateRibbonContextWithoutModule();
}

void CmdTargetGeneral::OnStrategyTester() { m_host.OpenStrategyTester(m_host.GetActivePanelView()); }

void CmdTargetGeneral::OnIndicatorTests()
{
    m_host.ToggleIndicatorTests();
    m_host.UpdateRibbonContextWithoutModule();
}

void CmdTargetGeneral::OnRunProgram()
{
    // The processor is optional, and without one the command has no effect.
    if (m_processor)
        m_processor->OnRunExternalProgram();
}
