/*
 * Checks that the command targets of the grid windows turn ribbon commands, update requests and
 * gallery notifications into the right calls on the module behind them. Fakes take the place of
 * the modules: changes and actions are appended as text to one shared log, and parameter queries
 * are answered with a number worked out from the arguments. A test builds a target over a fake,
 * sends it messages through small helpers and compares the log, so the order of the calls counts
 * too. The other tests cover a gallery that must keep one column visible and a made-up fifth
 * module that gets its rows from the shared list.
 */
#include "commands/CmdTargetDetails.h"
#include "commands/CmdTargetOffers.h"
#include "commands/CmdTargetTransList.h"
#include "commands/CmdTargetTransactionsMonitor.h"
#include "commands/IDisplayOptionsModule.h"
#include "commands/ShowColumnsGalleryHelper.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlNotify.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/offers/OffersWnd.h"
#include "platform/modules/offers/StyleOffers.h"
#include "platform/modules/tmonitor/TMActiveObject.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WindowMessages.h"
#include "ribbon/CheckBoxGalleryControl.h"
#include "ribbon/CheckBoxGalleryControlItem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Entries pile up in call order for the whole of a test. The fixture constructor empties the log
// between tests, and a test that cares only about its last step clears it just before that step.
std::vector<std::string> g_calls;

// Joins the name and the arguments with single spaces, so "change" with {0, 12, 5} gives "change 0
// 12 5". A bool argument becomes 0 or 1, which is why the logs read "lock 0" and "hide 1".
std::string Call(const std::string& name, std::initializer_list<int> args = {})
{
    std::string text = name;
    for (int arg : args)
        text += " " + std::to_string(arg);
    return text;
}

// Each parameter reads back as part * 100 + parameter.
class FakeDetails : public DetailsCons {
public:
    void MoveActiveDetailsRow(int step) override { g_calls.push_back(Call("move", {step})); }
    void RedrawActiveDetails() override { g_calls.push_back("redraw"); }
    void ChangeDdsParams(int part, int param, int value) override { g_calls.push_back(Call("change", {part, param, value})); }
    // Part 1, parameter 12 reads as 112. Pairs stay distinct while parameter numbers are below
    // 100, so a query for the wrong part or parameter shows up as a wrong number.
    int GetDdsParams(int part, int param) const override { return part * 100 + param; }
    bool LockActiveDetailsColumnWidth() const override { return locked; }
    void LockActiveDetailsColumnWidth(bool lock) override { g_calls.push_back(Call("lock", {lock})); }
    // Set by the test alone. The setter above only logs, so a lock command doesn't change what
    // later queries see.
    bool locked = false;
};

// Replaces the parameter, view and redraw calls only. Window activation and the active style stay
// with the OffersConsumer base class, and the style gallery test at the end relies on that.
class FakeOffers : public OffersConsumer {
public:
    void ToggleActiveOffersView() override { g_calls.push_back("toggle"); }
    int GetOdsParams(int part, int param) const override { return part * 100 + param; }
    void ChangeOdsParams(int part, int param, int value) override { g_calls.push_back(Call("change", {part, param, value})); }
    void CancelOdsParams() override { g_calls.push_back("cancel"); }
    void ApplyOdsParams() override { g_calls.push_back("apply"); }
    void RedrawActiveOffers() override { g_calls.push_back("redraw"); }
};

class FakeTransList : public TransListCons {
public:
    void ChangeTldsParams(int part, int param, int value) override { g_calls.push_back(Call("change", {part, param, value})); }
    // Part 6, parameter 9 is the colouring mode. It answers with the settable field instead of
    // 609, because the target decides from it which colour buttons to enable and which fonts to
    // change.
    int GetTldsParams(int part, int param) const override { return part == 6 && param == 9 ? mode : part * 100 + param; }
    void RedrawActiveTransList() override { g_calls.push_back("redraw"); }
    // Only the day is logged, so 3 December 2026 becomes "date 3".
    void SetActiveTransListSessionDate(const NDateTime& day) override { g_calls.push_back(Call("date", {day.GetDay()})); }
    bool ActiveTranslistShowsHistory() const override { return history; }
    void SynchroniseActiveTransListData() override { g_calls.push_back("sync"); }
    void HideActiveTranslistScroll(bool hide) override { g_calls.push_back(Call("hide", {hide})); }
    int mode = 1;
    bool history = false;
};

class FakeMonitor : public TMActiveObject {
public:
    // A query about locked columns answers 1, so the lock command has to write 0 to toggle it. In
    // other contexts the value is simply the index that was asked for.
    SimpleValue GetValue(int context, int index) const override
    {
        return SimpleValue(static_cast<double>(context == ctxColumnsLocked ? 1 : index));
    }
    void SetValue(int context, int value) override { g_calls.push_back(Call("set", {context, value})); }
    void ChangeDSParam(int part, int param, int value) override { g_calls.push_back(Call("change", {part, param, value})); }
    int GetDSParam(int part, int param) const override { return part * 100 + param; }
    void CancelDSParam() override { g_calls.push_back("cancel"); }
    void ApplyDSParam() override { g_calls.push_back("apply"); }
    void RestoreDSParam() override { g_calls.push_back("restore"); }
    std::shared_ptr<StyleBase> Style() const override { return nullptr; }
    void ManageAssets() override { g_calls.push_back("manage"); }
};

// The provider lambdas given to the targets capture nothing, so they reach the fakes through these
// globals. The pointers are good only while the fixture that set them is alive.
FakeDetails* g_details = nullptr;
FakeOffers* g_offers = nullptr;
FakeMonitor* g_monitor = nullptr;

// A plain command is code 0 with no extra data. The result tells whether the target handled the
// id, not whether the command had an effect.
bool Command(CmdTarget& target, unsigned id)
{
    return target.OnCmdMsg(id, 0, nullptr, nullptr);
}

// Code -1 asks for the state of a command instead of running it. The target writes the enabled and
// checked state into ui, which is returned by value so that a test can read it in one expression.
CmdUI Update(CmdTarget& target, unsigned id)
{
    CmdUI ui(id);
    target.OnCmdMsg(id, -1, &ui, nullptr);
    return ui;
}

// A colour gallery whose hot item is `id`.
struct Gallery {
    // Makes a one-item gallery and selects that item, so a handler can find the picked id through
    // header.control. The header points at the gallery inside this same object, so the object has
    // to stay in place while a notification uses it.
    explicit Gallery(int id)
    {
        gallery.SetItems(std::make_shared<ControlGalleryItems>(1));
        gallery.GetItems()->AddItem(L"", id);
        gallery.SetSelectedItem(0);
        header.control = &gallery;
    }
    ControlGallery gallery;
    ControlNotifyHeader header;
};

// The handler answers through a pointer to the local result, which is valid only during the call.
// The result starts at 0, so an id that nothing handles also gives 0, and a 0 on its own doesn't
// prove that a handler ran.
LResult Notify(CmdTarget& target, unsigned id, int code, NotifyHeader* header = nullptr)
{
    LResult result = 0;
    NotifyExtra extra{header, &result};
    target.OnCmdMsg(id, NotifyCode(code), &extra, nullptr);
    return result;
}

class GridTargetsTest : public ::testing::Test {
protected:
    GridTargetsTest()
    {
        // The body runs after the members are built, so the addresses taken here are those of
        // complete fakes.
        g_calls.clear();
        g_details = &details;
        g_offers = &offers;
        g_monitor = &monitor;
    }
    FakeDetails details;
    FakeOffers offers;
    FakeTransList transList;
    FakeMonitor monitor;
    // Read when the dialog is called, not when a target is built, so a test can reset it half-way
    // to play a cancelled dialog. In the decimal logs 0x123456 appears as 1193046.
    std::optional<COLORREF> dialogAnswer = 0x123456;
    // The colour that each dialog was opened with, in order. Its size tells how many times the
    // dialog came up.
    std::vector<COLORREF> dialogs;
    // Captures the fixture, so a target that holds it must not outlive the test.
    DisplayOptions::ColourDialog dialog = [this](COLORREF current) {
        dialogs.push_back(current);
        return dialogAnswer;
    };
};

TEST_F(GridTargetsTest, EveryColourGalleryAnswersTheQueryWithItsOwnParameter)
{
    CmdTargetDetails detailsTarget([]() -> DetailsCons* { return g_details; }, dialog);
    CmdTargetOffers offersTarget([]() -> OffersConsumer* { return g_offers; }, dialog);
    CmdTargetTransList transListTarget(&transList, dialog);
    CmdTargetTransactionsMonitor monitorTarget([]() -> TMActiveObject* { return g_monitor; }, dialog);
    // These targets publish their colour tables, so the expected answer follows from the row
    // itself: part 1 with parameter 3 must answer 103. A row added to a table is covered without a
    // change here.
    const std::pair<CmdTarget*, std::span<const CmdTargetBase::ColourParam>> targets[] = {
        {&detailsTarget, CmdTargetDetails::kColours},
        {&offersTarget, CmdTargetOffers::kColours},
        {&transListTarget, CmdTargetTransList::kColours}};
    for (const auto& [target, colours] : targets)
        for (const CmdTargetBase::ColourParam& colour : colours)
            EXPECT_EQ(Notify(*target, colour.id, CmdTargetBase::kNotifyColourQuery), colour.part * 100 + colour.param)
                << colour.id;
    // The monitor's background buttons read the background itself.
    const std::map<unsigned, int> monitorAnswers{{33899, 2},  {33916, 4},  {33915, 6},  {33905, 3},
                                                 {33914, 5},  {33913, 7},  {33900, 102}, {33901, 104},
                                                 {33902, 106}, {33904, 103}, {33912, 105}, {33903, 107}};
    // For the monitor the ids and answers are spelled out. 33905 gives 3, which is part 0,
    // parameter 3, while 33904 gives 103, the same parameter of part 1.
    for (const auto& [id, answer] : monitorAnswers)
        EXPECT_EQ(Notify(monitorTarget, id, CmdTargetBase::kNotifyColourQuery), answer) << id;
}

TEST_F(GridTargetsTest, DetailsCommandsReachTheConsumer)
{
    CmdTargetDetails target([]() -> DetailsCons* { return g_details; }, dialog);
    // With the columns already locked, the lock command must send the opposite value, hence "lock
    // 0" in the log.
    details.locked = true;
    EXPECT_TRUE(Command(target, CmdTargetDetails::kLockColumns));
    EXPECT_TRUE(Command(target, CmdTargetDetails::kRowUp));
    EXPECT_TRUE(Command(target, CmdTargetDetails::kRowDown));
    EXPECT_TRUE(Command(target, CmdTargetDetails::kFontLarger));
    // The larger-font command writes the fixed number 2147483646 to parameter 12, not a size
    // worked out from the 12 and 112 that the fake reports. Details redraws after each of the two
    // parts, where the transaction list redraws once at the end.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"lock 0", "move -1", "redraw", "move 1", "redraw",
                                                 "change 0 12 2147483646", "redraw", "change 1 12 2147483646",
                                                 "redraw"}));
    EXPECT_EQ(Update(target, CmdTargetDetails::kLockColumns).GetCheck(), 1);
    EXPECT_EQ(Update(target, CmdTargetDetails::kConnect).GetEnabled(), false) << "no quote table is open";
}

TEST_F(GridTargetsTest, OffersApplyADialogColourAtOnceAndAgainAtTheEnd)
{
    CmdTargetOffers target([]() -> OffersConsumer* { return g_offers; }, dialog);
    const CmdTargetBase::ColourParam& colour = CmdTargetOffers::kColours[0];
    // This item stands for no colour of its own; the colour comes from the dialog.
    Gallery more(DisplayOptions::kMoreColoursItem);
    Notify(target, colour.id, CmdTargetBase::kNotifyPreviewChange, &more.header);
    // Drops what the preview logged, so that the comparison covers the apply step alone.
    g_calls.clear();
    Notify(target, colour.id, CmdTargetBase::kNotifyPreviewApply, &more.header);
    // The preview and the apply together may open the dialog only once.
    ASSERT_EQ(dialogs.size(), 1u);
    // The colour from the dialog is written and applied at once, then the normal end of the
    // gallery applies again. That is why one "change" is followed by two "apply" entries.
    EXPECT_EQ(g_calls, (std::vector<std::string>{Call("change", {colour.part, colour.param, 0x123456}), "apply", "apply"}));

    // Cancelled: applied once, unchanged.
    dialogAnswer.reset();
    Notify(target, colour.id, CmdTargetBase::kNotifyPreviewChange, &more.header);
    g_calls.clear();
    Notify(target, colour.id, CmdTargetBase::kNotifyPreviewApply, &more.header);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"apply"}));
}

TEST_F(GridTargetsTest, OffersLayoutToggles)
{
    CmdTargetOffers target([]() -> OffersConsumer* { return g_offers; }, dialog);
    EXPECT_TRUE(Command(target, CmdTargetOffers::kLayout));
    EXPECT_EQ(g_calls, std::vector<std::string>{"toggle"});
}

TEST_F(GridTargetsTest, TransListColourButtonsAndFontsFollowTheColouringMode)
{
    CmdTargetTransList target(&transList, dialog);
    // Both modes run on the same target, so it must read the mode afresh for each message instead
    // of keeping the one it saw first.
    for (int mode : {1, 2}) {
        transList.mode = mode;
        // Parts 0 and 1 go with mode 1, parts from 2 up with mode 2. A button of part 4 is
        // disabled in mode 1 and enabled in mode 2, and a button of part 0 the other way round.
        for (const CmdTargetBase::ColourParam& colour : CmdTargetTransList::kColours)
            EXPECT_EQ(Update(target, colour.id).GetEnabled(), (colour.part >= 2) == (mode == 2)) << colour.id;
        // The buttons whose ids lie among the colours' stay enabled.
        for (unsigned id : {CmdTargetTransList::kFontLarger, CmdTargetTransList::kMoreOptions, CmdTargetTransList::kRestore})
            EXPECT_TRUE(Update(target, id).GetEnabled()) << id;
        g_calls.clear();
        Command(target, CmdTargetTransList::kFontLarger);
        const std::vector<std::string> rows{"change 0 12 2147483646", "change 1 12 2147483646"};
        std::vector<std::string> expected = rows;
        // Mode 2 adds four more parts, and their order 4, 5, 2, 3 matters because the logs are
        // compared entry by entry. That gives six changes and one redraw, against two changes and
        // one redraw in mode 1.
        if (mode == 2)
            for (int part : {4, 5, 2, 3})
                expected.push_back(Call("change", {part, 12, 2147483646}));
        expected.push_back("redraw");
        EXPECT_EQ(g_calls, expected);
    }
}

TEST_F(GridTargetsTest, TransListSessionCommands)
{
    // The third argument supplies the picked date, so the test needs no real date control.
    CmdTargetTransList target(&transList, dialog, [] { return std::optional<NDateTime>(NDateTime(2026, 12, 3)); });
    Notify(target, CmdTargetTransList::kSessionDate, CmdTargetTransList::kNotifyDatePicked);
    Command(target, CmdTargetTransList::kSynchronise);
    Command(target, CmdTargetTransList::kHideScroll);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"date 3", "sync", "hide 1"}));
    // Turned on only after the commands have run, so it affects just the update below: data can't
    // be synchronised while history is shown.
    transList.history = true;
    EXPECT_EQ(Update(target, CmdTargetTransList::kSynchronise).GetEnabled(), false);
}

TEST_F(GridTargetsTest, MonitorCommandsUseTheValueContexts)
{
    CmdTargetTransactionsMonitor target([]() -> TMActiveObject* { return g_monitor; }, dialog);
    Command(target, CmdTargetTransactionsMonitor::kLockColumns);
    Command(target, CmdTargetTransactionsMonitor::kHideScroll);
    Command(target, CmdTargetTransactionsMonitor::kManage);
    Command(target, CmdTargetTransactionsMonitor::kManageMenu);
    Command(target, CmdTargetTransactionsMonitor::kFontLarger);
    Command(target, CmdTargetTransactionsMonitor::kRestore);
    EXPECT_TRUE(Command(target, CmdTargetTransactionsMonitor::kStyle)) << "handled, doing nothing";
    // Larger fonts go to part 1 before part 0 here, the reverse of details and the transaction
    // list. The style command leaves no entry; its one trace is the true result checked above.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"set 1 0", "set 2 0", "manage", "manage", "change 1 12 2147483646",
                                                 "change 0 12 2147483646", "restore"}));
    EXPECT_EQ(Update(target, CmdTargetTransactionsMonitor::kLockColumns).GetCheck(), 1);
}

TEST_F(GridTargetsTest, MonitorBackgroundButtonSetsAllThreeBackgrounds)
{
    CmdTargetTransactionsMonitor target([]() -> TMActiveObject* { return g_monitor; }, dialog);
    Gallery colour(0x00FF00);
    // The button itself answers for parameter 3 of part 0, yet a pick writes parameters 3, 5 and 7
    // alike. In the log 0x00FF00 reads as 65280.
    Notify(target, 33905, CmdTargetBase::kNotifyPreviewChange, &colour.header);
    // The default item is written as 2147483647 instead of a colour. It goes to part 1, because
    // 33904 is the background button of that part.
    Gallery byDefault(DisplayOptions::kDefaultColourItem);
    Notify(target, 33904, CmdTargetBase::kNotifyPreviewChange, &byDefault.header);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"change 0 3 65280", "change 0 5 65280", "change 0 7 65280",
                                                 "change 1 3 2147483647", "change 1 5 2147483647",
                                                 "change 1 7 2147483647"}));
}

TEST_F(GridTargetsTest, MonitorMoreColoursReachesEveryBackgroundFromTheBackgroundItself)
{
    CmdTargetTransactionsMonitor target([]() -> TMActiveObject* { return g_monitor; }, dialog);
    Gallery more(DisplayOptions::kMoreColoursItem);
    // This step may only mark the choice as pending. The log isn't cleared before the comparison
    // below, so a parameter written here would show up there.
    Notify(target, 33904, CmdTargetBase::kNotifyPreviewChange, &more.header);
    EXPECT_TRUE(target.IsMoreColoursPending());
    // No header comes with the apply, so the target has to remember from the preview that a colour
    // dialog was asked for.
    Notify(target, 33904, CmdTargetBase::kNotifyPreviewApply);
    // 103 is part 1, parameter 3: the dialog opens on the current colour of the background itself.
    EXPECT_EQ(dialogs, std::vector<COLORREF>{103});
    // The preview is cancelled first, then the chosen colour goes to all three backgrounds, and a
    // single apply commits them together.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"cancel", "change 1 3 1193046", "change 1 5 1193046",
                                                 "change 1 7 1193046", "apply"}));
    // A cancelled dialog still commits what was pending.
    g_calls.clear();
    dialogAnswer.reset();
    Notify(target, 33905, CmdTargetBase::kNotifyPreviewChange, &more.header);
    Notify(target, 33905, CmdTargetBase::kNotifyPreviewApply);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"cancel", "apply"}));
}

TEST(ShowColumnsGalleryHelperTest, TheLastVisibleColumnStays)
{
    std::map<int, bool> visible{{0, false}, {1, true}, {2, false}, {3, false}};
    std::vector<std::pair<int, bool>> shown;
    // The first callback tells whether a column is visible and the second is told of each change.
    // The second only records, so the map still has "Kurs" as the one visible column when it is
    // finally hidden; the permission to hide it can't come from the map.
    auto helper = std::make_shared<ShowColumnsGalleryHelper>(
        std::vector<std::wstring>{L"Czas", L"Kurs", L"Wolumen", L"LOP"}, [&](int id) { return visible[id]; },
        [&](int id, bool show) { shown.emplace_back(id, show); });
    CheckBoxGalleryControl gallery(helper);
    gallery.SetItems(std::make_shared<ControlGalleryItems>(1));
    helper->FillItems(gallery);
    // Items follow the order of the captions, so index 1 is "Kurs".
    auto* kurs = dynamic_cast<CheckBoxGalleryControlItem*>(gallery.GetItems()->GetItem(1));
    ASSERT_NE(kurs, nullptr);
    kurs->OnClick();   // the gallery unchecks "Kurs", the only one checked
    // The helper has to undo the click: the item is checked again and no change is reported.
    helper->OnItemExecuted(gallery, *kurs);
    EXPECT_TRUE(kurs->IsChecked());
    EXPECT_TRUE(shown.empty());

    // Once "Czas" is checked as well, "Kurs" is no longer the last one and may go. The two changes
    // are reported in the order of the clicks.
    auto* czas = dynamic_cast<CheckBoxGalleryControlItem*>(gallery.GetItems()->GetItem(0));
    czas->OnClick();
    helper->OnItemExecuted(gallery, *czas);
    kurs->OnClick();
    helper->OnItemExecuted(gallery, *kurs);
    EXPECT_EQ(shown, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}}));
}

// A named offers style picked in the "Styl" gallery repaints the active
// window while previewed, and stays once applied.
TEST_F(GridTargetsTest, OffersStyleGalleryReachesTheActiveWindow)
{
    OffersConsumer& consumer = offers;
    OffersWnd window(consumer, Asset());
    // The style gallery works on the active window, so the window has to be activated before a
    // style is picked.
    consumer.OnWindowActivated(&window);
    auto named = std::make_shared<StyleOffers>();
    named->GetRelatedStyle(StyleOffers::OddRows)->SetValue(StyleTextField::BkColor, 0x0C0B0A);
    // The id also serves as the gallery item's id, which is how a pick names its style. The
    // container is shared by the whole process, so the style is taken out again at the end. The
    // checks in between are EXPECT ones, which carry on after a failure and still reach the
    // removal.
    const int id = StylesContainer::Instance().AddStyle(named);
    // Kept to show that cancelling the preview brings back exactly this colour.
    const COLORREF old = window.Params().Colour(GridLook::kOddRows, GridLook::kBackground);

    CmdTargetOffers target([]() -> OffersConsumer* { return g_offers; }, dialog);
    Gallery pick(id);
    Notify(target, CmdTargetOffers::kStyleGallery, CmdTargetBase::kNotifyPreviewChange, &pick.header);
    EXPECT_EQ(window.Params().Colour(GridLook::kOddRows, GridLook::kBackground), 0x0C0B0Au);
    Notify(target, CmdTargetOffers::kStyleGallery, CmdTargetBase::kNotifyPreviewCancel);
    EXPECT_EQ(window.Params().Colour(GridLook::kOddRows, GridLook::kBackground), old);
    // The cancel ended the first preview, so the style is previewed again before it is applied.
    Notify(target, CmdTargetOffers::kStyleGallery, CmdTargetBase::kNotifyPreviewChange, &pick.header);
    Notify(target, CmdTargetOffers::kStyleGallery, CmdTargetBase::kNotifyPreviewApply);
    EXPECT_EQ(consumer.GetActiveStyleId(), id);
    EXPECT_EQ(window.Params().Colour(GridLook::kOddRows, GridLook::kBackground), 0x0C0B0Au);
    StylesContainer::Instance().RemoveStyle(named);
}

} // namespace

namespace {

// A module whose parameters read back as part * 100 + parameter.
class FifthModule : public IDisplayOptionsModule {
public:
    void ChangeParam(int part, int param, int value) override { g_calls.push_back(Call("change", {part, param, value})); }
    int GetParam(int part, int param) const override { return part * 100 + param; }
    void ApplyParams() override { g_calls.push_back("apply"); }
    void CancelParams() override { g_calls.push_back("cancel"); }
    void Restore(int part) override { g_calls.push_back(Call("restore", {part})); }
    void RestoreAll() override { g_calls.push_back("restore all"); }
    // The style calls from here on do nothing, since the test sends no style gallery message. They
    // don't log either.
    int GetStyleId(int) const override { return 0; }
    bool PreviewStyle(int, int) override { return false; }
    void CancelPreviewStyle(int) override {}
    void ApplyPreviewStyle(int) override {}
    std::shared_ptr<StyleBase> GetDefaultStyle(int) const override { return nullptr; }
    void Redraw(int part) override { g_calls.push_back(Call("redraw", {part})); }
};

// A fifth grid module's target: its map holds its own row alone.
class FifthGridTarget : public ModuleDisplayTarget {
public:
    static constexpr unsigned kStyleGallery = 40002;
    static constexpr unsigned kFontLarger = 40003;
    static constexpr unsigned kFontSmaller = 40004;
    static constexpr unsigned kFontRestore = 40005;
    static constexpr unsigned kMoreOptions = 40006;
    static constexpr unsigned kRestore = 40007;
    // These two equal the first and last ids in kColours, so a row added at either end of the
    // table has to move them as well.
    static constexpr unsigned kFirstColour = 40010;
    static constexpr unsigned kLastColour = 40011;
    static constexpr unsigned kOwn = 40020;
    // A row is command id, part, parameter. 40011 therefore stands for part 1, parameter 3, and a
    // colour query for it answers 103.
    static constexpr ColourParam kColours[] = {{40010, 0, 2}, {40011, 1, 3}};
    static constexpr DisplayOptions::FontParam kFonts[] = {{0, 12}};

    // The tables are static constants, so they stay valid for as long as the base may refer to
    // them.
    explicit FifthGridTarget(DisplayOptions::ColourDialog dialog)
        : ModuleDisplayTarget({kStyleGallery, L"piątego okna", kColours, kFonts}, std::move(dialog))
    {
    }
    int own = 0;

protected:
    // The module is a member of the target and lives exactly as long. It is built after the base
    // class, so a base constructor can't use it yet.
    IDisplayOptionsModule* Module() override { return &m_module; }

private:
    void OnOwn() { ++own; }

    FifthModule m_module;

    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(FifthGridTarget, DisplayOptionRows<FifthGridTarget>)
    E::Command<&ThisClass::OnOwn>(kOwn),
END_MESSAGE_MAP()
// clang-format on

} // namespace

// A grid module's target lists only its own rows; the display options'
// rows come from the shared list with its ids.
TEST_F(GridTargetsTest, AFifthGridModuleGetsTheDisplayOptionsRowsFromTheSharedList)
{
    FifthGridTarget target(dialog);
    EXPECT_TRUE(Command(target, FifthGridTarget::kOwn));
    EXPECT_EQ(target.own, 1);
    EXPECT_TRUE(Command(target, FifthGridTarget::kFontLarger));
    EXPECT_TRUE(Command(target, FifthGridTarget::kRestore));
    // A query only reads, so it leaves no entry in the log compared below.
    EXPECT_EQ(Notify(target, 40011, CmdTargetBase::kNotifyColourQuery), 103);
    Gallery red(0x0000FF);
    Notify(target, 40010, CmdTargetBase::kNotifyPreviewChange, &red.header);
    Notify(target, 40010, CmdTargetBase::kNotifyPreviewApply, &red.header);
    // Changes and the restore name a part, and each is followed by a redraw of that same part. The
    // restore command goes to part 0 and not to RestoreAll. The red 0x0000FF reads as 255, and
    // applying it adds "apply" without another redraw.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"change 0 12 2147483646", "redraw 0", "restore 0", "redraw 0",
                                                 "change 0 2 255", "redraw 0", "apply"}));
    for (unsigned id : {FifthGridTarget::kFontSmaller, FifthGridTarget::kFontRestore, FifthGridTarget::kMoreOptions,
                        FifthGridTarget::kRestore, FifthGridTarget::kFirstColour, FifthGridTarget::kLastColour})
        EXPECT_TRUE(Update(target, id).GetEnabled()) << id;
    EXPECT_FALSE(Command(target, 40030)) << "no row for another id";
}
