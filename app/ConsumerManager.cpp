/*
 * Gathers consumers from plug-in libraries and from the built-in getters into one ordered list,
 * then saves, restores and notifies them by walking it. Load fills the list and hands settings
 * groups to the registrar on the way, so registrar and getters must be set before it. Each
 * built-in pointer also stays in its own field, even when the consumer was not ready and is
 * therefore absent from the list. The manager owns the command targets, not the consumers.
 */
#include "app/ConsumerManager.h"

#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "platform/modules/multidata/MultiDataConsumer.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "app/AppMediator.h"
#include "app/ChartDataRangeDlg.h"
#include "app/Valmoro4FactoryBase.h"
#include "charttools/TAPointerParamsDlg.h"
#include "commands/CmdTargetChart.h"
#include "commands/CmdTargetDetails.h"
#include "commands/CmdTargetFilesGenerator.h"
#include "commands/CmdTargetOffers.h"
#include "commands/CmdTargetTable.h"
#include "commands/CmdTargetTransList.h"
#include "commands/CmdTargetTransactionsMonitor.h"
#include "platform/core/Settings.h"
#include "platform/util/TextHelper.h"
#include "platform/v5/V5Settings.h"

#include <algorithm>

namespace {

using GetConsumerFunction = ConsumerBase* (*)();

// The desktop's own extension; no consumer opens such a file.
const wchar_t kDesktopExtension[] = L".v4s";
// Both the name given to the base class and the key under which panel states are stored, so
// changing it affects both.
const wchar_t kConsumersNode[] = L"Consumers";

}  // namespace

// Aggregate initialisation matches by position, so this order must follow the fields of
// BuiltInConsumerGetters; a swap fails to compile because the return types differ.
ConsumerManager::BuiltInConsumerGetters ConsumerManager::ModuleLibraryGetters()
{
    return {::GetChartConsumer,   ::GetTableConsumer,           ::GetTransListConsumer,
            ::GetDetailsConsumer, ::GetOffersConsumer,          ::GetAppFilesGeneratorConsumer,
            ::GetTransactionsMonitorConsumer, ::GetMultiDataConsumer};
}

ConsumerManager::ConsumerManager()
    : AssembliesManager(kConsumersNode), m_getters(ModuleLibraryGetters())
{
}

ConsumerManager::~ConsumerManager()
{
    // The command targets go with the map; the consumers belong to their
    // libraries, which the base frees next.
    m_consumers.clear();
}

// Set too late, it has no effect on groups already offered: without a registrar they are dropped.
void ConsumerManager::SetSettingsGroupRegistrar(SettingsGroupRegistrar registrar)
{
    m_registrar = std::move(registrar);
}

// Replaces the whole set. Only multiData may be null; the other seven getters are called without a
// check.
void ConsumerManager::SetBuiltInConsumerGetters(const BuiltInConsumerGetters& getters)
{
    m_getters = getters;
}

// Plug-ins go first, so they precede the built-ins in later walks and searches. The edition's hook
// comes last because it reads the fields that AddBuiltInConsumers sets.
bool ConsumerManager::Load()
{
    LoadFolder();
    LoadPlugInConsumers();
    AddBuiltInConsumers();
    RegisterBuiltInSettingsGroups();
    return true;
}

void ConsumerManager::LoadPlugInConsumers()
{
    AcceptLibraries([this](const Library& library) {
        // The cast cannot verify the signature: the export must take no arguments and return a
        // ConsumerBase pointer.
        const auto getConsumer = reinterpret_cast<GetConsumerFunction>(FindExport(library, "GetConsumer"));
        if (getConsumer == nullptr) {
            LogRejected(L"ConsumerManager::Load", __LINE__, library, L"brak funkcji \"GetConsumer\"");
            return false;
        }
        ConsumerBase* consumer = getConsumer();
        if (consumer == nullptr) {
            LogRejected(L"ConsumerManager::Load", __LINE__, library, L"\"GetConsumer\" nie zwróciła odbiorcy");
            return false;
        }
        if (!consumer->IsReady()) {
            LogRejected(L"ConsumerManager::Load", __LINE__, library,
                        L"odbiorca " + consumer->GetModuleName() + L" nie jest gotowy");
            return false;
        }
        // Reached only after the three checks, so a rejected library leaves neither an entry nor a
        // settings group.
        Add(consumer, nullptr);
        RegisterSettingsGroupOf(consumer);
        return true;
    });
}

// Each getter's result is stored in its field before AddBuiltIn runs, because several of the
// factories read that field through the captured this. A getter may return null: AddBuiltIn then
// adds nothing.
void ConsumerManager::AddBuiltInConsumers()
{
    m_chart = m_getters.chart();
    AddBuiltIn(m_chart, [this] {
        const auto factory = AppMediator::Instance()->GetFactory();
        return std::make_shared<CmdTargetChart>(m_chart, factory ? factory->CreateChartProcessor() : nullptr);
    });
    // The chart's and the quote table's groups count even when they are not ready.
    RegisterSettingsGroupOf(m_chart);
    if (m_chart != nullptr)
        RegisterSettingsGroup(m_chart->InspectorGeneralsettingsGroupObj());
    if (m_chart != nullptr) {
        // The program's dialogs behind the chart's commands.
        ChartConsumer::Editors editors;
        editors.dataRange = [](ChartWnd& chart) { ChartDataRangeDlg::Edit(chart); };
        editors.pointerParams = &TAPointerParamsDlg::Edit;
        m_chart->SetEditors(std::move(editors));
    }

    m_table = m_getters.table();
    AddBuiltIn(m_table, [this] { return std::make_shared<CmdTargetTable>(m_table); });
    RegisterSettingsGroupOf(m_table);

    m_transList = m_getters.transList();
    AddBuiltIn(m_transList, [this] { return std::make_shared<CmdTargetTransList>(m_transList); });
    m_details = m_getters.details();
    AddBuiltIn(m_details, [] { return std::make_shared<CmdTargetDetails>(); });
    m_offers = m_getters.offers();
    AddBuiltIn(m_offers, [] { return std::make_shared<CmdTargetOffers>(); });
    m_filesGenerator = m_getters.filesGenerator();
    AddBuiltIn(m_filesGenerator, [this] { return std::make_shared<CmdTargetFilesGenerator>(m_filesGenerator); });
    m_transactionsMonitor = m_getters.transactionsMonitor();
    AddBuiltIn(m_transactionsMonitor, [] { return std::make_shared<CmdTargetTransactionsMonitor>(); });
    m_multiData = m_getters.multiData ? m_getters.multiData() : nullptr;
    // The empty target still puts the consumer in the list; GetCmdTarget then answers null for it.
    AddBuiltIn(m_multiData, [] { return std::shared_ptr<CmdTarget>(); });
}

// The factory is called only after both checks, so no command target is built around a null or
// unready consumer. Unlike a rejected plug-in, a skipped built-in is not logged.
template <typename Consumer, typename MakeCmdTarget>
void ConsumerManager::AddBuiltIn(Consumer* consumer, MakeCmdTarget makeCmdTarget)
{
    if (consumer != nullptr && consumer->IsReady())
        Add(consumer, makeCmdTarget());
}

// Identity is the pointer, not the module name. If a plug-in had already supplied the same object,
// its entry with the null target would stay and the target passed here would be dropped.
void ConsumerManager::Add(ConsumerBase* consumer, std::shared_ptr<CmdTarget> cmdTarget)
{
    if (Find(consumer) == nullptr)
        m_consumers.push_back({consumer, std::move(cmdTarget)});
}

// The result points into m_consumers and is valid only until the list next changes.
const ConsumerManager::Entry* ConsumerManager::Find(const ConsumerBase* consumer) const
{
    const auto found = std::find_if(m_consumers.begin(), m_consumers.end(),
                                    [consumer](const Entry& entry) { return entry.consumer == consumer; });
    return found != m_consumers.end() ? &*found : nullptr;
}

void ConsumerManager::RegisterSettingsGroupOf(ConsumerBase* consumer)
{
    if (consumer != nullptr)
        RegisterSettingsGroup(consumer->GeneralSettingsGroupManager());
}

// The registrar is tested because calling an empty std::function throws.
void ConsumerManager::RegisterSettingsGroup(const std::shared_ptr<GeneralSettingsGroupManagerBase>& group)
{
    if (group && m_registrar)
        m_registrar(group);
}

// The call must not add consumers: a push_back during the loop could invalidate its iterators.
template <typename Call>
void ConsumerManager::ForEach(Call call)
{
    for (const Entry& entry : m_consumers)
        call(*entry.consumer);
}

// Reaches listed consumers only; a built-in that was not ready at Load gets no call.
void ConsumerManager::StopWork()
{
    ForEach([](ConsumerBase& consumer) { consumer.StopWork(); });
}

void ConsumerManager::Release()
{
    ForEach([](ConsumerBase& consumer) { consumer.Release(); });
}

std::vector<ConsumerBase*> ConsumerManager::GetConsumers() const
{
    std::vector<ConsumerBase*> consumers;
    consumers.reserve(m_consumers.size());
    for (const Entry& entry : m_consumers)
        consumers.push_back(entry.consumer);
    return consumers;
}

CmdTarget* ConsumerManager::GetCmdTarget(const ConsumerBase* consumer) const
{
    const Entry* entry = Find(consumer);
    return entry != nullptr ? entry->cmdTarget.get() : nullptr;
}

// As plug-ins are listed first, one of them wins over a built-in of the same name.
ConsumerBase* ConsumerManager::FindConsumerByName(const std::wstring& name) const
{
    for (const Entry& entry : m_consumers) {
        if (TextHelper::EqualsNoCase(entry.consumer->GetModuleName(), name))
            return entry.consumer;
    }
    return nullptr;
}

// Tests for a substring, not a suffix: the extension ".abc" matches both "a.abc" and "a.abc.bak",
// but not "a.ABC". If several extensions occur in the name, list order decides.
ConsumerBase* ConsumerManager::FindConsumerByFileName(const std::wstring& fileName) const
{
    for (const Entry& entry : m_consumers) {
        const std::wstring extension = entry.consumer->GetFileExtension();
        // An empty extension would occur in every name.
        if (!extension.empty() && extension != kDesktopExtension && fileName.find(extension) != std::wstring::npos)
            return entry.consumer;
    }
    return nullptr;
}

// Takes the parent node and steps into "Consumers" itself, whereas LoadStates must be given that
// child. Module names are the keys, so a renamed module no longer finds its stored state.
void ConsumerManager::SaveStates(Settings& node)
{
    Settings& consumersNode = node[kConsumersNode];
    ForEach([&consumersNode](ConsumerBase& consumer) {
        consumer.SerialisePanelState(consumersNode[consumer.GetModuleName()]);
    });
}

void ConsumerManager::SaveStatesToV5(V5Settings& writer)
{
    V5Settings& consumersNode = writer[TextHelper::ToUtf8(kConsumersNode)];
    ForEach([&consumersNode](ConsumerBase& consumer) {
        consumer.SaveV5PanelState(consumersNode[TextHelper::ToUtf8(consumer.GetModuleName())]);
    });
}

void ConsumerManager::LoadStates(const Settings& consumersNode)
{
    if (!consumersNode.IsValid())
        return;
    ForEach([&consumersNode](ConsumerBase& consumer) {
        consumer.UnserialisePanelState(consumersNode[consumer.GetModuleName()]);
    });
}

void ConsumerManager::LoadStatesLate(const Settings& consumersNode, int value)
{
    ForEach([&consumersNode, value](ConsumerBase& consumer) {
        consumer.PostUnserialisePanelState(consumersNode[consumer.GetModuleName()], value);
    });
}

void ConsumerManager::NotifyFrame(Wnd* mainFrame)
{
    ForEach([mainFrame](ConsumerBase& consumer) { consumer.NotifyFrame(mainFrame); });
}

void ConsumerManager::NotifySeriesChanged()
{
    ForEach([](ConsumerBase& consumer) { consumer.NotifySeriesChanged(); });
}

void ConsumerManager::NotifyStylesChanged()
{
    ForEach([](ConsumerBase& consumer) { consumer.NotifyStylesChanged(); });
}

void ConsumerManager::NotifyAlertGenerated(const GeneratedAlertInfo& alert)
{
    ForEach([&alert](ConsumerBase& consumer) { consumer.NotifyAlertGenerated(alert); });
}

void ConsumerManager::NotifySkinChanged()
{
    ForEach([](ConsumerBase& consumer) { consumer.NotifySkinChanged(); });
}

void ConsumerManager::NotifyGlobalSettingsChanged()
{
    ForEach([](ConsumerBase& consumer) { consumer.NotifyGlobalSettingsChanged(); });
}

void ConsumerManager::DiscardStyleChanges()
{
    ForEach([](ConsumerBase& consumer) { consumer.DiscardStyleChanges(); });
}

// Uses the typed fields instead of the list, so a built-in that was not ready is asked too, while
// plug-ins and the multi-data consumer are not. The lambda is generic because the fields have
// different types.
void ConsumerManager::CollectWindowsData(ConnectedWindowsData& data)
{
    const auto collect = [&data](auto* consumer) {
        if (consumer != nullptr)
            consumer->CollectWindowsData(data);
    };
    collect(m_chart);
    collect(m_transList);
    collect(m_details);
    collect(m_offers);
    collect(m_filesGenerator);
    collect(m_transactionsMonitor);
}

// A module without a case here does nothing. As in CollectWindowsData, the fields are tested for
// null, not for readiness.
void ConsumerManager::ShowNewModuleWindow(IGeneralCommandHost::NewWindowModule module, Wnd* parentView) const
{
    using Module = IGeneralCommandHost::NewWindowModule;
    switch (module) {
    case Module::Details:
        if (m_details)
            m_details->ShowDetailsDlg(parentView, nullptr, 0);
        break;
    case Module::Offers:
        if (m_offers)
            m_offers->ShowNewOffersDlg(parentView, nullptr, 0);
        break;
    case Module::TransList:
        if (m_transList)
            m_transList->ShowNewTransList(parentView, nullptr, 0);
        break;
    case Module::TransactionsMonitor:
        if (m_transactionsMonitor)
            m_transactionsMonitor->ShowNewTransactionsMonitorWindow(parentView, 0);
        break;
    case Module::MultiData:
        if (m_multiData)
            m_multiData->ShowNewMultiDataWindow(parentView, L"", 0);
        break;
    }
}
