/*
 * Drives the three level popups against a live chart: one edits a list of Fibonacci levels row by
 * row, two switch fixed lines on and off. Each test makes a drawing active, or leaves the chart
 * without one, then opens a popup whose manager fills the dialog from that drawing. The edits go
 * in through window messages, focus or direct calls, and the result is read back through
 * GetLevels. Calling UpdateWindowObjData again stands for reopening after a cancel. The drawing
 * must therefore be added before the popup is built.
 */
#include "charttools/FormationCommandRoutines.h"
#include "charttools/FormationFiboLevelsWindowManager.h"
#include "charttools/FormationFiboTimzoneLevelsWindowManager.h"
#include "charttools/FormationGannFanLevelsWindowManager.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/FiboFormationParamValue.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/GannFanFormationLevelsParam.h"
#include "platform/modules/chart/testing/ActiveChartFixture.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"

namespace {

// A popup's manager under its ribbon control, its window made in the panel
// filled from the active drawing and shown, as a drop-down does.
template <class Manager>
struct Popup {
    // The three calls depend on each other: the window has to exist before it can be filled, and
    // it is filled before it is shown. Tests can thus read rows and visibility as soon as the
    // constructor returns.
    explicit Popup(Wnd& parent) : control(manager)
    {
        manager->CreateWindowObj(&parent);
        manager->UpdateWindowObjData();
        manager->GetWindowObj()->ShowWindow(SW_SHOWNA);
    }
    // Must stay declared above control, because members are initialised in declaration order and
    // control's initialiser reads manager.
    std::shared_ptr<Manager> manager = std::make_shared<Manager>();
    RibbonControlPopupEx control;
};

class FormationLevelsPopupsTest : public ActiveChartFixture {
protected:
    void Draw(FormationType type) { m_chart->GetFormations().Add(Formation::Create(type), true); }
    // Selects the whole text (0 to -1) and replaces it, so the old value never mixes with the new
    // one. The edit still applies its own input rules to the text: "-5" ends up as 5 where
    // negatives are refused.
    static void Type(EditCtrl& edit, const std::wstring& text)
    {
        edit.SetSel(0, -1);
        edit.ReplaceSel(text);
    }
    // Disabled levels are listed too, so a comparison checks order and count as well as the
    // numbers, whatever the check boxes say.
    static std::vector<double> Values(const FiboLevelsContainer& levels)
    {
        std::vector<double> values;
        for (std::size_t i = 0; i < levels.Size(); ++i)
            values.push_back(levels.GetLevel(i)->Value());
        return values;
    }
    static std::vector<std::wstring> Labels(FormationFiboLevelsDlg& dlg)
    {
        std::vector<std::wstring> labels;
        for (std::size_t i = 0; i < dlg.GetRowCount(); ++i)
            labels.push_back(dlg.GetRow(i).GetLabel().GetWindowText());
        return labels;
    }
    // A null window counts as not enabled, so GetDlgItem results can be passed straight in.
    static bool Enabled(Wnd* window) { return window && window->IsWindowEnabled(); }
    UILoop m_loop{UILoop::TimeSource::Manual};
};

using D = FormationFiboLevelsDlg;
using Row = FiboLevelDialogRow;

}   // namespace

TEST_F(FormationLevelsPopupsTest, LevelsPopupShowsTheDrawingsLevelsAndGivesTheEditedOnesAsANewList)
{
    Draw(FiboRetracement);
    Popup<FormationFiboLevelsWindowManager> popup(m_panel);
    D& dlg = *popup.manager->GetDialog();
    ASSERT_EQ(dlg.GetRowCount(), 9u);
    // Nine rows stand eight pitches taller than one row, so taking those away leaves the footer,
    // margins and a single row. The three-row check at the end adds two pitches back to this
    // figure.
    const int oneRowHeight = dlg.GetClientRect().Height() - 8 * dlg.GetRowPitch();
    EXPECT_GT(dlg.GetRowPitch(), 0);
    // Rows and their labels both count from 0: 0, 23.6, 38.2 and 50 come first, so index 4 holds
    // 61.8.
    EXPECT_EQ(dlg.GetRow(4).GetEdit().GetWindowText(), L"61,80%");
    EXPECT_EQ(dlg.GetRow(8).GetLabel().GetWindowText(), L"Poziom 8");
    // Row i's windows have the template ids + 10 × i; row 0 keeps the template ids.
    for (unsigned i : {0u, 3u, 8u}) {
        EXPECT_EQ(dlg.GetDlgItem(Row::IdOf(Row::Edit, i)), &dlg.GetRow(i).GetEdit()) << i;
        EXPECT_EQ(dlg.GetDlgItem(1123 + 10 * i), &dlg.GetRow(i).GetCheckBox()) << i;
    }
    EXPECT_EQ(dlg.GetRow(3).GetLabel().GetWindowRect().top - dlg.GetRow(2).GetLabel().GetWindowRect().top,
              dlg.GetRowPitch());
    // Only the selected row shows its spin, on the edit's right edge.
    EXPECT_EQ(dlg.GetSelectedRow(), 0u);
    EXPECT_TRUE(dlg.GetRow(0).GetSpin().IsWindowVisible());
    EXPECT_FALSE(dlg.GetRow(1).GetSpin().IsWindowVisible());
    EXPECT_EQ(dlg.GetRow(0).GetSpin().GetWindowRect().left, dlg.GetRow(0).GetEdit().GetWindowRect().right);
    // The selected row's edit is narrower to make room for its spin, while the edit of an
    // unselected row reaches further right.
    EXPECT_GT(dlg.GetRow(1).GetEdit().GetWindowRect().right, dlg.GetRow(0).GetEdit().GetWindowRect().right);

    // The comma is the decimal separator here, so this text reads back as 25.5. It is typed
    // without a percent sign, and the value is still taken.
    Type(dlg.GetRow(1).GetEdit(), L"25,5");
    dlg.GetRow(2).GetCheckBox().SetCheck(BST_UNCHECKED);
    // An unchecked row is not dropped from the result: all nine values come back and level 2 just
    // carries Enabled 0.
    const auto levels = popup.manager->GetLevels();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(Values(*levels), (std::vector<double>{0, 25.5, 38.2, 50, 61.8, 100, 161.8, 261.8, 423.6}));
    EXPECT_EQ(levels->GetLevel(2)->Enabled(), 0);
    EXPECT_TRUE(levels->NegativeValuesAllowed());
    EXPECT_DOUBLE_EQ(GetActiveFormationFiboLevels()->GetLevel(1)->Value(), 23.6) << "the drawing is untouched";

    // A drop-down after a cancel shows the drawing's levels again.
    popup.manager->UpdateWindowObjData();
    EXPECT_EQ(dlg.GetRow(1).GetEdit().GetWindowText(), L"23,60%");
    EXPECT_EQ(dlg.GetRow(2).GetCheckBox().GetCheck(), BST_CHECKED);
    // A shorter list shrinks the popup back.
    auto three = std::make_shared<FiboLevelsContainer>();
    for (double value : {0.0, 50.0, 100.0})
        three->AddLevel(std::make_shared<FiboLevel>(value, 1));
    dlg.SetLevels(three);
    EXPECT_EQ(dlg.GetRowCount(), 3u);
    EXPECT_EQ(dlg.GetClientRect().Height(), oneRowHeight + 2 * dlg.GetRowPitch());
    // The windows of rows that are gone can no longer be found by id, so row 3's edit id finds
    // nothing once three rows remain.
    EXPECT_EQ(dlg.GetDlgItem(Row::IdOf(Row::Edit, 3)), nullptr);
}

TEST_F(FormationLevelsPopupsTest, AddStopsAtTwentyRowsAndRemoveAtOne)
{
    Draw(FiboProjection);
    Popup<FormationFiboLevelsWindowManager> popup(m_panel);
    D& dlg = *popup.manager->GetDialog();
    const int height = dlg.GetClientRect().Height();
    // Nine rows take eleven additions to reach twenty, so the last four of the fifteen clicks must
    // change nothing. That is also why the height below grows by 11 pitches and not 15.
    for (int i = 0; i < 15; ++i)
        dlg.SendMessage(WM_COMMAND, MakeWParam(D::kAddId, BN_CLICKED));
    ASSERT_EQ(dlg.GetRowCount(), 20u);
    EXPECT_FALSE(Enabled(dlg.GetDlgItem(D::kAddId)));
    EXPECT_EQ(dlg.GetClientRect().Height(), height + 11 * dlg.GetRowPitch());
    EXPECT_EQ(dlg.GetRow(19).GetLabel().GetWindowText(), L"Poziom 19");
    EXPECT_EQ(dlg.GetRow(19).GetEdit().GetWindowText(), L"0,00%");
    dlg.AddRow();
    EXPECT_EQ(dlg.GetRowCount(), 20u) << "no 21st row, even when asked directly";
    // The footer moved down with the rows.
    EXPECT_GT(dlg.GetDlgItem(D::kOkId)->GetWindowRect().top, dlg.GetRow(19).GetEdit().GetWindowRect().bottom);

    // Nothing is selected between the clicks, so the loop ends only because a removal always
    // leaves some row selected for the next one.
    while (dlg.GetRowCount() > 1)
        dlg.SendMessage(WM_COMMAND, MakeWParam(D::kRemoveId, BN_CLICKED));
    EXPECT_FALSE(Enabled(dlg.GetDlgItem(D::kRemoveId)));
    EXPECT_TRUE(Enabled(dlg.GetDlgItem(D::kAddId)));
    dlg.RemoveSelectedRow();
    EXPECT_EQ(dlg.GetRowCount(), 1u) << "the last row stays";
    // Measured from the nine-row height: one row left means eight pitches fewer.
    EXPECT_EQ(dlg.GetClientRect().Height(), height - 8 * dlg.GetRowPitch());
}

TEST_F(FormationLevelsPopupsTest, RemovingARowMovesTheRowsBelowUpRelabelsAndRenumbersThem)
{
    Draw(FiboRetracement);
    Popup<FormationFiboLevelsWindowManager> popup(m_panel);
    D& dlg = *popup.manager->GetDialog();
    const int rowTop = dlg.GetRow(4).GetEdit().GetWindowRect().top;
    // Taken before the removal to show that the window itself moves up. Row 5's edit, holding 100,
    // becomes row 4's edit with a new position and id, and pointers to the remaining rows'
    // controls stay valid.
    FiboLevelEditControl* fifth = &dlg.GetRow(5).GetEdit();
    dlg.SelectRow(4, false);
    dlg.RemoveSelectedRow();
    ASSERT_EQ(dlg.GetRowCount(), 8u);
    EXPECT_EQ(&dlg.GetRow(4).GetEdit(), fifth);
    EXPECT_EQ(fifth->GetWindowText(), L"100,00%");
    EXPECT_EQ(fifth->GetWindowRect().top, rowTop);
    EXPECT_EQ(fifth->GetDlgCtrlID(), Row::IdOf(Row::Edit, 4));
    // Labels follow the position and not the level, so eight rows end at 7 whichever row was
    // removed.
    EXPECT_EQ(Labels(dlg).back(), L"Poziom 7");
    EXPECT_EQ(dlg.GetSelectedRow(), 4u);
    EXPECT_TRUE(dlg.GetRow(4).GetSpin().IsWindowVisible()) << "the row now in that place is selected";
    EXPECT_EQ(Values(*dlg.GetLevels()), (std::vector<double>{0, 23.6, 38.2, 50, 100, 161.8, 261.8, 423.6}));

    // Row 7 is the last of the eight. Once it is removed index 7 no longer exists, so the
    // selection steps back to 6.
    dlg.SelectRow(7, false);
    dlg.RemoveSelectedRow();
    EXPECT_EQ(dlg.GetSelectedRow(), 6u) << "removing the last row selects the new last";
    EXPECT_TRUE(dlg.GetRow(6).GetSpin().IsWindowVisible());
    // The call is ignored rather than clamped or cleared, so the selection stays where it was, at
    // 6.
    dlg.SelectRow(40, true);
    EXPECT_EQ(dlg.GetSelectedRow(), 6u) << "an index past the rows selects nothing";
}

TEST_F(FormationLevelsPopupsTest, TheSpinStepsTheSelectedRowByOneAndNegativesFollowTheDrawing)
{
    // Both drawings start with 0 in row 0. Two steps down give -2 where negatives are allowed and
    // stay at 0 where they are not.
    struct Case {
        FormationType type;   // the time range refuses negative levels
        int downSteps;
        std::wstring shown;
    };
    // Row 0 has the keys from the drop-down on: its value shows without "%".
    for (const Case& c : {Case{FiboRetracement, 2, L"-2,00"}, Case{FiboTimeRange, 2, L"0,00"}}) {
        // Each pass adds a new active drawing and opens its own popup, which is destroyed at the
        // end of the pass. The flag for negatives thus comes from this case's drawing.
        Draw(c.type);
        Popup<FormationFiboLevelsWindowManager> popup(m_panel);
        D& dlg = *popup.manager->GetDialog();
        SpinButtonCtrl& spin = dlg.GetRow(1).GetSpin();
        // A click on a row's spin selects that row first.
        NmUpDown up;
        up.hwndFrom = spin.GetSafeHwnd();
        up.code = UDN_DELTAPOS;
        // An up-down control reports an upward step as a negative delta, so -1 raises 23.6 to
        // 24.6.
        up.iDelta = -1;
        // Converted to the header type before the cast to LParam, since a WM_NOTIFY receiver reads
        // the parameter as a pointer to the header first.
        NotifyHeader* header = &up;
        dlg.SendMessage(WM_NOTIFY, spin.GetDlgCtrlID(), reinterpret_cast<LParam>(header));
        EXPECT_EQ(dlg.GetSelectedRow(), 1u);
        EXPECT_EQ(dlg.GetRow(1).GetEdit().GetWindowText(), L"24,60%") << "up adds one";
        dlg.SelectRow(0, false);
        for (int i = 0; i < c.downSteps; ++i)
            dlg.GetRow(0).GetSpin().Step(false);
        EXPECT_EQ(dlg.GetRow(0).GetEdit().GetWindowText(), c.shown) << c.type;
        // A typed minus sign goes in only where negatives are allowed.
        Type(dlg.GetRow(2).GetEdit(), L"-5");
        // In the time range only the minus is lost and the digit stays, so "-5" is read as 5 and
        // neither becomes 0 nor restores the old value.
        EXPECT_EQ(dlg.GetLevels()->GetLevel(2)->Value(), c.type == FiboRetracement ? -5.0 : 5.0) << c.type;
    }
}

TEST_F(FormationLevelsPopupsTest, TheFocusedEditShowsItsNumberWithoutPercentAndSelectsItsRow)
{
    Draw(FiboRetracement);
    Popup<FormationFiboLevelsWindowManager> popup(m_panel);
    D& dlg = *popup.manager->GetDialog();
    FiboLevelEditControl& edit = dlg.GetRow(3).GetEdit();
    // Focus does two things at once: it selects the row, which moves the spin there from row 0,
    // and it changes the text from the percent form to the bare number.
    edit.SetFocus();
    EXPECT_EQ(dlg.GetSelectedRow(), 3u);
    EXPECT_EQ(edit.GetWindowText(), L"50,00");
    EXPECT_TRUE(dlg.GetRow(3).GetSpin().IsWindowVisible());
    EXPECT_FALSE(dlg.GetRow(0).GetSpin().IsWindowVisible());
    // The Up key in the selected row's edit steps it through its spin.
    m_loop.Dispatch({edit.GetSafeHwnd(), WM_KEYDOWN, VK_UP, 0});
    EXPECT_EQ(edit.GetWindowText(), L"51,00");
    // Text that is no number: the row keeps the value shown before.
    Type(edit, L"pięćdziesiąt");
    EXPECT_DOUBLE_EQ(dlg.GetLevels()->GetLevel(3)->Value(), 51.0);
    // Moving the focus away makes the edit write its kept value again in percent form, so the
    // unreadable text gives way to 51,00%.
    dlg.GetRow(5).GetCheckBox().SetFocus();
    EXPECT_EQ(edit.GetWindowText(), L"51,00%");
    EXPECT_EQ(dlg.GetSelectedRow(), 5u) << "a check box selects its row too";
    // A release over a row's band selects it.
    const CRect band = dlg.GetRowBand(7);
    dlg.SendMessage(WM_LBUTTONUP, 0, MakeLParam(band.left + 1, band.top + 1));
    EXPECT_EQ(dlg.GetSelectedRow(), 7u);
}

TEST_F(FormationLevelsPopupsTest, DefaultLevelsReplaceTheRowsWithTheDrawingsNegativesFlag)
{
    Draw(FiboTimeRange);
    Popup<FormationFiboLevelsWindowManager> popup(m_panel);
    D& dlg = *popup.manager->GetDialog();
    // A removed row and a changed value make the list differ from the defaults in both length and
    // content, so the button has to rebuild the rows and not merely reset their numbers.
    dlg.SelectRow(2, false);
    dlg.RemoveSelectedRow();
    Type(dlg.GetRow(0).GetEdit(), L"7");
    dlg.SendMessage(WM_COMMAND, MakeWParam(D::kDefaultId, BN_CLICKED));
    const auto levels = dlg.GetLevels();
    EXPECT_EQ(Values(*levels), Values(*FiboLevelsContainer::CreateDefalutFiboLevels(false)));
    EXPECT_FALSE(levels->NegativeValuesAllowed());
    EXPECT_EQ(dlg.GetSelectedRow(), 0u);
}

TEST_F(FormationLevelsPopupsTest, WithoutADrawingTheLevelsPopupShowsOneRowAndConfirmsNothing)
{
    Popup<FormationFiboLevelsWindowManager> popup(m_panel);
    D& dlg = *popup.manager->GetDialog();
    EXPECT_EQ(dlg.GetRowCount(), 1u);
    EXPECT_FALSE(Enabled(dlg.GetDlgItem(D::kOkId)));
    // A null list means there is nothing to apply, so callers have to test the pointer before
    // using it.
    EXPECT_EQ(popup.manager->GetLevels(), nullptr);
}

TEST_F(FormationLevelsPopupsTest, TimeZonesUncheckedAreWrittenAndACancelledDropDownRereadsThem)
{
    Draw(FiboTimeZones);
    Popup<FormationFiboTimzoneLevelsWindowManager> popup(m_panel);
    FormationFiboTimezoneLevelsDlg& dlg = *popup.manager->GetDialog();
    ASSERT_EQ(dlg.GetCheckBoxCount(), 15u);
    EXPECT_EQ(dlg.GetDlgItem(1118)->GetWindowText(), L"610");
    dlg.SetChecked(0, false);
    dlg.SetChecked(14, false);
    // Cancel: nothing is written, the next drop-down shows the drawing's states.
    popup.manager->UpdateWindowObjData();
    EXPECT_TRUE(dlg.IsChecked(0));
    EXPECT_TRUE(dlg.IsChecked(14));

    // The boxes are cleared a second time because the refresh above has put both back to checked.
    dlg.SetChecked(0, false);
    dlg.SetChecked(14, false);
    ASSERT_TRUE(ActiveObjectsContainer::UpdateActiveFormationParameter(
        FormationParam::FiboLevels, SimpleValue(std::make_shared<FiboFormationParamValue>(popup.manager->GetLevels()))));
    // Read back from the drawing, not from the dialog, so the loop proves that the first and last
    // zones were stored as off and the 13 between them stayed on.
    const auto stored = GetActiveFormationFiboLevels();
    for (std::size_t i = 0; i < 15; ++i)
        EXPECT_EQ(stored->GetLevel(i)->Enabled(), i == 0 || i == 14 ? 0 : 1) << i;

    // A list shorter than the 15 zones: the zones past it are off and stay out of it.
    auto five = std::make_shared<FiboLevelsContainer>();
    for (int i = 0; i < 5; ++i)
        five->AddLevel(std::make_shared<FiboLevel>(i, 1));
    dlg.SetLevels(five);
    EXPECT_FALSE(Enabled(dlg.GetDlgItem(1058)));
    EXPECT_FALSE(dlg.IsChecked(5));
    dlg.SetChecked(4, false);
    // Asking for the levels also puts the box states into the list that was given to SetLevels, as
    // the next check on five shows. Whoever passes a list in should expect its levels to change.
    EXPECT_EQ(dlg.GetLevels()->Size(), 5u);
    EXPECT_EQ(five->GetLevel(4)->Enabled(), 0);
}

TEST_F(FormationLevelsPopupsTest, TheGannFansFifthRowIsTheBaseLine)
{
    Draw(GannFan);
    Popup<FormationGannFanLevelsWindowManager> popup(m_panel);
    FormationGannFanLevelsDlg& dlg = *popup.manager->GetDialog();
    ASSERT_EQ(dlg.GetCheckBoxCount(), 9u);
    EXPECT_EQ(dlg.GetDlgItem(1070)->GetWindowText(), L"1x1");
    // Box 4 stands for the base line and box 8 for horizontal level 3. The vertical level with the
    // same index and the first horizontal one must stay visible, which catches a mapping that
    // swaps the sides or is off by one.
    dlg.SetChecked(4, false);
    dlg.SetChecked(8, false);
    const auto levels = popup.manager->GetLevels();
    ASSERT_NE(levels, nullptr);
    EXPECT_FALSE(levels->BaseLevel()->Visible());
    EXPECT_FALSE(levels->HorizontalLevel(3)->Visible());
    EXPECT_TRUE(levels->VerticalLevel(3)->Visible());
    EXPECT_TRUE(levels->HorizontalLevel(0)->Visible());

    // Another drawing active: the popup keeps what it showed.
    Draw(FiboRetracement);
    popup.manager->UpdateWindowObjData();
    EXPECT_FALSE(dlg.IsChecked(4));
}
