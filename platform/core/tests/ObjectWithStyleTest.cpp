/*
 * Checks how a module takes its look from a followed style plus the user's own changes. Changes
 * and named styles are first previewed, then either applied or cancelled, and the result is read
 * back through GetDSParam. Named styles live in the one shared StylesContainer, while PanelModule
 * supplies the default style that is followed when no named one is. The last test sends this state
 * through Settings, with and without the named style embedded.
 */
#include "platform/core/ObjectWithStyle.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/core/tests/StyleExamplePanel.h"

#include <gtest/gtest.h>

namespace {

class PanelModule : public ObjectWithStyle {
public:
    std::shared_ptr<StyleBase> DefaultStyle() const override { return defaultStyle; }
    // Counting the calls lets a test check how often the module was told to redraw, not just that
    // it was.
    void OnStyleChanged() override { ++notifications; }

    std::shared_ptr<StyleBase> defaultStyle = StyleExamplePanel::CreateInstance();
    int notifications = 0;
};

class ObjectWithStyleTest : public ::testing::Test {
protected:
    // The container is a single instance for the whole process, so it is emptied before and after
    // each test to keep styles from leaking between them.
    void SetUp() override { StylesContainer::Instance().Release(); }
    void TearDown() override { StylesContainer::Instance().Release(); }
    PanelModule module;
};

constexpr int kGrid = StyleExamplePanel::GridColor;
constexpr int kText = StyleTextField::TextColor;

} // namespace

TEST_F(ObjectWithStyleTest, DisplayParametersPreviewThenApplyOrCancel)
{
    const int original = module.GetDSParam(0, kGrid);
    module.ChangeDSParam(0, kGrid, 5);
    // The first argument selects the style: 0 is the panel style itself, EvenRows the text style
    // that belongs to it.
    module.ChangeDSParam(StyleExamplePanel::EvenRows, kText, 6);
    EXPECT_EQ(module.GetDSParam(0, kGrid), 5);
    EXPECT_EQ(module.GetDSParam(StyleExamplePanel::EvenRows, kText), 6);
    module.CancelDSParam();
    EXPECT_EQ(module.GetDSParam(0, kGrid), original);
    EXPECT_EQ(module.GetDSParam(StyleExamplePanel::EvenRows, kText), 0);

    module.ChangeDSParam(0, kGrid, 5);
    module.ApplyDSParam();
    // Nothing is pending after the apply, so this cancel must leave the 5 in place.
    module.CancelDSParam();
    EXPECT_EQ(module.GetDSParam(0, kGrid), 5);
    EXPECT_TRUE(module.Style()->IsChangedParameter(kGrid));

    // The automatic value is the followed style's, and no longer a change.
    module.ChangeDSParam(0, kGrid, ObjectWithStyle::kAutomatic);
    module.ApplyDSParam();
    EXPECT_EQ(module.GetDSParam(0, kGrid), original);
    EXPECT_FALSE(module.Style()->IsChangedParameter(kGrid));

    module.ForceStyleChangedNotification();
    // The count covers the whole test, so 1 also shows that the previews, applies and cancels
    // above sent no notification.
    EXPECT_EQ(module.notifications, 1);
}

TEST_F(ObjectWithStyleTest, ANamedStyleIsPreviewedAppliedAndRestoredKeepingTheUsersChanges)
{
    auto named = StyleExamplePanel::CreateInstance();
    named->SetValue(kGrid, 0x111111);
    named->SetValue(StyleExamplePanel::GridVisible, 0);
    const int id = StylesContainer::Instance().AddStyle(named);

    // The named style says 0 here, so a 1 that survives the preview can come only from the user's
    // change.
    module.ChangeDSParam(0, StyleExamplePanel::GridVisible, 1);
    module.ApplyDSParam();
    module.OnPreviewStyleChanged(id);
    EXPECT_EQ(module.GetDSParam(0, kGrid), 0x111111);
    EXPECT_EQ(module.GetDSParam(0, StyleExamplePanel::GridVisible), 1) << "the user's own setting stays";
    module.CancelPreviewStyle();
    // Back to the default style's grid colour, with id 0 meaning that no named style is followed.
    EXPECT_EQ(module.GetDSParam(0, kGrid), 0x808080);
    EXPECT_EQ(module.StyleId(), 0);

    module.OnPreviewStyleChanged(id);
    module.ApplyPreviewStyle();
    EXPECT_EQ(module.StyleId(), id);
    // Restoring drops the user's own change but keeps the named style, so GridVisible falls from 1
    // to the named style's 0.
    module.DSRestore();
    EXPECT_EQ(module.GetDSParam(0, StyleExamplePanel::GridVisible), 0);
    EXPECT_FALSE(module.Style()->IsStyleModified());
    EXPECT_NE(module.Style(), named) << "the module never draws with the shared object";
}

// A window file keeps the named style followed and the own changes; with
// the styles embedded it brings the named style to a container without it.
TEST_F(ObjectWithStyleTest, TheWindowFileKeepsTheStyleAndEmbedsTheNamedOne)
{
    auto named = StyleExamplePanel::CreateInstance();
    named->SetName(L"Zielony");
    named->SetValue(kGrid, 0x00AA00);
    const int id = StylesContainer::Instance().AddStyle(named);
    module.OnPreviewStyleChanged(id);
    module.ApplyPreviewStyle();
    // An own change on top of the named style, to be told apart from it after reading.
    module.ChangeDSParam(StyleExamplePanel::EvenRows, kText, 0x123456);
    module.ApplyDSParam();

    Settings plain;
    Settings embedded;
    module.SerialiseStyles(plain, false);
    module.SerialiseStyles(embedded, true);
    EXPECT_FALSE(plain.Exists(L"StyleNamed"));

    PanelModule read;
    read.UnserialiseStyles(plain);
    EXPECT_EQ(read.StyleId(), id);
    EXPECT_EQ(read.GetDSParam(0, kGrid), 0x00AA00);
    EXPECT_EQ(read.GetDSParam(StyleExamplePanel::EvenRows, kText), 0x123456);
    EXPECT_EQ(read.notifications, 1);

    // Another computer: the named style is not there.
    StylesContainer::Instance().Release();
    PanelModule bare;
    // This read must come before the embedded one, which adds the named style to the container.
    bare.UnserialiseStyles(plain);
    EXPECT_EQ(bare.StyleId(), 0) << "the default is followed";
    EXPECT_EQ(bare.GetDSParam(StyleExamplePanel::EvenRows, kText), 0x123456) << "the own changes stay";
    PanelModule brought;
    brought.UnserialiseStyles(embedded);
    // The style is looked up by the id the module now reports, since the test does not assume that
    // the old id is kept.
    ASSERT_NE(brought.StyleId(), 0);
    const auto added = StylesContainer::Instance().FindStyle(brought.StyleId());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetName(), L"Zielony");
    EXPECT_EQ(added->GetValue(kGrid), 0x00AA00);
}
