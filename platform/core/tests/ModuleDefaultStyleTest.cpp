#include "platform/core/ModuleDefaultStyle.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/core/tests/StyleExamplePanel.h"
#include "platform/core/tests/TestFolders.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

namespace {

class ModuleDefaultStyleTest : public TestFolders {
protected:
    void SetUp() override
    {
        TestFolders::SetUp();
        Container().Release();
    }
    void TearDown() override
    {
        Container().Release();
        TestFolders::TearDown();
    }
    static StylesContainer& Container() { return StylesContainer::Instance(); }
    std::wstring Folder() const { return OPath::FromFsPath(root / "styles"); }
    static std::shared_ptr<StyleBase> Default()
    {
        return ModuleDefaultStyle::KeptOrNew(StyleExamplePanel::Type, &StyleExamplePanel::CreateInstance);
    }
};

} // namespace

// A default stays out of the container (nothing to write) until an edit of
// it is kept; then it is written, and the next start finds it again.
TEST_F(ModuleDefaultStyleTest, AKeptDefaultIsWrittenAndFoundAgainAfterARestart)
{
    const std::shared_ptr<StyleBase> made = Default();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(Container().GetAllStyles().empty());
    EXPECT_NE(Default(), made) << "not kept: each module has a new one";

    made->SetValue(StyleExamplePanel::GridColor, 0x123456);
    ASSERT_TRUE(ModuleDefaultStyle::Keep(made));
    EXPECT_EQ(made->GetName(), ModuleDefaultStyle::kName);
    EXPECT_EQ(Container().FindStyle(made->GetId(), StyleExamplePanel::Type), made);
    EXPECT_FALSE(ModuleDefaultStyle::Keep(made)) << "kept once";
    EXPECT_EQ(Default(), made);
    ASSERT_TRUE(Container().SaveStyles(Folder(), true));

    Container().Release();
    ASSERT_TRUE(Container().LoadStyles(Folder(), false));
    const std::shared_ptr<StyleBase> found = Default();
    EXPECT_NE(found, made);
    EXPECT_EQ(found->GetName(), ModuleDefaultStyle::kName);
    EXPECT_EQ(found->GetValue(StyleExamplePanel::GridColor), 0x123456);
    EXPECT_EQ(found, Container().FindStyle(found->GetId(), StyleExamplePanel::Type));
}

TEST_F(ModuleDefaultStyleTest, OnlyDefaultsAndTheirPartsAreKept)
{
    // A style of another kind named like a default is not this kind's default.
    auto text = StyleTextField::CreateInstance();
    text->SetName(ModuleDefaultStyle::kName);
    Container().AddStyle(text);
    const std::shared_ptr<StyleBase> made = Default();
    EXPECT_NE(made, text);
    EXPECT_FALSE(ModuleDefaultStyle::Keep(StyleExamplePanel::CreateInstance())) << "not a module default";
    EXPECT_FALSE(ModuleDefaultStyle::Keep(nullptr));

    // An edit of the default's own text style keeps the default it is part of.
    ASSERT_TRUE(ModuleDefaultStyle::Keep(made->GetRelatedStyle(StyleExamplePanel::OddRows)));
    EXPECT_EQ(Container().FindStyle(made->GetId(), StyleExamplePanel::Type), made);
}
