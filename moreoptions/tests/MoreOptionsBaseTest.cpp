/*
 * Checks what the options popups share, mostly on the quote table popup: naming and creating a
 * style, tooltips, the manager's view of an open sub-popup, and the line style combo. The fixture
 * builds the popup on a recording module, which writes its calls down as text; a test acts on the
 * controls and compares that text through Take. Extended mode, the styles saver and the styles
 * container outlive a single test, so the fixture puts them back afterwards.
 */
#include "moreoptions/GridLineStyleCombo.h"
#include "moreoptions/MoreTableOptionsPopupDlg.h"
#include "moreoptions/SaveDisplayStyleToStylePopupDlg.h"
#include "moreoptions/tests/RecordingModule.h"
#include "platform/core/StylesContainer.h"
#include "platform/modules/offers/StyleOffers.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

namespace {

// A quote table popup on a recording module, in extended mode.
struct BaseTest : testing::Test {
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd parent;
    // Owned by the dialog, so it must not be used once the dialog is gone.
    RecordingModule<>* module = nullptr;
    std::unique_ptr<MoreTableOptionsPopupDlg> dialog;
    std::vector<std::shared_ptr<StyleBase>> added;

    void SetUp() override
    {
        // Set before the dialog is created, because the create-style button's visibility follows
        // the mode at that time.
        MoreOptionsPopupBarDlgBase::SetExtendedMode(true);
        ASSERT_TRUE(parent.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 900, 700}));
        auto owned = std::make_unique<RecordingModule<>>();
        module = owned.get();
        module->style = std::make_shared<StyleTable>();
        dialog = std::make_unique<MoreTableOptionsPopupDlg>(&parent, nullptr, std::move(owned));
        ASSERT_TRUE(dialog->Create(MoreTableOptionsPopupDlg::kTemplateId, &parent));
    }
    void TearDown() override
    {
        // The dialog goes first, while its parent window and the registered styles still exist.
        dialog.reset();
        for (const auto& style : added)
            StylesContainer::Instance().RemoveStyle(style);
        MoreOptionsPopupBarDlgBase::SetExtendedMode(false);
        MoreOptionsPopupBarDlgBase::SetStylesSaver({});
    }

    // Registers the style in the shared container and notes it in `added`, so that TearDown takes
    // it out and later tests do not meet its name.
    std::shared_ptr<StyleBase> AddNamed(std::shared_ptr<StyleBase> style, const std::wstring& name)
    {
        style->SetName(name);
        StylesContainer::Instance().AddStyle(style);
        added.push_back(style);
        return style;
    }

    SaveDisplayStyleToStylePopupDlg& OpenNamePopup()
    {
        static_cast<ButtonCtrl*>(dialog->GetDlgItem(MoreOptionsPopupBarDlgBase::kCreateStyleId))->Click();
        return dialog->GetSaveStylePopup();
    }
};

// CheckName returns the reason for a refusal, so an empty result means the name can be used. A
// name of blanks counts as empty. Names clash only within one kind, except the default's name,
// which is refused for both kinds tried here.
TEST_F(BaseTest, NamesEmptyOrTakenByTheSameKindAreRefused)
{
    AddNamed(std::make_shared<StyleTable>(), L"Gruby");
    const StyleType table = StyleTable::Type;
    EXPECT_FALSE(SaveDisplayStyleToStylePopupDlg::CheckName(L"", table).empty());
    EXPECT_FALSE(SaveDisplayStyleToStylePopupDlg::CheckName(L"   ", table).empty());
    EXPECT_FALSE(SaveDisplayStyleToStylePopupDlg::CheckName(L"gRUBY", table).empty()) << "letter case aside";
    EXPECT_TRUE(SaveDisplayStyleToStylePopupDlg::CheckName(L"Gruby", StyleOffers::Type).empty())
        << "another kind's name";
    EXPECT_TRUE(SaveDisplayStyleToStylePopupDlg::CheckName(L"Cienki", table).empty());
    // The module defaults' name, before any default was kept.
    EXPECT_FALSE(SaveDisplayStyleToStylePopupDlg::CheckName(L"Domyślny", table).empty());
    EXPECT_FALSE(SaveDisplayStyleToStylePopupDlg::CheckName(L" domyślny ", StyleOffers::Type).empty());
}

// The typed name loses its outer blanks before it is given to the copy. The order of the log
// matters too: the module is restored before it takes the new style, and one redraw closes both.
TEST_F(BaseTest, CreateStyleNamesACopyTheWindowThenFollows)
{
    int saves = 0;
    MoreOptionsPopupBarDlgBase::SetStylesSaver([&saves] { ++saves; });
    module->style->SetValue(StyleTable::VerticalGrid, 1);
    SaveDisplayStyleToStylePopupDlg& popup = OpenNamePopup();
    ASSERT_TRUE(Wnd::IsWindow(popup.GetSafeHwnd()));
    EXPECT_TRUE(dialog->IsSaveStylePopupOpen());
    // A second click while it is open does nothing.
    static_cast<ButtonCtrl*>(dialog->GetDlgItem(MoreOptionsPopupBarDlgBase::kCreateStyleId))->Click();
    popup.GetNameEdit().SetWindowText(L"  Mój styl ");
    popup.OnOK();
    EXPECT_FALSE(Wnd::IsWindow(popup.GetSafeHwnd()));
    std::shared_ptr<StyleBase> made;
    for (const auto& style : StylesContainer::Instance().GetAllStylesOfKind(StyleTable::Type))
        if (style->GetName() == L"Mój styl")
            made = style;
    ASSERT_NE(made, nullptr);
    // The popup registered this style, not AddNamed, so it is noted here for TearDown to remove.
    added.push_back(made);
    EXPECT_NE(made, module->style) << "a copy";
    EXPECT_EQ(made->GetValue(StyleTable::VerticalGrid), 1);
    EXPECT_FALSE(made->IsStyleModified());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(module->Take(), "restore | use " + std::to_string(made->GetId()) + " | redraw");
}

// An empty or taken name makes the name itself invalid. A free name with no window behind the
// module fails for another reason, the dialog's WhyNoStyle text. None of these tries reaches the
// module, hence the empty log.
TEST_F(BaseTest, ARefusedNameOrNoWindowKeepsTheNamePopupOpenWithTheReason)
{
    AddNamed(std::make_shared<StyleTable>(), L"Gruby");
    SaveDisplayStyleToStylePopupDlg& popup = OpenNamePopup();
    for (const wchar_t* name : {L"", L"gruby"}) {
        popup.GetNameEdit().SetWindowText(name);
        popup.OnOK();
        EXPECT_TRUE(Wnd::IsWindow(popup.GetSafeHwnd())) << name;
        EXPECT_FALSE(popup.IsNameValid());
    }
    module->exists = false;
    popup.GetNameEdit().SetWindowText(L"Nowy");
    popup.OnOK();
    EXPECT_TRUE(Wnd::IsWindow(popup.GetSafeHwnd()));
    EXPECT_EQ(popup.GetReason(), dialog->WhyNoStyle());
    EXPECT_EQ(module->Take(), "");
    // Esc closes it and makes nothing.
    popup.OnCancel();
    EXPECT_FALSE(Wnd::IsWindow(popup.GetSafeHwnd()));
}

// The mode counts when a popup is created: the fixture's dialog was made with it on, the second
// one after it was switched off.
TEST_F(BaseTest, CreateStyleIsOfferedInExtendedModeOnly)
{
    EXPECT_TRUE(dialog->GetDlgItem(MoreOptionsPopupBarDlgBase::kCreateStyleId)->IsWindowVisible());
    MoreOptionsPopupBarDlgBase::SetExtendedMode(false);
    MoreTableOptionsPopupDlg plain(&parent, nullptr, std::make_unique<RecordingModule<>>());
    ASSERT_TRUE(plain.Create(MoreTableOptionsPopupDlg::kTemplateId, &parent));
    EXPECT_FALSE(plain.GetDlgItem(MoreOptionsPopupBarDlgBase::kCreateStyleId)->IsWindowVisible());
}

// The point lies two pixels inside the control's corner, in the dialog's client coordinates, and
// the returned area must be the control's rectangle in the same coordinates. A point over no tool
// gives -1.
TEST_F(BaseTest, TooltipsAreHtmlOfTheControlUnderThePointDisabledOnesToo)
{
    Wnd* vertical = dialog->GetDlgItem(1148);
    vertical->EnableWindow(false);
    CRect rect = vertical->GetWindowRect();
    dialog->ScreenToClient(rect);
    const CPoint inside{rect.left + 2, rect.top + 2};
    EXPECT_EQ(dialog->OnToolHitTest(inside), 1148);
    CRect area;
    const std::wstring html = dialog->GetToolTipText(inside, area);
    EXPECT_NE(html.find(L"<b>Pionowa linia siatki</b>"), std::wstring::npos) << html;
    EXPECT_NE(html.find(L"Decyduje o wyświetlaniu pionowych linii siatki."), std::wstring::npos);
    EXPECT_EQ(area, rect);
    EXPECT_EQ(dialog->OnToolHitTest({1, 1}), -1);
    EXPECT_EQ(dialog->GetToolTipContext().GetStyle(), MoreOptionsPopupBarDlgBase::kHtmlToolTipStyle);
}

// Both strings go to id 10, and the text found must come from string 26, the first one given.
TEST(TooltipMoreOptionsDlgs, TheFirstRegistrationOfAControlHolds)
{
    ToolTipContext context;
    TooltipMoreOptionsDlgs tooltips(&context, nullptr);
    tooltips.AddToolTip(10, 26);
    tooltips.AddToolTip(10, 1393);
    ASSERT_NE(tooltips.Find(10), nullptr);
    EXPECT_NE(tooltips.Find(10)->find(L"<b><i>Tabela</i></b>"), std::wstring::npos);
    EXPECT_EQ(tooltips.Find(11), nullptr);
}

// While the sub-popup is open its rectangle is the manager's area, and hits and typing follow it;
// once it is destroyed the area is empty and the same point no longer hits.
TEST_F(BaseTest, TheManagerCountsAnOpenSubPopupAsItsOwnArea)
{
    MoreTableOptionsPopupManager manager;
    ASSERT_TRUE(manager.CreateWindowObj(&parent));
    MoreOptionsPopupBarDlgBase* made = manager.GetDialog();
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(manager.CreateWindowObj(&parent));
    EXPECT_EQ(manager.GetDialog(), made) << "a live popup is kept";
    EXPECT_FALSE(manager.IsForwardingKeyHookToNextHookRequired());
    static_cast<ButtonCtrl*>(made->GetDlgItem(MoreOptionsPopupBarDlgBase::kCreateStyleId))->Click();
    const CRect area = made->GetSaveStylePopup().GetWindowRect();
    EXPECT_EQ(manager.GetPopupArea(), area);
    EXPECT_TRUE(manager.OnMouseHitTest({area.left + 1, area.top + 1}));
    EXPECT_FALSE(manager.OnMouseHitTest({area.right + 5, area.bottom + 5}));
    EXPECT_TRUE(manager.IsForwardingKeyHookToNextHookRequired()) << "typing reaches the name";
    made->GetSaveStylePopup().DestroyWindow();
    EXPECT_TRUE(manager.GetPopupArea().IsRectEmpty());
    EXPECT_FALSE(manager.OnMouseHitTest({area.left + 1, area.top + 1}));
    // A popup whose window went is made anew.
    made->DestroyWindow();
    ASSERT_TRUE(manager.CreateWindowObj(&parent));
    // A new popup may be given the old one's address, so only a non-null pointer is asked for.
    EXPECT_NE(manager.GetDialog(), nullptr);
}

// The inset applies at both ends: 100 / 10 = 10, so the line runs from x 10 to x 90, at half the
// height, 20 / 2 = 10. Items stand in pen style order, and index -1 gives the solid pen.
TEST(GridLineStyleCombo, FiveSampleLinesInsetATenthOfTheWidth)
{
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd parent;
    ASSERT_TRUE(parent.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200}));
    GridLineStyleCombo combo;
    ASSERT_TRUE(combo.Create(L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, {5, 5, 105, 100}, &parent, 7));
    combo.FillItems();
    ASSERT_EQ(combo.GetCount(), GridLineStyleCombo::kPenStyles);
    for (int index = 0; index < GridLineStyleCombo::kPenStyles; ++index)
        EXPECT_EQ(combo.GetPenStyle(index), index);
    EXPECT_EQ(combo.GetPenStyle(-1), Pen::Solid);
    const auto [from, to] = GridLineStyleCombo::SampleLine({0, 0, 100, 20});
    EXPECT_EQ(from, (CPoint{10, 10}));
    EXPECT_EQ(to, (CPoint{90, 10}));
}

} // namespace
