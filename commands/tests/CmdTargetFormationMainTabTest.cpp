/*
 * Checks the drawing tab from three sides: its command target, the collection that routes messages
 * to it, and the ribbon tab built from its groups and controls. Commands change the tool, mode,
 * labels and style held by the ChartConsumer, and updates read them back as checks, while enabling
 * mostly depends on an active chart. Galleries speak to the target through notifications that
 * carry the control and a place for the answer. Some tests use process-wide objects, namely the
 * symbols container and the shared consumer, and put their state back at the end.
 */
#include "commands/CmdTargetFormationMainTab.h"
#include "commands/FormationCmdTargetsCollection.h"
#include "commands/FormationsMainTab.h"
#include "commands/RibbonFormationMainTab.h"

#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/chart/FormationSymbolsContainer.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/modules/chart/testing/ActiveChartFixture.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/tests/RibbonTestSupport.h"

#include <string>
#include <vector>

using T = CmdTargetFormationMainTab;
using ::testing::_;
using ::testing::Return;

namespace {

// What an update left on a control. An empty enabled means that the update said nothing about it,
// which differs from false.
struct Shown {
    std::optional<bool> enabled;
    int check = 0;
};

// Takes the base CmdTarget, so it serves both the fixture's target and the one built over a local
// consumer.
Shown Updated(CmdTarget& target, unsigned id)
{
    CmdUI ui(id);
    ui.DoUpdate(target, false);
    return {ui.GetEnabled(), ui.GetCheck().value_or(0)};
}

bool Press(CmdTarget& target, unsigned id) { return target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }

// The gallery's notification `code` with its selected item; the result
// the handler answered.
LResult Notify(CmdTarget& target, ControlGallery& gallery, int code, bool* handled = nullptr)
{
    // The handler finds the gallery through this header, and through the gallery the selected
    // item, so the selection has to be set before the notification is sent.
    ControlNotifyHeader header;
    header.control = &gallery;
    LResult result = 0;
    NotifyExtra extra{&header, &result};
    const bool taken = target.OnCmdMsg(gallery.GetID(), NotifyCode(code), &extra, nullptr);
    // Whether the message was taken is reported apart from the result, since a handler may take it
    // and leave the result at 0.
    if (handled)
        *handled = taken;
    return result;
}

// Every tool command and the drawing it chooses.
const std::vector<std::pair<unsigned, FormationType>> kToolRows = {
    {33522, Segment},          {33523, Ray},              {33524, StraightLine},   {33525, VerticalLine},
    {33526, HorizontalLine},   {33527, AngleLine},        {33528, ParallelChannel}, {33529, AndrewsPitchfork},
    {33537, Fan},              {33530, Triangle},         {33532, Ellipse},        {33531, Rectangle},
    {33536, CycleLines},       {33544, GannLine},         {33545, GannGrid},       {33543, GannFan},
    {33533, FiboRetracement},  {33541, FiboFan},          {33540, FiboArcs},       {33534, FiboProjection},
    {33535, FiboTimeRange},    {33542, FiboTimeZones},    {33539, Symbol},         {33614, RegressionChannel},
    {33538, TextLabel},        {33521, Eraser},
};

class CmdTargetFormationMainTabTest : public ActiveChartFixture {
protected:
    // Adds plain segments and announces the change once, after the last one, so the chart hears of
    // the whole batch.
    void AddDrawings(int count)
    {
        for (int i = 0; i < count; ++i)
            m_chart->GetFormations().Add(Formation::Create(Segment), false);
        m_chart->FormationsChanged();
    }

    T m_target{&m_consumer};
};

} // namespace

TEST_F(CmdTargetFormationMainTabTest, EveryToolButtonTogglesItsToolAndShowsItChecked)
{
    // Each row presses its button twice, so it ends with no tool chosen and the next row starts
    // from the same state.
    for (const auto& [id, tool] : kToolRows) {
        EXPECT_TRUE(Press(m_target, id)) << id;
        EXPECT_EQ(m_consumer.FormationToTurnOn(), tool) << id;
        EXPECT_EQ(Updated(m_target, id).check, 1) << id;
        EXPECT_EQ(Updated(m_target, id).enabled, true) << id;
        EXPECT_TRUE(Press(m_target, id)) << id;
        EXPECT_EQ(m_consumer.FormationToTurnOn(), NoFormation) << "pressed again: " << id;
        EXPECT_EQ(Updated(m_target, id).check, 0) << id;
    }
    // Another tool replaces the chosen one; only its button shows checked.
    Press(m_target, 33522);
    Press(m_target, 33524);
    EXPECT_EQ(m_consumer.FormationToTurnOn(), StraightLine);
    // Both 33522 and 33524 were pressed, but the consumer holds a single tool, so only the later
    // one may show checked.
    for (const auto& [id, tool] : kToolRows)
        EXPECT_EQ(Updated(m_target, id).check, id == 33524 ? 1 : 0) << id;
}

TEST_F(CmdTargetFormationMainTabTest, DrawingModesAreOneRadioGroup)
{
    // Each command id with the mode it must set on the consumer.
    const std::vector<std::pair<unsigned, ICoordinatesConverter::DrawingMode>> modes = {
        {T::kSnapMode, ICoordinatesConverter::Snapping},
        {T::kAutomaticMode, ICoordinatesConverter::Automatic},
        {T::kFreeMode, ICoordinatesConverter::Free},
    };
    // Unlike the tools, a mode is replaced and not switched off. After each press all three
    // buttons are updated, and exactly the pressed one may be checked, so a stale check on another
    // button would show.
    for (const auto& [id, mode] : modes) {
        EXPECT_TRUE(Press(m_target, id));
        EXPECT_EQ(m_consumer.DrawingMode(), mode) << id;
        for (const auto& [other, unused] : modes)
            EXPECT_EQ(Updated(m_target, other).check, other == id ? 1 : 0) << id << " shown on " << other;
    }
    // The unused ids between the modes are their captions, not commands.
    EXPECT_FALSE(Press(m_target, 33548));
    EXPECT_FALSE(Press(m_target, 33550));
}

TEST_F(CmdTargetFormationMainTabTest, LabelsToggle)
{
    // The toggles below count on the labels being shown at the start, so the test stops here if
    // they are not.
    ASSERT_EQ(m_consumer.ShowLabelsOnFormations(), 1);
    EXPECT_TRUE(Press(m_target, T::kShowLabels));
    EXPECT_EQ(m_consumer.ShowLabelsOnFormations(), 0);
    EXPECT_EQ(Updated(m_target, T::kShowLabels).check, 0);
    m_consumer.ShowLabelsOnFormations(5);   // any non-zero value is on
    EXPECT_EQ(Updated(m_target, T::kShowLabels).check, 1);
    Press(m_target, T::kShowLabels);
    // The press turns 5 into 0: the toggle looks at whether the value is non-zero and does not
    // flip it between 0 and 1 by arithmetic.
    EXPECT_EQ(m_consumer.ShowLabelsOnFormations(), 0);
}

// Without an active chart the tool, mode, labels and paste controls are
// disabled but keep showing the chart library's state.
TEST_F(CmdTargetFormationMainTabTest, WithoutAChartControlsAreDisabledButKeepTheirChecks)
{
    // The tool and the mode are chosen while the chart is still active; the checks expected below
    // come from these two presses.
    Press(m_target, 33533);
    Press(m_target, T::kAutomaticMode);
    SetActive(nullptr);
    // Confirms that the consumer itself sees no chart, as the rows below would otherwise test
    // nothing.
    ASSERT_FALSE(m_consumer.FormationCommandEnabled());
    struct Row {
        unsigned id;
        int check;
    };
    // Pairs of chosen and unchosen controls: 33533 and the automatic mode keep their check, while
    // 33522 and the free mode stay unchecked. The labels show 1 because they are on by default.
    for (const Row& row : {Row{33533, 1}, Row{33522, 0}, Row{T::kAutomaticMode, 1}, Row{T::kFreeMode, 0},
                           Row{T::kShowLabels, 1}, Row{T::kPaste, 0}}) {
        const Shown shown = Updated(m_target, row.id);
        EXPECT_EQ(shown.enabled, false) << row.id;
        EXPECT_EQ(shown.check, row.check) << row.id;
    }
    EXPECT_EQ(Updated(m_target, T::kDefaultStyleGallery).enabled, false);
    EXPECT_EQ(Updated(m_target, T::kRemoveAll).enabled, false);
    // With the chart back the paste button is enabled again, so it was the missing chart that
    // disabled it.
    SetActive(m_chart);
    EXPECT_EQ(Updated(m_target, T::kPaste).enabled, true);
    EXPECT_TRUE(Press(m_target, T::kPaste)) << "taken, doing nothing";
}

// "Usuń wszystkie" switches the tool off before it asks; only Yes removes.
TEST_F(CmdTargetFormationMainTabTest, RemoveAllAsksAndSwitchesTheToolOff)
{
    EXPECT_EQ(Updated(m_target, T::kRemoveAll).enabled, false) << "no drawings";
    AddDrawings(2);
    EXPECT_EQ(Updated(m_target, T::kRemoveAll).enabled, true);

    // The mock matches this text and the Yes/No buttons exactly, so a change in the wording of the
    // question has to be made here too.
    const std::wstring question = L"Czy na pewno chcesz usunąć wszystkie formacje z wykresu?";
    // Chooses a tool first, so that there is something to switch off when the command runs.
    Press(m_target, 33528);
    // The check sits inside the mocked message because the order matters: at the moment the
    // question appears the tool must already be off. Checked only afterwards, it could not tell
    // whether the tool went off before or after the answer.
    EXPECT_CALL(m_mediator, ShowMessage(_, question, static_cast<int>(MB_YESNO))).WillOnce([&](auto&&...) {
        EXPECT_EQ(m_consumer.FormationToTurnOn(), NoFormation) << "off before the question";
        return static_cast<int>(IDNO);
    });
    EXPECT_TRUE(Press(m_target, T::kRemoveAll));
    EXPECT_EQ(m_chart->GetFormations().All().size(), 2u);
    // Answering No keeps both drawings but does not bring the tool back.
    EXPECT_EQ(m_consumer.FormationToTurnOn(), NoFormation);

    EXPECT_CALL(m_mediator, ShowMessage(_, question, static_cast<int>(MB_YESNO))).WillOnce(Return(static_cast<int>(IDYES)));
    EXPECT_TRUE(Press(m_target, T::kRemoveAll));
    EXPECT_TRUE(m_chart->GetFormations().Empty());
    EXPECT_EQ(Updated(m_target, T::kRemoveAll).enabled, false);

    // A question nobody can answer removes nothing.
    AddDrawings(1);
    // -1 is neither Yes nor No. Removal has to depend on a clear Yes, so the one drawing stays.
    EXPECT_CALL(m_mediator, ShowMessage(_, _, _)).WillOnce(Return(-1));
    Press(m_target, T::kRemoveAll);
    EXPECT_EQ(m_chart->GetFormations().All().size(), 1u);
}

// Any gallery under 33553 sets the style new drawings take; its fill
// request is answered with the drawing style and the chart's background.
TEST_F(CmdTargetFormationMainTabTest, DefaultStyleGalleryPicksAndFills)
{
    ControlGallery gallery;
    // The gallery carries the id the target listens to, because Notify sends the message under the
    // gallery's own id.
    gallery.SetID(T::kDefaultStyleGallery);
    gallery.SetItems(std::make_shared<ControlGalleryItems>(T::kDefaultStyleGallery));
    gallery.GetItems()->AddItem(L"Domyślny", 0);
    gallery.GetItems()->AddItem(L"Gruby", 7);

    // The item at index 1 has the id 7, so the 7 expected below shows that the style comes from
    // the item's id and not from its position.
    gallery.SetSelectedItem(1);
    Notify(m_target, gallery, T::kNotifyExecute);
    EXPECT_EQ(m_consumer.DefaultFormationStyle(), 7);
    // -1 is no selection and 2 is one past the last of the two items. Both are taken as handled,
    // yet the style stays at 7.
    for (const int index : {-1, 2}) {   // no item: nothing changes
        gallery.SetSelectedItem(index);
        bool handled = false;
        Notify(m_target, gallery, T::kNotifyExecute, &handled);
        EXPECT_TRUE(handled);
        EXPECT_EQ(m_consumer.DefaultFormationStyle(), 7) << index;
    }

    // The answer is a pointer carried in the integer result. A zero result becomes null and stops
    // the test before any field is read.
    const LResult answer = Notify(m_target, gallery, T::kNotifyStyleFill);
    const auto* info = reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(answer);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<StyleFormation>(info->defaultStyle), nullptr);
    // Follows the pick made above, so the gallery would mark the style that new drawings will
    // take.
    EXPECT_EQ(info->checkedStyleId, 7);
    EXPECT_FALSE(info->editDefaultAllowed);
    EXPECT_EQ(info->backgroundColour, static_cast<long long>(ActiveObjectsContainer::GetActiveViewBackgroundColor()));
}

// The symbols gallery under "Symbole": the current symbol shows checked,
// and a pick changes it and always switches the symbol tool on.
TEST_F(RibbonFactoryFixture, TheSymbolsGalleryShowsAndSetsTheCurrentSymbolAndTurnsTheToolOn)
{
    // The bar takes over the tab, and the pointer it returns is used only for looking at it.
    ValmoroTab* drawing =
        factory->GetRibbonBar()->AddTab(FormationsMainTab::kTabId, std::make_unique<FormationsMainTab>(nullptr, *factory));
    ASSERT_NE(drawing, nullptr);
    // Groups are created on demand, so this has to come before the gallery is looked up among the
    // controls.
    ASSERT_TRUE(drawing->EnsureGroupsCreated());
    auto* gallery = dynamic_cast<DynamicGallery*>(factory->FindGallery(T::kSymbolsGallery));
    ASSERT_NE(gallery, nullptr);
    gallery->CalcDynamicSize();   // as when the drop-down opens
    ASSERT_EQ(gallery->GetItems()->GetItemCount(), 8);

    // This container is shared by the whole process, not owned by the test, so the symbol is set
    // explicitly first and changed again on the last line.
    FormationSymbolsContainer& symbols = *GetFormationSymbolsContainerInstance();
    symbols.CurrentSymbolId(FormationSymbolsContainer::Flag);
    // A consumer of its own starts with no tool chosen, whatever other tests did to the shared
    // one.
    ChartConsumer consumer;
    T target(&consumer);
    // The update does more than answer: it also moves the gallery's checked item to the current
    // symbol, which the next line reads. Without this call the gallery would not have been told.
    EXPECT_EQ(Updated(target, T::kSymbolsGallery).enabled, true);
    EXPECT_EQ(gallery->GetCheckedItem(), FormationSymbolsContainer::Flag);

    // A pick sets the tool where a button press toggles it. If it toggled, the second pass would
    // switch the tool off and the expectation would fail.
    for (const int index : {1, 4}) {   // picked twice: stays on
        gallery->SetSelectedItem(index);
        Notify(target, *gallery, T::kNotifyPreviewApply);
        // Compared with the id of the item, since positions in the gallery need not equal symbol
        // ids.
        EXPECT_EQ(symbols.CurrentSymbolId(), gallery->GetItems()->GetItem(index)->GetID());
        EXPECT_EQ(consumer.FormationToTurnOn(), Symbol);
    }
    gallery->SetSelectedItem(-1);
    Notify(target, *gallery, T::kNotifyPreviewApply);
    EXPECT_EQ(symbols.CurrentSymbolId(), gallery->GetItems()->GetItem(4)->GetID()) << "no item, no change";
    // The split button's own part toggles the tool.
    Press(target, T::kSymbols);
    // The tool was still on from the picks, so one press of the button part turns it off.
    EXPECT_EQ(consumer.FormationToTurnOn(), NoFormation);
    // Leaves the shared container on the arrow and not on the last symbol picked.
    symbols.CurrentSymbolId(FormationSymbolsContainer::ArrowUp);
}

// The collection offers a message to its targets in turn; the main tab's
// target is the first and the only one with rows so far.
TEST(FormationCmdTargetsCollectionTest, RoutesToTheFirstTargetThatHandles)
{
    // The collection works on the shared consumer, so the same object is fetched below to see what
    // its commands did.
    FormationCmdTargetsCollection collection;
    ChartConsumer& consumer = *GetChartConsumer();
    EXPECT_TRUE(collection.OnCmdMsg(33543, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(consumer.FormationToTurnOn(), GannFan);
    // Updates take the same route as commands: the collection must pass them on to the target that
    // knows the id.
    CmdUI ui(33543);
    EXPECT_TRUE(ui.DoUpdate(collection, false));
    EXPECT_EQ(ui.GetCheck(), 1);
    // The second press also cleans up, as the shared consumer would otherwise keep the fan tool
    // chosen after this test.
    EXPECT_TRUE(collection.OnCmdMsg(33543, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(consumer.FormationToTurnOn(), NoFormation);
    // Receives the target that claims the command, which shows who in the collection answered and
    // not merely that somebody did.
    CmdHandlerInfo info;
    EXPECT_TRUE(collection.OnCmdMsg(33660, CN_COMMAND, nullptr, &info));
    EXPECT_NE(dynamic_cast<CmdTargetFormationMainTab*>(info.target), nullptr);
    EXPECT_FALSE(collection.OnCmdMsg(32990, CN_COMMAND, nullptr, nullptr)) << "not a drawing command";
    EXPECT_FALSE(collection.OnCmdMsg(33546, CN_COMMAND, nullptr, nullptr)) << "a caption's string id";
}

namespace {

// One expected control. The defaults describe a plain button without pictures that does not open a
// new column. An icon-only button that begins a column therefore spells out a large picture of 0,
// as in {33530, L"", B, 534, 0, true}.
struct ControlRow {
    unsigned id;
    std::wstring caption;
    ControlType type = ControlType::Button;
    int smallPng = 0;
    int largePng = 0;
    bool newColumn = false;
};
// One expected group. The single grouping flag stands for two properties, as the test compares
// both the grouping and the centering of the controls with it.
struct GroupRow {
    unsigned id;
    std::wstring caption;
    int iconPng;
    bool grouping;
    std::vector<ControlRow> controls;
};

} // namespace

TEST_F(RibbonFactoryFixture, TheFormacjeTabHasItsSixGroupsWithEveryControl)
{
    ValmoroTab* drawing =
        factory->GetRibbonBar()->AddTab(FormationsMainTab::kTabId, std::make_unique<FormationsMainTab>(nullptr, *factory));
    ASSERT_NE(drawing, nullptr);
    ASSERT_TRUE(drawing->EnsureGroupsCreated());
    EXPECT_EQ(drawing->GetCaption(), L"Formacje");
    constexpr ControlType B = ControlType::Button;
    constexpr ControlType Radio = ControlType::RadioButton;
    // Groups and controls are compared by position, so this table fixes their order on the tab as
    // well as their content. Only the second group has empty captions and the grouping flag set;
    // its buttons show just a small picture.
    const std::vector<GroupRow> expected = {
        {271, L"Gann", 800, false,
         {{33543, L"Wachlarz", B, 553, 554}, {33544, L"Linia", B, 557, 558}, {33545, L"Siatka", B, 555, 556}}},
        {269, L"Różne", 802, true,
         {{33536, L"", B, 528}, {33529, L"", B, 527}, {33537, L"", B, 530}, {33528, L"", B, 531},
          {33530, L"", B, 534, 0, true}, {33531, L"", B, 532}, {33532, L"", B, 529}, {33614, L"", B, 686}}},
        {275, L"Fibonacci", 799, false,
         {{33533, L"Zniesienia", B, 546, 535}, {33534, L"Projekcja", B, 540, 541},
          {33535, L"Zasięg czasowy", B, 542, 543}, {33540, L"Łuki", B, 536, 537}, {33541, L"Wachlarz", B, 538, 539},
          {33542, L"Strefy czasowe", B, 544, 545}}},
        {268, L"Edycja", 798, false,
         {{33521, L"Gumka", B, 704}, {33660, L"Usuń wszystkie", B, 519}, {33552, L"Pokaż etykiety", B, 573}}},
        {272, L"Linie i symbole", 801, false,
         {{33522, L"Linia", B, 561, 562}, {33523, L"Półprosta", B, 567, 568}, {33524, L"Prosta", B, 565, 566},
          {33527, L"Pod kątem", B, 563, 564}, {33525, L"Pionowa", B, 569, 570}, {33526, L"Pozioma", B, 559, 560},
          {33539, L"Symbole", ControlType::SplitButtonPopup, 571, 572, true}, {33538, L"Tekst", B, 533, 687, true}}},
        {273, L"Rysuj", 817, false,
         {{33547, L"Przyciągając", Radio}, {33549, L"Automatycznie", Radio}, {33551, L"Dowolnie", Radio}}},
    };
    ImageManager& images = factory->GetCommandBars()->GetImageManager();
    // Turns a missing icon into 0, the same value an unfilled table row has. Controls without a
    // picture are thus checked too: an unexpected icon would give a different number.
    const auto pngOf = [&](unsigned id, int size) {
        const auto icon = images.GetIcon(id, size);
        return icon ? icon->pngId : 0;
    };
    // The loop below uses the tab's own count to index the table, so the counts must agree first.
    // An expectation that let the test go on could read past the end of the table.
    ASSERT_EQ(drawing->GetGroupCount(), static_cast<int>(expected.size()));
    for (int g = 0; g < drawing->GetGroupCount(); ++g) {
        const RibbonTabGroup& group = *drawing->GetGroup(g);
        const GroupRow& want = expected[static_cast<std::size_t>(g)];
        EXPECT_EQ(group.GetID(), want.id);
        EXPECT_EQ(group.GetCaption(), want.caption);
        EXPECT_EQ(pngOf(want.id, 16), want.iconPng) << want.id;
        EXPECT_EQ(group.GetControlsGrouping(), want.grouping) << want.id;
        EXPECT_EQ(group.GetControlsCentering(), want.grouping) << want.id;
        // Guards the inner loop in the same way, and names the group whose controls were added or
        // lost.
        ASSERT_EQ(group.GetControls().GetCount(), static_cast<int>(want.controls.size())) << want.id;
        for (int c = 0; c < group.GetControls().GetCount(); ++c) {
            const Control& control = *group.GetControls().GetAt(c);
            const ControlRow& row = want.controls[static_cast<std::size_t>(c)];
            EXPECT_EQ(control.GetID(), row.id);
            EXPECT_EQ(control.GetCaption(), row.caption) << row.id;
            EXPECT_EQ(control.GetType(), row.type) << row.id;
            EXPECT_EQ(pngOf(row.id, 16), row.smallPng) << row.id;
            // Asked separately from the 16 pixel icon, because a control may have only the small
            // one, as the eraser 33521 does with 704 and 0.
            EXPECT_EQ(pngOf(row.id, 32), row.largePng) << row.id;
            EXPECT_EQ(control.GetBeginGroup(), row.newColumn) << row.id;
        }
    }
    // Icon-only buttons still name themselves in their tooltips.
    const Control* regression = FindRibbonControl(269, 33614);
    ASSERT_NE(regression, nullptr);
    EXPECT_EQ(regression->GetTooltip(), L"Kanał regresji");
    // Only the opening words are compared, so the rest of the description can be reworded without
    // touching this test.
    EXPECT_TRUE(regression->GetDescription().starts_with(L"Umożliwia narysowanie jednej lub kilku formacji"));
    // A captioned radio button, for contrast: its tooltip repeats the caption that is already
    // visible.
    const Control* snapping = FindRibbonControl(273, 33547);
    ASSERT_NE(snapping, nullptr);
    EXPECT_EQ(snapping->GetTooltip(), L"Przyciągając");
}
