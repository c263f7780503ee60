/*
 * Acts as the hub between the program's data providers, its window modules (consumers) and the
 * main frame. One shared instance is made on first use; Init then wires the managers, settings,
 * alerts and sheets together in a fixed order, and the destructor takes them apart. Most other
 * methods forward a request to the frame, a consumer or a manager, and do nothing or give a null
 * or zero answer when that target is absent. Calls that touch windows check the thread: from the
 * UI thread they act at once, from others they are queued, posted or refused.
 */
#include "app/AppMediator.h"

#include "app/QuickAddInstrumentDlg.h"
#include "charttools/UDIControlGallery.h"
#include "alerts/AlertModuleEx.h"
#include "alerts/AlertNameValidator.h"
#include "ribbon/RibbonAlertsTabs.h"
#include "alerts/AlertWindowFactory.h"
#include "alerts/AlertsGeneralSettingsGroup.h"
#include "app/AppVersion.h"
#include "app/BLProvidersManager.h"
#include "app/ChooseAssetChartParams.h"
#include "app/ConsumerManager.h"
#include "app/CrashHandlerHolder.h"
#include "app/DataVersionUpdater.h"
#include "app/ExternalProgram.h"
#include "app/GlobalSettingsV4Plura.h"
#include "app/MessagePopupManager.h"
#include "app/IPulpitFrame.h"
#include "app/ReadNewsInfo.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/PtrsATManager.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/table/TableWnd.h"
#include "commands/CmdTargetTable.h"
#include "platform/controls/ChooseManyAssetDlg.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "app/Valmoro4OrbisFactory.h"
#include "cloud/CloudAlertLink.h"
#include "cloud/CloudAlertsGeneralSettingsGroup.h"
#include "cloud/CloudManager.h"
#include "cloud/CloudMessageManager.h"
#include "orderssheet/OrdersSheetManager.h"
#include "platform/ui/InputState.h"
#include "platform/core/Asset.h"
#include "platform/core/ConsumerBase.h"
#include "platform/core/IAlertArgumentSource.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/PluginBase.h"
#include "platform/core/PrintDialog_ver2.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/SessionStateReader.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsPaths.h"
#include "platform/core/UpdateRibbonContext.h"
#include "platform/core/UserSettings.h"
#include "platform/threading/Log.h"
#include "platform/threading/LogBuffer.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "platform/util/UniqueMessage.h"
#include "platform/v5/V5Settings.h"
#include "sessionstatistics/SessionStatisticsModule.h"
#include "styles/StyleEditModeHandler.h"
#include "styles/StyleServices.h"

#include <array>
#include <utility>

namespace {

// What the chooser hands a new chart, preset to a line chart on a linear axis.
struct ChartChoice {
    std::shared_ptr<DataRequestParams> params;
    std::shared_ptr<ShowedRange> range;
    EChartType chartType = ectLine;
    ETimeAxisType timeAxisType = etatLinear;
};

// Does nothing when the chart module is absent, so callers need not check for it after the user
// has finished choosing.
void OpenChart(Wnd* parentView, const Asset& asset, const ChartChoice& choice)
{
    if (ChartConsumer* charts = GetChartConsumer())
        charts->OpenNewChart(parentView, asset, choice.params, choice.range, choice.chartType, choice.timeAxisType);
}

AppMediator* g_instance = nullptr;

// Combined with the button flags by ShowMessage: MB_YESNO (0x4) | 0x20 gives 0x24, a yes/no box
// with the question icon.
constexpr int kQuestionIcon = 0x20;   // MB_ICONQUESTION
constexpr wchar_t kNewsProviderName[] = L"Ortelan OnLine";
// Names the node under which module states are saved in both session formats, so a change here
// moves the states in both.
constexpr wchar_t kModulesStatesNode[] = L"ModulesStates";

// The id is registered on the first call and kept. The function-local static is initialised once
// even when threads race here, which matters because ribbon updates may be requested off the UI
// thread.
unsigned RibbonUpdateMessage()
{
    static const unsigned id = UniqueMessage::Register(L"PulpitFrame_UpdateRibbon_message");
    return id;
}

unsigned RefreshNotifyButtonsMessage()
{
    static const unsigned id = UniqueMessage::Register(L"PulpitFrame_RefreshNotifyButtons_message");
    return id;
}

// Counts arrive as int through the interface; a negative one counts nothing.
unsigned CountOf(int count)
{
    return count > 0 ? static_cast<unsigned>(count) : 0u;
}

// The PNG of a module kind (100 to 117), 0 for other kinds.
int ModuleKindImageId(int kind)
{
    // Position is the kind minus 100, so the order of this table is its meaning: kind 100 gives
    // 615 and kind 117 gives 427. Kinds 99 and 118 fall outside and give 0, which LoadPngOf treats
    // as no image. A new kind needs its entry at the matching place and a larger array size.
    static constexpr std::array<int, 18> kImages = {615, 617, 618, 619, 621, 726, 724, 702, 889,
                                                    753, 751, 888, 737, 602, 701, 873, 426, 427};
    const int index = kind - 100;
    return index >= 0 && index < static_cast<int>(kImages.size()) ? kImages[static_cast<std::size_t>(index)] : 0;
}

// The image of `index` within a set of PNGs, 0 beyond it.
template <std::size_t N>
int ImageOfSet(const std::array<int, N>& images, int index)
{
    // With {704, 517}, index 1 gives 517, while 2 or -1 gives 0. The lower bound is tested before
    // the cast, since a negative index would turn into a huge unsigned one.
    return index >= 0 && index < static_cast<int>(N) ? images[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

// Makes the mediator on the first call, without a lock. That first call has to come from the UI
// thread, because the constructor records the calling thread as the main one and every later
// thread check builds on it.
AppMediator* AppMediator::Instance()
{
    if (g_instance == nullptr)
        g_instance = new AppMediator();
    return g_instance;
}

// For callers that must not bring the mediator to life, for instance during the start or shutdown;
// null before Instance and after DestroyInstance.
AppMediator* AppMediator::InstanceIfMade()
{
    return g_instance;
}

// Frees the global settings first, while the rest of the mediator is still there. The global
// pointer is cleared last, so InstanceIfMade still returns the object while its destructor runs.
// The plug-ins' pointer is cleared only if it refers to this instance. Calling it again, or with
// no instance, does nothing.
void AppMediator::DestroyInstance()
{
    if (g_instance != nullptr) {
        g_instance->m_globalSettings.reset();
        delete g_instance;
        if (PluginBase::GetAppMediator() == g_instance)
            PluginBase::NullifyAppMediator();
    }
    g_instance = nullptr;
}

// Makes the managers but loads nothing; that waits for Init. The current asset starts as an empty
// Asset rather than null, so GetCurrentAsset has an object to return from the beginning.
AppMediator::AppMediator()
    : m_uiThreadId(std::this_thread::get_id()),
      m_factory(std::make_shared<Valmoro4OrbisFactory>()),
      m_progress(m_frame, m_uiThreadId)
{
    m_consumerManager = m_factory->CreateConsumerManager();
    m_providersManager = std::make_shared<BLProvidersManager>();
    m_chooser = m_factory->CreateChooseAssetChartParams();
    m_currentAsset = std::make_shared<Asset>();
    m_popups = std::make_shared<MessagePopupManager>();
}

// The frame link and the style callback go first: the callback captures this object and must not
// be run once its members are being freed.
AppMediator::~AppMediator()
{
    m_frame.Set(nullptr);
    StyleServices::SetNotifyStylesChanged(nullptr);
    // The members go in the reverse of their order of ownership while this
    // object is whole: the plug-ins freed last may still log through it.
    m_popups.reset();
    m_chooser.reset();
    m_factory.reset();
    m_dataVersionUpdater.reset();
    m_currentAsset.reset();
    m_ordersSheetManager.reset();
    m_sessionStatisticsModule.reset();
    m_alertModule.reset();
    m_globalSettings.reset();
    // Groups of plug-ins live in their libraries, which go next.
    m_generalSettingsManager = GeneralSettingsManager();
    // Needs both managers, so it comes before either is reset. It stops whatever was left running,
    // for instance when no orderly stop took place.
    StopRunningPlugIns();
    m_providersManager.reset();
    m_consumerManager.reset();
}

// Runs the start once, in an order where each step relies on earlier ones. False means the program
// cannot go on: a manager failed to load, no current provider could be selected, or Init had been
// called before.
bool AppMediator::Init()
{
    if (m_initStarted) {
        LogWarning(kLogSource, L"AppMediator::Init", __LINE__, L"Usługi programu zostały już uruchomione.");
        return false;
    }
    // Set before the work, not after it, so a start that failed halfway cannot be tried again on
    // the same object.
    m_initStarted = true;

    // Comes before any plug-in is loaded, so that plug-ins can already reach the mediator, for
    // logging among other things.
    PluginBase::Init(this);
    m_globalSettings = m_factory->CreateGlobalSettings(*this);
    CloudManager::Instance();
    // The store runs on each change of the default provider, possibly while parts are already
    // freed, hence the tests for the settings and the consumer manager.
    m_providersManager->SetDefaultProviderNameStore([this](const std::wstring& name) {
        if (m_globalSettings)
            m_globalSettings->SetDefaultProviderName(name);
        // The tables' alert arguments name the current provider's request.
        if (TableConsumer* tables = m_consumerManager ? m_consumerManager->GetTableConsumer() : nullptr)
            tables->OnCurrentProviderChanged(name);
    });
    if (!m_providersManager->Load())
        return false;
    // Providers must be loaded by now, since the series are gathered from them; consumers load
    // afterwards and find the set filled.
    InitSetAllSeries();
    // Installed before Load, so that a settings group handed over while consumers load is
    // registered too.
    m_consumerManager->SetSettingsGroupRegistrar(
        [this](const std::shared_ptr<GeneralSettingsGroupManagerBase>& group) {
            m_generalSettingsManager.RegisterGroup(group);
        });
    if (!m_consumerManager->Load())
        return false;
    // "Powiąż" is offered while the quote-table module has a table open.
    CmdTargetBase::SetOpenTableQuery([this] {
        const TableConsumer* tables = m_consumerManager ? m_consumerManager->GetTableConsumer() : nullptr;
        return tables && tables->IsOpenedAtLeastOneTable();
    });
    // ShowMessage gives -1 off the UI thread or without a frame. That differs from IDYES, so a
    // question that could not be asked counts as "no".
    CmdTargetTable::SetQuestion([this](const std::wstring& caption, const std::wstring& text) {
        return ShowMessage(caption, text, MB_YESNO) == static_cast<int>(IDYES);
    });
    // "Zarządzaj" on a quote table (and a new table) choose instruments only:
    // the tables keep no groups.
    const ManyAssetChooser chooser = [](std::set<Asset>& assets, std::set<std::wstring>&, Wnd* parent) {
        std::set<AssetsGroupId> groups;
        return ChooseManyAssetDlg::Choose(ChooseManyAssetDlg::kInstrumentsOnly, assets, groups, parent);
    };
    SetManyAssetChooser(chooser);
    CmdTargetTable::SetManyAssetChooser(chooser);
    // The alert module reaches the mediator, the cloud link and its windows only through these
    // three seams, which are filled in before it is made.
    AlertModuleSeams alertSeams;
    alertSeams.host = this;
    alertSeams.cloud = CloudManager::Instance().GetAlertLink();
    alertSeams.windows = std::make_shared<AlertWindowFactory>();
    m_alertModule = std::make_shared<AlertModuleEx>(std::move(alertSeams));
    RibbonAlertsTabs::SetNameValidatorMaker(
        [] { return std::make_shared<AlertNameValidator>(AlertNameValidator::SelectedAlert); });
    m_sessionStatisticsModule = std::make_shared<SessionStatisticsModule>();
    m_ordersSheetManager = m_factory->CreateOrdersSheetManager();
    if (m_ordersSheetManager)
        m_ordersSheetManager->SetStyleEditModeQuery([] { return StyleEditModeHandler::Instance().IsInEditMode(); });
    // Captures this object, so the destructor removes it again. The manager is tested because
    // styles may change while it is absent.
    StyleServices::SetNotifyStylesChanged([this] {
        if (m_consumerManager)
            m_consumerManager->NotifyStylesChanged();
    });
    m_generalSettingsManager.RegisterGroup(m_globalSettings);
    m_generalSettingsManager.RegisterGroup(m_alertModule->GetGeneralSettings());
    m_generalSettingsManager.RegisterGroup(CloudManager::Instance().GetSettingsGroup());
    // The name comes from the global settings, so they have to exist by now. The time source is
    // applied after this, once a current provider has been chosen.
    if (!m_providersManager->SelectCurrentProvider(m_globalSettings->GetDefaultProviderName()))
        return false;
    m_globalSettings->ApplyTimeSourceProvider();
    return true;
}

// Frees the modules that Init made, ahead of the mediator itself. The cloud message thread is
// released first, and the statistics thread is stopped before its module is freed, since it must
// not run on in a deleted object. Afterwards the getters for these modules return null, and
// searches by name skip them.
void AppMediator::ReleaseModules()
{
    CloudManager::Instance().GetMessageManager().ReleaseThread();
    m_alertModule.reset();
    if (m_sessionStatisticsModule)
        m_sessionStatisticsModule->StopProcessingThread();
    m_sessionStatisticsModule.reset();
    m_ordersSheetManager.reset();
}

// Drops the manager as well as the open popups. From then on ShowMessagePopup returns early, so
// later messages are discarded and cannot open a new popup. A second call does nothing.
void AppMediator::CloseMessagePopups()
{
    if (!m_popups)
        return;
    m_popups->CloseAll();
    m_popups.reset();
}

// Undoes a start that did not succeed. Both managers stop their work before either is released, so
// no provider or consumer is still running while the other side is being freed.
void AppMediator::AbortStart()
{
    m_providersManager->StopWork();
    m_consumerManager->StopWork();
    m_providersManager->Release();
    m_consumerManager->Release();
    CloudManager::Instance().GetMessageManager().ReleaseThread();
}

// Stops providers before consumers, so that no new data is being produced while the consumers shut
// down. Only those that report running are stopped, which makes a repeated call harmless.
void AppMediator::StopRunningPlugIns()
{
    for (BLProvidersManager::CConstIterator it(*m_providersManager); it.IsNotEnd(); it.Next()) {
        if ((*it)->IsRunning())
            (*it)->StopWork();
    }
    for (ConsumerBase* consumer : m_consumerManager->GetConsumers()) {
        if (consumer->IsRunning())
            consumer->StopWork();
    }
}

void AppMediator::SetMainFrame(IPulpitFrame* frame)
{
    m_frame.Set(frame);
}

// Replaces the manager made by the constructor; the mediator shares ownership. With null, popups
// are switched off, as after CloseMessagePopups.
void AppMediator::SetMessagePopupManager(std::shared_ptr<IMessagePopupManager> popups)
{
    m_popups = std::move(popups);
}

void AppMediator::SetCrashHandlerHolder(CrashHandlerHolder* holder)
{
    m_crashHandler = holder;
}

void AppMediator::SetUdiGallery(std::shared_ptr<UDIGalleryRefresher> refresher)
{
    m_udiGallery = std::move(refresher);
}

void AppMediator::EditPtrParams(const std::shared_ptr<PtrParams>& params)
{
    // A modal dialog: only the UI thread may run it.
    if (!IsUIThread()) {
        LogWarning(kLogSource, L"EditPtrParams", __LINE__, L"Wywołanie spoza wątku okien pominięte");
        return;
    }
    if (ChartConsumer* charts = GetChartConsumer())
        charts->EditPtrParams(params);
}

// Also does nothing until SetUdiGallery has handed over a refresher with a gallery in it.
void AppMediator::RefreshUdiGallery()
{
    // The gallery belongs to the ribbon, which lives on the UI thread.
    if (!IsUIThread()) {
        LogWarning(kLogSource, L"RefreshUdiGallery", __LINE__, L"Wywołanie spoza wątku okien pominięte");
        return;
    }
    if (m_udiGallery && m_udiGallery->gallery)
        FillUDIGallery(*m_udiGallery->gallery);
}

int AppMediator::GetEditionCode() const
{
    return m_factory->GetEditionCode();
}

// A version text that cannot be parsed gives a default-made number instead of an error.
AppVersionNumber AppMediator::GetAppVersionNumber() const
{
    return AppVersionNumber::FromString(GetAppVersionText()).value_or(AppVersionNumber{});
}

bool AppMediator::ChooseAsset(Asset& asset)
{
    return m_chooser && m_chooser->ChooseAssetOnly(asset);
}

// The user picks the instrument and the chart settings in one go. The asset pointer is filled by
// the chooser and read only after it reports success; on cancel nothing opens.
void AppMediator::OpenNewChart(Wnd* parentView)
{
    std::shared_ptr<Asset> asset;
    ChartChoice choice;
    if (m_chooser && m_chooser->ChooseAssetAndParams(asset, choice.params, choice.range, choice.chartType,
                                                     choice.timeAxisType))
        OpenChart(parentView, *asset, choice);
}

// Here the instrument is given and only the chart settings are asked for. The new chart goes into
// the active panel, which may be null when there is no frame.
void AppMediator::OpenNewChartForAsset(const Asset& asset)
{
    ChartChoice choice;
    if (m_chooser && m_chooser->ChooseParamsForAsset(asset, choice.params, choice.range, choice.chartType,
                                                     choice.timeAxisType))
        OpenChart(GetActivePanelView(), asset, choice);
}

void AppMediator::RedrawFilesGeneratorAfterStyleChange()
{
    if (AppFilesGeneratorConsumer* generator = m_consumerManager ? m_consumerManager->GetAppFilesGeneratorConsumer() : nullptr)
        generator->RedrawWindowAfterStyleChange();
}

void AppMediator::ListAllRunningCharts(const std::function<void(ModuleWndBase*)>& callback)
{
    if (ChartConsumer* charts = GetChartConsumer())
        charts->ListAllRunningCharts(callback);
}

// The iterator is always overwritten, with null when there is no chart module, so a caller cannot
// go on with an old one.
void AppMediator::CreateStrategyDataProvidersIterator(std::shared_ptr<IStrategyDataProvidersIterator>& iterator,
                                                      const std::wstring& name)
{
    const ChartConsumer* charts = GetChartConsumer();
    iterator = charts ? charts->CreateOFLInvestStrategyDataProvidersIteartor(name) : nullptr;
}

PtrsATManager* AppMediator::GetPtrsATManager() const
{
    return &PtrsATManager::Instance();
}

// A provider that is known but stopped is answered with null, just like an unknown name. Callers
// that want stopped providers as well use GetProviders.
ProviderBase* AppMediator::GetRunningProvider(const std::wstring& name) const
{
    ProviderBase* provider = m_providersManager->FindProvider(name);
    return provider && provider->IsRunning() ? provider : nullptr;
}

// Appends to the list without clearing it, running or not, and returns the current provider
// separately. Pass an empty vector to get each provider once.
ProviderBase* AppMediator::GetProviders(std::vector<ProviderBase*>& providers) const
{
    for (BLProvidersManager::CConstIterator it(*m_providersManager); it.IsNotEnd(); it.Next())
        providers.push_back(*it);
    return m_providersManager->GetCurrentProvider();
}

std::wstring AppMediator::GetAppName() const
{
    return m_factory->GetProductName();
}

void AppMediator::SaveAdditionalLogBuffer()
{
    LogBuffer::SaveBufferContent();
}

// The logging methods take source, function, line, text, while LogBuffer and Log want the text
// first. The strings share one type, so a wrong order would compile without a warning.
void AppMediator::AddLogToBuffer(const std::wstring& source, const std::wstring& function, int line,
                                 const std::wstring& text)
{
    LogBuffer::AddLog(text, source, function, line);
}

void AppMediator::LogInfo(const std::wstring& source, const std::wstring& function, int line, const std::wstring& text)
{
    Log::WriteInfo(text, source, function, line);
}

void AppMediator::LogWarning(const std::wstring& source, const std::wstring& function, int line,
                             const std::wstring& text)
{
    Log::WriteWarning(text, source, function, line);
}

void AppMediator::LogError(const std::wstring& source, const std::wstring& function, int line,
                           const std::wstring& text)
{
    Log::WriteError(text, source, function, line);
}

void AppMediator::LogErrorEx(const std::wstring& source, const std::wstring& function, int line,
                             const std::exception& error)
{
    Log::WriteErrorEx(error, source, function, line);
}

void AppMediator::ShowInfo(const std::wstring& caption, const std::wstring& text)
{
    ShowOrQueue(caption, text, MessageBoxDetails::Information);
}

void AppMediator::ShowWarning(const std::wstring& caption, const std::wstring& text)
{
    ShowOrQueue(caption, text, MessageBoxDetails::Warning);
}

void AppMediator::ShowError(const std::wstring& caption, const std::wstring& text)
{
    ShowOrQueue(caption, text, MessageBoxDetails::Error);
}

// Chooses between three ways. Off the UI thread the message is queued and the frame is woken by a
// post; on the UI thread before the frame has a window it is only queued; otherwise it pops up at
// once. The type matters only for queued messages, as the popup receives just caption and text.
void AppMediator::ShowOrQueue(const std::wstring& caption, const std::wstring& text, int type)
{
    if (!IsUIThread())
        AddMessageToShow(caption, text, type);
    else if (!m_frame.HasWindow())
        // Said during the start (a broken settings file): shown once the
        // frame has loaded its session.
        m_messages.Add(caption, text, type);
    else
        ShowMessagePopup(caption, text);
}

// Needs an answer from the user, so unlike ShowInfo and its kin it is never queued: from another
// thread it returns -1 at once. Callers must tell -1 apart from a button id.
int AppMediator::ShowMessage(const std::wstring& caption, const std::wstring& text, int type)
{
    if (!IsUIThread())
        return -1;
    return ShowMessageBoxOnMainThread(caption, text, type | kQuestionIcon);
}

// Rebuilds the whole set from every provider, then tells the consumers. The order matters:
// consumers that ask for the series when notified must find the new set.
void AppMediator::InitSetAllSeries()
{
    std::vector<ProviderBase*> providers;
    GetProviders(providers);
    m_series.Rebuild(providers);
    m_consumerManager->NotifySeriesChanged();
}

// The quick-add dialog is told only if it already exists; it is not made just for this. The frame
// is always told by a post, so this method touches no frame window itself.
void AppMediator::NotifyProviderAssetsChanged(ProviderBase* provider)
{
    if (QuickAddInstrumentDlg* quickAdd = QuickAddInstrumentDlg::InstanceIfMade())
        quickAdd->AddProviderWithNewAssets(provider);
    PostMessageToPulpitFrame(MainFrameLink::ProviderAssetsChangedMessage, 0, 0);
}

// EnsureWindow comes first because the dialog object can exist without its window. Without a sheet
// window the dialog is not even made.
void AppMediator::ShowQuickAddInstrumentForOrdersSheet(CPoint point, int placement, Wnd* sheetWindow)
{
    if (!sheetWindow)
        return;
    QuickAddInstrumentDlg& quickAdd = QuickAddInstrumentDlg::Instance(*this);
    if (!quickAdd.EnsureWindow())
        return;
    quickAdd.ShowForOrdersSheet(point, placement, sheetWindow);
}

void AppMediator::ShowQuickAddInstrumentAtCursor(ConsumerBase* consumer, Wnd* target)
{
    QuickAddInstrumentDlg& quickAdd = QuickAddInstrumentDlg::Instance(*this);
    if (!quickAdd.EnsureWindow())
        return;
    quickAdd.ShowAt(InputState::GetCursorPos(), 0, consumer, target);
}

void AppMediator::GetQuickAddSelectedAsset(Asset& asset) const
{
    if (const QuickAddInstrumentDlg* quickAdd = QuickAddInstrumentDlg::InstanceIfMade())
        asset = quickAdd->GetSelectedAsset();
}

void AppMediator::SetCurrentProvider(ProviderBase* provider)
{
    m_providersManager->SetCurrentProvider(provider);
}

void AppMediator::SetAppIcons(Wnd* window)
{
    if (IPulpitFrame* frame = Frame())
        frame->SetAppIcons(window);
}

// The post is used only off the UI thread, where the frame's windows must not be repainted
// directly; on the UI thread the repaint happens at once.
void AppMediator::RefreshStatusBar()
{
    if (!m_frame.IsSet())
        return;
    if (IsUIThread())
        Frame()->RepaintStatusBar();
    else
        PostMessageToPulpitFrame(RefreshNotifyButtonsMessage(), 0, 0);
}

void AppMediator::GetAllSeries(std::set<DSProp>& series) const
{
    m_series.CopyTo(series);
}

// Appends to the list in the providers' own order, without clearing it.
void AppMediator::GetProviderNames(std::vector<std::wstring>& names) const
{
    for (BLProvidersManager::CConstIterator it(*m_providersManager); it.IsNotEnd(); it.Next())
        names.push_back((*it)->GetModuleName());
}

// Null unless a frame with a window exists, so a caller that gets a module window back may rely on
// Frame() being there too.
ModuleWndBase* AppMediator::GetActiveModuleWnd() const
{
    IPulpitFrame* frame = Frame();
    return frame && frame->HasWindow() ? frame->GetActiveModuleWnd() : nullptr;
}

void AppMediator::SetModuleWndActive(ModuleWndBase* window, bool active, bool keepTabContext)
{
    if (IPulpitFrame* frame = Frame())
        frame->SetActiveModuleWnd(active, window, keepTabContext);
}

void AppMediator::UpdateRibbonCaption()
{
    IPulpitFrame* frame = Frame();
    if (frame && IsUIThread())
        frame->UpdateRibbonCaption();
}

void AppMediator::UpdateRibbonContext(bool atOnce, const ::UpdateRibbonContext& context)
{
    // On the UI thread the frame itself is asked; other threads ask the frame link instead and
    // leave the frame alone.
    const bool ready = IsUIThread() ? IsMainFrameReady() : m_frame.IsSessionLoaded();
    if (!ready)
        return;
    // The context is used only in the direct call. The posted message carries none, so a caller on
    // another thread, or one that does not ask for an immediate update, cannot pass its own.
    if (atOnce && IsUIThread())
        Frame()->UpdateRibbonContext(context);
    else
        PostMessageToPulpitFrame(RibbonUpdateMessage(), 0, 0);
}

std::uint32_t AppMediator::GetThemeColor(int index) const
{
    // The theme is the frame's; without a frame every colour is 0.
    IPulpitFrame* frame = Frame();
    return frame ? frame->GetThemeColor(index) : 0;
}

// An empty string means the folder could not be had; callers have to test for it before they
// append a file name.
std::wstring AppMediator::GetUserAppDataPath(const std::wstring& subFolder) const
{
    std::wstring path;
    return GetUserSettingsFolderPath(subFolder, path) ? path : std::wstring();
}

// The folder is named after the product inside the user's documents and is created when needed. If
// that fails the answer is an empty string, not a path that does not exist.
std::wstring AppMediator::GetUserDocumentsFolder() const
{
    const std::wstring folder = OPath::Combine(OPath::GetDocumentsFolder(), GetAppName());
    return OFiles::CreateFolders(folder) ? folder : std::wstring();
}

void AppMediator::BringAlertWindowToTop()
{
    if (m_alertModule)
        m_alertModule->BringAlertWindowsToTop();
}

IAlertModule* AppMediator::GetAlertModule() const
{
    return m_alertModule.get();
}

IAlertArgumentSource* AppMediator::GetAlertArgumentSource(const std::wstring& moduleName) const
{
    // A module offers alert arguments by implementing the interface.
    IGenericModule* module = m_consumerManager->FindConsumerByName(moduleName);
    if (!module && m_sessionStatisticsModule && moduleName == m_sessionStatisticsModule->GetSourceModuleName())
        module = m_sessionStatisticsModule.get();
    if (!module && m_ordersSheetManager && moduleName == m_ordersSheetManager->GetModuleName())
        module = m_ordersSheetManager.get();
    return dynamic_cast<IAlertArgumentSource*>(module);
}

ISessionStatisticsModule* AppMediator::GetSessionStatisticsModule() const
{
    return m_sessionStatisticsModule.get();
}

IGlobalSettings* AppMediator::GetGlobalSettings() const
{
    return m_globalSettings.get();
}

ProviderBase* AppMediator::GetCurrentProvider() const
{
    return m_providersManager->GetCurrentProvider();
}

CmdTarget* AppMediator::GetConsumerCmdTarget(ConsumerBase* consumer) const
{
    return m_consumerManager->GetCmdTarget(consumer);
}

// The null test keeps a null window from matching when there is no last active panel.
bool AppMediator::IsLastActivePanelView(const Wnd* window) const
{
    const Wnd* last = GetLastActivePanelView();
    return last != nullptr && last == window;
}

Wnd* AppMediator::GetLastActivePanelView() const
{
    IPulpitFrame* frame = Frame();
    return frame ? frame->GetLastActivePanelView() : nullptr;
}

Wnd* AppMediator::GetActivePanelView() const
{
    IPulpitFrame* frame = Frame();
    return frame ? frame->GetActivePanelView() : nullptr;
}

// Stores a copy, so later changes to the caller's object do not reach the current asset, and
// pointers given out earlier keep the old value. Null, an asset without a provider, and calls made
// while tracking is stopped are ignored.
void AppMediator::SetCurrentAsset(const std::shared_ptr<Asset>& asset)
{
    if (m_assetTracking && asset && asset->IsProviderSet())
        m_currentAsset = std::make_shared<Asset>(*asset);
}

std::shared_ptr<Asset> AppMediator::GetCurrentAsset() const
{
    return m_currentAsset;
}

// Works even while tracking is stopped, and puts an empty Asset in place rather than null.
void AppMediator::ResetCurrentAsset()
{
    m_currentAsset = std::make_shared<Asset>();
}

// Without an active module window the answer is a new, empty Asset, so callers test for emptiness,
// not for null.
std::shared_ptr<Asset> AppMediator::GetCurrentAssetOfActiveWnd() const
{
    return GetActiveModuleWnd() ? m_currentAsset : std::make_shared<Asset>();
}

void AppMediator::StopCurrentAssetTracking()
{
    m_assetTracking = false;
}

void AppMediator::StartCurrentAssetTracking()
{
    m_assetTracking = true;
}

std::thread::id AppMediator::GetMainThreadId() const
{
    return m_uiThreadId;
}

// Called for any window that moves; only the one whose style is being edited makes the editor
// follow.
void AppMediator::UpdateStyleEditedWindowPosition(Wnd* window)
{
    StyleEditModeHandler& handler = StyleEditModeHandler::Instance();
    if (window && handler.IsInEditMode() && handler.GetEditedWindow() == window)
        handler.UpdateEditedWindowPosition();
}

unsigned AppMediator::GetStyleEditModeMessage() const
{
    return StyleEditModeHandler::Instance().GetBeforeEnteringMessage();
}

void AppMediator::EditTableStyle(const std::shared_ptr<StyleBase>& style)
{
    StyleEditModeHandler::Instance().EditStyle(StyleEditModeHandler::FormatTitle(L"tabeli"), style);
}

void AppMediator::EditFormationStyle(const std::shared_ptr<StyleBase>& style)
{
    StyleEditModeHandler::Instance().EditStyle(StyleEditModeHandler::FormatTitle(L"formacji"), style);
}

void AppMediator::EditChartWindowStyle(const std::shared_ptr<StyleBase>& style)
{
    StyleEditModeHandler::Instance().EditStyle(StyleEditModeHandler::FormatTitle(L"okna wykresu"), style);
}

void AppMediator::AddOperationsToDoToProgress(int count)
{
    m_progress.AddOperationsToDo(CountOf(count));
}

// The count is passed on as operations done in addition, not as a new total, so callers report
// just what they have finished since the last call.
void AppMediator::SetOperationsDidToProgress(int count)
{
    m_progress.AddOperationsDone(CountOf(count));
}

void AppMediator::NotifyLastTimeChanged(ProviderBase* provider)
{
    // The provider's own flag, set by the global settings: providers call
    // this from their threads, where the settings must not be read.
    if (!provider || !provider->IsTimeSource() || !m_frame.IsSet())
        return;
    if (IsUIThread())
        Frame()->UpdateProviderTimePane(provider);
    else
        PostMessageToPulpitFrame(MainFrameLink::ProviderTimeMessage, reinterpret_cast<std::uintptr_t>(provider), 0);
}

void AppMediator::ShowProviderStatusPane(ProviderBase* provider, bool show)
{
    if (!provider || !m_frame.IsSet())
        return;
    if (IsUIThread())
        Frame()->ShowProviderStatusPane(provider, show);
    else
        PostMessageToPulpitFrame(MainFrameLink::ProviderStatusPaneMessage, reinterpret_cast<std::uintptr_t>(provider),
                                 show ? 1 : 0);
}

std::wstring AppMediator::GetInstallSettingsFolderName() const
{
    return ::GetInstallSettingsFolderName();
}

// True means that the kind is handled here, not that a window opened: 101 gives Details, 102
// Offers, 103 TransList, 104 an orders sheet and 106 a quote table. Kind 100, for example, gives
// false.
bool AppMediator::OpenNewModuleWindow(int kind)
{
    using Module = IGeneralCommandHost::NewWindowModule;
    switch (kind) {
    case 106:
        OpenTableWithChosenAssets();
        return true;
    case 101:
    case 102:
    case 103:
        if (m_consumerManager) {
            const Module module = kind == 101 ? Module::Details : kind == 102 ? Module::Offers : Module::TransList;
            m_consumerManager->ShowNewModuleWindow(module, GetActivePanelView());
        }
        return true;
    case 104:
        // Without a current instrument nothing opens; the answer stays.
        if (const std::shared_ptr<Asset> asset = GetCurrentAsset();
            m_ordersSheetManager && asset && !asset->IsEmpty())
            m_ordersSheetManager->OpenSheetForAsset(asset, GetActivePanelView());
        return true;
    default:
        return false;
    }
}

bool AppMediator::LoadModuleKindImage(int kind, Image& bitmap)
{
    return LoadPngOf(ModuleKindImageId(kind), bitmap);
}

bool AppMediator::LoadImagePair704(int index, Image& bitmap)
{
    return LoadPngOf(ImageOfSet(std::array<int, 2>{704, 517}, index), bitmap);
}

bool AppMediator::LoadImageSet854(int index, Image& bitmap)
{
    return LoadPngOf(ImageOfSet(std::array<int, 4>{854, 855, 648, 602}, index), bitmap);
}

bool AppMediator::LoadImagePair667(int index, Image& bitmap)
{
    return LoadPngOf(ImageOfSet(std::array<int, 2>{667, 591}, index), bitmap);
}

// The id 0 stands for "no such image" in the lookups above, so it fails here without asking the
// frame.
bool AppMediator::LoadPngOf(int resourceId, Image& bitmap)
{
    IPulpitFrame* frame = Frame();
    return resourceId != 0 && frame && frame->LoadPngResource(resourceId, bitmap);
}

// Clears the list first. It stays empty unless there is an active module window to move and at
// least a second panel to move it to.
void AppMediator::GetOtherPanelNames(std::vector<std::wstring>& names) const
{
    names.clear();
    IPulpitFrame* frame = Frame();
    if (!frame || !frame->HasWindow() || !frame->GetActiveModuleWnd() || frame->GetPanelCount() <= 1)
        return;
    for (const IPulpitFrame::PanelEntry& panel : frame->GetOtherPanels())
        names.push_back(panel.caption);
}

// The caption is the key, as listed by GetOtherPanelNames; if two panels share one, the first
// wins. An unknown caption moves nothing.
void AppMediator::MoveActiveModuleWndToPanel(const std::wstring& caption)
{
    IPulpitFrame* frame = Frame();
    ModuleWndBase* window = GetActiveModuleWnd();
    if (!window || !window->GetWnd() || frame->GetPanelCount() <= 1)
        return;
    for (const IPulpitFrame::PanelEntry& panel : frame->GetOtherPanels()) {
        if (panel.caption == caption) {
            window->MoveToPanelView(panel.view);
            return;
        }
    }
}

bool AppMediator::IsScriptFileNameReserved(const std::wstring& name) const
{
    return !OFLFasade::IsScriptFileNameValid(name);
}

void AppMediator::GetDefaultTableStyle(std::shared_ptr<StyleBase>& style) const
{
    const TableConsumer* tables = m_consumerManager ? m_consumerManager->GetTableConsumer() : nullptr;
    style = tables ? tables->DefaultStyle() : nullptr;
}

// Shows one print dialog at a time: while the stored handle still belongs to a window, a further
// call does nothing. The frame switches to its print layout for the dialog, and each way out after
// that switch has to restore it, either below on failure or in ActivateWindowAfterPrint.
void AppMediator::ShowPrintDialog(const std::shared_ptr<IPrintSource>& source)
{
    if (!source || Wnd::FromHandle(m_printDialog))
        return;
    auto* dialog = new PrintDialog_ver2(source, [this](Wnd* window) { ActivateWindowAfterPrint(window); });
    IPulpitFrame* frame = Frame();
    Wnd* view = frame && frame->HasWindow() ? frame->GetLastActivePanelView() : nullptr;
    // Tested before the layout is entered, so here there is only the dialog to free and no layout
    // to undo.
    if (!view) {
        delete dialog;
        LogWarning(kLogSource, L"AppMediator::ShowPrintDialog", __LINE__, L"No panel to show the print dialog in.");
        return;
    }
    frame->EnterPrintLayout(dialog->GetMinimalSize());
    if (!dialog->Create(*view)) {
        delete dialog; // never made a window, so it did not delete itself
        frame->LeavePrintLayout();
        LogError(kLogSource, L"AppMediator::ShowPrintDialog", __LINE__, L"The print dialog could not be created.");
        return;
    }
    // The handle is kept rather than the pointer, because a created dialog deletes itself and a
    // stored pointer would then dangle.
    m_printDialog = dialog->GetSafeHwnd();
}

// Called back by the print dialog. Forgetting the handle lets the next ShowPrintDialog open; the
// layout is restored before the module window is activated.
void AppMediator::ActivateWindowAfterPrint(Wnd* window)
{
    m_printDialog = {};
    if (IPulpitFrame* frame = Frame(); frame && frame->HasWindow())
        frame->LeavePrintLayout();
    if (auto* module = dynamic_cast<ModuleWndBase*>(window); module && Wnd::IsWindow(window->GetSafeHwnd()))
        module->ForceActivate();
}

void AppMediator::SetApplicationState(const ApplicationState& state)
{
    m_applicationState.SetState(state.GetState());
}

ApplicationState AppMediator::GetApplicationState() const
{
    return m_applicationState;
}

bool AppMediator::IsMainFrameReady() const
{
    IPulpitFrame* frame = Frame();
    return frame && frame->IsSessionLoaded();
}

void AppMediator::CallCurrentProviderSlot51(long value)
{
    if (ProviderBase* provider = GetCurrentProvider())
        provider->OnAppValue(value);
}

void AppMediator::SetCloudServerNewIp(const std::string& address)
{
    CloudManager::Instance().SetServerNewIp(address);
}

void AppMediator::GetUserSettings(UserSettings& settings) const
{
    if (ProviderBase* provider = GetCurrentProvider())
        provider->GetUserSettings(settings);
}

Wnd* AppMediator::FindPanelViewByName(const std::wstring& name) const
{
    IPulpitFrame* frame = Frame();
    return frame ? frame->FindPanelViewByName(name) : nullptr;
}

void AppMediator::ReinstallCrashHandler(const std::wstring& user, const std::wstring& code)
{
    if (m_crashHandler)
        m_crashHandler->InstallCrashHandler(user, code);
}

void AppMediator::RemoveAlertByName(const std::wstring& name)
{
    if (AlertModule* alerts = AlertModule::Instance())
        alerts->RemoveAlertByName(name);
}

// The updater is made on the first request and then kept, so sessions that never need it do not
// create one.
bool AppMediator::UpdateSettingsForDataVersion(Settings& providerNode, const std::wstring& providerName)
{
    return GetDataVersionUpdater()->UpdateSettingsForDataVersion(providerNode, providerName);
}

std::shared_ptr<DataVersionUpdater> AppMediator::GetDataVersionUpdater()
{
    if (!m_dataVersionUpdater)
        m_dataVersionUpdater = m_factory->CreateDataVersionUpdater();
    return m_dataVersionUpdater;
}

bool AppMediator::IsEditionCodeNotFour() const
{
    return GetEditionCode() != 4;
}

int AppMediator::CheckUnserializationRequestChange(int savedSeriesId)
{
    const ChartConsumer* charts = GetChartConsumer();
    return charts ? charts->CheckUnserializationRequestChange(savedSeriesId) : 0;
}

void AppMediator::ReapplyApplicationSkin()
{
    if (IPulpitFrame* frame = Frame())
        frame->ReapplyApplicationSkin();
}

void AppMediator::MoveScreenTabs(unsigned position)
{
    IPulpitFrame* frame = Frame();
    if (frame && frame->HasWindow())
        frame->MoveScreenTabs(position);
}

void AppMediator::NotifyGlobalSettingsChanged()
{
    m_consumerManager->NotifyGlobalSettingsChanged();
}

void AppMediator::ClearStatusBarText()
{
    if (IPulpitFrame* frame = Frame())
        frame->ClearStatusBarText();
}

void AppMediator::NotifyAlertGenerated(const GeneratedAlertInfo& info)
{
    m_consumerManager->NotifyAlertGenerated(info);
}

// True says that the frame had a window and the message was posted, not that it has been handled.
bool AppMediator::PostToMainFrame(unsigned message)
{
    if (!m_frame.HasWindow())
        return false;
    PostMessageToPulpitFrame(message, 0, 0);
    return true;
}

void AppMediator::AddMessageToShow(const std::wstring& caption, const std::wstring& text, int type)
{
    // Queued before the post, so that the message is already there when the frame reacts.
    m_messages.Add(caption, text, type);
    PostMessageToPulpitFrame(MainFrameLink::ShowQueuedMessagesMessage, 0, 0);
}

std::shared_ptr<MessageBoxDetails> AppMediator::GetFirstMessageToShow()
{
    return m_messages.TakeFirst();
}

void AppMediator::ShowQueuedMessages()
{
    // Off the UI thread, or before the frame has its window, the messages
    // would only be queued again.
    if (!IsUIThread() || !m_frame.HasWindow())
        return;
    // Each message is taken out before it is shown. The guard above ensures that the Show methods
    // take the popup branch; if they queued instead, this loop would never run dry. Messages with
    // empty text or an unknown type are dropped.
    while (std::shared_ptr<MessageBoxDetails> message = GetFirstMessageToShow()) {
        if (message->text.empty())
            continue;
        switch (message->type) {
        case MessageBoxDetails::Information:
            ShowInfo(message->caption, message->text);
            break;
        case MessageBoxDetails::Warning:
            ShowWarning(message->caption, message->text);
            break;
        case MessageBoxDetails::Error:
            ShowError(message->caption, message->text);
            break;
        default:
            break;
        }
    }
}

// Places the popup at the lower right corner of the last active panel, or of the whole frame when
// there is none, 2 pixels inside: a corner at (1920, 1040) gives (1918, 1038). An empty caption
// becomes the product name.
void AppMediator::ShowMessagePopup(const std::wstring& caption, const std::wstring& text)
{
    IPulpitFrame* frame = Frame();
    if (!m_popups || !frame || !frame->HasWindow())
        return;
    Wnd* view = frame->GetLastActivePanelView();
    const CRect anchor = view ? frame->GetClientScreenRect(view) : frame->GetWindowRect();
    m_popups->ShowPopup(view, CPoint{anchor.right - 2, anchor.bottom - 2}, caption.empty() ? GetAppName() : caption,
                        text);
}

int AppMediator::ShowMessageBoxOnMainThread(const std::wstring& caption, const std::wstring& text, int type)
{
    // Without the window layer there is nobody to answer.
    IPulpitFrame* frame = Frame();
    if (!frame)
        return -1;
    return frame->ShowMessageBox(caption.empty() ? GetAppName() : caption, text, type);
}

void AppMediator::ManageProgress()
{
    m_progress.Manage();
}

void AppMediator::PostMessageToPulpitFrame(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    m_frame.Post(message, wParam, lParam);
}

// A desktop file goes to the frame and counts as opened only when the frame answers 1. Any other
// file goes to the module that claims its name and opens in the active panel.
bool AppMediator::OpenFile(const std::wstring& path, bool asDesktop)
{
    if (asDesktop) {
        IPulpitFrame* frame = Frame();
        return path.find(L".v4s") != std::wstring::npos && frame && frame->LoadDesktopFile(path) == 1;
    }
    IGenericModule* module = FindModuleForWindowFile(path);
    return module && module->OpenWindowFromFile(GetActivePanelView(), path, 1);
}

// The orders sheet is asked before the consumers, so its extension wins if both would accept the
// file.
IGenericModule* AppMediator::FindModuleForWindowFile(const std::wstring& path) const
{
    const std::wstring sheetExtension = m_ordersSheetManager ? m_ordersSheetManager->GetFileExtension() : L"";
    // An empty extension would claim every file.
    if (!sheetExtension.empty() && path.find(sheetExtension) != std::wstring::npos)
        return m_ordersSheetManager.get();
    return m_consumerManager->FindConsumerByFileName(path);
}

// Consumers take precedence over the mediator's own modules. Modules that are absent are skipped,
// so the search also works before Init has finished and after ReleaseModules.
IGenericModule* AppMediator::FindModuleByName(const std::wstring& name) const
{
    if (ConsumerBase* consumer = m_consumerManager->FindConsumerByName(name))
        return consumer;
    for (IGenericModule* module :
         std::initializer_list<IGenericModule*>{m_ordersSheetManager.get(), m_alertModule.get(),
                                                &CloudManager::Instance(), m_sessionStatisticsModule.get(),
                                                OFLFasade::GenericModuleInterface()}) {
        if (module && module->GetModuleName() == name)
            return module;
    }
    return nullptr;
}

// Save, load and late load all walk this one list, so the passes agree on which modules take part
// and in which order.
std::vector<IGenericModule*> AppMediator::StateModules() const
{
    std::vector<IGenericModule*> modules;
    // The formula language's module comes last, in each pass.
    for (IGenericModule* module : std::initializer_list<IGenericModule*>{
             m_alertModule.get(), m_sessionStatisticsModule.get(), m_ordersSheetManager.get(),
             OFLFasade::GenericModuleInterface()}) {
        if (module)
            modules.push_back(module);
    }
    return modules;
}

// Each module's state is stored under its module name, the same key LoadModulesStates reads.
// Renaming a module would therefore cut it off from states saved earlier.
void AppMediator::SaveModulesStates(Settings& node)
{
    Settings& states = node[kModulesStatesNode];
    m_consumerManager->SaveStates(states);
    for (IGenericModule* module : StateModules())
        module->SerialisePanelState(states[module->GetModuleName()]);
}

void AppMediator::SaveModulesStatesToV5Format(V5Settings& node)
{
    V5Settings& states = node[TextHelper::ToUtf8(kModulesStatesNode)];
    m_consumerManager->SaveStatesToV5(states);
    // Version 5 knows no local alerts and no formula-language state.
    for (IGenericModule* module : StateModules()) {
        if (module != m_alertModule.get() && module != OFLFasade::GenericModuleInterface())
            module->SaveV5PanelState(states[TextHelper::ToUtf8(module->GetV5ModuleName())]);
    }
}

// First pass of restoring a session, consumers before the other modules. The consumers have a node
// of their own, so they are loaded even when the module states are not valid.
void AppMediator::LoadModulesStates(SessionStateReader& reader)
{
    m_consumerManager->LoadStates(reader.GetConsumersNode());
    const Settings& states = reader.GetModulesStatesNode();
    if (!states.IsValid())
        return;
    for (IGenericModule* module : StateModules())
        module->UnserialisePanelState(states[module->GetModuleName()]);
}

void AppMediator::LoadModulesStatesLate(SessionStateReader& reader)
{
    m_consumerManager->LoadStatesLate(reader.GetConsumersNode(), 0);
    const Settings& states = reader.GetModulesStatesNode();
    if (!states.IsValid())
        return;
    for (IGenericModule* module : StateModules())
        module->PostUnserialisePanelState(states[module->GetModuleName()], 0);
    if (m_ordersSheetManager)
        m_generalSettingsManager.RegisterGroup(m_ordersSheetManager->GetSettingsGroup());
}

// Appends without clearing. The order here is the order in which callers receive the modules.
void AppMediator::CollectModulesWithStyles(std::vector<IGenericModule*>& modules) const
{
    const ConsumerManager& consumers = *m_consumerManager;
    // Modules that are absent are left out: callers ask each for its name.
    for (IGenericModule* module : std::initializer_list<IGenericModule*>{
             consumers.GetTableConsumer(), consumers.GetDetailsConsumer(), consumers.GetTransListConsumer(),
             consumers.GetOffersConsumer(), consumers.GetChartConsumer(), m_ordersSheetManager.get(),
             m_sessionStatisticsModule.get(), consumers.GetTransactionsMonitorConsumer()}) {
        if (module)
            modules.push_back(module);
    }
}

// Gathers the ids of the orders sheet's windows and the consumers' data into one collection and
// hands it to the tables. Nothing is sent when it is empty.
void AppMediator::UpdateConnectedWindowsData()
{
    ConsumerManager::ConnectedWindowsData data;
    if (m_ordersSheetManager)
        m_ordersSheetManager->CollectWindowIds(data);
    m_consumerManager->CollectWindowsData(data);
    TableConsumer* tables = m_consumerManager->GetTableConsumer();
    if (!data.empty() && tables)
        tables->UpdateConnectedWindowData(data);
}

// The new table is opened before the choice is made, so cancelling leaves it open as it was. The
// sets are filled with its present contents, edited in place by the chooser and written back only
// on confirmation.
void AppMediator::OpenTableWithChosenAssets()
{
    TableConsumer* tables = m_consumerManager->GetTableConsumer();
    Wnd* parent = GetActivePanelView();
    if (!tables || !parent)
        return;
    TableWnd* table = tables->ShowNewTable(parent);
    if (!table || !m_manyAssetChooser)
        return;
    std::set<Asset> assets;
    std::set<std::wstring> groups;
    tables->GetAllAssetsAndAssetsGroupId(assets, groups);
    if (m_manyAssetChooser(assets, groups, parent))
        tables->AddRemoveAssets(assets, groups);
}

void AppMediator::SetManyAssetChooser(ManyAssetChooser chooser)
{
    m_manyAssetChooser = std::move(chooser);
}

void AppMediator::RefreshTablesAfterInstrumentsChanged()
{
    if (TableConsumer* tables = m_consumerManager ? m_consumerManager->GetTableConsumer() : nullptr)
        tables->RefreshAfterInstrumentsChanged();
}

void AppMediator::RefreshCurrentTableAfterColumnsEdit()
{
    if (TableConsumer* tables = m_consumerManager ? m_consumerManager->GetTableConsumer() : nullptr)
        tables->RefreshCurrentTableAfterColumnsEdit();
}

// Starts the external viewer only when all parts are known: a running provider, a positive number
// from it, and a program name and version from ReadNewsInfo. The arguments go in the order
// version, number, NORMAL.
void AppMediator::StartNewsViewer()
{
    ProviderBase* provider = GetRunningProvider(kNewsProviderName);
    if (!provider)
        return;
    const int newsNumber = provider->GetNewsProgram();
    const bool read = ReadNewsInfo(m_newsProgram, m_newsVersion);
    if (newsNumber > 0 && read && !m_newsProgram.empty() && !m_newsVersion.empty())
        ExternalProgram::StartFromProgramFolder(m_newsProgram, {m_newsVersion, std::to_wstring(newsNumber), L"NORMAL"});
}
