/*
 * Checks the quick-add popup at three levels. The first tests feed instrument lists straight to
 * QuickAddSuggestions and read back its rows, selection and scroll position. The fixture tests
 * then drive a QuickAddInstrumentDlg by messages: ShowAt names the consumer and target window,
 * text and keys narrow and walk the list, and a confirm hands an instrument to the fake consumer.
 * Timer work is stepped by running a manually timed loop. The last test shows the popup through an
 * offscreen Qt host and saves a picture.
 */
#include "app/IQuickAddHost.h"
#include "app/QuickAddInstrumentDlg.h"
#include "app/QuickAddSuggestions.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/SimulatedProvider.h"
#include "platform/core/ConsumerBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/tests/ListProvider.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/OPath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

using ::testing::ElementsAre;

namespace {

class FakeHost : public IQuickAddHost {
public:
    ProviderBase* GetProviders(std::vector<ProviderBase*>& out) const override
    {
        out.insert(out.end(), providers.begin(), providers.end());
        return current;
    }
    void SetCurrentProvider(ProviderBase* provider) override { current = provider; }
    void LogError(const std::wstring&, const std::wstring& function, int, const std::wstring& text) override
    {
        errors.push_back(function + L": " + text);
    }

    // Not owned: whoever fills the list keeps the providers alive while the host is in use.
    std::vector<ProviderBase*> providers;
    ProviderBase* current = nullptr;
    std::vector<std::wstring> errors;
};

class FakeConsumer : public ConsumerBase {
public:
    std::wstring GetModuleName() const override { return L"Tabela"; }
    // Does nothing, as the consumer is a member of the fixture and must not be deleted through
    // this call.
    void Release() override {}
    void AddAssetToWindow(Wnd* target, const Asset& asset) override { added.emplace_back(target, asset); }

    std::vector<std::pair<Wnd*, Asset>> added;
};

Asset Make(const std::wstring& shortName, const std::wstring& longName, const std::wstring& market = L"GPW")
{
    // The asset starts without a provider. Its market becomes the second line of each suggestion,
    // as in "PKN\nGPW".
    Asset asset(nullptr, shortName, longName);
    asset.SetMarket(market);
    return asset;
}

std::vector<std::wstring> Texts(const QuickAddSuggestions& suggestions)
{
    std::vector<std::wstring> texts;
    for (const QuickAddSuggestions::Suggestion& suggestion : suggestions.Items())
        texts.push_back(suggestion.text);
    return texts;
}

// Twenty-five instruments "A00".."A24" with long names "Alfa nn".
std::vector<Asset> Numbered(int count)
{
    std::vector<Asset> assets;
    for (int i = 0; i < count; ++i) {
        // Both names are the same string, so each instrument gives one row. The leading zero keeps
        // sorted order equal to index order for up to 100 instruments.
        const std::wstring number = (i < 10 ? L"0" : L"") + std::to_wstring(i);
        assets.push_back(Make(L"A" + number, L"A" + number));
    }
    return assets;
}

} // namespace

TEST(QuickAddSuggestions, PrefixInAnyCaseSortedByUpperCasedText)
{
    const std::vector<Asset> assets{Make(L"KGHM", L"KGHM Polska Miedź"), Make(L"PKN", L"Orlen"),
                                    Make(L"KGL", L"kg logistyka", L"NC"), Make(L"ABC", L"Kgx")};
    QuickAddSuggestions suggestions;
    suggestions.Rebuild(assets, L"kG", false);
    // The prefix is tried on both names: KGHM and KGL each give two rows, ABC only its long name.
    // Upper-casing for the sort puts "KG LOGISTYKA" first, since a space sorts before 'H'.
    EXPECT_THAT(Texts(suggestions), ElementsAre(L"kg logistyka\nNC", L"KGHM\nGPW", L"KGHM Polska Miedź\nGPW",
                                                L"KGL\nNC", L"Kgx\nGPW"));
    // assetIndex points into the list given to Rebuild, not into the sorted rows: row 0 comes from
    // KGL, the third instrument.
    EXPECT_EQ(suggestions.Items()[0].assetIndex, 2);
    EXPECT_EQ(suggestions.Items()[4].assetIndex, 3);

    // Empty text: every instrument under both names; a long name equal to the
    // short one (any case) once.
    suggestions.Rebuild({Make(L"PKN", L"Orlen"), Make(L"CDR", L"cdr")}, L"", false);
    EXPECT_THAT(Texts(suggestions), ElementsAre(L"CDR\nGPW", L"Orlen\nGPW", L"PKN\nGPW"));
}

TEST(QuickAddSuggestions, LaterInstrumentWinsOnEqualTextAndSelectionIsKept)
{
    QuickAddSuggestions suggestions;
    suggestions.Rebuild({Make(L"PKO", L"Bank"), Make(L"pko", L"Inny"), Make(L"PZU", L"Ubezp")}, L"p", false);
    // "PKO" and "pko" share a market, so their texts differ only in case and make one row. The
    // later one supplies both the spelling and the index.
    ASSERT_THAT(Texts(suggestions), ElementsAre(L"pko\nGPW", L"PZU\nGPW"));
    EXPECT_EQ(suggestions.Items()[0].assetIndex, 1);

    suggestions.Select(1);
    // With true the selection stays on PZU; with false, below, the same list starts again at row
    // 0.
    suggestions.Rebuild({Make(L"PKO", L"Bank"), Make(L"PZU", L"Ubezp")}, L"P", true);
    EXPECT_EQ(suggestions.Selected()->text, L"PZU\nGPW");
    suggestions.Rebuild({Make(L"PKO", L"Bank"), Make(L"PZU", L"Ubezp")}, L"P", false);
    EXPECT_EQ(suggestions.GetSelected(), 0);
}

TEST(QuickAddSuggestions, SelectionMovesAndScrollsWithinTheList)
{
    QuickAddSuggestions suggestions;
    suggestions.Rebuild(Numbered(25), L"", false);
    ASSERT_EQ(suggestions.Count(), 25);
    // Ten rows are visible at once, so the last scroll position is 25 - 10 = 15.
    EXPECT_EQ(suggestions.MaxFirstVisible(), 15);

    struct Step {
        int delta;
        int selected;
        int firstVisible;
    };
    // Each step starts from the state the previous one left. The window moves only as far as the
    // selection needs: row 10 makes rows 1 to 10 visible, and going from 11 back to 1 moves the
    // top from 2 to 1. Deltas are clamped, so +100 stops at 24. Row 23 already lies within 15 to
    // 24, hence no scroll there.
    for (const Step& step : {Step{10, 10, 1}, Step{1, 11, 2}, Step{-10, 1, 1}, Step{-10, 0, 0}, Step{100, 24, 15},
                             Step{-1, 23, 15}, Step{-10, 13, 13}}) {
        suggestions.MoveSelection(step.delta);
        EXPECT_EQ(suggestions.GetSelected(), step.selected) << step.delta;
        EXPECT_EQ(suggestions.GetFirstVisible(), step.firstVisible) << step.delta;
    }
    suggestions.ScrollTo(40);
    EXPECT_EQ(suggestions.GetFirstVisible(), 15);
    suggestions.ScrollTo(-3);
    EXPECT_EQ(suggestions.GetFirstVisible(), 0);

    // Seven rows fit without scrolling, so even the last one leaves the top at 0.
    suggestions.Rebuild(Numbered(7), L"", false);
    suggestions.MoveSelection(6);
    EXPECT_EQ(suggestions.GetFirstVisible(), 0);
}

TEST(QuickAddSuggestions, Validator)
{
    const std::vector<Asset> assets{Make(L"KGHM", L"Miedź"), Make(L"PKN", L"Orlen")};
    struct Case {
        std::vector<Asset> assets;
        std::wstring text;
        bool valid;
    };
    // A text is valid if some short or long name begins with it in any case, so "KGHMX", longer
    // than the name it resembles, fails. With no instruments there is nothing to check against and
    // every text passes.
    for (const Case& c : {Case{assets, L"", true}, Case{assets, L"kg", true}, Case{assets, L"MIE", true},
                          Case{assets, L"orlen", true}, Case{assets, L"X", false}, Case{assets, L"KGHMX", false},
                          Case{{}, L"anything", true}})
        EXPECT_EQ(QuickAddSuggestions::IsNameValid(c.assets, c.text), c.valid) << c.text;
}

namespace {

class QuickAddDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_assets = Numbered(25);
        m_assets.push_back(Make(L"KGHM", L"KGHM Polska Miedź"));
        m_first.m_assets = m_assets;
        m_host.providers = {&m_first, &m_second};
        m_host.current = &m_first;
        ASSERT_TRUE(m_frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 900, 700}));
        ASSERT_TRUE(m_target.Create(L"Tabela", WS_CHILD | WS_VISIBLE, {10, 10, 300, 300}, &m_frame));
        ASSERT_TRUE(m_dlg.CreatePopup(&m_frame));
        // Focus starts on the frame, so a test can see it return there after the popup hides.
        m_frame.SetFocus();
    }

    // Inserts the whole text at once, without the WM_CHAR messages that the refusal test sends
    // letter by letter.
    void Type(const std::wstring& text) { m_dlg.GetNameEdit().ReplaceSel(text); }
    void Key(unsigned key) { m_dlg.GetNameEdit().SendMessage(WM_KEYDOWN, key, 0); }
    void Command(unsigned id) { m_dlg.SendMessage(WM_COMMAND, MakeWParam(id, BN_CLICKED), 0); }

    // Members are destroyed in reverse order: the dialog goes first, before its parent frame and
    // the host it refers to, and the loop last.
    UILoop m_loop{UILoop::TimeSource::Manual};
    std::vector<Asset> m_assets;
    ListProvider m_first{L"Ortelan OnLine", {}};
    ListProvider m_second{L"Drugi", {Make(L"ZZZ", L"Zet")}};
    FakeHost m_host;
    FakeConsumer m_consumer;
    Wnd m_frame;
    Wnd m_target;
    QuickAddInstrumentDlg m_dlg{m_host};
};

} // namespace

TEST_F(QuickAddDlgTest, TypedPrefixThenEnterHandsTheInstrumentToTheConsumerAndWindow)
{
    m_dlg.ShowAt({100, 100}, 0, &m_consumer, &m_target);
    ASSERT_TRUE(m_dlg.IsWindowVisible());
    EXPECT_EQ(m_dlg.GetAlpha(), 250);
    EXPECT_FALSE(m_dlg.IsListShown());

    Type(L"kgh");
    Key(VK_DOWN);
    ASSERT_TRUE(m_dlg.IsListShown());
    EXPECT_THAT(Texts(m_dlg.GetSuggestions()), ElementsAre(L"KGHM\nGPW", L"KGHM Polska Miedź\nGPW"));
    Key(VK_DOWN);
    // Moving to a row copies its name into the edit without the market line. The instrument
    // confirmed below is still KGHM, though its long name was picked.
    EXPECT_EQ(m_dlg.GetNameEdit().GetWindowText(), L"KGHM Polska Miedź");

    Command(IDOK);
    EXPECT_FALSE(m_dlg.IsWindowVisible());
    ASSERT_EQ(m_consumer.added.size(), 1u);
    EXPECT_EQ(m_consumer.added[0].first, &m_target);
    EXPECT_EQ(m_consumer.added[0].second.GetShortName(), L"KGHM");
    EXPECT_EQ(m_host.current, &m_first);
    EXPECT_EQ(Wnd::GetFocus(), &m_frame) << "the focus goes back";
}

TEST_F(QuickAddDlgTest, ListOfTwentyFiveShowsTenRowsAndPagesWithTheScrollBar)
{
    m_first.m_assets = Numbered(25);
    // A changed instrument list is taken up only after this notice and a short delay on the loop;
    // 60 ms is enough to pass it.
    m_dlg.AddProviderWithNewAssets(&m_first);
    m_loop.PumpUntilIdle();
    m_loop.RunFor(std::chrono::milliseconds(60));
    m_dlg.ShowAt({100, 100}, 1, &m_consumer, &m_target);
    m_dlg.RefreshList(true);
    ASSERT_EQ(m_dlg.GetSuggestions().Count(), 25);
    EXPECT_EQ(m_dlg.GetWindowRect().top, 100);

    int minimum = -1;
    int maximum = -1;
    m_dlg.GetScrollBar().GetScrollRange(minimum, maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 15);
    EXPECT_TRUE(m_dlg.GetScrollBar().IsWindowVisible());
    EXPECT_EQ(m_dlg.GetListRect().Height(), 10 * (m_dlg.GetRowRect(1).top - m_dlg.GetRowRect(0).top) + 2);

    // Page Down moves the selection by ten, from 0 to 10, which scrolls the top to 1. The scroll
    // bar's page then adds ten more, giving 11.
    Key(VK_NEXT);
    EXPECT_EQ(m_dlg.GetSuggestions().GetSelected(), 10);
    EXPECT_EQ(m_dlg.GetSuggestions().GetFirstVisible(), 1);

    m_dlg.SendMessage(WM_VSCROLL, MakeWParam(SB_PAGEDOWN, 0), 0);
    EXPECT_EQ(m_dlg.GetSuggestions().GetFirstVisible(), 11);
    // Position 40 is cut to the maximum of 15. The wheel message carries its distance in the high
    // word, and one notch of 120 goes up a single row.
    m_dlg.SendMessage(WM_VSCROLL, MakeWParam(SB_THUMBPOSITION, 40), 0);
    EXPECT_EQ(m_dlg.GetSuggestions().GetFirstVisible(), 15);
    m_dlg.SendMessage(WM_MOUSEWHEEL, MakeWParam(0, static_cast<std::uint16_t>(120)), 0);
    EXPECT_EQ(m_dlg.GetSuggestions().GetFirstVisible(), 14);
}

TEST_F(QuickAddDlgTest, ClickOnARowConfirmsThatRow)
{
    m_dlg.ShowAt({100, 100}, 0, &m_consumer, &m_target);
    m_dlg.RefreshList(true);
    const CRect row = m_dlg.GetRowRect(2);
    const CPoint at{row.left + 5, row.top + 3};
    // Mouse messages pack x into the low word and y into the high word of the parameter.
    const LParam point = static_cast<LParam>(MakeWParam(static_cast<unsigned>(at.x), static_cast<unsigned>(at.y)));
    m_dlg.SendMessage(WM_MOUSEMOVE, 0, point);
    m_dlg.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
    m_dlg.SendMessage(WM_LBUTTONUP, 0, point);
    ASSERT_EQ(m_consumer.added.size(), 1u);
    EXPECT_EQ(m_consumer.added[0].second.GetShortName(), L"A02") << "a long name equal to the short one is one row";
    EXPECT_FALSE(m_dlg.IsWindowVisible());
}

TEST_F(QuickAddDlgTest, EnterWithoutAMatchAddsTheTypedName)
{
    // An empty list accepts any name, so "NOWY" can be confirmed although no suggestion matches
    // it. The asset is then built from the typed text and the selected provider.
    m_first.m_assets.clear();
    m_dlg.ShowAt({100, 100}, 0, &m_consumer, &m_target);
    Type(L"NOWY");
    Command(IDOK);
    ASSERT_EQ(m_consumer.added.size(), 1u);
    const Asset& added = m_consumer.added[0].second;
    EXPECT_EQ(added.GetShortName(), L"NOWY");
    EXPECT_EQ(added.GetLongName(), L"");
    EXPECT_EQ(added.GetProvider(), &m_first);
    EXPECT_EQ(added.GetParams(), AssetParams(AssetParams::AnyKind));
}

TEST_F(QuickAddDlgTest, WithoutATargetWindowConfirmingOnlyHidesAndSetsTheProvider)
{
    m_dlg.ShowAt({100, 100}, 0, &m_consumer, nullptr);
    m_dlg.SelectProvider(&m_second);
    // Choosing a provider rebuilds the rows at once, without running the loop. "ZET" sorts before
    // "ZZZ".
    EXPECT_THAT(Texts(m_dlg.GetSuggestions()), ElementsAre(L"Zet\nGPW", L"ZZZ\nGPW"));
    Command(IDOK);
    EXPECT_FALSE(m_dlg.IsWindowVisible());
    EXPECT_TRUE(m_consumer.added.empty());
    EXPECT_EQ(m_host.current, &m_second);
}

TEST_F(QuickAddDlgTest, EscapeClosesTheListFirstThenHides)
{
    m_dlg.ShowAt({100, 100}, 0, &m_consumer, &m_target);
    Key(VK_DOWN);
    ASSERT_TRUE(m_dlg.IsListShown());
    Command(IDCANCEL);
    EXPECT_FALSE(m_dlg.IsListShown());
    EXPECT_TRUE(m_dlg.IsWindowVisible());
    Command(IDCANCEL);
    EXPECT_FALSE(m_dlg.IsWindowVisible());
    EXPECT_TRUE(m_consumer.added.empty());
}

TEST_F(QuickAddDlgTest, AnotherActiveWindowHidesThePopupOnTheTimer)
{
    m_dlg.ShowAt({100, 100}, 0, &m_consumer, &m_target);
    Key(VK_DOWN);
    // Focus on the popup's own parent also counts as leaving it. The list closes within the first
    // 50 ms, the popup itself only within the next 50.
    m_frame.SetFocus();
    m_loop.RunFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(m_dlg.IsListShown());
    EXPECT_TRUE(m_dlg.IsWindowVisible());
    m_loop.RunFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(m_dlg.IsWindowVisible());
}

TEST_F(QuickAddDlgTest, EditRefusesTextNoInstrumentBegins)
{
    m_dlg.ShowAt({100, 100}, 0, &m_consumer, &m_target);
    InstrumentNameRichEdit& edit = m_dlg.GetNameEdit();
    // No name begins with "kgx", so 'x' is dropped and 'h' continues from "kg".
    for (unsigned character : {L'k', L'g', L'x', L'h'})
        edit.SendMessage(WM_CHAR, character, 0);
    EXPECT_EQ(edit.GetWindowText(), L"kgh");
    EXPECT_EQ(m_dlg.GetSuggestions().Count(), 2);
    // The refused letter is told until the text changes.
    edit.SendMessage(WM_CHAR, L'q', 0);
    EXPECT_EQ(edit.GetWindowText(), L"kgh");
    EXPECT_EQ(m_dlg.GetRefusalNotice(), L"Żaden walor nie zaczyna się od \"kghq\".");
    EXPECT_GE(m_dlg.GetClientRect().bottom, m_dlg.GetNoticeRect().bottom) << "and shown under the edit";
    edit.SendMessage(WM_CHAR, VK_BACK, 0);
    EXPECT_EQ(edit.GetWindowText(), L"kg");
    EXPECT_TRUE(m_dlg.GetRefusalNotice().empty());
}

TEST_F(QuickAddDlgTest, NewInstrumentsFromProviderThreadsReloadOnceOnTheUIThread)
{
    m_dlg.ShowAt({100, 100}, 0, &m_consumer, &m_target);
    // Showing the popup may itself load instruments, so later counts are compared with this one.
    const int loadsBefore = m_first.loads;
    m_first.m_assets.push_back(Make(L"NEW", L"Nowa spółka"));
    std::thread provider([&] {
        for (int i = 0; i < 3; ++i)
            m_dlg.AddProviderWithNewAssets(&m_first);
        m_dlg.AddProviderWithNewAssets(nullptr);
    });
    // After the join all notices are waiting for the UI loop. The three for one provider become a
    // single reload, between 40 and 60 ms of loop time, and the null one adds no load to it.
    provider.join();
    m_loop.PumpUntilIdle();
    m_loop.RunFor(std::chrono::milliseconds(40));
    EXPECT_EQ(m_first.loads, loadsBefore);
    m_loop.RunFor(std::chrono::milliseconds(20));
    EXPECT_EQ(m_first.loads, loadsBefore + 1);
    Type(L"now");
    EXPECT_THAT(Texts(m_dlg.GetSuggestions()), ElementsAre(L"Nowa spółka\nGPW"));
    // The reload is not periodic: another 200 ms brings no further load.
    m_loop.RunFor(std::chrono::milliseconds(200));
    EXPECT_EQ(m_first.loads, loadsBefore + 1);
}

TEST(QuickAddDlgOffscreenTest, SuggestionsOverTheSimulatedProviderOnScreen)
{
    SimulatedProvider loaded;
    ProviderBase* simulated = loaded.Get();
    ASSERT_NE(simulated, nullptr);

    // Qt picks its platform plugin when the application object is created, so this must come
    // before QtUIHost.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "tests_app";
    char* argv[] = {name, nullptr};
    QtUIHost ui(argc, argv);
    FakeHost host;
    host.providers = {simulated};
    host.current = simulated;
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 1000, 700}));
    {
        QuickAddInstrumentDlg dlg(host);
        ASSERT_TRUE(dlg.CreatePopup(&frame));
        dlg.ShowAt({200, 150}, 1, nullptr, &frame);
        dlg.GetNameEdit().ReplaceSel(L"p");
        dlg.GetNameEdit().SendMessage(WM_KEYDOWN, VK_DOWN, 0);
        dlg.GetNameEdit().SendMessage(WM_KEYDOWN, VK_DOWN, 0);
        EXPECT_TRUE(dlg.IsListShown()) << "the simulated market lists instruments starting with P";
        // Painting happens later through Qt's events, so the picture is taken only after the popup
        // has been drawn.
        ASSERT_TRUE(QtUIHost::WaitUntilPainted(dlg, std::chrono::seconds(20)));
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(dlg, "quick-add.png"));
    }
}
