#pragma once
#include "app/AssembliesManager.h"
#include "commands/IGeneralCommandHost.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AppFilesGeneratorConsumer;
class ChartConsumer;
class CmdTarget;
class ConsumerBase;
class DataForConnectedWindow;
class DetailsCons;
class MultiDataConsumer;
class GeneralSettingsGroupManagerBase;
class GeneratedAlertInfo;
class OffersConsumer;
class Settings;
class TableConsumer;
class TransactionsMonitorConsumer;
class TransListCons;
class V5Settings;
class Wnd;

// Loads the display plug-ins of the folder "Consumers" (export "GetConsumer"),
// adds the built-in consumers of the module libraries, pairs each built-in
// consumer with its command target and passes the program's notifications to
// every consumer. Consumers are kept and visited in the order they were
// added: plug-ins in file-name order, then the built-in ones. UI thread only.
class ConsumerManager : public AssembliesManager {
public:
    // The module libraries' getters of the built-in consumers.
    struct BuiltInConsumerGetters {
        ChartConsumer* (*chart)();
        TableConsumer* (*table)();
        TransListCons* (*transList)();
        DetailsCons* (*details)();
        OffersConsumer* (*offers)();
        AppFilesGeneratorConsumer* (*filesGenerator)();
        TransactionsMonitorConsumer* (*transactionsMonitor)();
        // The multi-data windows ("Dane wiązane"): no command target of their own.
        MultiDataConsumer* (*multiData)() = nullptr;
    };
    static BuiltInConsumerGetters ModuleLibraryGetters();

    // Registers a consumer's settings group (the general settings manager).
    using SettingsGroupRegistrar = std::function<void(const std::shared_ptr<GeneralSettingsGroupManagerBase>&)>;

    using ConnectedWindowsData = std::vector<std::shared_ptr<DataForConnectedWindow>>;

    ~ConsumerManager() override;

    // Plug-ins first: a library without the export, with a null answer or a
    // consumer that is not ready is logged and freed. Then the built-in
    // consumers and their settings groups. Always true.
    bool Load() override;
    void StopWork() override;
    void Release() override;

    // Before Load: where the consumers' settings groups are registered, and
    // (tests) the getters of the built-in consumers.
    void SetSettingsGroupRegistrar(SettingsGroupRegistrar registrar);
    void SetBuiltInConsumerGetters(const BuiltInConsumerGetters& getters);

    // The consumers in order.
    std::vector<ConsumerBase*> GetConsumers() const;
    // The command target paired with a consumer; null for a plug-in consumer
    // or one the manager does not hold.
    CmdTarget* GetCmdTarget(const ConsumerBase* consumer) const;

    // The first consumer whose module name equals `name` without regard to case.
    ConsumerBase* FindConsumerByName(const std::wstring& name) const;
    // The first consumer whose window-file extension is not ".v4s" (the
    // desktop's) and occurs anywhere in `fileName` (case-sensitive).
    ConsumerBase* FindConsumerByFileName(const std::wstring& fileName) const;

    // Each consumer writes its panel state into the child of node["Consumers"]
    // named after it.
    void SaveStates(Settings& node);
    void SaveStatesToV5(V5Settings& writer);
    // `consumersNode` is a stored "Consumers" node; nothing when it is invalid.
    void LoadStates(const Settings& consumersNode);
    void LoadStatesLate(const Settings& consumersNode, int value);

    void NotifyFrame(Wnd* mainFrame);
    void NotifySeriesChanged();
    void NotifyStylesChanged();
    void NotifyAlertGenerated(const GeneratedAlertInfo& alert);
    void NotifySkinChanged();
    void NotifyGlobalSettingsChanged();
    void DiscardStyleChanges();
    // The built-in consumers that are set, but the quote table's, append the
    // data of their windows.
    void CollectWindowsData(ConnectedWindowsData& data);

    // The built-in consumers; null when the module library has none.
    ChartConsumer* GetChartConsumer() const { return m_chart; }
    TableConsumer* GetTableConsumer() const { return m_table; }
    TransListCons* GetTransListConsumer() const { return m_transList; }
    DetailsCons* GetDetailsConsumer() const { return m_details; }
    OffersConsumer* GetOffersConsumer() const { return m_offers; }
    AppFilesGeneratorConsumer* GetAppFilesGeneratorConsumer() const { return m_filesGenerator; }
    TransactionsMonitorConsumer* GetTransactionsMonitorConsumer() const { return m_transactionsMonitor; }
    MultiDataConsumer* GetMultiDataConsumer() const { return m_multiData; }
    // A new window of a module that makes one without a dialog, in that
    // panel view; nothing when the module is missing.
    void ShowNewModuleWindow(IGeneralCommandHost::NewWindowModule module, Wnd* parentView) const;

protected:
    ConsumerManager();

    // The edition's registration of the built-in consumers' settings groups
    // beyond the chart's and the quote table's; last step of Load.
    virtual void RegisterBuiltInSettingsGroups() = 0;
    // Registers the consumer's settings group when there is a consumer and it has one.
    void RegisterSettingsGroupOf(ConsumerBase* consumer);
    void RegisterSettingsGroup(const std::shared_ptr<GeneralSettingsGroupManagerBase>& group);

private:
    struct Entry {
        ConsumerBase* consumer;
        std::shared_ptr<CmdTarget> cmdTarget;
    };

    void LoadPlugInConsumers();
    void AddBuiltInConsumers();
    // Adds a ready built-in consumer with its command target.
    template <typename Consumer, typename MakeCmdTarget>
    void AddBuiltIn(Consumer* consumer, MakeCmdTarget makeCmdTarget);
    // Adds the consumer unless it is held already (the first entry stays).
    void Add(ConsumerBase* consumer, std::shared_ptr<CmdTarget> cmdTarget);
    const Entry* Find(const ConsumerBase* consumer) const;
    template <typename Call>
    void ForEach(Call call);

    std::vector<Entry> m_consumers;
    ChartConsumer* m_chart = nullptr;
    TableConsumer* m_table = nullptr;
    TransListCons* m_transList = nullptr;
    DetailsCons* m_details = nullptr;
    OffersConsumer* m_offers = nullptr;
    AppFilesGeneratorConsumer* m_filesGenerator = nullptr;
    TransactionsMonitorConsumer* m_transactionsMonitor = nullptr;
    MultiDataConsumer* m_multiData = nullptr;
    BuiltInConsumerGetters m_getters;
    SettingsGroupRegistrar m_registrar;
};
