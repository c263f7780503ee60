/*
 * Starts the central object on a temporary program folder and checks which plug-ins it keeps,
 * which provider becomes current and in what order everything is taken down. Each test links test
 * libraries into the Providers and Consumers folders, may store a default provider name, and then
 * calls Init. The plug-ins report their steps to PluginEventLog, whose Take also empties it, so a
 * test calls it first to discard the start and then again to see only what followed. The mediator
 * is a single shared instance, so it is destroyed after each test.
 */
#include "app/AppMediator.h"
#include "app/BLProvidersManager.h"
#include "app/ConsumerManager.h"
#include "app/GlobalSettingsV4Plura.h"
#include "app/tests/AppMediatorTestSupport.h"
#include "app/tests/TestPlugins.h"
#include "platform/core/ModuleDefaultFiles.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/modules/table/TableConsumer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The central object started on a program folder of test plug-ins.
class AppMediatorInit : public PluginFolderTest {
protected:
    void TearDown() override
    {
        // The instance goes before the base fixture cleans up, because it still holds plug-ins
        // loaded from that folder.
        AppMediator::DestroyInstance();
        PluginFolderTest::TearDown();
    }

    // The default provider name the global settings keep.
    static void StoreDefaultProviderName(const std::wstring& name)
    {
        Settings globals;
        globals[L"DefaultProviderName"] = name;
        // The settings file's folder may not exist yet in a fresh test folder, and saving needs
        // it.
        std::filesystem::create_directories(OPath::ToFsPath(GetCurrentGlobalsFilePath()).parent_path());
        ASSERT_TRUE(globals.SaveToFile(GetCurrentGlobalsFilePath(), GlobalSettingsV4Plura::kRootName));
    }
    static std::wstring StoredDefaultProviderName()
    {
        Settings globals;
        globals.LoadFromFile(GetCurrentGlobalsFilePath(), GlobalSettingsV4Plura::kRootName);
        return static_cast<std::wstring>(globals[L"DefaultProviderName"]);
    }
    // Two providers (B loads first), one without export, one that refuses
    // its settings, a consumer and two that are refused.
    void LinkPlugIns() const
    {
        // The link names decide the order the tests rely on: provider B is a.so and provider A is
        // d.so, so B is expected first in every list. The refused libraries sit between and after
        // them to show that a refusal does not stop the loading.
        Link("Providers", "TestProviderB", "a.so");
        Link("Providers", "TestNoExportProvider", "b.so");
        Link("Providers", "TestProviderRefusing", "c.so");
        Link("Providers", "TestProviderA", "d.so");
        Link("Consumers", "TestConsumer", "a.so");
        Link("Consumers", "TestNoExportConsumer", "b.so");
        Link("Consumers", "TestConsumerNotReady", "c.so");
    }
    static std::vector<std::wstring> ProviderNames()
    {
        std::vector<std::wstring> names;
        AppMediator::Instance()->GetProviderNames(names);
        return names;
    }
    static std::vector<unsigned> SettingsGroups()
    {
        std::vector<unsigned> numbers;
        // Collects the group numbers in the manager's own order, which the test compares as a
        // sequence and not as a set.
        for (GeneralSettingsManager::CConstIterator it(AppMediator::Instance()->GetGeneralSettingsManager());
             it.IsNotEnd(); it.Next())
            numbers.push_back(it.Key());
        return numbers;
    }
};

std::filesystem::path SimulatedProvider()
{
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "Providers" / "SimProvider.so";
}

}  // namespace

TEST_F(AppMediatorInit, LoadsThePlugInsAndSelectsTheStoredProviderInAnyCase)
{
    LinkPlugIns();
    // The odd capitals are deliberate: the name has to match "Test Provider A" without regard to
    // case, and it picks the provider that loads second, so a fall-back to the first would be
    // noticed.
    StoreDefaultProviderName(L"test PROVIDER a");
    AppMediator* mediator = AppMediator::Instance();

    ASSERT_TRUE(mediator->Init());

    EXPECT_EQ(PluginBase::GetAppMediator(), mediator);
    EXPECT_THAT(ProviderNames(), ElementsAre(L"Test Provider B", L"Test Provider A"));
    ASSERT_NE(mediator->GetCurrentProvider(), nullptr);
    EXPECT_EQ(mediator->GetCurrentProvider()->GetModuleName(), L"Test Provider A");
    std::vector<ProviderBase*> providers;
    // GetProviders does two things: it fills the list in load order and returns the current
    // provider.
    EXPECT_EQ(mediator->GetProviders(providers), mediator->GetCurrentProvider());
    ASSERT_EQ(providers.size(), 2u);
    EXPECT_EQ(mediator->GetRunningProvider(L"TEST PROVIDER B"), providers.front());
    const std::vector<std::string> events = PluginEventLog::Take();
    // A refused plug-in must also be unloaded, not merely left out of the lists.
    for (const char* refused : {"NoExport:Unloaded", "Refusing Provider:Unloaded", "NotReadyConsumer:Unloaded"})
        EXPECT_THAT(events, Contains(refused));
    // The global settings (0), the local alerts (10), the cloud alerts (11)
    // and the consumer's group (901).
    EXPECT_THAT(SettingsGroups(), ElementsAre(0u, 10u, 11u, 901u));
    std::set<DSProp> series;
    mediator->GetAllSeries(series);
    EXPECT_EQ(series.size(), 43u);
    ASSERT_NE(mediator->FindModuleByName(L"testconsumer"), nullptr);
    EXPECT_EQ(mediator->FindModuleByName(L"testconsumer")->GetModuleName(), L"TestConsumer");
    // The first selection stores the provider's own name.
    EXPECT_EQ(StoredDefaultProviderName(), L"Test Provider A");
}

TEST_F(AppMediatorInit, AStoredNameOfNoProviderSelectsTheFirstLoadedAndKeepsItsName)
{
    LinkPlugIns();
    // No loaded provider has this name, so the first one, B, is chosen and its name replaces the
    // stored one.
    StoreDefaultProviderName(L"Nieznany");

    ASSERT_TRUE(AppMediator::Instance()->Init());

    EXPECT_EQ(AppMediator::Instance()->GetCurrentProvider()->GetModuleName(), L"Test Provider B");
    EXPECT_EQ(AppMediator::Instance()->GetGlobalSettingsShared()->GetDefaultProviderName(), L"Test Provider B");
    EXPECT_EQ(StoredDefaultProviderName(), L"Test Provider B");
    // The quote tables' alert arguments follow the current provider.
    const TableConsumer* tables = AppMediator::Instance()->GetConsumerManager()->GetTableConsumer();
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->GetArgumentSourceId(), TableConsumer::ArgumentSourceIdOf(L"Test Provider B"));
    // Switching by hand must update the tables at once; otherwise their alert arguments would
    // still carry the source id of provider B.
    AppMediator::Instance()->SetCurrentProvider(AppMediator::Instance()->GetRunningProvider(L"Test Provider A"));
    EXPECT_EQ(tables->GetArgumentSourceId(), TableConsumer::ArgumentSourceIdOf(L"Test Provider A"));
}

TEST_F(AppMediatorInit, WithoutAnyProviderTheStartEndsSilently)
{
    Link("Consumers", "TestConsumer");
    // Runs the start twice: first with no Providers folder at all, then with one that is empty.
    // Both have to end the same way, with Init returning false and neither a popup nor a posted
    // message.
    for (const bool withFolder : {false, true}) {
        if (withFolder)
            std::filesystem::create_directories(ProgramFolder() / "Providers");
        FakePulpitFrame frame;
        auto popups = std::make_shared<RecordingPopupManager>();
        AppMediator* mediator = AppMediator::Instance();
        mediator->SetMainFrame(&frame);
        mediator->SetMessagePopupManager(popups);

        EXPECT_FALSE(mediator->Init());
        EXPECT_EQ(mediator->GetCurrentProvider(), nullptr);
        EXPECT_THAT(popups->popups, IsEmpty());
        EXPECT_THAT(frame.TakePosted(), IsEmpty());
        // The frame lives only for this pass of the loop, so the mediator has to let go of it
        // before it is destroyed.
        mediator->SetMainFrame(nullptr);
        AppMediator::DestroyInstance();
    }
}

TEST_F(AppMediatorInit, RunsOnce)
{
    LinkPlugIns();
    AppMediator* mediator = AppMediator::Instance();
    ASSERT_TRUE(mediator->Init());
    PluginEventLog::Take();

    // A second Init returns false even though the first succeeded, so false here means that
    // nothing was done, not that the program has no provider. The empty event log shows that no
    // plug-in was touched.
    EXPECT_FALSE(mediator->Init());
    EXPECT_THAT(PluginEventLog::Take(), IsEmpty());
    EXPECT_THAT(ProviderNames(), ElementsAre(L"Test Provider B", L"Test Provider A"));
}

TEST_F(AppMediatorInit, TeardownReleasesTheModulesThenFreesProvidersBeforeConsumers)
{
    LinkPlugIns();
    AppMediator* mediator = AppMediator::Instance();
    ASSERT_TRUE(mediator->Init());
    ASSERT_NE(mediator->GetSessionStatisticsModule(), nullptr);
    ASSERT_NE(mediator->GetAlertModule(), nullptr);
    ASSERT_NE(mediator->FindModuleByName(L"Arkusz zlecen"), nullptr);
    PluginEventLog::Take();

    mediator->ReleaseModules();
    // The repeated call must do no harm, since the modules are already gone after the first.
    mediator->ReleaseModules();
    EXPECT_EQ(mediator->GetSessionStatisticsModule(), nullptr);
    EXPECT_EQ(mediator->GetAlertModule(), nullptr);
    EXPECT_EQ(mediator->FindModuleByName(L"AlertModule"), nullptr);
    EXPECT_EQ(mediator->FindModuleByName(L"SessionStatistics"), nullptr);
    EXPECT_EQ(mediator->FindModuleByName(L"Arkusz zlecen"), nullptr);
    // ReleaseModules is only a partial teardown: the cloud alerts and the global settings are
    // still there until the instance is destroyed.
    EXPECT_NE(mediator->FindModuleByName(L"CloudAlert"), nullptr);
    EXPECT_NE(mediator->GetGlobalSettings(), nullptr);

    // Without the frame's clean-up the providers still run: they are stopped
    // before any library goes.
    AppMediator::DestroyInstance();
    EXPECT_THAT(PluginEventLog::Take(),
                ElementsAre("Test Provider B:StopWork", "Test Provider A:StopWork", "Test Provider B:Unloaded",
                            "Test Provider A:Unloaded", "TestConsumer:Unloaded"));
    EXPECT_EQ(PluginBase::GetAppMediator(), nullptr);
    // Destroying an instance that no longer exists is allowed and unloads nothing a second time.
    AppMediator::DestroyInstance();
    EXPECT_THAT(PluginEventLog::Take(), IsEmpty());
}

TEST_F(AppMediatorInit, AbortedStartStopsEveryPlugInBeforeReleasingAny)
{
    LinkPlugIns();
    ASSERT_TRUE(AppMediator::Instance()->Init());
    PluginEventLog::Take();

    // AbortStart works in two rounds over the plug-ins, StopWork for each and then Release for
    // each, so no plug-in is released while another is still working. The libraries stay loaded
    // until DestroyInstance.
    AppMediator::Instance()->AbortStart();

    EXPECT_THAT(PluginEventLog::Take(),
                ElementsAre("Test Provider B:StopWork", "Test Provider A:StopWork", "TestConsumer:StopWork",
                            "Test Provider B:Release", "Test Provider A:Release", "TestConsumer:Release"));
    AppMediator::DestroyInstance();
    // No second StopWork appears here, because the providers were already stopped by AbortStart.
    EXPECT_THAT(PluginEventLog::Take(),
                ElementsAre("Test Provider B:Unloaded", "Test Provider A:Unloaded", "TestConsumer:Unloaded"));
}

TEST_F(AppMediatorInit, TheSimulatedProviderIsCurrentAndFeedsTheTime)
{
    ASSERT_TRUE(std::filesystem::exists(SimulatedProvider())) << SimulatedProvider();
    std::filesystem::create_directories(ProgramFolder() / "Providers");
    // The simulated provider is linked from beside the test program, as it is not one of the test
    // libraries that Link names elsewhere.
    std::filesystem::create_symlink(SimulatedProvider(), ProgramFolder() / "Providers" / "SimProvider.so");
    Link("Consumers", "TestConsumer");
    AppMediator* mediator = AppMediator::Instance();
    FakePulpitFrame frame;
    mediator->SetMainFrame(&frame);

    ASSERT_TRUE(mediator->Init());

    ProviderBase* simulated = mediator->GetCurrentProvider();
    ASSERT_NE(simulated, nullptr);
    EXPECT_EQ(simulated->GetModuleName(), L"Ortelan OnLine");
    EXPECT_EQ(mediator->GetRunningProvider(L"ortelan online"), simulated);
    EXPECT_EQ(mediator->GetGlobalSettingsShared()->GetTimeSourceProvider(), simulated);
    std::set<DSProp> own;
    simulated->GetOwnSeries(own);
    std::set<DSProp> series;
    mediator->GetAllSeries(series);
    // A provider's own series may be found in either of two places, the mediator's combined set or
    // the built-in catalogue, so an entry fails only when both lack it.
    for (const DSProp& entry : own)
        EXPECT_TRUE(series.contains(entry) || SeriesCatalogue::BuiltInSeries().contains(entry)) << entry.GetSeriesID();

    // The time source's changes reach the frame; other providers' do not.
    std::thread worker([&] {
        mediator->NotifyLastTimeChanged(simulated);
        // The null provider stands for one that is not the time source.
        mediator->NotifyLastTimeChanged(nullptr);
    });
    // Both notifications have been made once the thread is joined, so the frame's queue is
    // complete when it is read.
    worker.join();
    bool timeMessage = false;
    for (const auto& posted : frame.TakePosted()) {
        // The flag is overwritten by each time message, not accumulated. A message posted for the
        // null provider after the right one would therefore turn it back to false and fail the
        // test.
        if (posted.message == MainFrameLink::ProviderTimeMessage)
            timeMessage = posted.wParam == reinterpret_cast<std::uintptr_t>(simulated);
    }
    EXPECT_TRUE(timeMessage);
    // The frame is local while the mediator lives until TearDown, so the link is cut here.
    mediator->SetMainFrame(nullptr);
}
