// The files generator in the real program shown by Qt offscreen: opened by
// "Pliki CSV", instruments chosen in the many-instrument chooser, the history
// range popup of its tab starting the download of their files, the folder
// opened, and the window back at the next start from the last session.
#include "app/AppMediator.h"
#include "app/GlobalSettingsV4Plura.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "platform/controls/ChooseManyAssetDlg.h"
#include "platform/core/CurrentState.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/FolderExplorer.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/NDateTime.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "platform/modules/filesgen/FilesGeneratorWnd.h"
#include "platform/modules/multidata/MultiDataConsumer.h"
#include "platform/modules/multidata/MultiDataWnd.h"
#include "platform/qt/QtTestInput.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/WarsawClock.h"
#include "platform/util/TextHelper.h"
#include "ribbon/FilesGenHistoryRangeManager.h"
#include "ribbon/RibbonHistoryRangeDlg.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>

using namespace std::chrono_literals;

namespace {

// kCsvFiles, kOpenFolder and kLinkedData are only sent to the frame as commands. kManage and
// kHistory also serve as control ids that TabControl looks up in the generator's tab.
constexpr unsigned kCsvFiles = 33685;
constexpr unsigned kManage = 301;
constexpr unsigned kHistory = 302;
constexpr unsigned kOpenFolder = 311;
constexpr unsigned kLinkedData = 33676;

// Runs the program on simulated data and replaces the launcher of folder windows by one that only
// records, so that opening the output folder starts no file manager.
class FilesGeneratorOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
        // The lambda holds this fixture's pointer, so it must not stay installed after the fixture
        // is gone; TearDown takes it out. Only the last argument is kept, the one the test
        // compares with the folder, and 0 is returned as the launcher's result.
        FolderExplorer::SetLauncherForTests([this](const std::string&, const std::vector<std::string>& arguments) {
            opened.push_back(arguments.back());
            return 0;
        });
    }
    void TearDown() override
    {
        // The launcher goes first, while the fixture it points to is still whole.
        FolderExplorer::SetLauncherForTests({});
        ProgramFolderFixture::TearDown();
    }

    std::vector<std::string> opened;
};

// The control of the files generator's tab, that tab made current.
Control* TabControl(QtUIHost& ui, ValmoroRibbonBar& ribbon, unsigned id)
{
    // Posted messages are worked off before the search, since a tab may still be waiting to be
    // shown or hidden by one of them.
    OffscreenUI::DrainPosted(ui);
    for (int i = 0; i < ribbon.GetTabCount(); ++i) {
        RibbonTab* tab = ribbon.GetTab(i);
        // A tab with the right caption that is hidden counts as not found, so a null result also
        // tells that the generator's tab is not on show.
        if (tab->GetCaption() != L"Pliki tekstowe" || !tab->IsVisible())
            continue;
        ribbon.SetCurrentTab(tab);
        // After the tab change the posted messages and one idle pass run before a control is
        // handed out, so that a caller reading GetEnabled sees the state after the update and not
        // the one before it.
        OffscreenUI::DrainPosted(ui);
        ui.GetLoop().RunIdle();
        for (int g = 0; g < tab->GetGroupCount(); ++g)
            for (int c = 0; c < tab->GetGroup(g)->GetControls().GetCount(); ++c)
                if (Control* control = tab->GetGroup(g)->GetControls().GetAt(c); control->GetID() == id)
                    return control;
    }
    return nullptr;
}

}   // namespace

// Takes one session from the opened generator through choosing, downloading and checking the files
// to closing the program, then starts a second session on the same options. The consumer and the
// output folder are fetched once, before the first run, and the same generator reference is used
// in both sessions. Later steps build on earlier ones: the chosen assets name the files that are
// read, and the windows open at the close are those expected back.
TEST_F(FilesGeneratorOffscreenTest, WritesTheHistoryOfTheChosenInstrumentsAndComesBackAfterARestart)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    AppFilesGeneratorConsumer& generator = *GetAppFilesGeneratorConsumer();
    const std::wstring folder = generator.GetOutputFolderPath();
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        // The frame becomes the active window first, as the user would see it.
        ui.ProcessEvents(300ms);
        run.frame->SendMessage(WM_COMMAND, kCsvFiles);
        ASSERT_TRUE(generator.IsWndOpened());
        ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();

        // "Zarządzaj": two instruments found by their tickers go to the choice.
        ScriptTimerWnd choose(ui.GetLoop(), {[](Wnd& modal) {
                                                 // Each function is one step of the script, run by
                                                 // the timer on the modal window open at that time.
                                                 // The first step searches and adds twice, the second
                                                 // takes the picture and confirms with IDOK.
                                                 auto& dialog = dynamic_cast<ChooseManyAssetDlg&>(modal);
                                                 for (const wchar_t* ticker : {L"KRW", L"BNW"}) {
                                                     dialog.GetPage()->SetSearchText(ticker);
                                                     dialog.AddSelected();
                                                 }
                                             },
                                             [](Wnd& modal) {
                                                 EXPECT_TRUE(OffscreenUI::SaveScreenshot(modal, "files-generator-chooser.png"));
                                                 modal.SendMessage(WM_COMMAND, IDOK);
                                             }});
        // Must be started before the kManage command: that SendMessage does not return until the
        // modal chooser closes, and only the script closes it.
        ASSERT_TRUE(choose.Start(200));
        // The lookup proves that the button is there and makes its tab current; the command itself
        // is sent to the frame and not through the control.
        Control* manage = TabControl(ui, ribbon, kManage);
        ASSERT_NE(manage, nullptr) << "the tab shows while the generator is active";
        run.frame->SendMessage(WM_COMMAND, kManage);
        ASSERT_TRUE(choose.Finished());
        std::set<Asset> assets;
        std::set<AssetsGroupId> groups;
        generator.GetAllAssetsAndAssetsGroupId(assets, groups);
        ASSERT_EQ(assets.size(), 2u);

        // "Pobierz historię" drops down the range popup; " Pobierz" starts.
        Control* history = TabControl(ui, ribbon, kHistory);
        ASSERT_NE(history, nullptr);
        ASSERT_TRUE(history->GetEnabled());
        ASSERT_TRUE(ribbon.OpenPopup(history));
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "files-generator-tab.png"));
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*PopupBar::OfControl(history), "files-generator-range-popup.png"));
        auto* manager = dynamic_cast<FilesGenHistoryRangeManager*>(
            dynamic_cast<RibbonControlPopupEx*>(history)->GetPopupWindowManager());
        // The dialog is asked for only after OpenPopup, as it belongs to the dropped-down popup.
        ASSERT_NE(manager->GetHistoryDlg(), nullptr);
        // "Separator CSV" of the general options is "Średnik".
        GlobalSettingsV4Plura& globals = *AppMediator::Instance()->GetGlobalSettingsShared();
        // The whole current node is loaded, one value is changed and the node is applied again, so
        // the other options keep their values. This has to happen before the download starts,
        // because the files are later split at ';'.
        const std::shared_ptr<Settings> options = globals.LoadCurrentSettingsNode();
        (*options)[L"ValuesListSeparatorCSV"] = 1;
        globals.ApplyValues(*options);
        // "Od:" takes a typed day and month; Enter there keeps the popup's fields.
        RibbonHistoryRangeDlg& range = *manager->GetHistoryDlg();
        ODateTimeCtrl& from = range.GetFrom();
        // The field's rectangle comes in screen coordinates, while ClickAt takes a point in the
        // range dialog, hence the conversion. Six pixels from the left edge, at half height, the
        // click lands on the first part of the date, the day, where the typing has to begin.
        CRect field = from.GetWindowRect();
        range.ScreenToClient(field);
        ASSERT_TRUE(QtTestInput::ClickAt(range, {field.left + 6, (field.top + field.bottom) / 2}));
        ASSERT_EQ(Wnd::GetFocus(), &from);
        // A day of last year, so that the files hold a year of sessions whatever today is.
        const int year = from.GetTime().GetYear() - 1;
        // The digits run day, month, year: with 2025 in the field, "02012024" is typed and 2
        // January 2024 is expected. Day and month differ, so swapping them would be noticed.
        ASSERT_TRUE(QtTestInput::TypeTextInFocus(range, L"0201" + std::to_wstring(year)));
        OffscreenUI::DrainPosted(ui);
        EXPECT_EQ(from.GetTime().FormatDate(), NDateTime(year, 1, 2).FormatDate());
        NDateTime told;
        NDateTime until;
        // Compares the full time and not just the formatted date as above, so a time of day left
        // over from the field's earlier value would show up here.
        generator.GetHistoryTimesRange(told, until);
        EXPECT_EQ(told, NDateTime(year, 1, 2)) << "the generator heard of it, at midnight";
        ASSERT_TRUE(QtTestInput::PressKeyInFocus(range, VK_RETURN));
        OffscreenUI::DrainPosted(ui);
        EXPECT_TRUE(range.IsWindowVisible() && from.IsWindowVisible()) << "the popup keeps its fields";
        range.SendMessage(WM_COMMAND, RibbonHistoryRangeDlg::kGetId);
        // Events are processed until the generator no longer offers to stop the download, for 20
        // seconds at most. Reading the files earlier could meet missing or half-written ones.
        EXPECT_TRUE(ui.ProcessEventsUntil([&] { return !generator.IfStopGettingHistoryPossible(); }, 20s));
        for (const Asset& asset : assets) {
            std::string text;
            EXPECT_TRUE(OFiles::ReadFile(OPath::Combine(folder, asset.GetShortName() + L".txt"), text));
            // From 2 January of last year to any day of this year there are at least some 260
            // weekdays, so 200 leaves room for holidays.
            EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 200) << "a year of sessions";
            // Read back as CSV parted by ';': seven columns on every line.
            std::istringstream lines(text);
            // Declared outside the loop because the cells of the file's final line, its newest
            // session, are still needed after it.
            std::vector<std::string> last;
            for (std::string line; std::getline(lines, line);) {
                std::istringstream cells(line);
                last.clear();
                // getline yields no cell after a closing ';', so "a;b;" counts as two. A line with
                // an empty seventh column would therefore give six and fail the check below.
                for (std::string cell; std::getline(cells, cell, ';');)
                    last.push_back(cell);
                ASSERT_EQ(last.size(), 7u) << line;
            }
            // Today's open in the file is the quote's "Otwarcie", also for a
            // market started at night (a demo session without earlier bars).
            CurrentState state;
            ASSERT_TRUE(asset.GetProvider()->GetCurrentState(asset, state));
            // The market's day, which the computer's own zone may not share.
            const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(WarsawClock::Now()));
            // Eight digits and the closing zero fit easily: 7 March 2025 becomes "20250307", the
            // form of the file's second column.
            char day[16];
            std::snprintf(day, sizeof day, "%04d%02u%02u", static_cast<int>(date.year()),
                          static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
            // The comparison is made only when the file ends with today's session and the quote
            // has an open. On a day without a session the last line carries an earlier date and
            // nothing is compared.
            if (last[1] == day && state.Find(dsiOpen)) {
                EXPECT_DOUBLE_EQ(std::stod(last[2]), state.Find(dsiOpen)->GetNumber())
                    << TextHelper::ToUtf8(asset.GetShortName());
            }
        }
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "files-generator-written.png"));

        run.frame->SendMessage(WM_COMMAND, kOpenFolder);
        // Comparing the whole vector checks two things: the launcher was called exactly once, and
        // its last argument was the output folder.
        EXPECT_EQ(opened, std::vector<std::string>{OPath::ToFsPath(folder).string()});

        // "Dane wiązane" beside it: the current instrument's values.
        PluginBase::GetAppMediator()->StartCurrentAssetTracking();
        // The first asset in the set's order is copied into a shared object of its own, so
        // tracking does not depend on the local set.
        PluginBase::GetAppMediator()->SetCurrentAsset(std::make_shared<Asset>(*assets.begin()));
        run.frame->SendMessage(WM_COMMAND, kLinkedData);
        ASSERT_EQ(GetMultiDataConsumer()->GetWindows().size(), 1u);
        // Holds in two cases: the generator's window has closed, or it is still open and the new
        // linked-data window is the active one.
        EXPECT_FALSE(generator.IsWndOpened() && run.frame->GetActiveModuleWnd() != GetMultiDataConsumer()->GetWindows()[0]);
        // The lines are counted only after 700 ms of event processing, which gives the window time
        // to fill with the instrument's values.
        ui.ProcessEvents(700ms);
        EXPECT_GT(GetMultiDataConsumer()->GetWindows()[0]->GetLines().size(), 5u);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "multi-data.png"));
        // The close is sent before the loop runs; Run then works through what is left of the
        // shutdown and returns the exit code. The block ends after it, so the first run is gone
        // before the second is created.
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    EXPECT_FALSE(generator.IsWndOpened());
    // What comes back must come from the last session's files.
    generator.SetAllAssetsAndAssetsGroupId({}, {});
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        ASSERT_TRUE(generator.IsWndOpened());
        // The choice was emptied between the runs, so two instruments here can only have been
        // restored by the start. The rows are counted separately, because the window has to be
        // rebuilt from that choice as well.
        EXPECT_EQ(generator.GetState().instruments.size(), 2u);
        EXPECT_EQ(generator.GetRows().size(), 2u);
        EXPECT_EQ(GetMultiDataConsumer()->GetWindows().size(), 1u);
    }
}
