/*
 * Drives ConsumerManagerV4Orbis through loading, lookup, state saving, notifications and shutdown.
 * Plug-ins are linked into a temporary folder, while the built-in consumers are fakes that write
 * each call to g_calls as "name:call"; plug-ins report to PluginEventLog instead. A test first
 * sets the readiness and extension of the fakes, then calls Load(), and then compares names, group
 * numbers or recorded calls in exact order. Both logs also hold what happened during loading, so
 * tests clear them before the step they measure.
 */
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "platform/modules/multidata/MultiDataConsumer.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "app/ConsumerManagerV4Orbis.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "app/tests/TestPlugins.h"
#include "app/tests/plugins/TestSettingsGroup.h"
#include "commands/CmdTargetChart.h"
#include "commands/CmdTargetTable.h"
#include "commands/CmdTargetTransList.h"
#include "platform/core/Settings.h"
#include "platform/util/TextHelper.h"
#include "platform/v5/V5Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// What the fake built-in consumers were asked, in order.
std::vector<std::string> g_calls;

// A built-in consumer of the module library `Base`: named, ready or not, with
// or without a settings group; records its calls in g_calls.
template <typename Base>
class FakeBuiltIn : public Base {
public:
    // Group 0 means no settings group: GeneralSettingsGroupManager() then answers null, as for the
    // files generator.
    FakeBuiltIn(std::wstring name, std::wstring fileExtension, unsigned group)
        : extension(std::move(fileExtension)), m_name(std::move(name))
    {
        if (group != 0)
            m_group = std::make_shared<TestSettingsGroup>(group);
    }

    std::wstring GetModuleName() const override { return m_name; }
    std::wstring GetFileExtension() const override { return extension; }
    bool IsReady() const override { return ready; }
    std::shared_ptr<GeneralSettingsGroupManagerBase> GeneralSettingsGroupManager() override { return m_group; }

    void NotifyFrame(Wnd*) override { Record("NotifyFrame"); }
    void NotifySeriesChanged() override { Record("NotifySeriesChanged"); }
    void SerialisePanelState(Settings& node) override
    {
        // The value carries the consumer's name and the record carries the node's name. Together
        // they show that the manager passed each consumer the right child, e.g. "Chart:Serialise
        // Chart".
        node = L"state of " + m_name;
        Record("Serialise " + TextHelper::ToUtf8(node.GetName()));
    }
    void SaveV5PanelState(V5Settings& node) override { node = "v5 state"; }
    void UnserialisePanelState(const Settings& node) override
    {
        // Records the text read from the node, so a state saved by SerialisePanelState() can be
        // followed back to the same consumer.
        Record("Unserialise " + TextHelper::ToUtf8(static_cast<std::wstring>(node)));
    }
    void PostUnserialisePanelState(const Settings& node, int value) override
    {
        // The validity of the node is recorded because this call also comes when no state was
        // stored.
        Record("PostUnserialise " + std::string(node.IsValid() ? "valid " : "invalid ") + std::to_string(value));
    }
    void StopWork() override { Record("StopWork"); }
    void Release() override { Record("Release"); }

    // Public and read at each call, so a test can change them on the fixture's `builtIns`. They
    // must be set before Load() to affect it.
    std::wstring extension;
    bool ready = true;

protected:
    void Record(const std::string& call) const { g_calls.push_back(TextHelper::ToUtf8(m_name) + ":" + call); }

private:
    std::wstring m_name;
    std::shared_ptr<GeneralSettingsGroupManagerBase> m_group;
};

// The chart has a second settings group for its inspector, so it registers two numbers in a row,
// 20 and 22.
class FakeChart : public FakeBuiltIn<ChartConsumer> {
public:
    using FakeBuiltIn::FakeBuiltIn;
    std::shared_ptr<GeneralSettingsGroupManagerBase> InspectorGeneralsettingsGroupObj() override
    {
        return std::make_shared<TestSettingsGroup>(22);
    }
    void CollectWindowsData(std::vector<std::shared_ptr<DataForConnectedWindow>>&) override
    {
        Record("CollectWindowsData");
    }
};

// Adds the windows data call for the consumers that offer it. The quote table uses plain
// FakeBuiltIn instead.
template <typename Base>
class FakeCollecting : public FakeBuiltIn<Base> {
public:
    using FakeBuiltIn<Base>::FakeBuiltIn;
    void CollectWindowsData(std::vector<std::shared_ptr<DataForConnectedWindow>>&) override
    {
        // Record() belongs to a base that depends on the template parameter, so the name is found
        // only through `this->`.
        this->Record("CollectWindowsData");
    }
};

// The built-in consumers of the tests; the getters answer them while set.
struct BuiltIns {
    FakeChart chart{L"Chart", L".v4sC", 20};
    FakeBuiltIn<TableConsumer> table{L"Table", L".v4sTab", 30};
    FakeCollecting<TransListCons> transList{L"TransList", L".v4sTL", 40};
    FakeCollecting<DetailsCons> details{L"Details", L".v4sD", 50};
    FakeCollecting<OffersConsumer> offers{L"Offers", L".v4sO", 60};
    FakeCollecting<AppFilesGeneratorConsumer> filesGenerator{L"FilesGenerator", L"", 0};
    FakeCollecting<TransactionsMonitorConsumer> transactionsMonitor{L"TransactionsMonitor", L".v4sTM", 70};
};
// Set in SetUp() and cleared in TearDown(). The getters dereference it without a check, so they
// may run only between the two.
BuiltIns* g_builtIns = nullptr;

// The lambdas capture nothing and look up g_builtIns at each call, so they answer the fakes of the
// test that is running. There is no getter here for the multi-data consumer, and it is absent from
// the consumer lists of the tests that use the fakes.
ConsumerManager::BuiltInConsumerGetters FakeGetters()
{
    return {[]() -> ChartConsumer* { return &g_builtIns->chart; },
            []() -> TableConsumer* { return &g_builtIns->table; },
            []() -> TransListCons* { return &g_builtIns->transList; },
            []() -> DetailsCons* { return &g_builtIns->details; },
            []() -> OffersConsumer* { return &g_builtIns->offers; },
            []() -> AppFilesGeneratorConsumer* { return &g_builtIns->filesGenerator; },
            []() -> TransactionsMonitorConsumer* { return &g_builtIns->transactionsMonitor; }};
}

class ConsumerManagerTest : public PluginFolderTest {
protected:
    void SetUp() override
    {
        PluginFolderTest::SetUp();
        // g_calls is global and would otherwise still hold the calls of the previous test.
        g_calls.clear();
        g_builtIns = &builtIns;
    }
    void TearDown() override
    {
        g_builtIns = nullptr;
        PluginFolderTest::TearDown();
    }

    // Loads with the fake built-in consumers (or the module libraries' own
    // getters) and records the registered settings group numbers.
    std::unique_ptr<ConsumerManager> Load(bool fakeBuiltIns = true)
    {
        // The getters and the registrar have to be in place before Load(), which asks for the
        // consumers and registers their groups. The registrar keeps `this` and appends to `groups`
        // in the order of registration.
        auto manager = std::make_unique<ConsumerManagerV4Orbis>();
        if (fakeBuiltIns)
            manager->SetBuiltInConsumerGetters(FakeGetters());
        manager->SetSettingsGroupRegistrar([this](const std::shared_ptr<GeneralSettingsGroupManagerBase>& group) {
            groups.push_back(group->GetGroupNumber());
        });
        EXPECT_TRUE(manager->Load());
        return manager;
    }

    static std::vector<std::wstring> Names(const ConsumerManager& manager)
    {
        std::vector<std::wstring> names;
        for (ConsumerBase* consumer : manager.GetConsumers())
            names.push_back(consumer->GetModuleName());
        return names;
    }

    // A member of the fixture, so the fakes outlive a manager held by a test's local variable,
    // which may keep pointers to them.
    BuiltIns builtIns;
    std::vector<unsigned> groups;
};

TEST_F(ConsumerManagerTest, LoadsPlugInsInFileNameOrderThenTheBuiltInOnes)
{
    // Five candidates of which only d.so gives a consumer: one is not ready, one lacks the export,
    // one is a provider, and e.so is an empty file. The good one is deliberately not first, so a
    // loader that stops at the first bad file would fail here.
    Link("Consumers", "TestConsumerNotReady", "a.so");
    Link("Consumers", "TestNoExportConsumer", "b.so");
    Link("Consumers", "TestProviderA", "c.so");
    Link("Consumers", "TestConsumer", "d.so");
    WriteFile("Consumers", "e.so", "");

    auto manager = Load();

    EXPECT_THAT(Names(*manager), ElementsAre(L"TestConsumer", L"Chart", L"Table", L"TransList", L"Details", L"Offers",
                                             L"FilesGenerator", L"TransactionsMonitor"));
    EXPECT_EQ(manager->GetLibraryCount(), 1u);
    // The three rejected libraries were unloaded during Load(), in file name order. The empty file
    // leaves no event, as none of its code ever ran.
    EXPECT_THAT(PluginEventLog::Take(),
                ElementsAre("NotReadyConsumer:Unloaded", "NoExport:Unloaded", "Test Provider A:Unloaded"));
    // The plug-in's group, chart, chart inspector, quote table, then the edition's four.
    EXPECT_THAT(groups, ElementsAre(901u, 20u, 22u, 30u, 40u, 70u, 50u, 60u));

    // Plug-in consumers have no command target; built-in ones have their own.
    EXPECT_EQ(manager->GetCmdTarget(manager->FindConsumerByName(L"testconsumer")), nullptr);
    // The dynamic cast checks the kind of target, and GetConsumer() below checks that it is tied
    // to this very consumer.
    auto* chartTarget = dynamic_cast<CmdTargetChart*>(manager->GetCmdTarget(&builtIns.chart));
    ASSERT_NE(chartTarget, nullptr);
    EXPECT_EQ(chartTarget->GetConsumer(), &builtIns.chart);
    auto* transListTarget = dynamic_cast<CmdTargetTransList*>(manager->GetCmdTarget(&builtIns.transList));
    ASSERT_NE(transListTarget, nullptr);
    EXPECT_EQ(transListTarget->GetConsumer(), &builtIns.transList);
    EXPECT_NE(dynamic_cast<CmdTargetTable*>(manager->GetCmdTarget(&builtIns.table)), nullptr);

    // The accepted library stays loaded as long as the manager does; its unload event appears only
    // now.
    manager.reset();
    EXPECT_THAT(PluginEventLog::Take(), ElementsAre("TestConsumer:Unloaded"));
}

TEST_F(ConsumerManagerTest, BuiltInConsumersThatAreNotReadyGetNoTargetButChartAndTableGroupsCount)
{
    // Readiness decides who gets into the list of consumers and who gets a command target. The
    // typed getters and the settings groups do not follow it.
    builtIns.chart.ready = false;
    builtIns.table.ready = false;
    builtIns.details.ready = false;

    auto manager = Load();

    EXPECT_THAT(Names(*manager), ElementsAre(L"TransList", L"Offers", L"FilesGenerator", L"TransactionsMonitor"));
    EXPECT_EQ(manager->GetCmdTarget(&builtIns.chart), nullptr);
    EXPECT_EQ(manager->GetChartConsumer(), &builtIns.chart);
    EXPECT_EQ(manager->GetDetailsConsumer(), &builtIns.details);
    // Same order as with everything ready, less the plug-in's 901. Group 50 is there too, though
    // Details is not ready.
    EXPECT_THAT(groups, ElementsAre(20u, 22u, 30u, 40u, 70u, 50u, 60u));
}

TEST_F(ConsumerManagerTest, AllModuleLibrariesAreBuiltIn)
{
    // Without the fakes the manager uses the getters of the module libraries, so the list must
    // hold the very objects that the global functions return, with the multi-data consumer last.
    auto manager = Load(false);
    EXPECT_THAT(manager->GetConsumers(),
                ElementsAre(::GetChartConsumer(), ::GetTableConsumer(), ::GetTransListConsumer(),
                            ::GetDetailsConsumer(), ::GetOffersConsumer(), ::GetAppFilesGeneratorConsumer(),
                            ::GetTransactionsMonitorConsumer(), ::GetMultiDataConsumer()));
    EXPECT_EQ(manager->GetChartConsumer(), ::GetChartConsumer());
    for (ConsumerBase* consumer : manager->GetConsumers()) {
        if (consumer != ::GetMultiDataConsumer()) {
            EXPECT_NE(manager->GetCmdTarget(consumer), nullptr) << consumer->GetModuleName();
        }
    }
    EXPECT_EQ(manager->GetCmdTarget(::GetMultiDataConsumer()), nullptr) << "no tab of its own";
    EXPECT_EQ(manager->GetTableConsumer(), ::GetTableConsumer());
    EXPECT_EQ(manager->GetTransactionsMonitorConsumer(), ::GetTransactionsMonitorConsumer());
    // None of the real consumers hands over a settings group here, so the registrar is not called.
    EXPECT_THAT(groups, IsEmpty());

    ConsumerManager::ConnectedWindowsData data;
    manager->CollectWindowsData(data);
    manager->NotifySeriesChanged();
    // The fakes exist in this test as well, but the manager was never given their getters, so none
    // of them may be asked.
    EXPECT_THAT(g_calls, IsEmpty());
}

TEST_F(ConsumerManagerTest, OneLibraryUnderTwoFileNamesStaysOneConsumer)
{
    // Both names lead to the same library, and so to the same consumer object. Listing it twice
    // would also notify it twice, which the single event at the end rules out.
    Link("Consumers", "TestConsumer", "1.so");
    Link("Consumers", "TestConsumer", "2.so");
    auto manager = Load(false);
    EXPECT_THAT(Names(*manager), ElementsAre(L"TestConsumer", ChartConsumer::kModuleName, TableConsumer::kModuleName,
                                             TransListCons::kModuleName, DetailsCons::kModuleName,
                                             OffersConsumer::kModuleName, AppFilesGeneratorConsumer::kModuleName,
                                             TransactionsMonitorConsumer::kModuleName, MultiDataConsumer::kModuleName));
    manager->NotifySeriesChanged();
    EXPECT_THAT(PluginEventLog::Take(), ElementsAre("TestConsumer:NotifySeriesChanged"));
}

TEST_F(ConsumerManagerTest, FindsConsumersByNameAndByFileName)
{
    auto manager = Load();

    EXPECT_EQ(manager->FindConsumerByName(L"OFFERS"), &builtIns.offers);
    // The whole name must match; a leading part such as "Offer" is not enough.
    EXPECT_EQ(manager->FindConsumerByName(L"Offer"), nullptr);

    // For okno.v4sTL the chart's .v4sC and the table's .v4sTab do not occur in the name, so
    // TransList is the first match. In a.v4sC.backup the extension is found in the middle. Case
    // counts here, unlike in the search by name: a.V4SC finds nothing.
    struct Case {
        const wchar_t* fileName;
        ConsumerBase* expected;
    };
    // The first in order whose extension occurs anywhere; never by ".v4s";
    // the files generator has no extension and matches nothing.
    const Case cases[] = {
        {L"/home/u/okno.v4sTL", &builtIns.transList},
        {L"/home/u/okno.v4sTab", &builtIns.table},
        {L"/home/u/a.v4sC.backup", &builtIns.chart},
        {L"/home/u/a.v4sTM", &builtIns.transactionsMonitor},
        {L"/home/u/pulpit.v4s", nullptr},
        {L"/home/u/a.V4SC", nullptr},
        {L"", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager->FindConsumerByFileName(c.fileName), c.expected) << TextHelper::ToUtf8(c.fileName);
}

TEST_F(ConsumerManagerTest, ADesktopExtensionConsumerIsNeverFoundByFileName)
{
    // The chart comes first, and ".v4s" occurs in "a.v4sTL" too. If this extension took part in
    // the search, the chart would take the files of every other consumer; it is skipped, so
    // TransList is found.
    builtIns.chart.extension = L".v4s";
    auto manager = Load();
    EXPECT_EQ(manager->FindConsumerByFileName(L"a.v4sTL"), &builtIns.transList);
    EXPECT_EQ(manager->FindConsumerByFileName(L"a.v4s"), nullptr);
}

TEST_F(ConsumerManagerTest, StatesGoToTheChildNamedAfterEachConsumer)
{
    // Leaves Chart and TransList as the only ready consumers, which keeps the expected call lists
    // short.
    builtIns.table.ready = false;
    builtIns.details.ready = false;
    builtIns.offers.ready = false;
    builtIns.filesGenerator.ready = false;
    builtIns.transactionsMonitor.ready = false;
    auto manager = Load();
    g_calls.clear();

    Settings desktop;
    // SaveStates() makes the "Consumers" node itself, while LoadStates() below expects to be
    // handed that node, not its parent.
    manager->SaveStates(desktop);
    EXPECT_EQ(static_cast<std::wstring>(desktop[L"Consumers"][L"Chart"]), L"state of Chart");
    EXPECT_EQ(static_cast<std::wstring>(desktop[L"Consumers"][L"TransList"]), L"state of TransList");
    EXPECT_THAT(g_calls, ElementsAre("Chart:Serialise Chart", "TransList:Serialise TransList"));
    g_calls.clear();

    // Through the const reference a missing child reads as a node that is not valid, as the
    // "invalid" records below show.
    const Settings& stored = desktop;
    manager->LoadStates(stored[L"Consumers"]);
    // With a missing node LoadStates() calls nobody, so this line adds nothing to the expected
    // list. LoadStatesLate() still calls each ready consumer, passing on the invalid node and the
    // value 7.
    manager->LoadStates(stored[L"Missing"]);
    manager->LoadStatesLate(stored[L"Missing"], 7);
    EXPECT_THAT(g_calls, ElementsAre("Chart:Unserialise state of Chart", "TransList:Unserialise state of TransList",
                                     "Chart:PostUnserialise invalid 7", "TransList:PostUnserialise invalid 7"));

    V5Settings writer;
    // The V5 form goes through SaveV5PanelState() and its own writer, but ends up under the same
    // "Consumers" and consumer name path.
    manager->SaveStatesToV5(writer);
    EXPECT_EQ(static_cast<std::wstring>(writer.GetSettings()[L"Consumers"][L"Chart"]), L"v5 state");
}

TEST_F(ConsumerManagerTest, NotificationsAndShutdownVisitEveryConsumerInOrder)
{
    Link("Consumers", "TestConsumer");
    builtIns.details.ready = false;
    auto manager = Load();
    // Drops what loading logged, so that only the three calls below remain to be compared.
    PluginEventLog::Take();
    g_calls.clear();

    manager->NotifySeriesChanged();
    manager->StopWork();
    manager->Release();
    EXPECT_THAT(PluginEventLog::Take(), ElementsAre("TestConsumer:NotifySeriesChanged", "TestConsumer:StopWork",
                                                    "TestConsumer:Release"));
    const std::vector<std::string> perConsumer = {"NotifySeriesChanged", "StopWork", "Release"};
    std::vector<std::string> expected;
    // One call reaches all consumers before the next call starts, so the call is the outer loop.
    // Details is not ready and is left out of the names.
    for (const std::string& call : perConsumer) {
        for (const char* name : {"Chart", "Table", "TransList", "Offers", "FilesGenerator", "TransactionsMonitor"})
            expected.push_back(std::string(name) + ":" + call);
    }
    EXPECT_EQ(g_calls, expected);
}

TEST_F(ConsumerManagerTest, WindowsDataComeFromTheBuiltInConsumersButTheQuoteTable)
{
    // Shows the difference from the notifications: collecting goes by the consumers that are set,
    // not by the list of ready ones.
    builtIns.details.ready = false;
    auto manager = Load();
    g_calls.clear();

    ConsumerManager::ConnectedWindowsData data;
    manager->CollectWindowsData(data);
    // Details is set though not ready: it is asked too.
    EXPECT_THAT(g_calls, ElementsAre("Chart:CollectWindowsData", "TransList:CollectWindowsData",
                                     "Details:CollectWindowsData", "Offers:CollectWindowsData",
                                     "FilesGenerator:CollectWindowsData", "TransactionsMonitor:CollectWindowsData"));
}

}  // namespace
