/*
 * Plays a user picking an instrument in the chart wizard, and in its one-page instrument-only
 * form, and checks what the chooser hands back. The chooser's calls block while their sheet is
 * open, so the steps are queued first; a step gets the window that is modal at that moment, checks
 * it and posts the input that brings on the next step. The mediator holds the offered providers
 * and the current one, and the tests read it back to see whether a switch got through. The last
 * chosen state is static and outlives a test, so it is cleared before and after. The last test
 * walks the same pages on an offscreen host and saves screenshots.
 */
#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseAssetChartParamsV4Orbis.h"
#include "app/ChooseAssetPropertyPage.h"
#include "app/IQuickAddHost.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/SimulatedProvider.h"
#include "platform/controls/ChooseAssetBaseDlg.h"
#include "platform/controls/MFCPropertySheet.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/ListProvider.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/ui/MenuPopupWnd.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/tests/DialogTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::_;
using ::testing::NiceMock;

namespace {

// The program's mediator offers the providers and makes one current.
class WizardMediator : public NiceMock<MockAppMediator>, public IQuickAddHost {
public:
    // Appends to the caller's vector without clearing it. The returned current provider may be
    // null or absent from the list, since the two fields are set independently.
    ProviderBase* GetProviders(std::vector<ProviderBase*>& out) const override
    {
        out.insert(out.end(), providers.begin(), providers.end());
        return current;
    }
    // Only remembers the pointer, so a test can tell a provider switch that reached the program
    // from one that merely changed the page.
    void SetCurrentProvider(ProviderBase* provider) override { current = provider; }
    void LogError(const std::wstring& source, const std::wstring& function, int line,
                  const std::wstring& text) override
    {
        MockAppMediator::LogError(source, function, line, text);
    }

    std::vector<ProviderBase*> providers;
    ProviderBase* current = nullptr;
};

// The two casts fail differently: a window that is no property sheet throws std::bad_cast from the
// reference cast, while an active page of another type gives null. The null case is the one
// callers check with ASSERT_NE.
ChooseAssetPropertyPage* InstrumentPage(Wnd& sheet)
{
    return dynamic_cast<ChooseAssetPropertyPage*>(dynamic_cast<MFCPropertySheet&>(sheet).GetActivePage());
}

class ChooseAssetPropertyPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A choice left by an earlier test would otherwise preset the wizard's parameters page.
        BLChooseAssetChartParams::SetLastChosenState({});
        // The second provider is made current on purpose: the menu's first entry is then a real
        // change, and ZETA can only come from the provider that was already current.
        mediator.providers = {&first, &second};
        mediator.current = &second;
        PluginBase::Init(&mediator);
    }
    void TearDown() override
    {
        // The mediator is a member of the fixture and dies after TearDown, so the global pointer
        // to it has to be dropped here.
        PluginBase::NullifyAppMediator();
        BLChooseAssetChartParams::SetLastChosenState({});
    }
    Asset Make(ProviderBase* provider, const wchar_t* ticker, const wchar_t* name) { return {provider, ticker, name}; }

    UILoop loop{UILoop::TimeSource::Manual};
    WizardMediator mediator;
    // The assets name their own provider while it is still being built. That works because Make
    // only stores the address and reads no member of the fixture.
    ListProvider first{L"Ortelan OnLine",
                       {Make(&first, L"PKOBP", L"PKO Bank Polski"), Make(&first, L"ORLEN", L"Orlen"),
                        Make(&first, L"PEKAO", L"Bank Pekao")}};
    ListProvider second{L"Drugi", {Make(&second, L"ZETA", L"Zeta")}};
    ChooseAssetChartParamsV4Orbis chooser;
    std::shared_ptr<Asset> asset;
    std::shared_ptr<DataRequestParams> params;
    std::shared_ptr<ShowedRange> range;
    // The "none" values and the empty pointers above are what the chooser starts from; the tests
    // pass these members as its output arguments.
    EChartType chartType = ectNone;
    ETimeAxisType scale = etatNone;
};

} // namespace

TEST_F(ChooseAssetPropertyPageTest, KeysPickAnInstrumentOfAnotherProviderThenFinishWithTheParameters)
{
    // Input is posted, not sent, so a step returns before its click or key is handled. The menu
    // opened by the first step is a modal window of its own, which is why the next step receives
    // the menu and not the sheet.
    ModalScript script(loop, {[&](Wnd& sheet) {
                                  ChooseAssetPropertyPage* page = InstrumentPage(sheet);
                                  ASSERT_NE(page, nullptr);
                                  EXPECT_EQ(page->GetDlgItem(978)->GetWindowText(), L"Drugi"); // the current one
                                  // The drop-down button switches to the first provider.
                                  PostClick(*page->GetDlgItem(978), {5, 5});
                              },
                              [&](Wnd&) {
                                  ASSERT_EQ(MenuTracker::OpenLevels().size(), 1u);
                                  // With nothing highlighted at first, Down goes to the first
                                  // entry, "Ortelan OnLine", and Return takes it, as the caption
                                  // in the next step confirms.
                                  MenuTracker::OpenLevels().front()->PostMessage(WM_KEYDOWN, VK_DOWN);
                                  MenuTracker::OpenLevels().front()->PostMessage(WM_KEYDOWN, VK_RETURN);
                              },
                              [&](Wnd& sheet) {
                                  ChooseAssetPropertyPage* page = InstrumentPage(sheet);
                                  ASSERT_NE(page, nullptr);
                                  EXPECT_EQ(page->GetDlgItem(978)->GetWindowText(), L"Ortelan OnLine");
                                  // Of PKOBP, ORLEN and PEKAO only the last contains "pe", in its
                                  // ticker and in its name, so Next has one possible instrument to
                                  // take.
                                  PostTextToFocus(L"pe");
                                  PostKeyToFocus(VK_RETURN); // Next
                              },
                              [&](Wnd& sheet) {
                                  auto& wizard = dynamic_cast<MFCPropertySheet&>(sheet);
                                  EXPECT_EQ(wizard.GetActiveIndex(), 1);
                                  // By the time the parameters page is active, the provider picked
                                  // in the menu has been made current in the mediator as well.
                                  EXPECT_EQ(mediator.current, &first);
                                  PostKeyToFocus(VK_RETURN); // Finish
                              }});
    // Blocks until the last step's Return ends the sheet; the queued steps run inside this call.
    EXPECT_TRUE(chooser.ChooseAssetAndParams(asset, params, range, chartType, scale));
    // Guards against a sheet that closed early: without it, steps that did not run would leave
    // their expectations unchecked.
    EXPECT_TRUE(script.Finished());
    ASSERT_TRUE(asset && params && range);
    EXPECT_EQ(asset->GetShortName(), L"PEKAO");
    EXPECT_EQ(asset->GetProvider(), &first);
    // The request must be for the same instrument that was returned separately, not for one
    // remembered from before the switch.
    EXPECT_EQ(params->GetAsset(), *asset);
}

TEST_F(ChooseAssetPropertyPageTest, TheProviderMenuLeftWithEscapeKeepsTheProviderAndItsCaption)
{
    ModalScript script(loop, {[&](Wnd& sheet) { PostClick(*InstrumentPage(sheet)->GetDlgItem(978), {5, 5}); },
                              [&](Wnd&) {
                                  // The menu is reached through the tracker's open levels, not
                                  // through the window passed to the step.
                                  ASSERT_EQ(MenuTracker::OpenLevels().size(), 1u);
                                  MenuTracker::OpenLevels().front()->PostMessage(WM_KEYDOWN, VK_ESCAPE);
                              },
                              [&](Wnd& sheet) {
                                  ChooseAssetPropertyPage* page = InstrumentPage(sheet);
                                  ASSERT_NE(page, nullptr);
                                  EXPECT_TRUE(MenuTracker::OpenLevels().empty());
                                  EXPECT_EQ(page->GetDlgItem(978)->GetWindowText(), L"Drugi");
                                  // The caption alone would not show that the list was left as it
                                  // was, so the instruments on the provider's page are checked
                                  // too.
                                  const auto& shown = page->GetComponent().GetActivePage()->GetShownAssets();
                                  ASSERT_EQ(shown.size(), 1u) << "the list still shows the provider's instruments";
                                  EXPECT_EQ(shown.front()->GetShortName(), L"ZETA");
                                  // Return on this one-page sheet finishes it with the instrument
                                  // listed, so Escape closed the menu only and not the sheet
                                  // behind it.
                                  PostKeyToFocus(VK_RETURN);
                              }});
    Asset chosen;
    EXPECT_TRUE(chooser.ChooseAssetOnly(chosen));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(chosen.GetShortName(), L"ZETA");
}

TEST_F(ChooseAssetPropertyPageTest, NextWithoutAMatchShowsWhyAndStays)
{
    // The expectation has to stand before the modal call, because the message is raised inside it.
    // As the mediator is a mock, no message window opens and the second step gets the sheet again.
    EXPECT_CALL(mediator, ShowError(std::wstring(), std::wstring(L"Żaden instrument nie pasuje do wpisanego tekstu.")));
    ModalScript script(loop, {[&](Wnd&) {
                                  // No ticker or name of the second provider, whose only
                                  // instrument is ZETA, contains "qq".
                                  PostTextToFocus(L"qq");
                                  PostKeyToFocus(VK_RETURN);
                              },
                              [&](Wnd& sheet) {
                                  EXPECT_EQ(dynamic_cast<MFCPropertySheet&>(sheet).GetActiveIndex(), 0);
                                  EXPECT_EQ(mediator.current, &second); // untouched
                                  // Escape cancels the wizard, which is what makes the chooser
                                  // return false below; the failed Next by itself left it open.
                                  PostKeyToFocus(VK_ESCAPE);
                              }});
    EXPECT_FALSE(chooser.ChooseAssetAndParams(asset, params, range, chartType, scale));
    EXPECT_TRUE(script.Finished());
}

TEST_F(ChooseAssetPropertyPageTest, InstrumentOnlyIsOnePageFinishedWithOkOrADoubleClick)
{
    // The first pass ends the sheet with Return, the second with a double click. Both must give
    // the same instrument and leave the current provider as it was.
    for (const bool doubleClick : {false, true}) {
        ModalScript script(loop, {[&](Wnd& sheet) {
                                      EXPECT_EQ(sheet.GetDlgItem(MFCPropertySheet::kFinish)->GetWindowText(), L"OK");
                                      ChooseAssetPropertyPage* page = InstrumentPage(sheet);
                                      ASSERT_NE(page, nullptr);
                                      ChooseAssetBaseDlg* providerPage = page->GetComponent().GetActivePage();
                                      if (!doubleClick) {
                                          PostKeyToFocus(VK_RETURN);
                                          return;
                                      }
                                      Wnd* list = providerPage->GetDlgItem(ChooseAssetBaseDlg::kListId);
                                      // The point (5, 3) falls on the first row, the only one in
                                      // this list. The button-up follows as it would from a real
                                      // mouse, completing the double click.
                                      list->PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(5, 3));
                                      list->PostMessage(WM_LBUTTONUP, 0, MakeLParam(5, 3));
                                  }});
        Asset chosen;
        EXPECT_TRUE(chooser.ChooseAssetOnly(chosen)) << doubleClick;
        EXPECT_EQ(chosen.GetShortName(), L"ZETA");
        EXPECT_EQ(mediator.current, &second);
    }
}

TEST_F(ChooseAssetPropertyPageTest, WithoutProvidersTheSheetEndsAtOnce)
{
    // The mediator's current provider still points to the second one, so it is the empty list that
    // ends the sheet, not a missing current provider.
    mediator.providers.clear();
    bool shown = false;
    // The hook only notes that a window went modal. It must not run at all, which shows that no
    // sheet flashes up before the chooser returns false.
    loop.SetModalHook([&](Wnd&) {
        shown = true;
        return false;
    });
    Asset chosen;
    EXPECT_FALSE(chooser.ChooseAssetOnly(chosen));
    EXPECT_FALSE(shown);
    EXPECT_TRUE(chosen.IsEmpty());
}


// Uses no fixture, so it sets up the mediator and the last chosen state itself and undoes both at
// the end.
TEST(ChooseAssetWizardOffscreenTest, WalksThePagesOverTheSimulatedMarket)
{
    SimulatedProvider simulated;
    ASSERT_NE(simulated.Get(), nullptr);
    OffscreenUI offscreen;
    WizardMediator mediator;
    mediator.providers = {simulated.Get()};
    PluginBase::Init(&mediator);
    BLChooseAssetChartParams::SetLastChosenState({});

    std::wstring firstListed;
    // Steps are run by a timer window on the offscreen host's loop, so between two of them the
    // sheet can handle the posted input and repaint for the next screenshot.
    ScriptTimerWnd script(offscreen.Host().GetLoop(),
                          {[&](Wnd& sheet) { EXPECT_TRUE(OffscreenUI::SaveScreenshot(sheet, "wizard-instrument.png")); },
                           [&](Wnd& sheet) {
                               ChooseAssetPropertyPage* page = InstrumentPage(sheet);
                               ASSERT_NE(page, nullptr);
                               const auto& shown = page->GetComponent().GetActivePage()->GetShownAssets();
                               // More than ten instruments are asked for so that the search for
                               // "p" has a real list to narrow down.
                               ASSERT_GT(shown.size(), 10u) << "the simulated market lists its instruments";
                               PostTextToFocus(L"p");
                           },
                           [&](Wnd& sheet) {
                               const auto& shown = InstrumentPage(sheet)->GetComponent().GetActivePage()->GetShownAssets();
                               ASSERT_FALSE(shown.empty());
                               // The simulated instruments are not spelled out here, so the first
                               // match is remembered and compared with the chooser's result at the
                               // end.
                               firstListed = shown.front()->GetShortName();
                               EXPECT_TRUE(OffscreenUI::SaveScreenshot(sheet, "wizard-instrument-search.png"));
                               PostKeyToFocus(VK_RETURN);
                           },
                           [&](Wnd& sheet) {
                               EXPECT_EQ(dynamic_cast<MFCPropertySheet&>(sheet).GetActiveIndex(), 1);
                               EXPECT_TRUE(OffscreenUI::SaveScreenshot(sheet, "wizard-parameters.png"));
                               PostKeyToFocus(VK_RETURN);
                           }});
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 1000, 700}));
    // The script must be running before the chooser is called, since that call returns only when
    // the steps have finished the wizard.
    ASSERT_TRUE(script.Start(100));

    ChooseAssetChartParamsV4Orbis chooser;
    std::shared_ptr<Asset> asset;
    std::shared_ptr<DataRequestParams> params;
    std::shared_ptr<ShowedRange> range;
    EChartType chartType = ectNone;
    ETimeAxisType scale = etatNone;
    EXPECT_TRUE(chooser.ChooseAssetAndParams(asset, params, range, chartType, scale));
    EXPECT_TRUE(script.Finished());
    ASSERT_TRUE(asset && params && range);
    EXPECT_EQ(asset->GetShortName(), firstListed);
    EXPECT_EQ(asset->GetProvider(), simulated.Get());
    PluginBase::NullifyAppMediator();
    BLChooseAssetChartParams::SetLastChosenState({});
}
