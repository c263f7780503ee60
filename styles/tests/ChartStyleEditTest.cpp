/*
 * Exercises the ribbon tabs and the command targets through which chart window, chart element and
 * formation styles are edited. ChartStyleTabs builds the tabs on a test frame, and its tests read
 * back ids, captions, icons and galleries. The target tests drive a table of cases: ListFor makes
 * a list suited to a row's kind, Notify sends a hover or a choice from it, and the edited style
 * and the working copy are then compared. A hover changes only the edited style, a choice reaches
 * both, and Discard returns to the state the target started from. Global singletons are set and
 * cleared around the tests.
 */
#include "platform/core/ModuleWndBase.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlCreateMessages.h"
#include "platform/kit/ControlCreateRequest.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/GalleryView.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/PaintManager.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "styles/CmdTargetEditChartElementStyle.h"
#include "styles/CmdTargetEditChartWindowStyle.h"
#include "styles/CmdTargetEditFormationStyle.h"
#include "styles/IStyleEditFrame.h"
#include "styles/RibbonStyleChartElementTabsV4Orbis.h"
#include "styles/RibbonStyleChartTabsV4Orbis.h"
#include "styles/RibbonStyleFormation.h"
#include "styles/StyleEditModeHandler.h"
#include "styles/tests/StyleEditRibbonFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Helper = StyleEditCmdHelper;
using Row = StyleEditCmdTarget::ParameterRow;
using Kind = StyleEditCmdTarget::CommandKind;

// The frame's window: the kit asks it for the controls of menu entries.
class SiteWnd : public Wnd {
public:
    // Left empty until ChartStyleTabs fills it in; without it the message falls through to the
    // base window procedure.
    std::function<bool(ControlCreateRequest&)> createControl;

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        // The request travels as a pointer in lParam, and the answer 1 tells the sender that the
        // callback dealt with it.
        if (message == WM_KIT_BEFORECREATECONTROL && createControl)
            return createControl(*reinterpret_cast<ControlCreateRequest*>(lParam)) ? 1 : 0;
        return Wnd::WindowProc(message, wParam, lParam);
    }
};

using RibbonFrame = StyleEditTestFrameOf<SiteWnd>;

// Counts the redraws of the active module window (there is none).
class CountingFrame : public StyleEditTestModeFrame {
public:
    // The comma expression counts the query and then answers null, so the tests can measure
    // redraws without a real window. The method is const, which is why the counter has to be
    // mutable.
    ModuleWndBase* GetActiveModuleWnd() const override { return ++redraws, nullptr; }

    mutable int redraws = 0;
};

// The chart creators' tabs on a ribbon of their own, with or without "--extended".
class ChartStyleTabs {
public:
    explicit ChartStyleTabs(bool extended)
    {
        // The flag must be set before the tabs are created, because groups and controls are chosen
        // or hidden while they are being built.
        frame.extended = extended;
        SetGlobalRibbonsFactory(factory);
        if (!factory->CreateRibbonBar())
            return;
        ValmoroRibbonBar* bar = factory->GetRibbonBar();
        element = std::make_shared<RibbonStyleChartElementTabsV4Orbis>(factory.get(), bar);
        // Connected before CreateTabs so that requests raised during building already reach the
        // element's tabs. The lambda keeps `this`, so the object has to stay where it was
        // constructed.
        frame.window.createControl = [this](ControlCreateRequest& request) { return element->OnCreateControl(request); };
        // The chain stops at the first creator that fails, and `built` also stays false when the
        // ribbon bar itself could not be made. Tests assert `built` before they look into the
        // groups.
        built = RibbonStyleChartTabsV4Orbis(factory.get(), bar).CreateTabs() && element->CreateTabs() &&
                RibbonStyleFormation(factory.get(), bar).CreateTabs();
    }
    // Drops the global reference to the factory, so that it does not outlive the frame whose
    // address it was given.
    ~ChartStyleTabs() { SetGlobalRibbonsFactory({}); }

    const RibbonTabGroup* Group(unsigned tabId, unsigned groupId) const
    {
        return FindTabGroup(*factory, tabId, groupId);
    }
    // Lists the control ids in display order. A group that is not found gives an empty list, the
    // same as a group without controls, so a comparison with a non-empty list fails cleanly
    // instead of crashing.
    std::vector<unsigned> Ids(unsigned tabId, unsigned groupId) const
    {
        std::vector<unsigned> ids;
        const RibbonTabGroup* group = Group(tabId, groupId);
        for (int i = 0; group && i < group->GetControls().GetCount(); ++i)
            ids.push_back(group->GetControls().GetAt(i)->GetID());
        return ids;
    }

    // The order of these members matters: the factory is constructed with the frame's address, so
    // the frame comes first. Destruction runs backwards, releasing the element and the factory
    // before the frame goes.
    RibbonFrame frame;
    std::shared_ptr<RibbonsFactory> factory = std::make_shared<RibbonsFactory>(&frame);
    std::shared_ptr<RibbonStyleChartElementTabsV4Orbis> element;
    bool built = false;
};

TEST(ChartStyleTabsTest, TheChartWindowTabsHoldTheirGroupsAndControlsInOrder)
{
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended);
        const ChartStyleTabs tabs(extended);
        ASSERT_TRUE(tabs.built);
        // Whole sequences are compared, so a swapped pair fails just as a missing control does.
        EXPECT_EQ(tabs.Ids(33309, 33341), (std::vector<unsigned>{33310, 0xFFFF, 33311, 33312, 33313, 33314, 33315}));
        EXPECT_EQ(tabs.Ids(33309, 33316), (std::vector<unsigned>{33317, 33318, 33319, 33330, 33320, 33321}));
        EXPECT_EQ(tabs.Ids(33309, 33343), (std::vector<unsigned>{33323, 33464}));
        EXPECT_EQ(tabs.Ids(33309, 33322),
                  (std::vector<unsigned>{33328, 0xFFFF, 33329, 33332, 33333, 33334, 33335, 33336}));
        // 33597 stands before 33596 on purpose: this is the display order, and the command table
        // further down gives them parameters 30 and 31 in the same order.
        const std::vector<unsigned> colours = {33592, 33593, 33594, 33595, 33597, 33596};
        // With "--extended" three galleries come in front of the six colours, making nine
        // controls; without it they are not created at all.
        std::vector<unsigned> indicators = extended ? std::vector<unsigned>{33585, 33588, 33589} : std::vector<unsigned>{};
        indicators.insert(indicators.end(), colours.begin(), colours.end());
        EXPECT_EQ(tabs.Ids(33632, 33584), indicators);
        EXPECT_EQ(tabs.Ids(33632, 33618), (std::vector<unsigned>{33619}));
        // Unlike the three galleries above, this group is built in both modes and merely hidden,
        // which is why its ids were checked without regard to the flag.
        EXPECT_EQ(tabs.Group(33632, 33618)->IsVisible(), extended);
        EXPECT_EQ(tabs.Ids(33632, 33631), (std::vector<unsigned>{33623, 33621}));
        EXPECT_EQ(tabs.Ids(33632, 33625), (std::vector<unsigned>{33626, 33628}));
        EXPECT_EQ(tabs.Ids(33361, 33367),
                  (std::vector<unsigned>{33347, 33348, 33349, 33350, 33351, 33352, 33353, 33354}));
        EXPECT_EQ(tabs.Ids(33635, 33638),
                  (std::vector<unsigned>{33656, 33640, 33642, 33644, 33657, 33641, 33643, 33645}));
        EXPECT_EQ(tabs.Ids(33635, 33639),
                  (std::vector<unsigned>{33647, 0xFFFF, 33648, 33649, 33646, 33650, 33651, 33659, 33658}));
        EXPECT_EQ(tabs.Group(33635, 33636)->IsVisible(), extended);
    }
}

TEST(ChartStyleTabsTest, CaptionsShortCaptionsAndIconsComeFromTheStrings)
{
    ChartStyleTabs tabs(true);
    ASSERT_TRUE(tabs.built);
    const auto caption = [&](unsigned tab, unsigned group, unsigned id) {
        return tabs.Group(tab, group)->GetControls().Find(id)->GetCaption();
    };
    EXPECT_EQ(caption(33309, 33341, 33310), L"Czcionka nagłówka");
    EXPECT_EQ(caption(33309, 33316, 33317), L"Pozioma");
    EXPECT_EQ(caption(33309, 33343, 33464), L"Wskaźnik");
    EXPECT_EQ(caption(33632, 33584, 33585), L"Kurs");
    EXPECT_EQ(caption(33632, 33584, 33592), L"");
    EXPECT_EQ(caption(33632, 33625, 33626), L"Kupno");
    EXPECT_EQ(caption(33361, 33367, 33348), L"%");
    EXPECT_EQ(tabs.Group(33632, 33584)->GetCaption(), L"Kolory wskaźników");
    // Icons are looked up by command id and size. Some are checked by the picture they come from,
    // others by their position within it.
    ImageManager& images = tabs.frame.bars.GetImageManager();
    EXPECT_EQ(images.GetIcon(33313, 16)->pngId, 900);
    EXPECT_EQ(images.GetIcon(33464, 32)->pngId, 598);
    EXPECT_EQ(images.GetIcon(33589, 32)->index, 2);
    EXPECT_EQ(images.GetIcon(33354, 16)->index, 3);
    EXPECT_EQ(images.GetIcon(33649, 16)->index, 5);
    EXPECT_EQ(images.GetIcon(33641, 16)->index, 4);
}

TEST(ChartStyleTabsTest, ThePreviewTypeGalleryShowsFourChartTypesAndItsDropDownHasThemInOneRow)
{
    ChartStyleTabs tabs(false);
    ASSERT_TRUE(tabs.built);
    const auto& items = tabs.element->GetPreviewTypeItems();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->GetItemCount(), 4);
    const wchar_t* names[] = {L"Wykres liniowy", L"Wykres kolumnowy", L"Wykres słupkowy", L"Wykres świecowy"};
    // An item's id equals its position, so the id can serve directly as the chart type, and the
    // names must stay in that same order.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items->GetItem(i)->GetID(), i);
        EXPECT_EQ(items->GetItem(i)->GetToolTip(), names[i]);
        EXPECT_EQ(items->GetItem(i)->GetCaption(), names[i]);
        EXPECT_EQ(items->GetItem(i)->GetSize(), (CSize{80, 56}));
    }
    const auto galleries = Helper::FindCommandGalleries(33346);
    ASSERT_EQ(galleries.size(), 1u);
    EXPECT_EQ(galleries.front()->GetItemsMargin(), (CRect{0, 1, 0, 1}));
    // The margins take one pixel above and one below, so a 56 pixel item needs a height of 58.
    EXPECT_EQ(galleries.front()->GetSize().cy, 56 + 2) << "whole items inside the margins";
    // Four items of 80 give 320, to which the width of the gallery's own buttons is added.
    EXPECT_EQ(galleries.front()->GetWidth(), 4 * 80 + GalleryView::kButtonsWidth) << "one row on the ribbon";
    const CommandBar* dropDown = galleries.front()->GetCommandBar();
    ASSERT_NE(dropDown, nullptr);
    // The popup's entry has the same id as the ribbon gallery. The cast succeeds only if the frame
    // window's callback replaced the plain menu entry with a gallery.
    const auto* row = dynamic_cast<const ControlGallery*>(dropDown->GetControls().Find(33346));
    ASSERT_NE(row, nullptr) << "the menu's entry became the creator's gallery";
    // Both galleries share one item collection, so a change such as disabling an item shows in the
    // ribbon and in the popup alike.
    EXPECT_EQ(row->GetItems(), items);
    EXPECT_EQ(row->GetSize(), (CSize{4 * 80 + 17 + 2, 56}));

    // An id that is not the preview gallery's must be declined, so that the kit goes on to create
    // that control in its ordinary way.
    ControlCreateRequest other{33347, nullptr, nullptr};
    EXPECT_FALSE(tabs.element->OnCreateControl(other));
}

TEST(ChartStyleTabsTest, EveryListOfTheChartTabsPreviewsWithTheStyleEditNotification)
{
    const ChartStyleTabs tabs(true);
    ASSERT_TRUE(tabs.built);
    // A sample of ids from the different tabs, covering colour lists, style galleries and pen
    // lists. The preview code has to match the one the command targets listen for, otherwise
    // hovering would have no effect.
    for (unsigned id : {33312u, 33319u, 33592u, 33585u, 33619u, 33626u, 33346u, 33640u, 33652u}) {
        SCOPED_TRACE(id);
        const auto galleries = Helper::FindCommandGalleries(id);
        ASSERT_FALSE(galleries.empty());
        EXPECT_EQ(galleries.front()->GetPreviewCode(), kitNotifyStylePreview);
    }
    const auto widths = Helper::FindCommandCombos(33645);
    ASSERT_FALSE(widths.empty());
    const ControlComboBox* width = widths.front();
    // A combo box does not carry the code itself here: its list is the first control of its popup,
    // and the code is read from that.
    const auto* list = dynamic_cast<const ControlGallery*>(width->GetCommandBar()->GetControls().GetAt(0));
    EXPECT_EQ(list->GetPreviewCode(), kitNotifyStylePreview);
}

TEST(ChartStyleTabsTest, TheFormationLabelsAreEquallyWideAndRightAlignedBySpaces)
{
    // A fixed seven pixels per character makes the results exact and independent of installed
    // fonts.
    const auto measure = [](const std::wstring& text) { return static_cast<int>(text.size()) * 7; };
    const auto wide = RibbonStyleFormation::AlignLabels(L"Bazowa: ", L"Przedłużenie: ", measure);
    // The longer label has 14 characters, so 14 * 7 = 98. "Bazowa: " has 8 and measures 56; the
    // missing 42 pixels are filled by 6 leading spaces.
    EXPECT_EQ(wide.width, 98);
    EXPECT_EQ(wide.first, std::wstring(6, L' ') + L"Bazowa: ");
    EXPECT_EQ(wide.second, L"Przedłużenie: ");
    const auto narrow = RibbonStyleFormation::AlignLabels(L"A", L"BB", measure);
    EXPECT_EQ(narrow.width, RibbonStyleFormation::kMinLabelWidth);
    // Both texts are far below the least width, so each is padded. Ten characters would measure 70
    // and eleven measure 77, hence eleven for both.
    EXPECT_EQ(narrow.first.size(), 11u);
    EXPECT_EQ(narrow.second.size(), 11u);

    const ChartStyleTabs tabs(false);
    const RibbonTabGroup* lines = tabs.Group(33635, 33638);
    const Control* base = lines->GetControls().Find(33656);
    const Control* extension = lines->GetControls().Find(33657);
    // Real text measuring is used here, so only a lower bound and the equality of the two widths
    // can be checked.
    EXPECT_GE(base->GetWidth(), 72);
    EXPECT_EQ(base->GetWidth(), extension->GetWidth());
    EXPECT_TRUE(base->GetCaption().ends_with(L"Bazowa: "));
    EXPECT_TRUE(base->GetTooltip().empty());
}

// A list as the kit shows it for a control kind, and what the parameter
// reads after its item i is taken.
struct KindList {
    // The reading and expectation functions return text, so that colours, numbers and font names
    // can all be compared by the same test code.
    std::shared_ptr<ControlGalleryItems> items = std::make_shared<ControlGalleryItems>(1);
    std::function<std::wstring(const StyleBase&, int)> read;
    std::function<std::wstring(int)> expected;
};

// The member pointer selects which field of the pen is read, so one function serves colour, style
// and width. The parameter must hold a Pen, as std::get throws for another kind of object.
template <class Part>
std::wstring PenPart(const StyleBase& style, int parameter, Part Pen::*part)
{
    return std::to_wstring(std::get<Pen>(*style.GetGdiObject(parameter)).*part);
}

// Builds at least three items for each list kind, because the test hovers item 1 and chooses item
// 2. Their values differ from each other, so a preview cannot be mistaken for a commit.
KindList ListFor(const Row& row)
{
    KindList list;
    // The lambdas capture this shared pointer by value, so the items stay alive in them after the
    // local list has been returned.
    const auto items = list.items;
    const auto numbers = [items](int first, int count) {
        for (int i = 0; i < count; ++i)
            items->AddItem(std::to_wstring(first + i), first + i);
    };
    const auto byId = [items](int i) { return std::to_wstring(items->GetItem(i)->GetID()); };
    switch (row.kind) {
    case Kind::Colour:
    case Kind::PenColour:
        // A colour is carried in the item's id and the caption stays empty. Item 1 is RGB(200, 0,
        // 0), whose red sits in the lowest byte, so its expected text is "200".
        for (COLORREF colour : {RGB(1, 2, 3), RGB(200, 0, 0), RGB(0, 90, 0)})
            list.items->AddItem(L"", static_cast<int>(colour));
        list.expected = byId;
        if (row.kind == Kind::Colour)
            list.read = [](const StyleBase& s, int p) { return std::to_wstring(s.GetValue(p)); };
        else
            list.read = [](const StyleBase& s, int p) { return PenPart(s, p, &Pen::color); };
        break;
    case Kind::PenStyle:
    case Kind::ListValue:
        // Ids start at zero here, so item 2 stands for the value 2.
        numbers(0, 5);
        list.expected = byId;
        if (row.kind == Kind::PenStyle)
            list.read = [](const StyleBase& s, int p) { return PenPart(s, p, &Pen::style); };
        else
            list.read = [](const StyleBase& s, int p) { return std::to_wstring(s.GetValue(p)); };
        break;
    case Kind::PenWidth:
        // Widths start at one, so item 2 has id 3 and must produce a pen three wide.
        numbers(1, 7);
        list.expected = byId;
        list.read = [](const StyleBase& s, int p) { return PenPart(s, p, &Pen::width); };
        break;
    case Kind::FontName:
        // Every face has id 0, so the caption is what identifies the choice.
        for (const wchar_t* face : {L"Arial", L"Courier New", L"Tahoma"})
            list.items->AddItem(face, 0);
        list.expected = [items](int i) { return items->GetItem(i)->GetCaption(); };
        list.read = [](const StyleBase& s, int p) { return std::get<Font>(*s.GetGdiObject(p)).faceName; };
        break;
    case Kind::FontSize:
        for (int size : Helper::FontSizes())
            list.items->AddItem(std::to_wstring(size), size);
        list.expected = [items](int i) {
            // The list offers point sizes but the font stores a height, so the expectation goes
            // through the same conversion before the two are compared.
            return std::to_wstring(Helper::PointsToFontHeight(items->GetItem(i)->GetID()));
        };
        list.read = [](const StyleBase& s, int p) { return std::to_wstring(std::get<Font>(*s.GetGdiObject(p)).height); };
        break;
    // Toggles and related styles get no functions. Callers must skip those kinds, since calling an
    // empty std::function throws.
    default: break;
    }
    return list;
}

// Sends the notification `code` from a list with item `index` highlighted.
bool Notify(CmdTarget& target, unsigned id, int code, ControlGallery& list, int index)
{
    list.SetSelectedItem(index);
    ControlNotifyHeader header;
    header.control = &list;
    LResult result = 0;
    NotifyExtra extra{&header, &result};
    return target.OnCmdMsg(id, NotifyCode(code), &extra, nullptr);
}

// One kind of style together with its target. The span does not own the rows, so the table behind
// Rows() must outlive the case.
struct TargetCase {
    const char* name;
    std::function<std::shared_ptr<StyleBase>()> makeStyle;
    std::function<std::shared_ptr<StyleEditCmdTarget>(std::shared_ptr<StyleBase>)> makeTarget;
    std::span<const Row> rows;
    // Set for the chart window alone; for the other targets the redraw count is not checked.
    bool countsRedraws;
};

// Factories are stored rather than objects, so each row of a table can start with a fresh style
// and target and no change leaks from one row to the next.
std::vector<TargetCase> TargetCases()
{
    return {
        {"chart window", [] { return std::make_shared<StyleChartWindow>(); },
         [](auto style) { return std::make_shared<CmdTargetEditChartWindowStyle>(std::move(style)); },
         CmdTargetEditChartWindowStyle::Rows(), true},
        {"chart element", [] { return std::make_shared<StyleChartElement>(); },
         [](auto style) { return std::make_shared<CmdTargetEditChartElementStyle>(std::move(style)); },
         CmdTargetEditChartElementStyle::Rows(), false},
        {"formation", [] { return std::make_shared<StyleFormation>(); },
         [](auto style) { return std::make_shared<CmdTargetEditFormationStyle>(std::move(style)); },
         CmdTargetEditFormationStyle::Rows(), false},
    };
}

// Makes the counting frame the mode handler's frame for one test. TearDown takes it away again
// before the member is destroyed, so the singleton is not left with a dangling pointer.
class ChartStyleTargetsTest : public ::testing::Test {
protected:
    void SetUp() override { StyleEditModeHandler::Instance().SetFrame(&frame); }
    void TearDown() override { StyleEditModeHandler::Instance().SetFrame(nullptr); }
    CountingFrame frame;
};

TEST_F(ChartStyleTargetsTest, EveryListControlPreviewsRestoresAndCommitsItsParameterAndRedraws)
{
    for (const TargetCase& each : TargetCases()) {
        for (const Row& row : each.rows) {
            // A toggle has no list, and a related style needs items that carry real style ids;
            // both kinds have tests of their own below.
            if (row.kind == Kind::Toggle || row.kind == Kind::RelatedStyle)
                continue;
            SCOPED_TRACE(std::string(each.name) + " " + std::to_string(row.id));
            const auto style = each.makeStyle();
            const auto target = each.makeTarget(style);
            const KindList list = ListFor(row);
            ControlGallery gallery;
            gallery.SetItems(list.items);
            // Taken before any notification, this is the value that the end of a hover and a
            // discard must both bring back.
            const std::wstring before = list.read(*style, row.parameter);
            const int redraws = frame.redraws;

            // A row without preview must refuse the hover, so the return value equals the flag and
            // the style keeps its first value.
            EXPECT_EQ(Notify(*target, row.id, kitNotifyStylePreview, gallery, 1), row.preview);
            EXPECT_EQ(list.read(*style, row.parameter), row.preview ? list.expected(1) : before);
            EXPECT_EQ(list.read(*target->GetWorkingCopy(), row.parameter), before) << "a preview commits nothing";
            Notify(*target, row.id, kitNotifyStylePreview, gallery, -1);
            EXPECT_EQ(list.read(*style, row.parameter), before) << "the hover ended";

            EXPECT_TRUE(Notify(*target, row.id, kitNotifyExecute, gallery, 2));
            EXPECT_EQ(list.read(*style, row.parameter), list.expected(2));
            EXPECT_EQ(list.read(*target->GetWorkingCopy(), row.parameter), list.expected(2)) << "committed";
            // With preview there are three redraws: the hover, its end and the choice. Without it
            // only the choice redraws.
            if (each.countsRedraws) {
                EXPECT_EQ(frame.redraws - redraws, row.preview ? 3 : 1);
            }

            CmdUI update(row.id);
            EXPECT_TRUE(target->OnCmdMsg(row.id, CN_UPDATE_COMMAND_UI, &update, nullptr));
            EXPECT_EQ(update.GetEnabled(), true);

            // Discard comes after a commit on purpose: it must go back past the working copy to
            // the value from before the target existed.
            EXPECT_TRUE(target->OnCmdMsg(CmdTargetEditChartWindowStyle::kCmdCloseAndDiscard, CN_COMMAND, nullptr,
                                         nullptr));
            EXPECT_EQ(list.read(*style, row.parameter), before) << "Discard brings back the first state";
        }
    }
}

TEST_F(ChartStyleTargetsTest, TogglesFlipTheEditedStyleAndDiscardUndoesThem)
{
    for (const TargetCase& each : TargetCases()) {
        for (const Row& row : each.rows) {
            if (row.kind != Kind::Toggle)
                continue;
            SCOPED_TRACE(row.id);
            const auto style = each.makeStyle();
            // Read before the target is made, so it is the state that Discard has to restore.
            const int before = style->GetValue(row.parameter);
            const auto target = each.makeTarget(style);
            CmdUI update(row.id);
            target->OnCmdMsg(row.id, CN_UPDATE_COMMAND_UI, &update, nullptr);
            EXPECT_EQ(update.GetCheck(), before != 0 ? 1 : 0);
            EXPECT_TRUE(target->OnCmdMsg(row.id, CN_COMMAND, nullptr, nullptr));
            // Any non-zero value becomes 0 and zero becomes 1. Flipping a second time therefore
            // yields 1, not the original number, which is what the later expectation allows for.
            EXPECT_EQ(style->GetValue(row.parameter), before == 0 ? 1 : 0);
            EXPECT_EQ(target->GetWorkingCopy()->GetValue(row.parameter), before) << "a toggle commits nothing";
            target->OnCmdMsg(row.id, CN_COMMAND, nullptr, nullptr);
            EXPECT_EQ(style->GetValue(row.parameter), before == 0 ? 0 : 1);
            // A third flip leaves the style away from its start, giving Discard something to undo.
            // Starting from 1 the values run 1, 0, 1, 0, and Discard returns to 1.
            target->OnCmdMsg(row.id, CN_COMMAND, nullptr, nullptr);
            target->OnCmdMsg(CmdTargetEditChartWindowStyle::kCmdCloseAndDiscard, CN_COMMAND, nullptr, nullptr);
            EXPECT_EQ(style->GetValue(row.parameter), before);
        }
    }
}

TEST_F(ChartStyleTargetsTest, TheCommandTablesNameEveryParameterOnce)
{
    // Pairs of command id and parameter, in table order. An id occurs once, while a parameter may
    // serve several controls: 33310 and 33311 both edit parameter 2.
    const std::vector<std::pair<unsigned, int>> chartWindow = {
        {33310, 2},  {33311, 2},  {33312, 8},  {33313, 9},  {33314, 10}, {33315, 7},  {33317, 4},  {33318, 5},
        {33319, 0},  {33320, 0},  {33321, 0},  {33323, 6},  {33328, 3},  {33329, 3},  {33330, 1},  {33332, 11},
        {33333, 12}, {33334, 13}, {33335, 14}, {33336, 15}, {33464, 16}, {33585, 21}, {33588, 22}, {33589, 23},
        {33592, 26}, {33593, 27}, {33594, 28}, {33595, 29}, {33597, 30}, {33596, 31}, {33619, 24}, {33621, 17},
        {33623, 20}, {33626, 18}, {33628, 19}};
    // The width command 33347 is not among these rows, although the target answers it; its typed
    // text is tested separately.
    const std::vector<std::pair<unsigned, int>> element = {{33348, 0}, {33349, 2}, {33350, 5}, {33351, 3},
                                                           {33352, 4}, {33353, 6}, {33354, 7}};
    // The controls 33640, 33642 and 33644 share parameter 0, and 33641, 33643 and 33645 share
    // parameter 1, since each trio edits different parts of one pen.
    const std::vector<std::pair<unsigned, int>> formation = {
        {33640, 0}, {33641, 1}, {33642, 0}, {33643, 1}, {33644, 0}, {33645, 1}, {33646, 8},
        {33647, 2}, {33648, 2}, {33649, 3}, {33650, 5}, {33651, 4}, {33658, 7}, {33659, 6}};
    // Only the id and the parameter are pinned here; a row's kind and preview flag are exercised
    // by the list and toggle tests.
    const auto pairs = [](std::span<const Row> rows) {
        std::vector<std::pair<unsigned, int>> result;
        for (const Row& row : rows)
            result.emplace_back(row.id, row.parameter);
        return result;
    };
    EXPECT_EQ(pairs(CmdTargetEditChartWindowStyle::Rows()), chartWindow);
    EXPECT_EQ(pairs(CmdTargetEditChartElementStyle::Rows()), element);
    EXPECT_EQ(pairs(CmdTargetEditFormationStyle::Rows()), formation);
}

TEST_F(ChartStyleTargetsTest, RelatedStyleGalleriesChooseByIdAndAnswerTheirFillWithTheLocalStyle)
{
    auto price = std::make_shared<StyleChartElement>();
    price->SetName(L"Kurs gruby");
    // The gallery item holds nothing but an id, so the style must be registered for the target to
    // find it.
    StylesContainer::Instance().AddStyle(price);
    const auto style = std::make_shared<StyleChartWindow>();
    style->SetValue(StyleChartWindow::Background, RGB(10, 20, 30));
    const int before = StyleBase::SafeGetId(style->GetRelatedStyle(StyleChartWindow::PriceStyle));
    {
        // An inner block ends the target's life before the final check, which therefore also
        // covers what its destruction does to the style.
        CmdTargetEditChartWindowStyle target(style);
        ControlGallery gallery;
        gallery.SetItems(std::make_shared<ControlGalleryItems>(1));
        gallery.GetItems()->AddItem(L"Kurs gruby", price->GetId());
        EXPECT_TRUE(Notify(target, 33585, kitNotifyStylePreview, gallery, 0));
        EXPECT_EQ(style->GetRelatedStyle(StyleChartWindow::PriceStyle), price);
        Notify(target, 33585, kitNotifyStylePreview, gallery, -1);
        EXPECT_EQ(StyleBase::SafeGetId(style->GetRelatedStyle(StyleChartWindow::PriceStyle)), before);
        EXPECT_TRUE(Notify(target, 33585, kitNotifyExecute, gallery, 0));
        EXPECT_EQ(target.GetWorkingCopy()->GetRelatedStyle(StyleChartWindow::PriceStyle), price);

        CmdUI update(33585);
        target.OnCmdMsg(33585, CN_UPDATE_COMMAND_UI, &update, nullptr);
        EXPECT_EQ(update.GetEnabled(), true);

        // The name makes the style's own formation recognisable in the list that the fill request
        // returns.
        style->GetOwnStyle(StyleChartWindow::FormationStyle)->SetName(L"Moja formacja");
        ControlNotifyHeader header;
        LResult result = 0;
        NotifyExtra extra{&header, &result};
        ASSERT_TRUE(target.OnCmdMsg(33619, NotifyCode(StylePreviewGalleryHelper::kNotifyFillRequest), &extra, nullptr));
        // The answer comes back as a pointer in the integer result. It is read while the target is
        // still alive.
        const auto* info = reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(result);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->checkedStyleId, StyleBase::SafeGetId(style->GetRelatedStyle(StyleChartWindow::FormationStyle)));
        EXPECT_EQ(info->backgroundColour, static_cast<long long>(RGB(10, 20, 30)));
        EXPECT_EQ(info->usedOwnStylesTitle, L"Style lokalne");
        ASSERT_EQ(info->usedOwnStyles.size(), 1u);
        EXPECT_EQ(info->usedOwnStyles.front()->GetName(), L"Moja formacja");

        // The chosen price style was committed above, so this has to undo a commit and not merely
        // a hover.
        target.Discard();
    }
    EXPECT_EQ(StyleBase::SafeGetId(style->GetRelatedStyle(StyleChartWindow::PriceStyle)), before);
    // The container is shared by the whole process, so the added style is taken out again for the
    // tests that follow.
    StylesContainer::Instance().RemoveStyle(price);
}

TEST_F(ChartStyleTargetsTest, AnIndicatorColourSwatchFollowsTheCommittedColourNotTheHover)
{
    // The first colour fills the square and the second frames it. Pixels hold alpha, red, green,
    // blue from the top byte down, so red reads 0xFFFF0000 although RGB keeps red in the lowest
    // byte.
    const Image swatch = CmdTargetEditChartWindowStyle::PaintSwatch(RGB(255, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(swatch.GetWidth(), 16);
    EXPECT_EQ(swatch.GetPixel(0, 0) >> 24, 0u) << "transparent round the square";
    EXPECT_EQ(swatch.GetPixel(1, 1), 0xFF0000FFu);
    EXPECT_EQ(swatch.GetPixel(13, 7), 0xFF0000FFu);
    EXPECT_EQ(swatch.GetPixel(7, 7), 0xFFFF0000u);
    EXPECT_EQ(swatch.GetPixel(14, 14) >> 24, 0u);

    // The tabs come before the target, as the swatch is expected in their image manager as soon as
    // the target has been constructed.
    ChartStyleTabs tabs(false);
    ASSERT_TRUE(tabs.built);
    const auto style = std::make_shared<StyleChartWindow>();
    // Offset 4 belongs to command 33597: the command table has the first indicator colour at
    // parameter 26 and this one at 30.
    style->SetValue(StyleChartWindow::FirstIndicatorColor + 4, RGB(0, 0, 0));
    CmdTargetEditChartWindowStyle target(style);
    const auto swatchColour = [&] {
        const auto icon = tabs.frame.bars.GetImageManager().GetIconImage(33597, 16);
        // The icon may lie anywhere in a wider strip, so its left edge is added to reach the
        // middle of the square. A missing icon gives 0, which differs from opaque black,
        // 0xFF000000.
        return icon ? icon->strip->GetPixel(icon->source.left + 7, 7) : 0u;
    };
    EXPECT_EQ(swatchColour(), 0xFF000000u);
    ControlGallery gallery;
    gallery.SetItems(std::make_shared<ControlGalleryItems>(1));
    gallery.GetItems()->AddItem(L"", static_cast<int>(RGB(0, 128, 0)));
    Notify(target, 33597, kitNotifyStylePreview, gallery, 0);
    EXPECT_EQ(swatchColour(), 0xFF000000u) << "hovering leaves the swatch";
    Notify(target, 33597, kitNotifyExecute, gallery, 0);
    EXPECT_EQ(swatchColour(), 0xFF008000u);
}

TEST_F(ChartStyleTargetsTest, TheElementWidthTakesTypedTextMadePositiveAndAtLeastOne)
{
    // The sign is dropped, and text that yields no number or zero is raised to 1, so an element
    // cannot end up without width.
    const std::vector<std::pair<std::wstring, int>> cases = {{L"-7", 7}, {L"0", 1}, {L"abc", 1}, {L"12", 12}, {L"", 1}};
    for (const auto& [text, width] : cases)
        EXPECT_EQ(CmdTargetEditChartElementStyle::ParseElementWidth(text), width) << text;

    const auto style = std::make_shared<StyleChartElement>();
    CmdTargetEditChartElementStyle target(style);
    ControlComboBox combo;
    // Here the sender is the combo box, so the width comes from its typed text and not from a
    // highlighted item.
    combo.SetEditText(L"-9");
    ControlNotifyHeader header;
    header.control = &combo;
    NotifyExtra extra{&header, nullptr};
    EXPECT_TRUE(target.OnCmdMsg(33347, NotifyCode(kitNotifyExecute), &extra, nullptr));
    EXPECT_EQ(style->GetValue(StyleChartElement::Width), 9);
    EXPECT_EQ(target.GetWorkingCopy()->GetValue(StyleChartElement::Width), 9);

    // Hovering the list previews its widths; leaving it shows the committed one.
    ControlGallery list;
    list.SetItems(std::make_shared<ControlGalleryItems>(1));
    list.GetItems()->AddItem(L"50", 50);
    Notify(target, 33347, kitNotifyStylePreview, list, 0);
    EXPECT_EQ(style->GetValue(StyleChartElement::Width), 50);
    // The style returns to 9, the committed width, and not to the width it had when the target was
    // created.
    Notify(target, 33347, kitNotifyStylePreview, list, -1);
    EXPECT_EQ(style->GetValue(StyleChartElement::Width), 9);
}

TEST_F(ChartStyleTargetsTest, BarAndCandlePreviewsNeedTheMainSeriesAndTheCopyFillDrawsOnTheChartBackground)
{
    ChartStyleTabs tabs(true);
    ASSERT_TRUE(tabs.built);
    CmdTargetEditChartElementStyle target(std::make_shared<StyleChartElement>());
    CmdUI update(33346);
    // The update request is what enables or disables the items, so it has to be sent before they
    // are examined.
    EXPECT_TRUE(target.OnCmdMsg(33346, CN_UPDATE_COMMAND_UI, &update, nullptr));
    const auto& items = tabs.element->GetPreviewTypeItems();
    // No chart is active here, so no series is the main one.
    for (int i = 0; i < items->GetItemCount(); ++i)
        EXPECT_EQ(items->GetItem(i)->IsEnabled(), i < 2) << i;
    EXPECT_EQ(Helper::FindCommandGalleries(33346).front()->GetCheckedItem(), target.GetCommittedChartType());

    ControlNotifyHeader header;
    LResult result = 0;
    NotifyExtra extra{&header, &result};
    const unsigned copyFrom = CmdTargetEditChartElementStyle::kIds.copyFrom;
    ASSERT_TRUE(target.OnCmdMsg(copyFrom, NotifyCode(StylePreviewGalleryHelper::kNotifyFillRequest), &extra, nullptr));
    const auto* info = reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(result);
    // An element's style is drawn over the active chart view, so the background comes from there,
    // whereas the chart window target above reports its edited style's own background.
    EXPECT_EQ(info->backgroundColour, static_cast<long long>(ActiveObjectsContainer::GetActiveViewBackgroundColor()));
}

} // namespace
