#include "commands/CmdTargetOFL.h"

#include "platform/kit/ControlEdit.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/ui/CmdUI.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/tests/RibbonTestSupport.h"

#include <filesystem>

namespace {

// The editor's two groups with their name boxes, over a scripts folder of
// the test's own.
struct CmdTargetOFLTest : RibbonFactoryFixture {
    void SetUp() override
    {
        RibbonFactoryFixture::SetUp();
        OPath::SetTestRoot(OPath::FromFsPath(m_root));
        for (const auto& [group, ids] : {std::pair{CmdTargetOFL::kFolderGroup, std::vector<unsigned>{CmdTargetOFL::kFolderName}},
                                         std::pair{CmdTargetOFL::kFormulaGroup,
                                                   std::vector<unsigned>{CmdTargetOFL::kFormulaName, CmdTargetOFL::kStartValue}}}) {
            RibbonGroup* added = AddRibbonGroup(tab, group);
            ASSERT_NE(added, nullptr);
            for (const unsigned id : ids)
                AddGroupControlObject(added, std::make_unique<ControlEdit>(), id);
        }
    }
    void TearDown() override
    {
        OPath::SetTestRoot(L"");
        std::filesystem::remove_all(m_root);
        RibbonFactoryFixture::TearDown();
    }
    ControlEdit& Box(unsigned group, unsigned id) { return dynamic_cast<ControlEdit&>(*FindRibbonControl(group, id)); }
    std::optional<bool> Enabled(unsigned id)
    {
        CmdUI ui(id);
        ui.DoUpdate(target, false);
        return ui.GetEnabled();
    }

    std::filesystem::path m_root = UniqueTestFolder("ofl-target");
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

TEST_F(CmdTargetOFLTest, ABoxBeingTypedInKeepsTheUsersText)
{
    OFLFasade& ofl = OFLFasade::Instance();
    ofl.NewFolder();
    ControlEdit& name = Box(C::kFolderGroup, C::kFolderName);
    name.SetFocused(true);
    name.SetEditText(L"Nowa nazwa w trakcie");
    Enabled(C::kFolderName);
    EXPECT_EQ(name.GetEditText(), L"Nowa nazwa w trakcie");
    name.SetFocused(false);
    Enabled(C::kFolderName);
    EXPECT_EQ(name.GetEditText(), ofl.GetSelectedFolderName()) << "the library's name once the focus goes";
}

TEST_F(CmdTargetOFLTest, TheStartValueIsWrittenAndReadAsANumber)
{
    EXPECT_EQ(CmdTargetOFL::FormatStartValue(2.5), L"2.500");
    // The start value belongs to the script open in the editor.
    OFLFasade::Instance().NewFolder();
    OFLFasade::Instance().NewScript();
    ASSERT_TRUE(OFLFasade::Instance().OpenSelectedScript());
    const double before = OFLFasade::Instance().GetThisStartValue();
    Box(C::kFormulaGroup, C::kStartValue).SetEditText(L"abc");
    ControlNotifyHeader header;
    LResult result = 0;
    NotifyExtra extra{&header, &result};
    target.OnCmdMsg(C::kStartValue, NotifyCode(CmdTargetBase::kNotifyExecute), &extra, nullptr);
    EXPECT_EQ(OFLFasade::Instance().GetThisStartValue(), before) << "no number, no change";
    Box(C::kFormulaGroup, C::kStartValue).SetEditText(L"7.25");
    target.OnCmdMsg(C::kStartValue, NotifyCode(CmdTargetBase::kNotifyExecute), &extra, nullptr);
    EXPECT_EQ(OFLFasade::Instance().GetThisStartValue(), 7.25);
}
