/*
 * Checks how a command target's message map finds the handler for an id and a code. Handlers
 * append a line to a shared list, so a test can compare exactly which ones ran and in what order.
 * Commands, control codes, notifications and CmdUI updates all enter through OnCmdMsg and are told
 * apart by the code; passing a CmdHandlerInfo turns the call into a question that runs nothing.
 * CmdUI::DoUpdate builds on this: it looks for an update handler first and, if asked to, falls
 * back on whether the command has a handler at all.
 */
#include "platform/ui/CmdTarget.h"
#include "platform/ui/CmdUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr unsigned IdNew = 100;
constexpr unsigned IdSkinFirst = 200;
constexpr unsigned IdSkinLast = 206;
constexpr unsigned IdGallery = 300;
constexpr unsigned IdOnlyInBase = 400;
constexpr unsigned IdMaybe = 500;
constexpr unsigned IdEditChange = 600;
constexpr int EditChange = 0x300;
constexpr int GalleryPick = 100;
constexpr int GalleryPreview = 4115;

// Shares IdNew with the derived map, so "base new" in the list would betray a wrong search order.
// IdOnlyInBase is reached only when the derived map has no row for it.
class BaseTarget : public CmdTarget {
public:
    std::vector<std::string> calls;

private:
    void OnNewInBase() { calls.push_back("base new"); }
    void OnOnlyInBase() { calls.push_back("base only"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseTarget, CmdTarget)
    E::Command<&ThisClass::OnNewInBase>(IdNew),
    E::Command<&ThisClass::OnOnlyInBase>(IdOnlyInBase),
END_MESSAGE_MAP()

class DerivedTarget : public BaseTarget {
public:
    // What OnMaybe answers. A handler returning bool decides whether its command counts as
    // handled; one returning void counts as handled once it runs.
    bool maybeHandles = false;

private:
    void OnNew() { calls.push_back("new"); }
    void OnNewSecondRow() { calls.push_back("new again"); }
    void OnSkin(unsigned id) { calls.push_back("skin " + std::to_string(id)); }
    void OnSkinThree() { calls.push_back("skin three"); }
    // Writes its line before answering, so a refused command still shows in the list.
    bool OnMaybe(unsigned id) { calls.push_back("maybe " + std::to_string(id)); return maybeHandles; }
    void OnMaybeLater() { calls.push_back("maybe later"); }
    void OnEditChange() { calls.push_back("edit change"); }
    void OnUpdateNew(CmdUI* ui) { ui->Enable(false); ui->SetCheck(); }
    // Turns the radio mark on for 200 alone; the other ids of the range get it turned off.
    void OnUpdateSkin(CmdUI* ui) { ui->SetRadio(ui->GetID() == IdSkinFirst); }
    // The answer goes back through the result pointer, which the sender supplied in its
    // NotifyExtra.
    void OnGalleryPick(NotifyHeader* header, LResult* result)
    {
        calls.push_back("pick " + std::to_string(header->idFrom));
        *result = 7;
    }
    void OnGalleryPreview(unsigned id, NotifyHeader*, LResult*) { calls.push_back("preview " + std::to_string(id)); }

    DECLARE_MESSAGE_MAP()
};

// Row order matters. The row for 203 has to stand before the range 200 to 206, or OnSkin would
// take that id, and the second rows for IdNew and IdMaybe are there to prove that they do not run.
BEGIN_MESSAGE_MAP(DerivedTarget, BaseTarget)
    E::Command<&ThisClass::OnNew>(IdNew),
    E::Command<&ThisClass::OnNewSecondRow>(IdNew),
    E::Command<&ThisClass::OnSkinThree>(IdSkinFirst + 3),
    E::CommandRange<&ThisClass::OnSkin>(IdSkinFirst, IdSkinLast),
    E::Command<&ThisClass::OnMaybe>(IdMaybe),
    E::Command<&ThisClass::OnMaybeLater>(IdMaybe),
    E::Control<&ThisClass::OnEditChange>(EditChange, IdEditChange),
    E::UpdateCommandUI<&ThisClass::OnUpdateNew>(IdNew),
    E::UpdateCommandUIRange<&ThisClass::OnUpdateSkin>(IdSkinFirst, IdSkinLast),
    E::Notify<&ThisClass::OnGalleryPick>(GalleryPick, IdGallery),
    E::NotifyRange<&ThisClass::OnGalleryPreview>(GalleryPreview, IdGallery, IdGallery + 9),
END_MESSAGE_MAP()

TEST(MessageMapTest, FirstMatchingRowWinsAndTheDerivedMapComesFirst)
{
    DerivedTarget target;
    // Three rows could take this id, two here and one in the base map; only the first runs.
    EXPECT_TRUE(target.OnCmdMsg(IdNew, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(IdSkinFirst + 3, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(IdOnlyInBase, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(target.calls, (std::vector<std::string>{"new", "skin three", "base only"}));
}

TEST(MessageMapTest, RangesCoverTheirEndsAndNothingOutside)
{
    DerivedTarget target;
    // Sends 199, 200, 206 and 207. The outer two match no row and leave no line.
    for (unsigned id : {IdSkinFirst - 1, IdSkinFirst, IdSkinLast, IdSkinLast + 1})
        target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"skin 200", "skin 206"}));
}

TEST(MessageMapTest, AHandlerAnsweringFalseLeavesTheCommandUnhandled)
{
    DerivedTarget target;
    // The handler's false becomes the result of OnCmdMsg, so the command reads as unhandled
    // although its handler ran.
    EXPECT_FALSE(target.OnCmdMsg(IdMaybe, CN_COMMAND, nullptr, nullptr));
    target.maybeHandles = true;
    EXPECT_TRUE(target.OnCmdMsg(IdMaybe, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(target.calls, (std::vector<std::string>{"maybe 500", "maybe 500"})) << "the later row never runs";
}

TEST(MessageMapTest, ControlCodesAndCommandsDoNotMix)
{
    DerivedTarget target;
    // A row matches only when both id and code fit: this id has a row, but for EditChange, and the
    // next call pairs a command's id with that control code.
    EXPECT_FALSE(target.OnCmdMsg(IdEditChange, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(IdNew, EditChange, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(IdEditChange, EditChange, nullptr, nullptr));
    EXPECT_EQ(target.calls, (std::vector<std::string>{"edit change"}));
}

TEST(MessageMapTest, HandlerInfoAnswersWithoutRunningTheCommand)
{
    DerivedTarget target;
    CmdHandlerInfo info;
    // With an info to fill, the search stops at the matching row and names the target instead of
    // calling the handler.
    EXPECT_TRUE(target.OnCmdMsg(IdNew, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.target, &target);
    EXPECT_FALSE(target.OnCmdMsg(999, CN_COMMAND, nullptr, &info));
    EXPECT_TRUE(target.calls.empty());
}

TEST(MessageMapTest, NotificationsGoToTheirCodeAndId)
{
    DerivedTarget target;
    NotifyHeader header{WndHandle{}, IdGallery, GalleryPick};
    LResult result = 0;
    // Holds pointers to header and result, so assigning a new header below changes what the later
    // calls deliver.
    NotifyExtra extra{&header, &result};
    // NotifyCode marks the value as a notification's. The bare GalleryPick passed further down is
    // taken as a control code and finds no row.
    EXPECT_TRUE(target.OnCmdMsg(IdGallery, NotifyCode(GalleryPick), &extra, nullptr));
    EXPECT_EQ(result, 7);

    header = {WndHandle{}, IdGallery + 4, GalleryPreview};
    // 304 lies in the preview range 300 to 309, while the pick row covers 300 alone, so the same
    // id with GalleryPick fails.
    EXPECT_TRUE(target.OnCmdMsg(IdGallery + 4, NotifyCode(GalleryPreview), &extra, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(IdGallery + 4, NotifyCode(GalleryPick), &extra, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(IdGallery, GalleryPick, &extra, nullptr)) << "a command is not a notification";
    EXPECT_EQ(target.calls, (std::vector<std::string>{"pick 300", "preview 304"}));
}

TEST(MessageMapTest, UpdateHandlersSayWhatTheControlShows)
{
    DerivedTarget target;
    CmdUI newUI(IdNew);
    EXPECT_TRUE(newUI.DoUpdate(target, true));
    EXPECT_EQ(newUI.GetEnabled(), false);
    EXPECT_EQ(newUI.GetCheck(), 1);

    CmdUI skinUI(IdSkinFirst);
    EXPECT_TRUE(skinUI.DoUpdate(target, false));
    EXPECT_EQ(skinUI.GetCheck(), 1);
    EXPECT_TRUE(skinUI.IsRadio());
    // The handler set only the radio mark. An empty optional means that nobody has said whether
    // the control is enabled, which differs from false.
    EXPECT_FALSE(skinUI.GetEnabled().has_value());
}

TEST(MessageMapTest, WithoutAnUpdateHandlerACommandIsEnabledExactlyWhenSomeoneHandlesIt)
{
    DerivedTarget target;
    CmdUI handled(IdOnlyInBase);
    // False because no update handler was found; the enabled state still gets set, from the
    // question whether the command has a handler.
    EXPECT_FALSE(handled.DoUpdate(target, true));
    EXPECT_EQ(handled.GetEnabled(), true);

    CmdUI unhandled(999);
    unhandled.DoUpdate(target, true);
    EXPECT_EQ(unhandled.GetEnabled(), false);

    // The second argument asks for that fallback. With false, an unhandled id leaves the state
    // empty.
    CmdUI untouched(999);
    untouched.DoUpdate(target, false);
    EXPECT_FALSE(untouched.GetEnabled().has_value());
    EXPECT_TRUE(target.calls.empty()) << "asking for a handler runs no command";
}

// Its update handler does its part and then passes the request on, which makes OnCmdMsg return
// false although the handler ran.
class ContinuingTarget : public CmdTarget {
    void OnUpdate(CmdUI* ui)
    {
        ui->SetText(L"pierwszy");
        ui->ContinueRouting();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ContinuingTarget, CmdTarget)
    E::UpdateCommandUI<&ThisClass::OnUpdate>(IdNew),
END_MESSAGE_MAP()

TEST(MessageMapTest, ContinueRoutingLetsTheNextTargetUpdateToo)
{
    ContinuingTarget first;
    DerivedTarget second;
    // One CmdUI travels through both targets and gathers from each: the text from the first, the
    // disabled state from the second.
    CmdUI ui(IdNew);
    EXPECT_FALSE(first.OnCmdMsg(IdNew, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    EXPECT_TRUE(second.OnCmdMsg(IdNew, CN_UPDATE_COMMAND_UI, &ui, nullptr))
        << "the next target starts with routing not continued";
    EXPECT_EQ(ui.GetText(), L"pierwszy");
    EXPECT_EQ(ui.GetEnabled(), false);
}

} // namespace
