/*
 * Checks how the central object finds its modules and passes work on to them: files to open, saved
 * states, the current asset, moves between panels, images and alert arguments. The fixture starts
 * it with one provider and one consumer plug-in, and puts two recording consumers in place of
 * built-in ones. Calls that reach those consumers are kept as text, and calls that reach the frame
 * are kept by the fake frame, so a test can check both the answer and who was asked. The
 * replacements have to be in place before Init, and the frame is attached after it.
 */
#include "app/AppMediator.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "app/ConsumerManager.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "app/tests/AppMediatorTestSupport.h"
#include "app/tests/TestPlugins.h"
#include "platform/core/Asset.h"
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/IAlertArgumentSource.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/SessionStateReader.h"
#include "platform/core/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Views and windows are only compared, never used.
Wnd* FakeWnd(int index)
{
    // Each index gives its own fixed address, so equal indexes compare equal. Valid indexes are 0
    // to 7; there are no windows behind them.
    static char windows[8];
    return reinterpret_cast<Wnd*>(&windows[index]);
}

// A built-in consumer that records the files it opens and its state passes.
template <typename Base>
class RecordingConsumer : public Base {
public:
    RecordingConsumer(std::wstring name, std::wstring extension)
        : m_name(std::move(name)), m_extension(std::move(extension))
    {
    }

    std::wstring GetModuleName() const override { return m_name; }
    std::wstring GetFileExtension() const override { return m_extension; }
    // Does nothing because the consumers are members of the fixture, which destroys them itself.
    void Release() override {}
    bool OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int flag) override
    {
        // Records whether the parent is FakeWnd(0), the frame's active view after SetUp, so a test
        // can tell if that view was passed on.
        calls.push_back(L"Open " + path + (parentView == FakeWnd(0) ? L" in view " : L" without view ") +
                        std::to_wstring(flag));
        return true;
    }
    // Writes a text that contains the module's name, so the reading methods show whether each
    // module got its own node back.
    void SerialisePanelState(Settings& node) override { node = L"stan " + m_name; }
    void UnserialisePanelState(const Settings& node) override
    {
        calls.push_back(L"Read " + static_cast<std::wstring>(node));
    }
    void PostUnserialisePanelState(const Settings& node, int) override
    {
        calls.push_back(L"ReadLate " + static_cast<std::wstring>(node));
    }

    std::vector<std::wstring> calls;

private:
    std::wstring m_name;
    std::wstring m_extension;
};

// A consumer that offers alert arguments.
class SourceConsumer : public RecordingConsumer<OffersConsumer>, public IAlertArgumentSource {
public:
    using RecordingConsumer::RecordingConsumer;
    // The argument methods are stubs: what the tests need is that the object has the
    // IAlertArgumentSource interface, which the mediator has to discover.
    void SendArgumentValues(std::shared_ptr<AlertExprArgList>) override {}
    void ForwardArgumentEvent(const AlertExprArgDesc&) override {}
    bool IsArgumentSupported(const AlertExprArgDesc&) override { return true; }
    bool RegisterArgument(const AlertExprArgDesc&) override { return true; }
    void UnregisterArgument(const AlertExprArgDesc&) override {}
};

// The getters given to the consumer manager capture nothing, so they reach the fixture's consumers
// through these two pointers. They are set before the getters can be called and cleared only after
// the mediator is destroyed.
RecordingConsumer<DetailsCons>* g_details = nullptr;
SourceConsumer* g_offers = nullptr;

class FakeModuleWnd : public ModuleWndBase {
public:
    Wnd* GetWnd() override { return FakeWnd(7); }
    // There is no module behind this window, so tests that make it active rely only on the window
    // itself.
    IGenericModule* GetModule() const override { return nullptr; }
    std::wstring GetWindowName() const override { return L"Okno"; }
    bool Visible() const override { return true; }
    void ForceActivate() override {}
    // Remembers the target instead of moving anything; null means that no move was asked for.
    void MoveToPanelView(Wnd* panelView) override { movedTo = panelView; }

    Wnd* movedTo = nullptr;
};

// The central object started with one provider, the test consumer plug-in
// and two built-in consumers (details ".v4sDT", offers with the desktop's
// own ".v4s"), on a fake frame.
class AppMediatorModules : public PluginFolderTest {
protected:
    void SetUp() override
    {
        PluginFolderTest::SetUp();
        g_details = &details;
        g_offers = &offers;
        Link("Providers", "TestProviderA");
        Link("Consumers", "TestConsumer");
        mediator = AppMediator::Instance();
        // The getters are matched by position. Five of them return null, so only the details and
        // offers consumers exist among the built-in ones.
        mediator->GetConsumerManager()->SetBuiltInConsumerGetters(
            {[]() -> ChartConsumer* { return nullptr; }, []() -> TableConsumer* { return nullptr; },
             []() -> TransListCons* { return nullptr; }, []() -> DetailsCons* { return g_details; },
             []() -> OffersConsumer* { return g_offers; }, []() -> AppFilesGeneratorConsumer* { return nullptr; },
             []() -> TransactionsMonitorConsumer* { return nullptr; }});
        ASSERT_TRUE(mediator->Init());
        frame.activeView = FakeWnd(0);
        mediator->SetMainFrame(&frame);
    }
    void TearDown() override
    {
        // The mediator goes first, while the consumers it refers to and the pointers its getters
        // read are still valid.
        AppMediator::DestroyInstance();
        g_details = nullptr;
        g_offers = nullptr;
        PluginFolderTest::TearDown();
    }

    std::wstring ModuleName(const std::wstring& name) const
    {
        IGenericModule* module = mediator->FindModuleByName(name);
        // Turns a missing module into a readable name, so the table of cases can list hits and
        // misses alike.
        return module ? module->GetModuleName() : L"<none>";
    }

    RecordingConsumer<DetailsCons> details{L"Details", L".v4sDT"};
    SourceConsumer offers{L"Offers", L".v4s"};
    FakePulpitFrame frame;
    AppMediator* mediator = nullptr;
};

}  // namespace

TEST_F(AppMediatorModules, FindModuleByNameIgnoresCaseOnlyForConsumers)
{
    // The names come in pairs where case matters. "testconsumer" and "DETAILS" are found because
    // they are consumers, while "arkusz zlecen" and "alertmodule" differ from their modules only
    // in case and are not found.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"testconsumer", L"TestConsumer"},           {L"DETAILS", L"Details"},
        {L"Arkusz zlecen", L"Arkusz zlecen"},         {L"arkusz zlecen", L"<none>"},
        {L"SessionStatistics", L"SessionStatistics"}, {L"sessionstatistics", L"<none>"},
        {L"CloudAlert", L"CloudAlert"},               {L"AlertModule", L"AlertModule"},
        {L"alertmodule", L"<none>"},                  {L"Nieznany", L"<none>"},
        {L"OFL", L"OFL"},
    };
    for (const auto& [name, found] : cases)
        EXPECT_EQ(ModuleName(name), found) << name;
}

TEST_F(AppMediatorModules, AlertArgumentSourcesAreTheModulesThatOfferThem)
{
    // The cast is needed because the interface is a second base class, so its address inside the
    // object differs from the consumer's own.
    EXPECT_EQ(mediator->GetAlertArgumentSource(L"offers"), static_cast<IAlertArgumentSource*>(&offers));
    // These names miss for different reasons: Details and TestConsumer exist but offer no
    // arguments, "sessionstatistics" has the wrong case, and the last is no module at all.
    for (const wchar_t* name : {L"Details", L"TestConsumer", L"sessionstatistics", L"Nieznany"})
        EXPECT_EQ(mediator->GetAlertArgumentSource(name), nullptr) << name;
    // The orders sheet offers its columns (and sends no values).
    EXPECT_NE(mediator->GetAlertArgumentSource(L"Arkusz zlecen"), nullptr);
    // The session statistics offer the market's totals.
    IAlertArgumentSource* statistics = mediator->GetAlertArgumentSource(L"SessionStatistics");
    ASSERT_NE(statistics, nullptr);
    EXPECT_TRUE(statistics->IsArgumentSupported(AlertExprArgDesc(L"SessionStatistics", 21, L"", L"")));
}

TEST_F(AppMediatorModules, OpenFileAsDesktopNeedsTheDesktopExtensionAnywhere)
{
    EXPECT_TRUE(mediator->OpenFile(L"/home/u/pulpity/praca.v4s", true));
    // From here the frame reports a failed load. The path with .v4sOS still reaches it, since
    // ".v4s" occurs in it, and OpenFile returns false because of that result. The .txt path is
    // turned down before the frame is asked, so it leaves no call.
    frame.desktopLoadResult = 0;
    EXPECT_FALSE(mediator->OpenFile(L"/home/u/arkusz.v4sOS", true));
    EXPECT_FALSE(mediator->OpenFile(L"/home/u/okno.txt", true));
    EXPECT_THAT(frame.TakeCalls(),
                ElementsAre(L"LoadDesktopFile /home/u/pulpity/praca.v4s", L"LoadDesktopFile /home/u/arkusz.v4sOS"));

    mediator->SetMainFrame(nullptr);
    EXPECT_FALSE(mediator->OpenFile(L"/home/u/pulpity/praca.v4s", true));
}

TEST_F(AppMediatorModules, OpenFileAsWindowAsksTheModuleWhoseExtensionOccursInThePath)
{
    // The orders sheet is asked before the consumers; consumer extensions
    // match case-sensitively anywhere in the path; the desktop's own
    // extension claims nothing.
    EXPECT_TRUE(mediator->OpenFile(L"/home/u/okno.v4sDT", false));
    EXPECT_TRUE(mediator->OpenFile(L"/home/u/okno.v4sDT.kopia", false));
    // Both extensions occur in this path. The orders sheet claims it first, and its failure is
    // final: the details consumer is not tried afterwards, as its list of calls shows.
    EXPECT_FALSE(mediator->OpenFile(L"/home/u/arkusz.v4sOS.v4sDT", false));
    EXPECT_FALSE(mediator->OpenFile(L"/home/u/okno.V4SDT", false));
    // The offers consumer has this very extension, yet it is not asked.
    EXPECT_FALSE(mediator->OpenFile(L"/home/u/praca.v4s", false));
    frame.activeView = nullptr;
    // Without an active view the file is still opened, and the consumer gets no view as parent.
    EXPECT_TRUE(mediator->OpenFile(L"/home/u/inne.v4sDT", false));
    EXPECT_THAT(details.calls, ElementsAre(L"Open /home/u/okno.v4sDT in view 1",
                                           L"Open /home/u/okno.v4sDT.kopia in view 1",
                                           L"Open /home/u/inne.v4sDT without view 1"));
    EXPECT_THAT(offers.calls, IsEmpty());
}

TEST_F(AppMediatorModules, ModuleStatesGoUnderModulesStatesAndComeBackInTwoPasses)
{
    Settings desktop;
    mediator->SaveModulesStates(desktop);
    // The constant view makes the checks read the saved tree without being able to change it.
    const Settings& states = std::as_const(desktop)[L"ModulesStates"];
    EXPECT_EQ(static_cast<std::wstring>(states[L"Consumers"][L"Details"]), L"stan Details");
    // The plug-in consumer has a node as well, beside the built-in ones.
    EXPECT_TRUE(states[L"Consumers"].Exists(L"TestConsumer"));
    // The program's own modules get their node even when they write nothing.
    EXPECT_TRUE(states.Exists(L"AlertModule"));
    EXPECT_TRUE(states.Exists(L"SessionStatistics"));
    EXPECT_TRUE(states.Exists(L"Arkusz zlecen"));
    EXPECT_TRUE(states.Exists(L"OFL")) << "the formula language's node, last";

    const std::wstring path = OPath::Combine(ProgramFolder().wstring(), L"pulpit.v4s");
    // The state goes through a real file, so the test also covers the root name that the reader
    // expects.
    ASSERT_TRUE(desktop.SaveToFile(path, L"LastSession"));
    SessionStateReader reader;
    ASSERT_TRUE(reader.Load(path));
    mediator->LoadModulesStates(reader);
    // The late pass runs after the first one has finished and gives the same node to
    // PostUnserialisePanelState. A module can restore there whatever depends on the others being
    // restored already.
    mediator->LoadModulesStatesLate(reader);
    EXPECT_THAT(details.calls, ElementsAre(L"Read stan Details", L"ReadLate stan Details"));
}

TEST_F(AppMediatorModules, CurrentAssetFollowsOnlyTrackedAssetsWithProvider)
{
    ProviderBase* provider = mediator->GetCurrentProvider();
    // The current asset is an empty object, not null, before any has been set.
    ASSERT_NE(mediator->GetCurrentAsset(), nullptr);
    EXPECT_TRUE(mediator->GetCurrentAsset()->IsEmpty());

    const auto pkn = std::make_shared<Asset>(provider, L"PKNORLEN", L"PKN Orlen");
    mediator->SetCurrentAsset(pkn);
    // The mediator keeps a copy: the pointer differs while the content is equal, so the caller's
    // object is not shared.
    EXPECT_NE(mediator->GetCurrentAsset(), pkn);
    EXPECT_EQ(*mediator->GetCurrentAsset(), *pkn);

    // None of the next three attempts may change the current asset: this one has no provider, the
    // second is null, and the third comes while tracking is stopped. PKNORLEN therefore stays
    // until tracking starts again.
    mediator->SetCurrentAsset(std::make_shared<Asset>(nullptr, L"BEZDOST", L""));
    mediator->SetCurrentAsset(nullptr);
    mediator->StopCurrentAssetTracking();
    mediator->SetCurrentAsset(std::make_shared<Asset>(provider, L"KGHM", L""));
    EXPECT_EQ(mediator->GetCurrentAsset()->GetShortName(), L"PKNORLEN");
    mediator->StartCurrentAssetTracking();
    // The same request that was ignored above is accepted now, so the earlier refusal was due to
    // tracking alone.
    mediator->SetCurrentAsset(std::make_shared<Asset>(provider, L"KGHM", L""));
    EXPECT_EQ(mediator->GetCurrentAsset()->GetShortName(), L"KGHM");

    // Without an active module window the active window's asset is empty.
    EXPECT_TRUE(mediator->GetCurrentAssetOfActiveWnd()->IsEmpty());
    FakeModuleWnd window;
    frame.activeModuleWnd = &window;
    // An active module window is enough to get the current asset here, although this one has no
    // module.
    EXPECT_EQ(mediator->GetCurrentAssetOfActiveWnd()->GetShortName(), L"KGHM");
    mediator->ResetCurrentAsset();
    EXPECT_TRUE(mediator->GetCurrentAsset()->IsEmpty());
}

TEST_F(AppMediatorModules, ActiveWindowMovesOnlyToAnotherPanel)
{
    FakeModuleWnd window;
    // The list starts with an old entry to show that the call clears it, even when there is no
    // active window to move.
    std::vector<std::wstring> names{L"stale"};
    mediator->GetOtherPanelNames(names);
    EXPECT_THAT(names, IsEmpty());

    frame.activeModuleWnd = &window;
    // The window is active now but the frame has no other panel, so the list is still empty.
    mediator->GetOtherPanelNames(names);
    EXPECT_THAT(names, IsEmpty());

    frame.otherPanels = {{L"Ekran 1", FakeWnd(1)}, {L"Ekran 3", FakeWnd(3)}};
    mediator->GetOtherPanelNames(names);
    EXPECT_THAT(names, ElementsAre(L"Ekran 1", L"Ekran 3"));
    // A name that is not on the list moves nothing and raises no error.
    mediator->MoveActiveModuleWndToPanel(L"Ekran 2");
    EXPECT_EQ(window.movedTo, nullptr);
    mediator->MoveActiveModuleWndToPanel(L"Ekran 3");
    EXPECT_EQ(window.movedTo, FakeWnd(3));
}

TEST_F(AppMediatorModules, ImagesAndWindowKindsFollowTheirTables)
{
    // This is a window address dressed up as an image. It is only passed through to the fake
    // frame, which notes the resource number, so nothing may read from it.
    Image* bitmap = reinterpret_cast<Image*>(FakeWnd(5));
    EXPECT_TRUE(mediator->LoadModuleKindImage(100, *bitmap));
    EXPECT_TRUE(mediator->LoadModuleKindImage(113, *bitmap));
    EXPECT_TRUE(mediator->LoadModuleKindImage(117, *bitmap));
    // Kinds 100 to 117 form the table; 99 and 118 are the first values outside it on each side.
    EXPECT_FALSE(mediator->LoadModuleKindImage(99, *bitmap));
    EXPECT_FALSE(mediator->LoadModuleKindImage(118, *bitmap));
    EXPECT_TRUE(mediator->LoadImagePair704(1, *bitmap));
    EXPECT_TRUE(mediator->LoadImageSet854(3, *bitmap));
    EXPECT_FALSE(mediator->LoadImageSet854(4, *bitmap));
    EXPECT_FALSE(mediator->LoadImagePair667(-1, *bitmap));
    EXPECT_TRUE(mediator->LoadImagePair667(0, *bitmap));
    // Six accepted calls give six loads in the same order: kind 100 is 615, 113 is 602 and 117 is
    // 427, followed by 517, 602 and 667 for the other three tables. The refused indexes load
    // nothing.
    EXPECT_THAT(frame.TakeCalls(),
                ElementsAre(L"LoadPng 615", L"LoadPng 602", L"LoadPng 427", L"LoadPng 517", L"LoadPng 602",
                            L"LoadPng 667"));

    for (int kind : {101, 102, 103, 104, 106})
        EXPECT_TRUE(mediator->OpenNewModuleWindow(kind)) << kind;
    // Having an image does not mean that a window can be opened: kind 100 has a picture above but
    // is refused here.
    for (int kind : {100, 105, 107})
        EXPECT_FALSE(mediator->OpenNewModuleWindow(kind)) << kind;
}

TEST_F(AppMediatorModules, EditionAndFolderAnswers)
{
    EXPECT_EQ(mediator->GetEditionCode(), 2);
    EXPECT_TRUE(mediator->IsEditionCodeNotFour());
    EXPECT_EQ(mediator->GetAppName(), L"Valmoro 4 ORBIS");
    EXPECT_EQ(mediator->GetAppVersionNumber().ToString(), L"4.2.211.0");
    EXPECT_EQ(mediator->GetInstallSettingsFolderName(), L"InstallSettings");
    // Script names the formula language takes as its own words.
    EXPECT_TRUE(mediator->IsScriptFileNameReserved(L"sma"));
    // A name containing a path separator counts as reserved too.
    EXPECT_TRUE(mediator->IsScriptFileNameReserved(L"a/b"));
    EXPECT_FALSE(mediator->IsScriptFileNameReserved(L"Moja średnia"));

    const std::wstring folder = mediator->GetUserAppDataPath(L"Pulpity");
    // The folder exists as soon as its path has been given, so callers need not create it.
    EXPECT_TRUE(std::filesystem::is_directory(OPath::ToFsPath(folder))) << folder;
    // A name that would lead to the parent folder gives an empty string, which callers have to
    // expect.
    EXPECT_EQ(mediator->GetUserAppDataPath(L".."), L"");
    EXPECT_TRUE(std::filesystem::is_directory(OPath::ToFsPath(mediator->GetUserDocumentsFolder())));

    // The built-in consumer has a command target while the plug-in has none, so callers must be
    // ready for null.
    EXPECT_NE(mediator->GetConsumerCmdTarget(&details), nullptr);
    EXPECT_EQ(mediator->GetConsumerCmdTarget(static_cast<ConsumerBase*>(mediator->FindModuleByName(L"TestConsumer"))),
              nullptr);

    std::vector<IGenericModule*> styled;
    mediator->CollectModulesWithStyles(styled);
    std::vector<std::wstring> names;
    for (IGenericModule* module : styled)
        names.push_back(module->GetModuleName());
    // The consumers come first and the program's own modules after them. TestConsumer and
    // CloudAlert exist in this fixture but are not listed.
    EXPECT_THAT(names, ElementsAre(L"Details", L"Offers", L"Arkusz zlecen", L"SessionStatistics"));
}

// Slot 90 answers what the chart consumer maps while a chart is restored:
// the id a series saved under another id has now.
TEST_F(AppMediatorModules, RestoredSeriesIdsComeFromTheChartConsumer)
{
    // Taken from the chart module's own function. The fixture's getter for charts returns null, so
    // the mediator's answers below cannot come through the consumer manager.
    ChartConsumer& charts = *GetChartConsumer();
    // The map is emptied before and after use, so that entries from elsewhere cannot affect this
    // test and its own do not remain.
    charts.ResetUnserializationRequestChange();
    charts.AddUnserializationRequestChange(7, 2);
    EXPECT_EQ(mediator->CheckUnserializationRequestChange(7), 2);
    // 0 is the answer for an id without an entry, so it cannot be told apart from a mapping to 0.
    EXPECT_EQ(mediator->CheckUnserializationRequestChange(3), 0);
    charts.ResetUnserializationRequestChange();
    EXPECT_EQ(mediator->CheckUnserializationRequestChange(7), 0);
}
