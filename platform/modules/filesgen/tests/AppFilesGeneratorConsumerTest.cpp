/*
 * Tests the files generator's consumer together with its real window, download thread and output
 * files. A provider with made-up bars stands in for the data source, a mock mediator for the
 * application and a plain window for the history popup. The tests choose instruments, start a
 * download and pump the message loop until it ends, then compare the files and the row states.
 * Each test works in a folder of its own, set as the path root in SetUp and removed in TearDown.
 */
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"

#include "platform/core/DataRequestParams.h"
#include "platform/core/IGlobalSettings.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/ListProvider.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/modules/filesgen/FilesGeneratorWnd.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <thread>

using ::testing::_;
using ::testing::HasSubstr;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

constexpr std::int64_t kDayMs = 86'400'000;

// Ten daily bars from 2026-03-02 for every instrument; with `gated`, each
// answer waits for a permit.
class HistoryProvider : public ListProvider {
public:
    using ListProvider::ListProvider;
    // Runs on the download thread while the test runs on its own, so the gate's state is kept
    // under the mutex. The method is const, which is why the members it changes are mutable.
    bool GetBars(const DataRequestParams& request, std::vector<PriceBar>& bars) const override
    {
        if (gated) {
            std::unique_lock lock(mutex);
            entered = true;
            changed.notify_all();
            // One permit lets one answer through. A permit given before the wait is not lost,
            // because the count is tested first.
            changed.wait(lock, [&] { return permits > 0; });
            --permits;
        }
        // Counted after the gate, so a request still waiting for its permit is not included.
        requests.fetch_add(1);
        // Prices tell the instruments apart: AAA opens at 10 on the first day, the others at 50,
        // and each day adds 1.
        const double base = request.GetAsset().GetShortName() == L"AAA" ? 10 : 50;
        // The requested range is ignored on purpose of the check: all ten days, 2 to 11 March,
        // come back, and the download has to cut them to the range.
        for (int day = 0; day < 10; ++day)
            bars.push_back({NDateTime(2026, 3, 2).AddMilliseconds(day * kDayMs), base + day, base + day + 1,
                            base + day - 1, base + day + 0.5, 1000.0 * (day + 1)});
        return true;
    }
    void WaitUntilEntered() const
    {
        std::unique_lock lock(mutex);
        // The flag stays set, so this returns at once when the request came before the wait.
        changed.wait(lock, [&] { return entered; });
    }
    void Permit() const
    {
        std::lock_guard lock(mutex);
        ++permits;
        // Both sides wait on the same condition variable, so all are woken and each tests its own
        // condition.
        changed.notify_all();
    }

    bool gated = false;
    mutable std::atomic<int> requests{0};
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    mutable bool entered = false;
    mutable int permits = 0;
};

Asset Make(ProviderBase* provider, const wchar_t* ticker, const wchar_t* market)
{
    Asset asset(provider, ticker, std::wstring(L"Spółka ") + ticker);
    asset.SetMarket(market);
    return asset;
}

// A window standing in for the history popup, counting its state messages.
class PopupProbe : public Wnd {
public:
    int notices = 0;

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        if (message == AppFilesGeneratorConsumer::kHistoryStateMessage)
            ++notices;
        return Wnd::WindowProc(message, wParam, lParam);
    }
};

// The general options as far as the generator reads them.
class CsvSettings : public IGlobalSettings {
public:
    int GetSpaceCode() const override { return 32; }
    wchar_t GetValuesListSeparator() const override { return L','; }
    wchar_t GetValuesListSeparatorCSV() const override { return separator; }
    unsigned GetCellValueChangeHighlightTime() const override { return 0; }
    unsigned GetDDEConsumerFormat() const override { return 0; }
    // Changed between downloads by the separator test.
    wchar_t separator = L',';
};

// Records the windows the quick-add window is asked for.
class QuickAddMediator : public MockAppMediator {
public:
    void ShowQuickAddInstrumentAtCursor(ConsumerBase* consumer, Wnd* target) override
    {
        quickAdds.emplace_back(consumer, target);
    }
    IGlobalSettings* GetGlobalSettings() const override { return &settings; }
    std::vector<std::pair<ConsumerBase*, Wnd*>> quickAdds;
    mutable CsvSettings settings;
};

// The file's lines split at `separator`, as a spreadsheet reads CSV.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text, char separator)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string>& fields = rows.emplace_back();
        std::istringstream cells(line);
        // Two separators in a row give an empty field, but an empty field at the end of a line is
        // dropped.
        for (std::string cell; std::getline(cells, cell, separator);)
            fields.push_back(cell);
    }
    return rows;
}

class FilesGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_folder);
        // Set before anything asks for a path, so that the output lands in the test's folder.
        OPath::SetTestRoot(OPath::FromFsPath(m_folder));
        // BBB and CCC share the market NC and so form the group the tests choose. The slash in A/B
        // makes it unusable as a file name, which gives the tests an instrument that always fails.
        m_provider.m_assets = {Make(&m_provider, L"AAA", L"GPW"), Make(&m_provider, L"BBB", L"NC"),
                               Make(&m_provider, L"CCC", L"NC"), Make(&m_provider, L"A/B", L"GPW")};
        // Lets the consumer find the provider by the name that is also used in the group ids.
        ON_CALL(m_mediator, GetRunningProvider(std::wstring(L"Testowy"))).WillByDefault(Return(&m_provider));
        PluginBase::Init(&m_mediator);
        ASSERT_TRUE(m_panel.Create(L"", WS_VISIBLE, {0, 0, 900, 600}));
        ASSERT_TRUE(m_popup->Create(L"", 0, {0, 0, 10, 10}));
        m_consumer.SetHistoryDlgPtr(m_popup);
    }
    void TearDown() override
    {
        // Work ends first, while the windows, the mediator and the folder it uses are still there.
        m_consumer.StopWork();
        m_panel.DestroyWindow();
        m_popup->DestroyWindow();
        PluginBase::NullifyAppMediator();
        OPath::SetTestRoot(L"");
        std::filesystem::remove_all(m_folder);
    }
    FilesGeneratorWnd* Open()
    {
        m_consumer.ShowFilesGeneratorDlg(&m_panel, L"", 0);
        // The new window is expected on top of the panel's children; the cast gives null when
        // something else, or nothing, is there.
        return dynamic_cast<FilesGeneratorWnd*>(m_panel.GetTopWindow());
    }
    void WaitForDownload()
    {
        // Progress arrives through the message loop, so it must be pumped while waiting. At most
        // 5000 turns with a sleep of 1 ms each keep a stuck download from hanging the test.
        for (int i = 0; i < 5000 && m_consumer.IfStopGettingHistoryPossible(); ++i) {
            m_loop.PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Handles what was posted after the last turn of the loop.
        m_loop.PumpUntilIdle();
    }
    std::string Output(const char* file) const
    {
        std::string text;
        OFiles::ReadFile(OPath::Combine(m_consumer.GetOutputFolderPath(), OPath::FromFsPath(file)), text);
        return text;
    }
    std::vector<std::wstring> States() const
    {
        // One text per row, ticker and status, so that a single comparison checks the order of the
        // rows as well.
        std::vector<std::wstring> states;
        for (const FilesGeneratorRow& row : m_consumer.GetRows())
            states.push_back(row.ticker + L": " + row.status);
        return states;
    }

    // Members are destroyed in reverse order: the consumer, declared last, goes first, before the
    // provider, mediator and popup it works with.
    UILoop m_loop;
    std::filesystem::path m_folder = UniqueTestFolder("files-generator");
    HistoryProvider m_provider{L"Testowy", {}};
    NiceMock<QuickAddMediator> m_mediator;
    Wnd m_panel;
    std::shared_ptr<PopupProbe> m_popup = std::make_shared<PopupProbe>();
    AppFilesGeneratorConsumer m_consumer;
};

}   // namespace

// Follows a whole download: what is possible before, during and after it, what is written and what
// the rows say.
TEST_F(FilesGeneratorTest, WritesTheChosenInstrumentsAndGroupMembersInTheRangeAndTellsThePopup)
{
    EXPECT_FALSE(m_consumer.IsHistoryActionPossible()) << "no window";
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(m_consumer.IsWndOpened());
    EXPECT_FALSE(m_consumer.IfGettingHistoryPossible()) << "nothing chosen";

    // AAA and A/B are chosen directly, BBB and CCC only through the group NC.
    m_consumer.SetAllAssetsAndAssetsGroupId({m_provider.m_assets[0], m_provider.m_assets[3]}, {{L"Testowy", L"NC"}});
    m_consumer.SetHistoryTimeFrom(NDateTime(2026, 3, 3));
    // The time of day must not matter: 15:30 on 5 March still takes in the whole of that day.
    m_consumer.SetHistoryTimeTo(NDateTime(2026, 3, 5, 15, 30));
    EXPECT_TRUE(m_consumer.IsHistoryActionPossible());
    ASSERT_TRUE(m_consumer.IfGettingHistoryPossible());
    m_consumer.GetHistoryToFiles();
    EXPECT_TRUE(m_consumer.IfStopGettingHistoryPossible());
    EXPECT_FALSE(m_consumer.IfGettingHistoryPossible());
    WaitForDownload();

    EXPECT_FALSE(m_consumer.IfStopGettingHistoryPossible());
    // Four instruments were handled, yet the popup gets a message only for the start and the end,
    // not for each of them.
    EXPECT_EQ(m_popup->notices, 2) << "started and ended";
    // Both ends of the range are whole days, included.
    EXPECT_EQ(Output("AAA.txt"), "<TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n"
                                 "AAA,20260303,11,12,10,11.5,2000\n"
                                 "AAA,20260304,12,13,11,12.5,3000\n"
                                 "AAA,20260305,13,14,12,13.5,4000\n");
    // 3 March is the second day, so BBB opens at 50 + 1 = 51 with a volume of 1000 * 2 = 2000. The
    // leading line end makes sure the match starts a line.
    EXPECT_NE(Output("BBB.txt").find("\nBBB,20260303,51,52,50,51.5,2000\n"), std::string::npos);
    EXPECT_FALSE(Output("CCC.txt").empty()) << "a member of the chosen group";
    // The members of the group get files but no rows of their own, and the group's status stays
    // empty. A/B fails without keeping the others from being written.
    EXPECT_THAT(States(), ::testing::ElementsAre(L"A/B: Błąd: nazwa instrumentu nie może być nazwą pliku",
                                                 L"AAA: Zapisano, sesji: 3", L"[NC]: "));
}

// "Separator CSV" of the general options parts the columns (prices keep their
// dot), and an instrument that is not written is logged besides its row.
TEST_F(FilesGeneratorTest, TheFilesTakeTheCsvSeparatorAndFailuresAreLogged)
{
    ASSERT_NE(Open(), nullptr);
    // Expects exactly one log entry. Since it is set before the loop, an error logged by one of
    // the three good downloads would fail the test too.
    EXPECT_CALL(m_mediator, LogError(_, _, _, HasSubstr(L"Nie zapisano historii A/B: nazwa instrumentu nie może być nazwą pliku (folder ")));
    for (const wchar_t separator : {L';', L'\t', L' '}) {
        // Set before the download starts, which is when the new separator has to be picked up.
        m_mediator.settings.separator = separator;
        m_consumer.SetAllAssetsAndAssetsGroupId({m_provider.m_assets[0]}, {});
        m_consumer.SetHistoryTimeFrom(NDateTime(2026, 3, 10));
        m_consumer.SetHistoryTimeTo(NDateTime(2026, 3, 11));
        m_consumer.GetHistoryToFiles();
        WaitForDownload();
        const auto rows = ReadCsv(Output("AAA.txt"), static_cast<char>(separator));
        // The header and two bars, for 10 and 11 March. The count is asserted first because the
        // lines below index into the rows.
        ASSERT_EQ(rows.size(), 3u) << static_cast<int>(separator);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"<TICKER>", "<DTYYYYMMDD>", "<OPEN>", "<HIGH>", "<LOW>", "<CLOSE>",
                                                     "<VOL>"}));
        // 11 March is the tenth day, so 9 is added to the base: open 10 + 9 = 19, high 20, low 18,
        // close 19.5, volume 1000 * 10.
        EXPECT_EQ(rows[2], (std::vector<std::string>{"AAA", "20260311", "19", "20", "18", "19.5", "10000"}));
    }
    // Now only the instrument that cannot be a file name; this run produces the expected log
    // entry.
    m_consumer.SetAllAssetsAndAssetsGroupId({m_provider.m_assets[3]}, {});
    m_consumer.GetHistoryToFiles();
    WaitForDownload();
}

// Checks that a stop lets the current instrument finish and leaves the later ones untouched.
TEST_F(FilesGeneratorTest, StopEndsAfterTheInstrumentBeingWrittenAndMarksTheRest)
{
    ASSERT_NE(Open(), nullptr);
    // Set before the download starts, as the worker reads it without the lock.
    m_provider.gated = true;
    m_consumer.SetAllAssetsAndAssetsGroupId({m_provider.m_assets[0], m_provider.m_assets[1], m_provider.m_assets[2]},
                                            {});
    m_consumer.GetHistoryToFiles();
    // From here AAA is held inside GetBars, so the stop is sure to come in the middle of an
    // instrument.
    m_provider.WaitUntilEntered();
    // The permit comes from a second thread so that it can arrive while this one is inside
    // StopGettingHistory. The 50 ms let the stop be asked for first; otherwise BBB could start and
    // wait for a permit that nobody gives.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        m_provider.Permit();
    });
    m_consumer.StopGettingHistory();
    release.join();
    m_loop.PumpUntilIdle();

    EXPECT_EQ(m_provider.requests.load(), 1);
    EXPECT_FALSE(m_consumer.IfStopGettingHistoryPossible());
    EXPECT_TRUE(m_consumer.IfGettingHistoryPossible());
    // AAA was under way and is written with all ten bars; the other two are marked as interrupted.
    EXPECT_THAT(States(), ::testing::ElementsAre(L"AAA: Zapisano, sesji: 10", L"BBB: Przerwano", L"CCC: Przerwano"));
}

TEST_F(FilesGeneratorTest, TheSelectedInstrumentIsRemovedGroupsAreNotAndInsertAsksForTheQuickAddWindow)
{
    FilesGeneratorWnd* window = Open();
    ASSERT_NE(window, nullptr);
    m_consumer.SetAllAssetsAndAssetsGroupId({m_provider.m_assets[0], m_provider.m_assets[1]}, {{L"Testowy", L"NC"}});
    EXPECT_EQ(m_consumer.GetSelectedAssetBL(), nullptr) << "nothing selected";
    // The lines are AAA, BBB and the group [NC], so index 2 is the group and index 1 is BBB.
    window->GetTable().SelectItem(2, false);
    EXPECT_EQ(m_consumer.GetSelectedAssetBL(), nullptr) << "a group line";
    window->GetTable().SelectItem(1, false);
    ASSERT_NE(m_consumer.GetSelectedAssetBL(), nullptr);
    EXPECT_EQ(m_consumer.GetSelectedAssetBL()->GetShortName(), L"BBB");
    m_consumer.RemoveSelectedAsset();
    // BBB's own row is gone, while the group it belongs to stays chosen.
    EXPECT_THAT(States(), ::testing::ElementsAre(L"AAA: ", L"[NC]: "));

    // Insert in the table asks for the quick-add window for the generator.
    m_loop.Dispatch({window->GetTable().GetSafeHwnd(), WM_KEYDOWN, VK_INSERT, 0});
    EXPECT_EQ(m_mediator.quickAdds, (std::vector<std::pair<ConsumerBase*, Wnd*>>{{&m_consumer, window}}));
}

TEST_F(FilesGeneratorTest, TheWindowFileKeepsTheChoiceRangeAndColumnLock)
{
    FilesGeneratorWnd* window = Open();
    ASSERT_NE(window, nullptr);
    // BBB is replaced by the next call, which sets the whole choice anew; CCC, added after it,
    // stays. That is why the file should bring back AAA, CCC and the group.
    m_consumer.AddAssetToWindow(window, m_provider.m_assets[1]);
    m_consumer.SetAllAssetsAndAssetsGroupId({m_provider.m_assets[0]}, {{L"Testowy", L"NC"}});
    m_consumer.AddAssetToWindow(window, m_provider.m_assets[2]);
    m_consumer.SetHistoryTimeFrom(NDateTime(2024, 1, 1));
    m_consumer.GetMainSettings()->SetColumnsLocked(true);
    // The lock is first set in the settings and then applied; the table is checked only after
    // both.
    m_consumer.ApplySettings(1);
    EXPECT_TRUE(window->GetTable().AreColumnsLocked());

    const std::wstring file = OPath::FromFsPath(m_folder / "generator.v4fg");
    ASSERT_TRUE(m_consumer.SaveWindowToFile(window, file, 0, false));
    EXPECT_FALSE(m_consumer.SaveWindowToFile(&m_panel, file, 0, false)) << "not its window";
    window->DestroyWindow();
    EXPECT_FALSE(m_consumer.IsWndOpened());
    // Empties the choice, so that the rows found after reopening can only come from the file.
    m_consumer.SetAllAssetsAndAssetsGroupId({}, {});

    ASSERT_TRUE(m_consumer.OpenWindowFromFile(&m_panel, file, 1));
    auto* reopened = dynamic_cast<FilesGeneratorWnd*>(m_panel.GetTopWindow());
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->GetTable().AreColumnsLocked());
    EXPECT_EQ(reopened->GetTable().GetItemCount(), 3);
    EXPECT_THAT(States(), ::testing::ElementsAre(L"AAA: ", L"CCC: ", L"[NC]: "));
    NDateTime from;
    NDateTime to;
    m_consumer.GetHistoryTimesRange(from, to);
    // The start of the range was set before saving and never reset, so this shows that loading
    // leaves it at the saved day.
    EXPECT_EQ(from, NDateTime(2024, 1, 1));
    EXPECT_FALSE(m_consumer.OpenWindowFromFile(&m_panel, OPath::FromFsPath(m_folder / "missing.v4fg"), 1));
}
