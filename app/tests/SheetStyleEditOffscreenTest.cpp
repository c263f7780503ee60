// The orders sheet's and the session statistics' styles edited from their
// style-edit tabs in the real program shown by Qt offscreen, started with
// "--extended": live previews, picks, Discard back to the first state,
// Save over a restart; the sheet's own style gets back what the previews
// pushed into it on every way out of the mode.
#include "app/AppMediator.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/OrdersSheetTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonGalleryTestSupport.h"
#include "app/tests/StyleEditOffscreenSupport.h"
#include "commands/CmdTargetGeneral.h"
#include "orderssheet/IOrdersSheetTableContainer.h"
#include "orderssheet/OrderSheetMainDlg.h"
#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/StylesContainer.h"
#include "platform/core/StyleTextField.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/RibbonTab.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "sessionstatistics/SessionStatisticsModule.h"
#include "sessionstatistics/SessionStatisticsWindow.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "styles/StyleEditCmdTarget.h"
#include "styles/StyleEditModeHandler.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Adds nothing to the base fixture. Handler() is called from a captureless lambda in the first
// test, so it must stay callable without a test object.
class SheetStyleEditOffscreenTest : public StyleEditOffscreenFixture {};

// Dereferences the factory unchecked, so call it only once InitInstance has succeeded and the
// frame has its bars.
RibbonsFactory& Ribbons(MainFrame& frame) { return *frame.GetFrameBars().GetRibbonsFactory(); }

// An ASSERT in here ends only this helper, not the test that called it: after a failure the test
// goes on with the old tab still current.
void SelectTab(QtUIHost& ui, MainFrame& frame, unsigned id)
{
    RibbonTab* tab = Ribbons(frame).FindTab(id);
    ASSERT_NE(tab, nullptr);
    // Hidden tabs are refused, so selecting a tab also proves that the edit mode has put it in the
    // ribbon.
    ASSERT_TRUE(tab->IsVisible());
    Ribbons(frame).GetRibbonBar()->SetCurrentTab(tab);
    // The idle pass that follows a tab change is run here, so the caller goes on with it already
    // done.
    ui.GetLoop().RunIdle();
}

// The ribbon's colour gallery of the command sends `code` to the frame with
// the colour highlighted, as the kit does while the pointer moves over it.
void Notify(MainFrame& frame, unsigned id, int code, COLORREF colour)
{
    // The first gallery with this id is used. Its item is found by value, as items carry their
    // colour as their ID: RGB(255, 0, 0) is 255 as a COLORREF and matches the item whose ID is
    // 255.
    const std::vector<ControlGallery*> galleries = Ribbons(frame).FindGalleries(id);
    ASSERT_FALSE(galleries.empty()) << id;
    ControlGallery& gallery = *galleries.front();
    int index = -1;
    for (int i = 0; i < gallery.GetItems()->GetItemCount(); ++i)
        if (gallery.GetItems()->GetItem(i)->GetID() == static_cast<int>(colour))
            index = i;
    // Without a matching item nothing is sent, so a wrong colour fails here and not as a puzzling
    // style value later.
    ASSERT_GE(index, 0) << "colour not offered by " << id;
    SendListNotice(frame, gallery, id, code, index);
}

// A colour every colour gallery offers that the style does not have.
COLORREF OfferedColour(MainFrame& frame, unsigned id, int avoid)
{
    // Searches from the last item back and skips IDs that are not positive. With the IDs 0, 255
    // and 65280 and 65280 to avoid, the answer is 255. The result 0 means nothing was found, so
    // black is never offered as a colour.
    const std::vector<ControlGallery*> galleries = Ribbons(frame).FindGalleries(id);
    if (galleries.empty())
        return 0;
    const ControlGalleryItems& items = *galleries.front()->GetItems();
    for (int i = items.GetItemCount() - 1; i >= 0; --i)
        if (const int colour = items.GetItem(i)->GetID(); colour > 0 && colour != avoid)
            return static_cast<COLORREF>(colour);
    return 0;
}

using OrdersSheetTestSupport::Sheets;

// The items of the sheet's "Styl" gallery captioned "Domyślny", -1 when the
// gallery does not open; the drop-down, its previews drawn as the program
// draws them, is shot to `screenshot` and closed.
int DefaultItemsOfTheSheetStyleGallery(QtUIHost& ui, MainFrame& frame, const std::string& screenshot)
{
    // Opens the real drop-down, so the sheet's gallery must be reachable in the ribbon when this
    // is called.
    ControlGallery* gallery = OpenRibbonGallery(ui, frame, 458, screenshot, 490);
    if (!gallery)
        return -1;
    // Counts and does not stop at the first hit, because the caller has to tell one default entry
    // from two.
    int count = 0;
    for (int i = 0; i < gallery->GetItems()->GetItemCount(); ++i)
        count += gallery->GetItems()->GetItem(i)->GetCaption() == OrdersSheetManager::kDefaultStyleName ? 1 : 0;
    // The popup is closed and its posted messages handled before returning, so the caller's next
    // command does not meet an open drop-down.
    PopupBar::CloseOpenChain();
    OffscreenUI::DrainPosted(ui);
    return count;
}

// Follows the link to the first related style on each call, so it gives the colour at that moment.
// The style must have that related style, as the pointer is not checked.
int OddRowsTextColour(const StyleBase& style)
{
    return style.GetRelatedStyle(0)->GetValue(StyleTextField::TextColor);
}

} // namespace

// Follows two style objects through one run: the edited module style, which takes previews and
// picks, and the sheet's own style, into which the cursor preview is pushed. Each round enters the
// mode with 458 and leaves it another way: 232, Escape, 233, then closing the program. After every
// way out the own style must have its first cursor colour again. Only 233 keeps what was picked,
// and a second run reads that back.
TEST_F(SheetStyleEditOffscreenTest, TheOrdersSheetsStyleIsPreviewedPickedDiscardedAndSavedFromItsTabs)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    // These outlive the first run's scope. The style pointers do not, so the second run has just
    // the id and the colour to compare with.
    COLORREF savedSummary = 0;
    int savedId = 0;
    {
        OffscreenProgramRun run(ui, m_options);
        // InitInstance is called directly to pass the switch; testing run.frame as well keeps the
        // dereference below from meeting null.
        ASSERT_TRUE(run.app.InitInstance({L"--extended"}) && run.frame);
        MainFrame& frame = *run.frame;
        OrderSheetMainDlg* sheet = OrdersSheetTestSupport::OpenActiveSheet(ui);
        ASSERT_NE(sheet, nullptr);
        // The module's style is a named one, as a theme makes it.
        auto named = std::make_shared<StyleOrdersSheet>();
        named->SetName(L"Arkusz testowy");
        // The container takes the style first and the manager gets what AddStyle returns. The
        // check below demands that the default is this very object and not a copy.
        Sheets()->SetModuleStyle(StylesContainer::Instance().AddStyle(named));
        ASSERT_EQ(Sheets()->GetDefaultStyle(), named);
        // Taken before the mode is entered, as this colour is the baseline that every way out is
        // measured against.
        const std::shared_ptr<StyleBase> own = sheet->GetSettings().GetStyleOrDefault();
        const int ownCursor = own->GetValue(StyleOrdersSheet::CursorColor);

        frame.SendMessage(WM_COMMAND, 458);
        OffscreenUI::DrainPosted(ui);
        ASSERT_TRUE(Handler().IsInEditMode());
        const std::shared_ptr<StyleBase> edited = Target()->GetEditedStyle();
        // Were both the same object, the checks on the own style would only repeat those on the
        // edited one and prove nothing about pushing and restoring.
        ASSERT_NE(edited, own) << "the sheet has a style of its own beside the edited one";
        const int oddBefore = OddRowsTextColour(*edited);
        const int summaryBefore = edited->GetValue(12);
        // Avoids the own style's colour, so that a pushed preview can be told from the untouched
        // value.
        const COLORREF cursor = OfferedColour(frame, 552, ownCursor);

        // The cursor's preview shows in the sheet through its own style.
        Notify(frame, 552, kitNotifyPreviewChange, cursor);
        EXPECT_EQ(edited->GetValue(StyleOrdersSheet::CursorColor), static_cast<int>(cursor));
        EXPECT_EQ(own->GetValue(StyleOrdersSheet::CursorColor), static_cast<int>(cursor));
        // The odd rows' colour on "Kolumny i Wiersze".
        SelectTab(ui, frame, 193);
        const COLORREF odd = OfferedColour(frame, 198, oddBefore);
        // Picked without a preview before it, so the pick alone has to change the edited style.
        Notify(frame, 198, kitNotifyExecute, odd);
        EXPECT_EQ(OddRowsTextColour(*edited), static_cast<int>(odd));
        // Time for the windows to repaint before the picture is taken.
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "style-edit-orders-sheet-rows.png"));
        SelectTab(ui, frame, 183);
        ui.ProcessEvents(100ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "style-edit-orders-sheet-summary.png"));

        // Discard: the first state, and the sheet's own style as it was.
        frame.SendMessage(WM_COMMAND, 232);
        OffscreenUI::DrainPosted(ui);
        EXPECT_FALSE(Handler().IsInEditMode());
        // The odd rows' colour was picked, not just previewed, so this shows that Discard also
        // takes back finished picks.
        EXPECT_EQ(OddRowsTextColour(*edited), oddBefore);
        EXPECT_EQ(own->GetValue(StyleOrdersSheet::CursorColor), ownCursor);

        // Escape leaves the same way.
        frame.SendMessage(WM_COMMAND, 458);
        ASSERT_TRUE(Handler().IsInEditMode());
        // Previewed and then picked, as a user's click does it. The pick must not make the pushed
        // colour permanent in the sheet's own style.
        Notify(frame, 552, kitNotifyPreviewChange, cursor);
        Notify(frame, 552, kitNotifyExecute, cursor);
        // The key goes to whichever window has the focus, so the frame has to get it first.
        frame.SetFocus();
        PostKeyToFocus(VK_ESCAPE);
        // The key is posted and takes effect only when the loop runs. The wait ends as soon as the
        // mode is left and fails after five seconds.
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return !Handler().IsInEditMode(); }, 5s));
        EXPECT_EQ(own->GetValue(StyleOrdersSheet::CursorColor), ownCursor);
        // The edited style loses the picked cursor too, so Escape is a Discard and not a silent
        // Save.
        EXPECT_NE(edited->GetValue(StyleOrdersSheet::CursorColor), static_cast<int>(cursor));

        // Save keeps the edited style's colours; the sheet's own style
        // still gets its cursor back.
        frame.SendMessage(WM_COMMAND, 458);
        ASSERT_TRUE(Handler().IsInEditMode());
        // This preview is neither picked nor cancelled. It is still pending when the tab changes
        // and when Save comes, which is the case the own style's check after Save is about.
        Notify(frame, 552, kitNotifyPreviewChange, cursor);
        SelectTab(ui, frame, 183);
        // Avoids the value from before the first round, so finding this colour after Save cannot
        // be a leftover.
        savedSummary = OfferedColour(frame, 162, summaryBefore);
        Notify(frame, 162, kitNotifyPreviewChange, savedSummary);
        Notify(frame, 162, kitNotifyExecute, savedSummary);
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "style-edit-orders-sheet-swatch.png"));
        // The id is the key by which the second run finds the style again.
        savedId = edited->GetId();
        frame.SendMessage(WM_COMMAND, 233);
        OffscreenUI::DrainPosted(ui);
        EXPECT_FALSE(Handler().IsInEditMode());
        EXPECT_EQ(edited->GetValue(12), static_cast<int>(savedSummary));
        EXPECT_EQ(own->GetValue(StyleOrdersSheet::CursorColor), ownCursor);

        // Closing the program while a preview is pushed leaves the mode first.
        frame.SendMessage(WM_COMMAND, 458);
        // No pick and no way out of the mode follows, so WM_CLOSE arrives with the preview still
        // in the sheet's own style.
        Notify(frame, 552, kitNotifyPreviewChange, cursor);
        frame.SendMessage(WM_CLOSE);
        // WM_CLOSE was sent with no loop running. Run has to handle what closing left behind and
        // end with exit code 0.
        EXPECT_EQ(ui.Run(), 0);
        EXPECT_FALSE(Handler().IsInEditMode());
        // The shared pointer keeps the style alive, so it can be read though the program has
        // closed.
        EXPECT_EQ(own->GetValue(StyleOrdersSheet::CursorColor), ownCursor);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        // Looked up by id and type in the container, with no sheet opened, so the result depends
        // on the saved styles alone.
        const std::shared_ptr<StyleBase> style = StylesContainer::Instance().FindStyle(savedId, StyleOrdersSheet::Type);
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->GetName(), L"Arkusz testowy");
        EXPECT_EQ(style->GetValue(12), static_cast<int>(savedSummary)) << "Save survives a restart";
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

// A fresh profile with no theme naming a sheet style: the module's default
// style, unnamed, is edited and saved, and the next start shows it again.
TEST_F(SheetStyleEditOffscreenTest, TheDefaultSheetStyleWithoutAThemeIsSavedOverARestart)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    COLORREF saved = 0;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.app.InitInstance({L"--extended"}) && run.frame);
        MainFrame& frame = *run.frame;
        ASSERT_NE(OrdersSheetTestSupport::OpenActiveSheet(ui), nullptr);
        const std::shared_ptr<StyleBase> style = Sheets()->GetDefaultStyle();
        ASSERT_EQ(style->GetName(), L"") << "no theme named one";

        frame.SendMessage(WM_COMMAND, 458);
        OffscreenUI::DrainPosted(ui);
        ASSERT_TRUE(Handler().IsInEditMode());
        // Here the edited style is the default object itself, so the checks after Save can read it
        // through the same pointer.
        ASSERT_EQ(Target()->GetEditedStyle(), style);
        SelectTab(ui, frame, 183);
        saved = OfferedColour(frame, 162, style->GetValue(12));
        Notify(frame, 162, kitNotifyExecute, saved);
        frame.SendMessage(WM_COMMAND, 233);
        OffscreenUI::DrainPosted(ui);
        EXPECT_FALSE(Handler().IsInEditMode());
        // The style was unnamed on entry, so it is Save that gives it the default name.
        EXPECT_EQ(style->GetName(), OrdersSheetManager::kDefaultStyleName);
        // Two would mean that the saved style is listed beside the built-in default entry; -1
        // would mean that the gallery did not open.
        EXPECT_EQ(DefaultItemsOfTheSheetStyleGallery(ui, frame, "orders-sheet-style-gallery-saved.png"), 1)
            << "the kept default style is the default entry, not a second one";
        frame.SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        // Asks the manager for its default and not the container for an id: the new start has to
        // choose the saved style by itself.
        const std::shared_ptr<StyleBase> style = Sheets()->GetDefaultStyle();
        EXPECT_EQ(style->GetName(), OrdersSheetManager::kDefaultStyleName);
        EXPECT_EQ(style->GetValue(12), static_cast<int>(saved)) << "Save survives a restart";
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

// Takes a background colour of the first related style through preview, cancel, pick and Discard,
// then saves the overall window background in a second round. These commands use their own ids,
// 33389 to discard and 33391 to save.
TEST_F(SheetStyleEditOffscreenTest, TheStatisticsStyleIsEditedFromItsListAndChartTabs)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    COLORREF savedBackground = 0;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
        MainFrame& frame = *run.frame;
        frame.SendMessage(WM_COMMAND, CmdTargetGeneral::kSessionStatistics);
        auto* module = dynamic_cast<SessionStatisticsModule*>(AppMediator::Instance()->GetSessionStatisticsModule());
        ASSERT_NE(module, nullptr);
        SessionStatisticsWindow* window = module->GetStatisticsWindow();
        // The command has to have opened the window before the style is edited.
        ASSERT_NE(window, nullptr);
        ui.ProcessEvents(500ms);

        frame.SendMessage(WM_COMMAND, CmdTargetGeneral::kStatisticsStyle);
        OffscreenUI::DrainPosted(ui);
        ASSERT_TRUE(Handler().IsInEditMode());
        const std::shared_ptr<StyleBase> edited = Target()->GetEditedStyle();
        const int risesBefore = edited->GetRelatedStyle(0)->GetValue(StyleTextField::BkColor);

        SelectTab(ui, frame, 33444);
        const COLORREF rises = OfferedColour(frame, 33410, risesBefore);
        Notify(frame, 33410, kitNotifyPreviewChange, rises);
        EXPECT_EQ(edited->GetRelatedStyle(0)->GetValue(StyleTextField::BkColor), static_cast<int>(rises));
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "style-edit-statistics-rises.png"));
        // Cancelling a preview restores the colour at once, with the mode still on. The pick after
        // it therefore starts from the original value.
        Notify(frame, 33410, kitNotifyPreviewCancel, rises);
        EXPECT_EQ(edited->GetRelatedStyle(0)->GetValue(StyleTextField::BkColor), risesBefore);
        Notify(frame, 33410, kitNotifyExecute, rises);
        frame.SendMessage(WM_COMMAND, 33389);
        EXPECT_FALSE(Handler().IsInEditMode());
        // The pick came after the cancelled preview, so the value found here was restored by
        // Discard itself.
        EXPECT_EQ(edited->GetRelatedStyle(0)->GetValue(StyleTextField::BkColor), risesBefore) << "Discard";

        frame.SendMessage(WM_COMMAND, CmdTargetGeneral::kStatisticsStyle);
        ASSERT_TRUE(Handler().IsInEditMode());
        SelectTab(ui, frame, 33453);
        savedBackground =
            OfferedColour(frame, 33454, edited->GetValue(StyleSessionStatistics::EOverallWindowBkColor));
        Notify(frame, 33454, kitNotifyExecute, savedBackground);
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "style-edit-statistics-charts.png"));
        frame.SendMessage(WM_COMMAND, 33391);
        EXPECT_FALSE(Handler().IsInEditMode());
        // Read through the module and not through the edited pointer, which shows that the module
        // uses the saved colour.
        EXPECT_EQ(module->Style()->GetValue(StyleSessionStatistics::EOverallWindowBkColor),
                  static_cast<int>(savedBackground));
        frame.SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        // The statistics window is not opened in this run: the module must have the saved style
        // from the start alone.
        auto* module = dynamic_cast<SessionStatisticsModule*>(AppMediator::Instance()->GetSessionStatisticsModule());
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->Style()->GetValue(StyleSessionStatistics::EOverallWindowBkColor),
                  static_cast<int>(savedBackground))
            << "Save survives a restart";
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}
