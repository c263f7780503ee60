/*
 * Exercises the formula editor's ribbon tab and its command target together with the script
 * library behind OFLFasade::Instance(). The fixture points the path root at a folder of its own
 * and then builds the tab, whose edit boxes the target reads and fills. Library state lives in the
 * shared instance, so the tests that depend on it start by making a folder or clearing the
 * library. Updates enable the controls and write names into the boxes; commands and accepted texts
 * change the library.
 */
#include "commands/CmdTargetOFL.h"

#include "platform/kit/ControlEdit.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/ui/CmdUI.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"
#include "platform/core/UpdateRibbonContext.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonOFLTabsCreator.h"
#include "ribbon/tests/RibbonTestSupport.h"

#include <filesystem>

namespace {

// The editor's tab as its creator builds it, over a scripts folder of the
// test's own.
struct CmdTargetOFLTest : RibbonFactoryFixture {
    void SetUp() override
    {
        // The base fixture comes first because it provides the factory. The root is switched
        // before the tab is built and before a test makes its first folder, so the scripts land in
        // the test's own place.
        RibbonFactoryFixture::SetUp();
        OPath::SetTestRoot(OPath::FromFsPath(m_root));
        creator = std::make_unique<RibbonOFLTabsCreator>(factory.get(), factory->GetRibbonBar());
        ASSERT_TRUE(creator->CreateTabs());
        editorTab = dynamic_cast<ValmoroTab*>(factory->FindTab(RibbonOFLTabsCreator::kTabId));
        ASSERT_NE(editorTab, nullptr);
        ASSERT_TRUE(editorTab->EnsureGroupsCreated());
    }
    void TearDown() override
    {
        OPath::SetTestRoot(L"");
        std::filesystem::remove_all(m_root);
        RibbonFactoryFixture::TearDown();
    }
    // The id must exist in the given group. Casting to a reference makes a control of another type
    // throw std::bad_cast at once.
    RibbonEditExControl& Box(unsigned group, unsigned id)
    {
        return dynamic_cast<RibbonEditExControl&>(*FindRibbonControl(group, id));
    }
    // Returns the state that one update sets. The update of a name box also writes the library's
    // name into it, and some tests call this for that effect alone.
    std::optional<bool> Enabled(unsigned id)
    {
        CmdUI ui(id);
        ui.DoUpdate(target, false);
        return ui.GetEnabled();
    }

    std::filesystem::path m_root = UniqueTestFolder("ofl-target");
    std::unique_ptr<RibbonOFLTabsCreator> creator;
    ValmoroTab* editorTab = nullptr;
    CmdTargetOFL target;
};

using C = CmdTargetOFL;

}   // namespace

TEST_F(CmdTargetOFLTest, AFolderWithoutAnOpenScriptEnablesOnlyTheFolderRows)
{
    OFLFasade& ofl = OFLFasade::Instance();
    ofl.NewFolder();
    ASSERT_TRUE(ofl.IsFolderSelected());
    ASSERT_FALSE(ofl.HasActiveScript());
    for (const unsigned id : {C::kFolderName, C::kAddFolder, C::kDeleteFolder, C::kAddFormula})
        EXPECT_EQ(Enabled(id), true) << id;
    for (const unsigned id : {C::kFormulaName, C::kStartValue, C::kDeleteFormula, C::kSaveFormula})
        EXPECT_EQ(Enabled(id), false) << id;
    EXPECT_EQ(Box(C::kFolderGroup, C::kFolderName).GetEditText(), ofl.GetSelectedFolderName());
}

TEST_F(CmdTargetOFLTest, WithNothingSelectedAFolderCanStillBeAdded)
{
    OFLFasade& ofl = OFLFasade::Instance();
    // Clears the selection that an earlier test may have left in the shared library.
    ofl.CleanupOFLLibrary();
    ASSERT_FALSE(ofl.IsFolderSelected());
    EXPECT_EQ(Enabled(C::kAddFolder), true);
    for (const unsigned id : {C::kDeleteFolder, C::kAddFormula, C::kDeleteFormula, C::kSaveFormula})
        EXPECT_EQ(Enabled(id), false) << id;
    target.OnCmdMsg(C::kAddFolder, 0, nullptr, nullptr);
    EXPECT_TRUE(ofl.IsFolderSelected());
    EXPECT_EQ(Enabled(C::kAddFormula), true);
}

TEST_F(CmdTargetOFLTest, ABoxBeingTypedInKeepsTheUsersText)
{
    OFLFasade& ofl = OFLFasade::Instance();
    ofl.NewFolder();
    ControlEdit& name = Box(C::kFolderGroup, C::kFolderName);
    name.SetFocused(true);
    name.SetEditText(L"Nowa nazwa w trakcie");
    // The focus decides: this update must leave the typed text, and the same update after the
    // focus has gone replaces it with the library's name.
    Enabled(C::kFolderName);
    EXPECT_EQ(name.GetEditText(), L"Nowa nazwa w trakcie");
    name.SetFocused(false);
    Enabled(C::kFolderName);
    EXPECT_EQ(name.GetEditText(), ofl.GetSelectedFolderName()) << "the library's name once the focus goes";
}

TEST_F(CmdTargetOFLTest, TheStartValueIsWrittenAndReadAsANumber)
{
    // Writing uses a decimal comma and three places, while reading takes a point as well, as the
    // 7.25 below shows.
    EXPECT_EQ(CmdTargetOFL::FormatStartValue(2.5), L"2,500");
    // The start value belongs to the script open in the editor.
    OFLFasade::Instance().NewFolder();
    OFLFasade::Instance().NewScript();
    ASSERT_TRUE(OFLFasade::Instance().OpenSelectedScript());
    const double before = OFLFasade::Instance().GetThisStartValue();
    Box(C::kFormulaGroup, C::kStartValue).SetEditText(L"abc");
    ControlNotifyHeader header;
    LResult result = 0;
    NotifyExtra extra{&header, &result};
    // The header names no control, so the handler takes the text from the ribbon's own box. Text
    // that is no number leaves the stored value as it was.
    target.OnCmdMsg(C::kStartValue, NotifyCode(CmdTargetBase::kNotifyExecute), &extra, nullptr);
    EXPECT_EQ(OFLFasade::Instance().GetThisStartValue(), before) << "no number, no change";
    Box(C::kFormulaGroup, C::kStartValue).SetEditText(L"7.25");
    target.OnCmdMsg(C::kStartValue, NotifyCode(CmdTargetBase::kNotifyExecute), &extra, nullptr);
    EXPECT_EQ(OFLFasade::Instance().GetThisStartValue(), 7.25);
}

TEST_F(CmdTargetOFLTest, TheTabShowsOnlyForTheFormulaModuleWithItsGroupsInOrder)
{
    EXPECT_FALSE(editorTab->IsVisible()) << "a context tab waits for its module";
    EXPECT_EQ(editorTab->GetContextColor(), ContextColor::Green);
    // Visibility follows the module passed in: the formula module shows the tab here, and the null
    // module at the end hides it again.
    factory->UpdateContextTabs(UpdateRibbonContext(OFLFasade::GenericModuleInterface(), false, L"OFL"));
    EXPECT_TRUE(editorTab->IsVisible());
    std::vector<unsigned> groups;
    std::vector<std::vector<unsigned>> controls;
    for (int i = 0; i < editorTab->GetGroupCount(); ++i) {
        const RibbonTabGroup& group = *editorTab->GetGroup(i);
        groups.push_back(group.GetID());
        controls.emplace_back();
        for (int c = 0; c < group.GetControls().GetCount(); ++c)
            controls.back().push_back(group.GetControls().GetAt(c)->GetID());
    }
    // These are ordered lists, so a control that moves within its group or into the other one
    // fails too.
    EXPECT_EQ(groups, (std::vector<unsigned>{C::kFolderGroup, C::kFormulaGroup}));
    EXPECT_EQ(controls, (std::vector<std::vector<unsigned>>{
                            {C::kFolderName, C::kAddFolder, C::kDeleteFolder},
                            {C::kFormulaName, C::kStartValue, C::kAddFormula, C::kDeleteFormula, C::kSaveFormula}}));
    EXPECT_EQ(Box(C::kFormulaGroup, C::kStartValue).GetWidth(), Box(C::kFormulaGroup, C::kFormulaName).GetWidth());
    factory->UpdateContextTabs(UpdateRibbonContext(nullptr, false));
    EXPECT_FALSE(editorTab->IsVisible());
}

TEST_F(CmdTargetOFLTest, TheNameBoxesTakeOnlyNamesTheLibraryAccepts)
{
    OFLFasade& ofl = OFLFasade::Instance();
    ofl.NewFolder();
    RibbonEditExControl& folder = Box(C::kFolderGroup, C::kFolderName);
    EXPECT_TRUE(folder.AcceptText(L"Średnie"));
    EXPECT_EQ(ofl.GetSelectedFolderName(), L"Średnie");
    // A refusal has two parts: AcceptText returns false, and the last accepted name stays. Texts
    // with a meaning in paths, such as .. and a/b, are among the refused ones.
    for (const wchar_t* refused : {L"", L"..", L"a/b"}) {
        EXPECT_FALSE(folder.AcceptText(refused)) << refused;
        EXPECT_EQ(ofl.GetSelectedFolderName(), L"Średnie") << refused;
    }

    ofl.NewScript();
    ASSERT_TRUE(ofl.HasActiveScript());
    RibbonEditExControl& script = Box(C::kFormulaGroup, C::kFormulaName);
    EXPECT_TRUE(script.AcceptText(L"Moja średnia"));
    EXPECT_EQ(ofl.GetActiveScriptName(), L"Moja średnia");
    EXPECT_FALSE(script.AcceptText(L"x/y"));
    EXPECT_EQ(ofl.GetActiveScriptName(), L"Moja średnia");

    // A comma is taken as the decimal mark here, just as FormatStartValue writes it. Only the
    // return value is compared, not the value stored in the script.
    RibbonEditExControl& start = Box(C::kFormulaGroup, C::kStartValue);
    EXPECT_FALSE(start.AcceptText(L"abc"));
    EXPECT_TRUE(start.AcceptText(L"2,5"));
}
