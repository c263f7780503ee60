/*
 * Exercises the provider pages for choosing an asset: which providers are offered, how pages are
 * made and switched, how the search filters and selects, and how the provider menu answers. The
 * fixture installs a mock mediator that hands out two list providers, and a real parent window
 * holds the pages. Input is posted as window messages and takes effect when the loop pumps, while
 * the menu test feeds its keys from the loop's modal hook.
 */
#include "platform/controls/ChooseAssetBaseDlg.h"
#include "platform/controls/ChooseAssetDlgComponent.h"
#include "platform/controls/MenuChooseProviderComponent.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/ListProvider.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/ui/MenuPopupWnd.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/tests/DialogTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>

using ::testing::_;
using ::testing::DoAll;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SetArgReferee;

namespace {

// Counts the choose messages a page sends its parent, then passes every message on to the base
// class.
class ParentWnd : public Wnd {
public:
    // The window is destroyed while this class's WindowProc is still in force; in the base
    // destructor the override would no longer be called.
    ~ParentWnd() override { DestroyWindow(); }
    int chooseMessages = 0;

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        if (message == ChooseAssetBaseDlg::kChooseMessage)
            ++chooseMessages;
        return Wnd::WindowProc(message, wParam, lParam);
    }
};

// Keeps the order of the page, so comparisons with the result check the sorting as well as the
// filter.
std::vector<std::wstring> Tickers(const ChooseAssetBaseDlg& page)
{
    std::vector<std::wstring> tickers;
    for (const Asset* asset : page.GetShownAssets())
        tickers.push_back(asset->GetShortName());
    return tickers;
}

class ChooseAssetDlgComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.Create(L"", WS_VISIBLE, {0, 0, 600, 400}));
        PluginBase::Init(&mediator);
        // The current provider is deliberately not the first one, so a default taken from the
        // wrong place shows up.
        OfferProviders({&first, &second}, &second);
    }
    // Runs before the fixture's members are destroyed, so the mediator is withdrawn while the mock
    // still exists.
    void TearDown() override { PluginBase::NullifyAppMediator(); }

    void OfferProviders(std::vector<ProviderBase*> providers, ProviderBase* current)
    {
        // Fills the caller's list through the reference argument and returns the current provider.
        // A later call overrides the earlier default, which lets a test change the offer midway.
        ON_CALL(mediator, GetProviders(_)).WillByDefault(DoAll(SetArgReferee<0>(providers), Return(current)));
    }
    Asset Make(ProviderBase* provider, const wchar_t* ticker, const wchar_t* name) { return {provider, ticker, name}; }

    // Declared before the parent window and so destroyed after it.
    UILoop loop{UILoop::TimeSource::Manual};
    NiceMock<MockAppMediator> mediator;
    ParentWnd parent;
    // The assets are listed out of ticker order, so a sorted page proves that the page sorted
    // them. Taking the address of the provider inside its own initializer is allowed, as only the
    // pointer is needed there.
    ListProvider first{L"Ortelan OnLine",
                       {Make(&first, L"PKOBP", L"PKO Bank Polski"), Make(&first, L"ORLEN", L"Orlen"),
                        Make(&first, L"PEKAO", L"Bank Pekao"), Make(&first, L"KGHM", L"KGHM Polska Miedź"),
                        Make(&first, L"ALIOR", L"Alior Bank"), Make(&first, L"CDR", L"CD Projekt")}};
    ListProvider second{L"Drugi", {Make(&second, L"ZETA", L"Zeta")}};
    const CRect area{10, 40, 410, 340};
};

} // namespace

TEST_F(ChooseAssetDlgComponentTest, OffersTheLoadedProvidersAndDefaultsToTheCurrentOne)
{
    ChooseAssetDlgComponent all(nullptr);
    ASSERT_TRUE(all.Init());
    EXPECT_EQ(all.GetProviders(), (std::vector<ProviderBase*>{&first, &second}));
    EXPECT_EQ(all.GetDefaultProvider(), &second);

    // Limited to one provider, the current one is not offered: the first offered is the default.
    ChooseAssetDlgComponent only(&first);
    ASSERT_TRUE(only.Init());
    EXPECT_EQ(only.GetProviders(), (std::vector<ProviderBase*>{&first}));
    EXPECT_EQ(only.GetDefaultProvider(), &first);

    // From here on the mediator offers nothing: Init must fail and the default must be null.
    OfferProviders({}, nullptr);
    ChooseAssetDlgComponent none(nullptr);
    EXPECT_FALSE(none.Init());
    EXPECT_EQ(none.GetDefaultProvider(), nullptr);

    // Even a component that was initialized before fails to do so again without a mediator.
    PluginBase::NullifyAppMediator();
    EXPECT_FALSE(all.Init());
}

TEST_F(ChooseAssetDlgComponentTest, OnePageShowsAtATimeAndPagesAreMadeOnce)
{
    ChooseAssetDlgComponent component(nullptr);
    ASSERT_TRUE(component.Init());
    ChooseAssetBaseDlg* firstPage = component.ChangePage(&first, &parent, area);
    ASSERT_NE(firstPage, nullptr);
    EXPECT_TRUE(firstPage->IsWindowVisible());
    EXPECT_EQ(firstPage->GetParent(), &parent);

    ChooseAssetBaseDlg* secondPage = component.ChangePage(&second, &parent, area);
    ASSERT_NE(secondPage, nullptr);
    EXPECT_FALSE(firstPage->IsWindowVisible());
    EXPECT_TRUE(secondPage->IsWindowVisible());

    // A provider not offered shows nothing and leaves the page shown.
    ListProvider stranger{L"Obcy", {}};
    EXPECT_EQ(component.ChangePage(&stranger, &parent, area), nullptr);
    EXPECT_EQ(component.ChangePage(nullptr, &parent, area), nullptr);
    EXPECT_EQ(component.GetActivePage(), secondPage);

    // The same pointer and a single load show that coming back reuses the page and its data.
    EXPECT_EQ(component.ChangePage(&first, &parent, area), firstPage);
    EXPECT_EQ(first.loads, 1);

    const CRect moved{0, 30, 300, 200};
    // The hidden page must follow the new area too, or it would appear at its old place when
    // switched to.
    component.ChangeSize(moved, &parent);
    for (ChooseAssetBaseDlg* page : {firstPage, secondPage}) {
        CRect rect = page->GetWindowRect();
        // GetWindowRect answers in screen coordinates, while the area was given in the parent's.
        parent.ScreenToClient(rect);
        EXPECT_EQ(rect, moved);
    }

    std::vector<ProviderBase*> walked;
    // The walk goes over pages by provider. A count of two also shows that the refused provider
    // left no page behind; the order is not checked.
    ChooseAssetDlgComponent::CConstIterator it(component);
    for (it.First(); it.IsNotEnd(); it.Next()) {
        EXPECT_EQ(it.Value()->GetProvider(), it.Key());
        walked.push_back(it.Key());
    }
    EXPECT_EQ(walked.size(), 2u);
}

TEST_F(ChooseAssetDlgComponentTest, SearchNarrowsByTickerPrefixOrNameAndSelectsTheFirstMatch)
{
    ChooseAssetDlgComponent component(nullptr);
    ASSERT_TRUE(component.Init());
    ChooseAssetBaseDlg* page = component.ChangePage(&first, &parent, area);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Tickers(*page), (std::vector<std::wstring>{L"ALIOR", L"CDR", L"KGHM", L"ORLEN", L"PEKAO", L"PKOBP"}));

    // The cases run on one page, each replacing the last search, so an empty result must not keep
    // the next text from matching. For "o", the one ticker that starts with it leads, and the five
    // found by name follow in ticker order.
    const struct {
        const wchar_t* text;
        std::vector<std::wstring> tickers;
    } cases[] = {
        {L"pk", {L"PKOBP"}},                          // ticker prefix, any case
        {L"dr", {}},                                  // inside a ticker only: no match
        {L"o", {L"ORLEN", L"ALIOR", L"CDR", L"KGHM", L"PEKAO", L"PKOBP"}}, // ticker matches first
        {L"bank", {L"ALIOR", L"PEKAO", L"PKOBP"}},    // within the name
        {L"miedź", {L"KGHM"}},                        // Polish letters, any case
        {L"rlen", {L"ORLEN"}},                        // name, not ticker, holds it
        {L"xyz", {}},
    };
    for (const auto& test : cases) {
        page->SetSearchText(test.text);
        EXPECT_EQ(Tickers(*page), test.tickers) << test.text;
    }

    std::wstring error;
    std::list<std::shared_ptr<Asset>> selected;
    // Relies on the last case above, "xyz", having left the list empty: with nothing to select,
    // the check fails and gives the user a message.
    EXPECT_FALSE(page->CheckSelection(error));
    EXPECT_EQ(error, L"Żaden instrument nie pasuje do wpisanego tekstu.");
    page->GetSelectedAssets(selected);
    EXPECT_TRUE(selected.empty());

    // A search with matches selects the first of them without any key or click, so the same check
    // now passes.
    page->SetSearchText(L"bank");
    error.clear();
    EXPECT_TRUE(page->CheckSelection(error));
    EXPECT_TRUE(error.empty());
    page->GetSelectedAssets(selected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front()->GetShortName(), L"ALIOR");
    EXPECT_EQ(selected.front()->GetProvider(), &first);
}

TEST_F(ChooseAssetDlgComponentTest, ListKeysWorkFromTheSearchEditAndADoubleClickAsksToGoOn)
{
    ChooseAssetDlgComponent component(nullptr);
    ASSERT_TRUE(component.Init());
    ChooseAssetBaseDlg* page = component.ChangePage(&first, &parent, area);
    ASSERT_NE(page, nullptr);
    component.SetFocusActivePage();
    Wnd* search = page->GetDlgItem(ChooseAssetBaseDlg::kSearchEditId);
    ASSERT_EQ(Wnd::GetFocus(), search);

    // Three names contain "b" and the first match is selected at once, so two presses of Down
    // reach the third. The edit must keep its text and the focus, although the keys move the list.
    PostText(*search, L"b");
    PostKey(*search, VK_DOWN);
    PostKey(*search, VK_DOWN);
    loop.PumpUntilIdle();
    EXPECT_EQ(search->GetWindowText(), L"b");
    std::list<std::shared_ptr<Asset>> selected;
    page->GetSelectedAssets(selected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front()->GetShortName(), L"PKOBP"); // third of ALIOR, PEKAO, PKOBP
    EXPECT_EQ(Wnd::GetFocus(), search);

    Wnd* list = page->GetDlgItem(ChooseAssetBaseDlg::kListId);
    // A point in the list's own coordinates, near enough to the top to fall in the first row.
    const CPoint point{10, 3};
    // The full run of messages for a double click, whose first press is also a plain click. The
    // count of one below shows that only the double click asks the parent to go on.
    list->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(point.x, point.y));
    list->PostMessage(WM_LBUTTONUP, 0, MakeLParam(point.x, point.y));
    list->PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(point.x, point.y));
    list->PostMessage(WM_LBUTTONUP, 0, MakeLParam(point.x, point.y));
    loop.PumpUntilIdle();
    EXPECT_EQ(parent.chooseMessages, 1);
    // Emptied so that the front element can come only from the call that follows.
    selected.clear();
    page->GetSelectedAssets(selected);
    EXPECT_EQ(selected.front()->GetShortName(), L"ALIOR");
}

TEST_F(ChooseAssetDlgComponentTest, ProviderMenuListsTheOfferedProvidersAndAnswersThePick)
{
    ChooseAssetDlgComponent component(nullptr);
    ASSERT_TRUE(component.Init());
    component.ChangePage(&first, &parent, area);
    MenuChooseProviderComponent menu(component);
    menu.CreateMenu();

    // Showing the menu does not return until it closes, so the test acts from inside its modal
    // loop: each call of the hook runs one step, and false is returned when none are left. The
    // hook holds the list by reference, so a second run can swap the steps.
    std::vector<std::function<void()>> steps;
    std::size_t next = 0;
    loop.SetModalHook([&](Wnd&) {
        if (next == steps.size())
            return false;
        steps[next++]();
        return true;
    });
    auto levelKey = [](unsigned key) {
        // The open menu is looked up when the step runs, since none exists yet while the list of
        // steps is built.
        return [key] { MenuTracker::OpenLevels().front()->PostMessage(WM_KEYDOWN, key); };
    };
    steps = {[] {
                 const std::vector<MenuPopupWnd*> levels = MenuTracker::OpenLevels();
                 // A failed ASSERT leaves only this lambda, so the later steps still run and the
                 // menu still gets its keys.
                 ASSERT_EQ(levels.size(), 1u);
                 const std::vector<MenuItem>& items = levels.front()->GetItems();
                 ASSERT_EQ(items.size(), 2u);
                 EXPECT_EQ(items[0].caption, L"Ortelan OnLine");
                 EXPECT_TRUE(items[0].checked); // the page shown
                 EXPECT_EQ(items[1].caption, L"Drugi");
                 EXPECT_FALSE(items[1].checked);
             },
             levelKey(VK_DOWN), levelKey(VK_DOWN), levelKey(VK_RETURN)};
    // The first Down highlights the first item and the second Down the next, which Return picks.
    EXPECT_EQ(menu.ShowMenuAndChooseProvider(20, 20, &parent), &second);

    // The index stands at 4 after the first menu and must restart: the hook stops only when it
    // equals the number of steps, which is now 1.
    next = 0;
    steps = {levelKey(VK_ESCAPE)};
    // Escape closes the menu without a pick, which is reported as null.
    EXPECT_EQ(menu.ShowMenuAndChooseProvider(20, 20, &parent), nullptr);
}
