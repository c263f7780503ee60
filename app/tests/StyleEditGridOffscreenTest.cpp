// Editing a quote table, a details and a text-field style from their
// style-edit tabs in the real program shown by Qt offscreen, started with
// "--extended": the tabs' controls preview into the window, commit, rename,
// Save keeps the style over a restart and Discard brings the first state.
#include "app/AppMediator.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/details/StyleDetails.h"
#include "platform/modules/grids/GridWnd.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "styles/StyleEditCmdHelper.h"
#include "styles/StyleEditCmdTarget.h"
#include "styles/StyleEditModeHandler.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Drives the real program as a user of the ribbon would and reads the outcome back from the window
// or the style. A test starts OffscreenProgramRun, opens a window with a posted key, enters
// style-edit mode and then lets Ribbon send the frame WM_NOTIFY and WM_COMMAND messages. Handler
// and StylesContainer are singletons shared with the running program, so the tests see its own
// state. The mode has to be on before Ribbon is used, and values to be restored are read before it
// starts.
class StyleEditGridOffscreenTest : public ProgramFolderFixture {
protected:
    // The links are made after the base fixture is set up and before the test body runs, so both
    // are in place when the body starts the program.
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }
};

StyleEditModeHandler& Handler() { return StyleEditModeHandler::Instance(); }

std::shared_ptr<StyleEditCmdTarget> Target()
{
    return std::dynamic_pointer_cast<StyleEditCmdTarget>(Handler().GetCommandTarget());
}

// Null for no table and also for two or more, so waiting on it means waiting for exactly one. The
// tests dereference it only after such a wait succeeded.
TableWnd* OnlyTable()
{
    const auto& tables = GetTableConsumer()->GetTables();
    return tables.size() == 1 ? tables.front() : nullptr;
}

// InitInstance goes first: the frame is looked at only when it succeeded.
bool Start(OffscreenProgramRun& run) { return run.app.InitInstance({L"--extended"}) && run.frame; }

// The key is posted to whichever window has the focus, so the application is activated and the
// panel view focused before it. Posting returns at once; the table appears while events are
// pumped, and false comes back if 10 seconds pass without it.
bool OpenTable(QtUIHost& ui, MainFrame& frame)
{
    frame.SendMessage(WM_ACTIVATEAPP, 1);
    frame.GetActivePanelView()->SetFocus();
    PostKeyToFocus(VK_F3);
    return ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s);
}

GridWnd* OpenDetails(QtUIHost& ui, MainFrame& frame)
{
    frame.SendMessage(WM_ACTIVATEAPP, 1);
    frame.GetActivePanelView()->SetFocus();
    PostKeyToFocus(VK_F5);
    // The result of the wait is not needed, because the next line looks at the list again and
    // gives null if it is still empty.
    ui.ProcessEventsUntil([] { return !GetDetailsConsumer()->GetWindows().empty(); }, 10s);
    return GetDetailsConsumer()->GetWindows().empty() ? nullptr : GetDetailsConsumer()->GetWindows().front();
}

// What a ribbon control sends the frame: a gallery of the command with
// the item of that id highlighted (none for -1), or the control itself.
class Ribbon {
public:
    explicit Ribbon(MainFrame& frame) : m_frame(frame) {}

    // Finds the item by its id, not its position: Gallery(33107, kitNotifyExecute, 3) picks the
    // item with id 3 wherever it stands. If two items share the id, the last one is taken. A
    // failed ASSERT leaves only this method, so the test goes on but is marked as failed.
    void Gallery(unsigned id, int code, int itemId)
    {
        ControlGallery* gallery = FindGallery(id);
        ASSERT_NE(gallery, nullptr) << id;
        int index = -1;
        for (int i = 0; itemId != -1 && i < gallery->GetItems()->GetItemCount(); ++i)
            if (gallery->GetItems()->GetItem(i)->GetID() == itemId)
                index = i;
        ASSERT_TRUE(itemId == -1 || index >= 0) << id;
        // The notice carries the control and no item, so the selection has to be set before it is
        // sent.
        gallery->SetSelectedItem(index);
        Notify(id, code, gallery);
    }
    // The first item of the list (fonts have no ids).
    std::wstring FirstItem(unsigned id, int code)
    {
        ControlGallery* gallery = FindGallery(id);
        if (!gallery || gallery->GetItems()->GetItemCount() == 0)
            return {};
        gallery->SetSelectedItem(0);
        Notify(id, code, gallery);
        return gallery->GetItems()->GetItem(0)->GetCaption();
    }
    void Name(unsigned group, unsigned id, const std::wstring& name)
    {
        // The cast gives null both for a missing control and for one of another type, and the
        // ASSERT catches either.
        auto* box = dynamic_cast<RibbonEditExControl*>(FindRibbonControl(group, id));
        ASSERT_NE(box, nullptr);
        box->SetEditText(name);
        Notify(id, kitNotifyExecute, box);
    }
    void Command(unsigned id) { m_frame.SendMessage(WM_COMMAND, id); }

private:
    ControlGallery* FindGallery(unsigned id) const
    {
        return m_frame.GetFrameBars().GetRibbonsFactory()->FindGallery(id);
    }
    // The header lives on the stack, which works because SendMessage returns only after the frame
    // has handled the notice. Posting it would leave the frame with a dead pointer.
    void Notify(unsigned id, int code, Control* control)
    {
        ControlNotifyHeader header;
        header.idFrom = id;
        header.code = code;
        header.control = control;
        m_frame.SendMessage(WM_NOTIFY, id, reinterpret_cast<LParam>(&header));
    }
    MainFrame& m_frame;
};

// Used as a colour and as an item id: red is 255 + 0 * 256 + 0 * 65536 = 255, and the colour
// galleries are searched for the item with that id.
constexpr COLORREF kPicked = RGB(255, 0, 0);

} // namespace

// The table's odd rows and grid from the tabs: a hover shows at once and
// leaving restores; picks commit; the style is renamed and saved, and the
// table shows it again after a restart.
TEST_F(StyleEditGridOffscreenTest, AQuoteTableStyleIsPreviewedCommittedRenamedAndSavedOverARestart)
{
    // One UI host serves both runs, while each run sits in its own block so that the first program
    // is gone before the second starts.
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(Start(run));
        ASSERT_TRUE(OpenTable(ui, *run.frame));
        TableWnd& table = *OnlyTable();
        auto named = std::dynamic_pointer_cast<StyleTable>(table.GetStyle()->DefaultStyle());
        named->SetName(L"Do edycji");
        const int id = StylesContainer::Instance().AddStyle(named);
        table.PreviewStyle(id);
        table.ApplyPreviewStyle();
        const COLORREF oddBack = table.Look().odd.back;

        AppMediator::Instance()->EditTableStyle(table.GetStyle());
        OffscreenUI::DrainPosted(ui);
        ASSERT_TRUE(Handler().IsInEditMode());
        Ribbon ribbon(*run.frame);
        ribbon.Gallery(33126, kitNotifyHighlightChange, static_cast<int>(kPicked));
        EXPECT_EQ(table.Look().odd.back, kPicked) << "the hovered colour shows";
        ribbon.Gallery(33126, kitNotifyHighlightChange, -1);
        EXPECT_EQ(table.Look().odd.back, oddBack) << "leaving the colours shows the committed one";
        ribbon.Gallery(33126, kitNotifyExecute, static_cast<int>(kPicked));
        ribbon.Gallery(33107, kitNotifyExecute, 3);
        ribbon.Gallery(33105, kitNotifyExecute, static_cast<int>(kPicked));
        // Read just before the two commands, so the check below asks for a change whichever way
        // the style started.
        const bool vertical = table.Look().verticalGrid;
        ribbon.Command(33104);
        ribbon.Command(32832);
        EXPECT_EQ(table.Look().odd.back, kPicked);
        EXPECT_EQ(table.Look().grid.width, 3);
        EXPECT_NE(table.Look().verticalGrid, vertical);
        ribbon.Name(78, 33114, L"Czerwone wiersze");
        EXPECT_EQ(named->GetName(), L"Czerwone wiersze");
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-table-edited.png"));

        ribbon.Command(33117);
        OffscreenUI::DrainPosted(ui);
        EXPECT_FALSE(Handler().IsInEditMode());
        EXPECT_EQ(table.Look().odd.back, kPicked);
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(Start(run));
        // Nothing opens a table in this run; it has to come back from what the first run stored.
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s));
        const int id = StylesContainer::Instance().FindStyle(L"Czerwone wiersze");
        ASSERT_GT(id, 0) << "the renamed style was saved";
        EXPECT_EQ(OnlyTable()->GetStyleId(), id);
        EXPECT_EQ(OnlyTable()->Look().odd.back, kPicked);
        EXPECT_EQ(OnlyTable()->Look().grid.width, 3);
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

// A details style's colouring and even rows, then Discard: the window
// shows the style from before editing.
TEST_F(StyleEditGridOffscreenTest, ADetailsStyleIsEditedFromItsTabsAndDiscarded)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(Start(run));
    GridWnd* details = OpenDetails(ui, *run.frame);
    ASSERT_NE(details, nullptr);
    ui.ProcessEvents(800ms);
    const std::shared_ptr<StyleBase> style = details->GetStyle();
    ASSERT_NE(style, nullptr);
    const int colouring = style->GetValue(StyleDetails::Colouring);
    // The even rows' colour sits in a related style, so Discard has to restore that one as well as
    // the details style itself.
    const int evenBack = style->GetRelatedStyle(StyleDetails::EvenElements)->GetValue(StyleTextField::BkColor);

    Handler().EditStyle(StyleEditModeHandler::FormatTitle(L"okna szczegółów"), style);
    OffscreenUI::DrainPosted(ui);
    ASSERT_TRUE(Handler().IsInEditMode());
    Ribbon ribbon(*run.frame);
    // Picks the command that differs from the present state: 32951 when the colouring is 0,
    // otherwise 32952. Sending the other could leave the value as it was.
    ribbon.Command(colouring == 0 ? 32951 : 32952);
    EXPECT_NE(style->GetValue(StyleDetails::Colouring), colouring);
    ribbon.Gallery(33175, kitNotifyExecute, static_cast<int>(kPicked));
    EXPECT_EQ(style->GetRelatedStyle(StyleDetails::EvenElements)->GetValue(StyleTextField::BkColor),
              static_cast<int>(kPicked));
    ui.ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-details-edited.png"));

    ribbon.Command(33153);
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(style->GetValue(StyleDetails::Colouring), colouring);
    EXPECT_EQ(style->GetRelatedStyle(StyleDetails::EvenElements)->GetValue(StyleTextField::BkColor), evenBack);
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// A text-field style the table's odd rows use: its font face and colours
// from tab 33084 show in the table; Discard puts them back, and a saved
// change stays.
TEST_F(StyleEditGridOffscreenTest, ATextFieldStyleIsEditedInTheTableThatUsesIt)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(Start(run));
    ASSERT_TRUE(OpenTable(ui, *run.frame));
    TableWnd& table = *OnlyTable();
    auto field = std::make_shared<StyleTextField>();
    field->SetName(L"Pole tabeli");
    StylesContainer::Instance().AddStyle(field);
    table.GetStyle()->SetRelatedStyle(StyleTable::OddElements, field);
    // Taken after the field was linked to the odd rows, so these are the field's own values, which
    // Discard must bring back.
    const COLORREF text = table.Look().odd.text;
    const Font font = table.Look().odd.font;

    Handler().EditStyle(StyleEditModeHandler::FormatTitle(L"pola"), field);
    OffscreenUI::DrainPosted(ui);
    ASSERT_TRUE(Handler().IsInEditMode());
    Ribbon ribbon(*run.frame);
    ribbon.Gallery(33089, kitNotifyExecute, static_cast<int>(kPicked));
    EXPECT_EQ(table.Look().odd.text, kPicked);
    // The face stays a preview and is neither left nor committed, so the Discard below has to
    // clear it together with the committed colour and size.
    const std::wstring face = ribbon.FirstItem(33086, kitNotifyHighlightChange);
    ASSERT_FALSE(face.empty());
    EXPECT_EQ(table.Look().odd.font.faceName, face) << "the hovered face shows";
    ribbon.Gallery(33088, kitNotifyExecute, 20);
    // The item id is a size in points, while the look holds a font height, hence the conversion.
    EXPECT_EQ(table.Look().odd.font.height, StyleEditCmdHelper::PointsToFontHeight(20));
    ui.ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-text-field-edited.png"));
    ribbon.Command(33097);
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(table.Look().odd.text, text);
    EXPECT_EQ(table.Look().odd.font, font);

    Handler().EditStyle(StyleEditModeHandler::FormatTitle(L"pola"), field);
    ribbon.Gallery(33094, kitNotifyExecute, static_cast<int>(kPicked));
    ribbon.Command(33098);
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(table.Look().odd.back, kPicked);
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}
