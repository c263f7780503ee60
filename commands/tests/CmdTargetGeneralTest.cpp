/*
 * Runs the general command target against fakes that write what they are asked into one shared
 * CallLog, so a command is judged by the log's strings. One table gives each id its enabled state,
 * check mark, state under the news view and expected log entry; loops over it do the broad checks,
 * and a separate test holds it against the target's own message map. The remaining tests change a
 * few conditions on the fakes and look at the ids these touch.
 */
#include "commands/CmdTargetGeneral.h"
#include "commands/CmdTargetGeneralProcessorV4Orbis.h"
#include "commands/tests/FakeGeneralCommandHost.h"
#include "platform/core/StyleTextField.h"
#include "platform/kit/ControlGallery.h"
#include "commands/tests/ControlNotifySupport.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryItem.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <set>
#include <optional>
#include <stdexcept>

namespace {

using G = CmdTargetGeneral;
using Host = IGeneralCommandHost;

// The general target over a frame where every module, window and screen
// the rows ask about exists.
class GeneralTargetTest : public ::testing::Test {
protected:
    GeneralTargetTest()
    {
        view.Create(L"widok", WS_OVERLAPPEDWINDOW, {0, 0, 400, 300});
        window.Create(L"Wykres", WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, &view, 1);
        statisticsWindow.Create(L"Statystyka", WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, &view, 2);
        host.view = &view;
        host.activeWindow = &window;
        statistics.window = &statisticsWindow;
        host.statistics = &statistics;
        display.style = std::make_shared<StyleTextField>();
        host.display = &display;
        // One saved-window module per kind, told apart by the name it puts into the log. The host
        // gets bare pointers while modules owns the objects, so clearing host.modules later
        // destroys nothing.
        for (auto [kind, name] : {std::pair{Host::SavedWindowModule::Chart, L"Chart"},
                                  {Host::SavedWindowModule::Table, L"Table"},
                                  {Host::SavedWindowModule::Details, L"Details"},
                                  {Host::SavedWindowModule::TransList, L"TransList"},
                                  {Host::SavedWindowModule::Offers, L"Offers"},
                                  {Host::SavedWindowModule::OrdersSheet, L"OrdersSheet"},
                                  {Host::SavedWindowModule::TransactionsMonitor, L"Monitor"}}) {
            modules.push_back(std::make_unique<FakeModule>(log, name));
            host.modules[kind] = modules.back().get();
        }
    }

    struct Update {
        std::optional<bool> enabled;
        std::optional<int> check;
    };
    Update RunUpdate(unsigned id)
    {
        CmdUI ui(id);
        ui.DoUpdate(target, true);
        return {ui.GetEnabled(), ui.GetCheck()};
    }
    // Sends the command without asking for its enabled state first, which is how kCloudAlert can
    // be disabled in the table and still log its call.
    bool RunCommand(unsigned id) { return target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    bool Notify(unsigned id, int code, Control* control, LResult* result = nullptr)
    {
        return SendControlNotify(target, id, code, control, result);
    }

    // Stands before its users: the fakes below are built on it, window takes the address of
    // chartModule, and target takes host and dialogs. Members are built in this order and
    // destroyed in reverse.
    CallLog log;
    FakeGeneralCommandHost host{log};
    FakeDialogs dialogs{log};
    FakeModule chartModule{log, L"Chart"};
    std::vector<std::unique_ptr<FakeModule>> modules;
    Wnd view;
    FakeModuleWnd window{log, &chartModule};
    Wnd statisticsWindow;
    FakeStatistics statistics{log};
    FakeDisplay display{log};
    G target{std::make_shared<CmdTargetGeneralProcessorV4Orbis>(), host, dialogs};
};

// Every id of the target: its state with everything present, then with the
// news view shown, and what its command does.
struct Row {
    unsigned id;
    bool enabled;
    std::optional<int> check;
    bool enabledWithNews;
    const wchar_t* command; // nullptr: no command row; L"": handled, does nothing here
};

// An empty check means the check mark is not compared, not that it must be absent. Enabled state
// and command are independent: kRunProgram is disabled yet its command is handled, and kOpenWindow
// is enabled without a command here. The strings include the fakes' canned answers, such as the
// path /d/plik 1 for a window save.
const Row kRows[] = {
    // Application menu.
    {G::kOpenWindow, true, {}, false, nullptr},
    {G::kSaveWindow, true, {}, true, L"save /d/plik 1"},
    {G::kSaveWindowV5, true, {}, true, L"saveV5 /d/plik 1"},
    {G::kOpenDesktop, true, {}, true, L"load /d/pulpit.v4s"},
    {G::kSaveDesktop, true, {}, true, L"save desktop /d/pulpit"},
    {G::kSaveDesktopV5, true, {}, true, L"save desktop v5 /d/pulpit"},
    {G::kUpdateProgram, true, {}, true, L"updater"},
    {G::kPrint, true, {}, true, L"print"},
    {G::kOptions, true, {}, true, L"options"},
    {G::kCsvFiles, true, {}, false, L"files generator"},
    {G::kHelp, true, {}, true, L"help"},
    {G::kClose, true, {}, true, L"close main"},
    // New module windows.
    {G::kNewChart, true, {}, false, L"new chart"},
    {G::kNewTable, true, {}, false, L"new table"},
    {G::kNewOrdersSheet, true, 1, false, L"new sheet"},
    {G::kNewDetails, true, {}, false, L"new window 0"},
    {G::kNewOffers, true, {}, false, L"new window 1"},
    {G::kNewTransList, true, {}, false, L"new window 2"},
    {G::kNewTransactionsMonitor, true, {}, false, L"new window 3"},
    {G::kSessionStatistics, true, 1, false, L"statistics toggle"},
    {G::kNewMultiData, true, {}, true, L"new window 4"},
    {G::kPap, true, {}, false, L""},
    // Saved module windows.
    {G::kOpenChart, true, {}, false, L"open Chart /d/okno 0"},
    {G::kOpenTable, true, {}, false, L"open Table /d/okno 0"},
    {G::kOpenDetails, true, {}, false, L"open Details /d/okno 0"},
    {G::kOpenTransList, true, {}, false, L"open TransList /d/okno 0"},
    {G::kOpenOffers, true, {}, false, L"open Offers /d/okno 0"},
    {G::kOpenOrdersSheet, true, {}, false, L"open OrdersSheet /d/okno 0"},
    {G::kOpenTransactionsMonitor, true, {}, false, L"open Monitor /d/okno 0"},
    // Chart tools.
    {G::kInspector, true, 0, false, L"inspector on view"},
    {G::kInspectorCross, true, 1, false, L"cross"},
    {G::kRuler, true, 1, false, L"ruler"},
    // Alerts.
    {G::kNewAlert, true, {}, false, L"new alert"},
    {G::kLocalAlert, true, {}, false, L"new alert"},
    {G::kAlertsManager, true, 0, false, L"alerts manager show"},
    {G::kCloudAlert, false, {}, false, L"cloud show"},
    {G::kSyncDesktop, false, {}, false, L""},
    {G::kRestoreDesktop, false, {}, false, L""},
    // Screens, windows and ribbon.
    {G::kCloseScreen, true, {}, true, nullptr},
    {G::kCloseAllWindows, true, {}, false, L"close Wykres"},
    {G::kSwitchWindows, true, {}, false, nullptr},
    {G::kMoveTo, true, {}, false, nullptr},
    {G::kApplicationStyle, true, {}, false, nullptr},
    {G::kMinimizeRibbon, true, {}, true, L"minimize"},
    {G::kExpandRibbon, true, {}, true, L"expand"},
    {G::kDiscardStyle, true, {}, true, L"discard style"},
    // Session statistics display options.
    {G::kStatisticsStyle, true, {}, true, L"edit style Podgląd i edycja stylu okna statystyki sesji"},
    {G::kStatisticsStyleGallery, true, {}, true, nullptr},
    {G::kStatisticsPanes, true, {}, true, nullptr},
    {G::kStatisticsMoreOptions, true, {}, true, nullptr},
    {G::kStatisticsRestoreAll, true, {}, true, L"restore all"},
    {G::kStatisticsRestore, true, {}, true, L"restore all"},
    // Formula language and tests.
    {G::kFormulaEditor, true, 1, true, L"formula editor"},
    {G::kStrategyTester, true, {}, true, L"tester"},
    {G::kIndicatorTests, true, 1, true, L"indicator tests"},
    {G::kRunProgram, false, {}, false, L""},
};

// The product's own message map, as the window layer reads it.
struct GeneralTargetMap : CmdTargetGeneral {
    static std::set<unsigned> CommandIds()
    {
        std::set<unsigned> ids;
        for (const MessageMapEntry& entry : GetThisMessageMap()->entries) {
            if (entry.kind != MessageMapEntry::Kind::Command && entry.kind != MessageMapEntry::Kind::UpdateCommandUI)
                continue;
            // An entry covers a closed range, so lastId is included; equal first and last ids give
            // a single pass.
            for (unsigned id = entry.firstId; id <= entry.lastId; ++id)
                ids.insert(id);
        }
        return ids;
    }
};

// Keeps the table and the map in step: an id mapped without a row, or a row without a map entry,
// fails here. The literal count must be changed by hand when the map grows.
TEST(GeneralTargetRows, TheTableHereIsTheMapsFiftySixCommands)
{
    std::set<unsigned> ids;
    for (const Row& row : kRows)
        ids.insert(row.id);
    // A set drops repeats, so 56 rows with one id written twice would leave 55 ids.
    EXPECT_EQ(std::size(kRows), ids.size()) << "a command twice in the table";
    const std::set<unsigned> mapped = GeneralTargetMap::CommandIds();
    EXPECT_EQ(mapped.size(), 56u);
    EXPECT_EQ(ids, mapped) << "every command the target handles or updates has its row here, and only those";
}

TEST_F(GeneralTargetTest, EveryRowUpdatesAsSpecified)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.id);
        const Update update = RunUpdate(row.id);
        EXPECT_EQ(update.enabled, std::optional<bool>(row.enabled));
        if (row.check) {
            EXPECT_EQ(update.check, row.check);
        }
    }
}

TEST_F(GeneralTargetTest, NewsViewDisablesItsRows)
{
    host.news = true;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(RunUpdate(row.id).enabled, std::optional<bool>(row.enabledWithNews));
    }
}

// Compares the return value as well as the log: a null command must come back unhandled, while an
// empty one must be handled and leave the log untouched.
TEST_F(GeneralTargetTest, EveryCommandRowCallsItsOperation)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.id);
        log.calls.clear();
        // kCloseAllWindows destroys this window and later rows need an active one again, so it is
        // made anew for each row.
        window.Create(L"Wykres", WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, &view, 1);
        const bool handled = RunCommand(row.id);
        EXPECT_EQ(handled, row.command != nullptr);
        if (row.command && *row.command) {
            EXPECT_TRUE(log.Has(row.command));
        } else if (row.command) {
            EXPECT_TRUE(log.calls.empty());
        }
    }
}

// Both rows need a second screen. kMoveTo also needs an active window, shown by taking the window
// away while two screens remain.
TEST_F(GeneralTargetTest, ScreenRowsNeedTwoScreens)
{
    host.panels = 1;
    EXPECT_EQ(RunUpdate(G::kCloseScreen).enabled, false);
    EXPECT_EQ(RunUpdate(G::kMoveTo).enabled, false);
    host.panels = 2;
    EXPECT_EQ(RunUpdate(G::kCloseScreen).enabled, true);
    EXPECT_EQ(RunUpdate(G::kMoveTo).enabled, true);
    host.activeWindow = nullptr;
    EXPECT_EQ(RunUpdate(G::kMoveTo).enabled, false);
}

// A filter is a chain of label and pattern pairs closed by a double bar, so one changed character
// alters what the dialog offers.
TEST_F(GeneralTargetTest, DesktopDialogsGetTheirFiltersByteForByte)
{
    RunCommand(G::kOpenDesktop);
    RunCommand(G::kSaveDesktop);
    RunCommand(G::kSaveDesktopV5);
    // The same command asks for another extension under this edition: .v5s before the change, .v5
    // after it.
    host.edition = 1;
    RunCommand(G::kSaveDesktopV5);
    const std::vector<std::wstring> asked{
        L"ask open desktop [Pliki stanu pulpitu (*.v4s)|*.v4s|Wszystkie pliki (*.*)|*.*||]",
        L"ask save desktop [Pliki stanu pulpitu (*.v4s)|*.v4s|Pliki stanu pulpitu z osadzonymi stylami "
        L"(*.v4s)|*.v4s|Wszystkie pliki (*.*)|*.*||] [.v4s]",
        L"ask save desktop [Pliki stanu pulpitu (*.v5s)|*.v5s|Wszystkie pliki (*.*)|*.*||] [.v5s]",
        L"ask save desktop [Pliki stanu pulpitu (*.v5)|*.v5|Wszystkie pliki (*.*)|*.*||] [.v5]",
    };
    // The log also holds the load and save calls made between the questions, so each question is
    // searched for by itself and their order is not compared.
    for (const auto& call : asked)
        EXPECT_TRUE(log.Has(call)) << std::string(call.begin(), call.end());
}

TEST_F(GeneralTargetTest, SaveDesktopPassesTheEmbedStylesChoice)
{
    dialogs.embed = true;
    RunCommand(G::kSaveDesktop);
    EXPECT_TRUE(log.Has(L"save desktop /d/pulpit embed"));
}

TEST_F(GeneralTargetTest, WindowSaveUsesTheModulesFilterAndExtension)
{
    RunCommand(G::kSaveWindow);
    EXPECT_EQ(log.calls, (std::vector<std::wstring>{L"ask save window okno [save Chart] [.v4sChart]",
                                                    L"save /d/plik 1", L"context"}));
}

// Filter and default extension are separate arguments, logged in the first and second brackets.
// With .v5Ch and no filter, label and pattern are both built from *.v5Ch; once a filter is set it
// replaces the built one, and the second bracket stays the same.
TEST_F(GeneralTargetTest, VersionFiveWindowSaveSeparatesExtensionAndFilter)
{
    // Without a filter of its own the module gets one built from its
    // extension; the extension stays the default extension.
    chartModule.SetV5FileExtension(L".v5Ch");
    RunCommand(G::kSaveWindowV5);
    EXPECT_TRUE(log.Has(L"ask save window okno [Pliki okna wersji 5 (*.v5Ch)|*.v5Ch|Wszystkie pliki (*.*)|*.*||] "
                        L"[.v5Ch]"));
    log.calls.clear();
    chartModule.SetV5SaveFileFilter(L"Arkusz (*.v5OS)|*.v5OS||");
    RunCommand(G::kSaveWindowV5);
    EXPECT_TRUE(log.Has(L"ask save window okno [Arkusz (*.v5OS)|*.v5OS||] [.v5Ch]"));
}

// The module is asked whether it can save before the dialog opens, so a refusal leaves not even a
// question in the log.
TEST_F(GeneralTargetTest, WindowThatCannotBeSavedGetsNoDialog)
{
    chartModule.canSave = false;
    RunCommand(G::kSaveWindow);
    RunCommand(G::kSaveWindowV5);
    EXPECT_TRUE(log.calls.empty());
}

// Each of these commands asks first and acts afterwards, so after a negative answer the question
// must be the single entry in the log.
TEST_F(GeneralTargetTest, CancelledDialogsChangeNothing)
{
    dialogs.answer = false;
    for (unsigned id : {G::kSaveWindow, G::kOpenDesktop, G::kSaveDesktop, G::kOpenTable, G::kCloseAllWindows}) {
        log.calls.clear();
        RunCommand(id);
        ASSERT_EQ(log.calls.size(), 1u) << id; // only the question
    }
    EXPECT_TRUE(window.GetSafeHwnd() != WndHandle{});
}

// A window that refuses to close must neither stop the others from closing nor be destroyed by
// force. Both kinds sit under the same view, so one command meets them together.
TEST_F(GeneralTargetTest, CloseAllLeavesWindowsThatRefuse)
{
    FakeModuleWnd stubborn{log, &chartModule};
    stubborn.closable = false;
    stubborn.Create(L"Uparte", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, &view, 3);
    RunCommand(G::kCloseAllWindows);
    EXPECT_TRUE(log.Has(L"close Wykres"));
    EXPECT_FALSE(log.Has(L"close Uparte"));
    EXPECT_FALSE(Wnd::IsWindow(window.GetSafeHwnd()));
    EXPECT_TRUE(Wnd::IsWindow(stubborn.GetSafeHwnd()));
    // A plain child is no module window: nothing to close is left.
    stubborn.DestroyWindow();
    EXPECT_EQ(RunUpdate(G::kCloseAllWindows).enabled, false);
}

TEST_F(GeneralTargetTest, OpeningATableRefreshesTheTableTabs)
{
    RunCommand(G::kOpenTable);
    EXPECT_EQ(log.calls.back(), L"tab changed");
}

// The command must absorb whatever the creation throws and still finish its later steps, so every
// thrower leaves the same three entries. The thrown int lies outside the std::exception family,
// and a handler for that base alone would miss it.
TEST_F(GeneralTargetTest, NewTableLogsWhatTheLibraryThrowsAndGoesOn)
{
    const std::function<void()> throwers[] = {
        [] { throw std::bad_alloc(); },
        [] { throw std::filesystem::filesystem_error("x", std::error_code()); },
        [] { throw std::runtime_error("zepsute"); },
        [] { throw 5; },
    };
    for (const auto& thrower : throwers) {
        log.calls.clear();
        host.throwOnTable = thrower;
        EXPECT_NO_THROW(RunCommand(G::kNewTable));
        EXPECT_EQ(log.calls, (std::vector<std::wstring>{L"new table", L"context", L"tab changed"}));
    }
    log.calls.clear();
    // Without a table consumer the command stops before the attempt, so the follow-up entries are
    // absent too and the thrower still set on the host is not reached.
    host.tableConsumer = false;
    RunCommand(G::kNewTable);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(GeneralTargetTest, MissingModulesMakeTheirCommandsDoNothing)
{
    host.chartConsumer = false;
    host.filesGenerator = false;
    host.modules.clear();
    for (unsigned id : {G::kInspector, G::kInspectorCross, G::kRuler, G::kCsvFiles, G::kOpenChart, G::kOpenOrdersSheet})
        RunCommand(id);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(RunUpdate(G::kInspector).enabled, false);
    // Without the files generator the row leaves the state to the handler check.
    EXPECT_EQ(RunUpdate(G::kCsvFiles).enabled, true);
}

// Each flag is set before its command runs, so the log shows the opposite action: a visible
// manager is hidden and a running inspector switched off. The table covers the other direction.
TEST_F(GeneralTargetTest, ToggleRowsFollowTheirState)
{
    host.alertsManagerVisible = true;
    RunCommand(G::kAlertsManager);
    EXPECT_TRUE(log.Has(L"alerts manager hide"));
    EXPECT_EQ(RunUpdate(G::kAlertsManager).check, 1);
    host.inspector = true;
    RunCommand(G::kInspector);
    EXPECT_TRUE(log.Has(L"inspector off"));
    // An open files generator disables its row, unlike a missing one, which leaves the row
    // enabled.
    host.filesGeneratorOpen = true;
    EXPECT_EQ(RunUpdate(G::kCsvFiles).enabled, false);
    statistics.visible = false;
    EXPECT_EQ(RunUpdate(G::kSessionStatistics).check, 0);
    EXPECT_EQ(RunUpdate(G::kStatisticsPanes).enabled, false);
    statistics.active = false;
    EXPECT_EQ(RunUpdate(G::kStatisticsStyle).enabled, false);
}

// One update has to set both buttons. The first pass, not minimized, updates kMinimizeRibbon and
// shows it; the second updates only kExpandRibbon, yet kMinimizeRibbon must be hidden afterwards.
TEST_F(GeneralTargetTest, RibbonSizeButtonsAreNeverBothVisible)
{
    for (bool minimized : {false, true}) {
        host.minimized = minimized;
        RunUpdate(minimized ? G::kExpandRibbon : G::kMinimizeRibbon);
        EXPECT_EQ(host.shown[G::kMinimizeRibbon], !minimized);
        EXPECT_EQ(host.shown[G::kExpandRibbon], minimized);
    }
}

TEST_F(GeneralTargetTest, StatisticsStyleGalleryAnswersThroughTheDisplayOptions)
{
    ControlGallery gallery;
    gallery.SetItems(std::make_shared<ControlGalleryItems>(G::kStatisticsStyleGallery));
    // The update handler finds its gallery through the host, so it has to be registered before
    // RunUpdate.
    host.galleries[G::kStatisticsStyleGallery] = &gallery;
    RunUpdate(G::kStatisticsStyleGallery);
    EXPECT_EQ(gallery.GetCheckedItem(), 7);

    LResult result = 0;
    EXPECT_TRUE(Notify(G::kStatisticsStyleGallery, G::kNotifyStyleFill, nullptr, &result));
    // The answer comes back as an address inside the LResult. It must be the record held by the
    // target's display options, because it is read after the call has returned.
    const auto* info = reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(result);
    ASSERT_EQ(info, target.GetDisplayOptions().GetFillAnswer());
    EXPECT_EQ(info->checkedStyleId, 7);
    EXPECT_TRUE(info->editDefaultAllowed);
    EXPECT_EQ(info->defaultStyle, display.style);
    EXPECT_EQ(info->ownStyle, nullptr);

    gallery.GetItems()->AddItem(L"Mój", 12);
    // Selection goes by position and the preview by item id: position 0 holds id 12, so the log
    // reads preview 12.
    gallery.SetSelectedItem(0);
    Notify(G::kStatisticsStyleGallery, G::kNotifyPreviewChange, &gallery);
    Notify(G::kStatisticsStyleGallery, G::kNotifyPreviewCancel, nullptr);
    Notify(G::kStatisticsStyleGallery, G::kNotifyPreviewApply, nullptr);
    // Each of the three steps ends in its own redraw, and cancel and apply work without a control.
    // The log was not cleared before, so the update and the style query must have logged nothing.
    EXPECT_EQ(log.calls, (std::vector<std::wstring>{L"preview 12", L"redraw 0", L"preview cancel", L"redraw 0",
                                                    L"preview apply", L"redraw 0"}));
}

} // namespace
