// The offers, transaction list and transactions monitor styles edited in the
// real program shown by Qt offscreen, started with "--extended": their
// style-edit tabs, a colour previewed live on the window from the ribbon's
// gallery, Discard back to the first state, and a style renamed in the name
// box and saved, which the next start shows again.
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/GridWindowTestSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/StyleEditOffscreenSupport.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/RibbonTab.h"
#include "platform/modules/grids/GridStyle.h"
#include "platform/modules/grids/GridWnd.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/offers/StyleOffers.h"
#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/translist/StyleTransactionList.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/ui/Color.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "styles/CmdTargetEditOffersStyle.h"
#include "styles/CmdTargetEditTransactionsMonitorStyle.h"
#include "styles/CmdTargetEditTransactionsStyle.h"
#include "styles/StyleEditCmdHelper.h"
#include "styles/StyleEditModeHandler.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

using GridStyleEditOffscreenTest = StyleEditOffscreenFixture;

// One grid window kind: how it opens, how "Styl" reaches its style, its
// tabs, and the odd rows' background colour control.
struct Kind {
    const char* name;
    // The function key that opens a window of this kind; it is pressed in the frame's active
    // panel.
    unsigned key;
    // A getter rather than a stored pointer, so filling the table at namespace scope does not call
    // the consumers; the test calls it once the program has started.
    GridConsumer* (*consumer)();
    // 0: the window's style is handed to the mode as the style gallery's
    // "Edytuj" does (the monitor's tab has no "Styl" button).
    unsigned styleCommand;
    // The captions expected in the edit mode, compared whole, so both their order and their number
    // matter.
    std::vector<std::wstring> tabs;
    StyleEditCommandIds ids;
    // The kind's ribbon commands paired with the style parameters they change; the test sends the
    // command and reads the parameter back.
    const GridStyleCommands& (*commands)();
};

// Picks the side with key 1, the same key OddBackground reads, so that the command sent and the
// colour checked concern the same rows. Without such a side the first one is taken, so the list
// must not be empty.
const GridSideCommands& OddRows(const Kind& kind)
{
    for (const GridSideCommands& side : kind.commands().sides)
        if (side.key == 1)
            return side;
    return kind.commands().sides.front();
}

void EnterTheMode(MainFrame& frame, const Kind& kind, GridWnd& window)
{
    if (kind.styleCommand != 0)
        frame.SendMessage(WM_COMMAND, kind.styleCommand);
    else
        StyleEditModeHandler::Instance().EditStyle(StyleEditModeHandler::FormatTitle(L"okna monitora transakcji"),
                                                   window.GetStyle());
}

// What a ribbon gallery or combo list of the command sends to the frame with item `index` highlighted.
int SendGallery(MainFrame& frame, unsigned id, int code, int index)
{
    ControlGallery* gallery = RibbonListOf(frame, id);
    // Only the upper bound is checked: an index of -1 passes on purpose and is sent as "no item
    // highlighted", which ends a hover.
    if (!gallery || !gallery->GetItems() || index >= gallery->GetItems()->GetItemCount())
        return -1;
    SendListNotice(frame, *gallery, id, code, index);
    // For a colour gallery the item's ID is the colour itself, so callers compare the result
    // directly with the style's value. The result is -1 both when nothing could be sent and when
    // the index was -1.
    return index >= 0 ? gallery->GetItems()->GetItem(index)->GetID() : -1;
}

// The index of the most saturated red of the command's colour gallery.
int ReddestItem(MainFrame& frame, unsigned id)
{
    const ControlGallery* gallery = frame.GetFrameBars().GetRibbonsFactory()->FindGallery(id);
    int best = -1;
    // Lower than any possible score, the lowest being 0 - 255 - 255 = -510, so the first real
    // colour always replaces it.
    int bestScore = -1000;
    for (int i = 0; gallery && gallery->GetItems() && i < gallery->GetItems()->GetItemCount(); ++i) {
        const int colour = gallery->GetItems()->GetItem(i)->GetID();
        // A negative ID cannot be a colour to preview, so such an item is passed over.
        if (colour < 0)
            continue;
        // Green and blue count against red: pure red scores 255, a dark red of 128 scores 128, and
        // white 255 - 255 - 255 = -255, so bright but pale items lose.
        const int score = GetRValue(colour) - GetGValue(colour) - GetBValue(colour);
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    // Still -1 when the gallery is missing or holds no colour; SendGallery then returns -1 too,
    // which the test's check of the hovered colour catches.
    return best;
}

int OddBackground(const GridWnd& window)
{
    return window.GetStyle()->GetRelatedStyle(1)->GetValue(StyleTextField::BkColor);
}

// The order matters: the test stores one saved colour per entry and, after the restart, looks it
// up by the entry's position.
const Kind kKinds[] = {
    {"offers", VK_F6, [] { return static_cast<GridConsumer*>(GetOffersConsumer()); }, 33075,
     {L"Ustawienia ogólne", L"Parametry"}, CmdTargetEditOffersStyle::kIds, CmdTargetEditOffersStyle::Commands},
    {"translist", VK_F7, [] { return static_cast<GridConsumer*>(GetTransListConsumer()); }, 33073,
     {L"Ustawienia ogólne", L"Parametry", L"Wzrosty", L"Spadki"}, CmdTargetEditTransactionsStyle::kIds,
     CmdTargetEditTransactionsStyle::Commands},
    {"monitor", VK_F8, [] { return static_cast<GridConsumer*>(GetTransactionsMonitorConsumer()); }, 0,
     {L"Ustawienia ogólne", L"Parametry"}, CmdTargetEditTransactionsMonitorStyle::kIds,
     CmdTargetEditTransactionsMonitorStyle::Commands},
};

// Widens the first three characters of the name, so "offers" gives "Zapisany off". A kind needs a
// name of at least three characters, with a beginning of its own if the saved names are to differ.
std::wstring SavedName(const Kind& kind) { return L"Zapisany " + std::wstring(kind.name, kind.name + 3); }

} // namespace

// Every kind goes through two edit sessions in one run, the first discarded and the second saved.
// A second run with the same options then has to show the saved names and colours. Each run has
// its own block, so the first is destroyed before the next is made.
TEST_F(GridStyleEditOffscreenTest, EachGridStyleIsPreviewedDiscardedRenamedAndSavedOverARestart)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    StyleEditModeHandler& handler = StyleEditModeHandler::Instance();
    // Declared outside the blocks because it carries the picked colours from the first run to the
    // second.
    std::vector<COLORREF> saved;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.app.InitInstance({L"--extended"}) && run.frame);
        for (const Kind& kind : kKinds) {
            SCOPED_TRACE(kind.name);
            GridConsumer& consumer = *kind.consumer();
            GridWnd* window = OpenGridWindowWithKey(ui, run, kind.key, consumer);
            ASSERT_NE(window, nullptr);
            // Restored before it is moved, so that the fixed rectangle is given to a window in its
            // normal state.
            window->ShowWindow(SW_RESTORE);
            window->MoveWindow(20, 20, 560, 340);
            ui.ProcessEvents(800ms);
            // A named style of the kind, so that the name box takes a new name.
            const auto named = consumer.DefaultStyle()->DefaultStyle();
            named->SetName(L"Do edycji " + std::wstring(kind.name, kind.name + 3));
            const int id = StylesContainer::Instance().AddStyle(named);
            // The two calls below name no window and work on the active one, so this window has to
            // be made active first.
            consumer.OnWindowActivated(window);
            consumer.PreviewActiveStyle(id);
            consumer.ApplyActivePreviewStyle();
            // Read after the named style is applied and before editing starts, as this is the
            // colour that both the hover's end and Discard must bring back.
            const int first = OddBackground(*window);

            // Preview from the ribbon's colour gallery, then a pick, then Discard.
            EnterTheMode(*run.frame, kind, *window);
            OffscreenUI::DrainPosted(ui);
            ASSERT_TRUE(handler.IsInEditMode());
            EXPECT_EQ(VisibleTabCaptions(*run.frame), kind.tabs);
            const auto target = std::dynamic_pointer_cast<StyleEditCmdTarget>(handler.GetCommandTarget());
            ASSERT_NE(target, nullptr);
            // Compares the pointers: being the same object, the edited style can be checked below
            // through the window's own style.
            EXPECT_EQ(target->GetEditedStyle(), window->GetStyle()) << "the window draws the edited style";
            // Both grid lines, three pixels wide, with a red pen previewed on the general tab.
            const GridStyleCommands& commands = kind.commands();
            // A copy, since the style is changed in place and a reference would follow the edits.
            const Pen firstPen = std::get<Pen>(*window->GetStyle()->GetGdiObject(GridStyle::GridPen));
            // The commands are toggles, so each is sent only while its line is off; sending it
            // regardless would hide a line the style already shows.
            for (unsigned toggle : {commands.horizontal, commands.vertical})
                if (window->GetStyle()->GetValue(toggle == commands.horizontal ? commands.horizontalParam
                                                                                : commands.verticalParam) == 0)
                    run.frame->SendMessage(WM_COMMAND, toggle);
            // Executed, not previewed: the item at index 2 sets the width of 3 expected below, and
            // the width stays when the colour's preview ends.
            SendGallery(*run.frame, commands.penWidth, kitNotifyExecute, 2);
            const int red = SendGallery(*run.frame, commands.penColour, kitNotifyStylePreview,
                                        ReddestItem(*run.frame, commands.penColour));
            EXPECT_EQ(std::get<Pen>(*window->GetStyle()->GetGdiObject(GridStyle::GridPen)),
                      (Pen{firstPen.style, 3, static_cast<COLORREF>(red)}));
            EXPECT_TRUE(SelectContextTab(ui, *run.frame, L"Ustawienia ogólne"));
            ui.ProcessEvents(300ms);
            EXPECT_TRUE(
                OffscreenUI::SaveScreenshot(*run.frame, std::string("style-edit-") + kind.name + "-general.png"));
            // Index -1 ends the hover. Only the colour is compared afterwards, because the pen
            // keeps its executed width until Discard.
            SendGallery(*run.frame, commands.penColour, kitNotifyStylePreview, -1);
            EXPECT_EQ(std::get<Pen>(*window->GetStyle()->GetGdiObject(GridStyle::GridPen)).color, firstPen.color);

            const unsigned background = OddRows(kind).colours[3];
            const int hovered = SendGallery(*run.frame, background, kitNotifyStylePreview,
                                            ReddestItem(*run.frame, background));
            // Stops here when no colour was found or sent, as the checks after it would have no
            // preview to look at.
            ASSERT_NE(hovered, -1);
            EXPECT_EQ(OddBackground(*window), hovered);
            EXPECT_TRUE(SelectContextTab(ui, *run.frame, L"Parametry"));
            ui.ProcessEvents(300ms);
            EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, std::string("style-edit-") + kind.name + ".png"));
            SendGallery(*run.frame, background, kitNotifyStylePreview, -1);
            EXPECT_EQ(OddBackground(*window), first) << "the hover's end shows the committed colour";
            // A committed pick of another item, so that Discard has to undo an executed change and
            // not just a hover.
            SendGallery(*run.frame, background, kitNotifyExecute, 3);
            // The loop above left the horizontal line on, so this turns it off; a style that began
            // with the line on now differs from its first state.
            run.frame->SendMessage(WM_COMMAND, kind.commands().horizontal);
            run.frame->SendMessage(WM_COMMAND, kind.ids.discard);
            OffscreenUI::DrainPosted(ui);
            EXPECT_FALSE(handler.IsInEditMode());
            EXPECT_EQ(OddBackground(*window), first);
            // The whole pen is compared, so the executed width has to be undone along with the
            // colour.
            EXPECT_EQ(std::get<Pen>(*window->GetStyle()->GetGdiObject(GridStyle::GridPen)), firstPen);
            EXPECT_EQ(window->GetStyle()->GetValue(kind.commands().horizontalParam),
                      named->GetValue(kind.commands().horizontalParam));

            // A new name and a picked colour, saved.
            EnterTheMode(*run.frame, kind, *window);
            OffscreenUI::DrainPosted(ui);
            ASSERT_TRUE(handler.IsInEditMode());
            // The cast gives null both when the control is missing and when it is of another type.
            auto* box = dynamic_cast<RibbonEditExControl*>(FindRibbonControl(kind.ids.styleGroup, kind.ids.nameBox));
            ASSERT_NE(box, nullptr);
            // The text goes in before the notice, which carries only the id, the code and the
            // control, not the name itself.
            box->SetEditText(SavedName(kind));
            ControlNotifyHeader header;
            header.idFrom = kind.ids.nameBox;
            header.code = kitNotifyExecute;
            header.control = box;
            // The header is a local variable; that works because SendMessage returns only after
            // the frame has handled the notice.
            run.frame->SendMessage(WM_NOTIFY, kind.ids.nameBox, reinterpret_cast<LParam>(&header));
            // The returned ID is the picked colour, kept for the check below and for the one after
            // the restart. Index 5 differs from the discarded pick's 3.
            saved.push_back(static_cast<COLORREF>(SendGallery(*run.frame, background, kitNotifyExecute, 5)));
            run.frame->SendMessage(WM_COMMAND, kind.ids.save);
            OffscreenUI::DrainPosted(ui);
            EXPECT_FALSE(handler.IsInEditMode());
            EXPECT_EQ(window->GetStyle()->GetName(), SavedName(kind));
            EXPECT_EQ(OddBackground(*window), static_cast<int>(saved.back()));
        }
        // The program is closed and its loop run to the end before the second start, which relies
        // on what this run left behind.
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        OffscreenUI::DrainPosted(ui);
        // Goes by index because each kind is paired with the colour at the same place in the saved
        // list.
        for (size_t i = 0; i < std::size(kKinds); ++i) {
            const Kind& kind = kKinds[i];
            SCOPED_TRACE(kind.name);
            // The first run opened one window of each kind, so exactly one must come back, without
            // any key being pressed.
            ASSERT_EQ(kind.consumer()->GetWindows().size(), 1u);
            const GridWnd& window = *kind.consumer()->GetWindows().front();
            EXPECT_EQ(window.GetStyle()->GetName(), SavedName(kind));
            ASSERT_LT(i, saved.size());
            EXPECT_EQ(OddBackground(window), static_cast<int>(saved[i]));
        }
        ui.ProcessEvents(500ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-grids-restored.png"));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}
