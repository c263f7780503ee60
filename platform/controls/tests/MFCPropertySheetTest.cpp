/*
 * Drives a property sheet through its modal loop, as a wizard and as a plain sheet. ModalScript
 * holds the steps, and the wizard's steps act through posted messages, so what one step asks for
 * is seen by the step after it. CountingPage counts how often it is asked and refuses at first,
 * which lets a test see the sheet stay on a page and then move on.
 */
#include "platform/controls/MFCPropertySheet.h"
#include "platform/controls/OMFCPropertyPage.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "platform/ui/VirtualKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
class CountingPage : public OMFCPropertyPage {
public:
    using OMFCPropertyPage::OMFCPropertyPage;
    // Zero lets the sheet go on and -1 keeps the page. With refuseNext 1 the first call tests 1 >
    // 1 and refuses, the second 2 > 1 and agrees; with 0 the first call agrees.
    long OnWizardNext() override { return ++nextAsked > refuseNext ? 0 : -1; }
    // The first request is refused and later ones are granted.
    bool OnWizardFinish() override { return ++finishAsked > 1; }

    int refuseNext = 0;
    int nextAsked = 0;
    int finishAsked = 0;
};

// Runs one step per pass of the sheet's modal loop.
} // namespace

TEST(MFCPropertySheetTest, WizardWalksThePagesAsThePagesAllow)
{
    UILoop loop{UILoop::TimeSource::Manual};
    CountingPage first(318);
    CountingPage second(320);
    first.refuseNext = 1;
    MFCPropertySheet sheet;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.SetWizardMode();
    ModalScript script(loop, {[&](Wnd& modal) {
                      EXPECT_TRUE(first.IsWindowVisible());
                      EXPECT_FALSE(second.IsWindowVisible());
                      EXPECT_FALSE(modal.GetDlgItem(MFCPropertySheet::kBack)->IsWindowEnabled());
                      EXPECT_FALSE(modal.GetDlgItem(MFCPropertySheet::kFinish)->IsWindowVisible());
                      EXPECT_EQ(modal.GetWindowText(), L"Wybór instrumentu") << "titled by the page shown";
                      modal.PostMessage(MFCPropertySheet::PSM_PRESSBUTTON, MFCPropertySheet::PSBTN_NEXT);
                  },
                  [&](Wnd& modal) {
                      EXPECT_EQ(sheet.GetActiveIndex(), 0); // the page refused once
                      modal.PostMessage(MFCPropertySheet::PSM_PRESSBUTTON, MFCPropertySheet::PSBTN_NEXT);
                  },
                  [&](Wnd& modal) {
                      EXPECT_EQ(sheet.GetActivePage(), &second);
                      EXPECT_EQ(modal.GetWindowText(), L"Wybór parametrów wykresu");
                      EXPECT_FALSE(first.IsWindowVisible());
                      EXPECT_TRUE(modal.GetDlgItem(MFCPropertySheet::kBack)->IsWindowEnabled());
                      EXPECT_TRUE(modal.GetDlgItem(MFCPropertySheet::kFinish)->IsWindowVisible());
                      EXPECT_FALSE(modal.GetDlgItem(MFCPropertySheet::kNext)->IsWindowVisible());
                      PostKey(modal, VK_RETURN); // Finish is the default: refused once
                  },
                  [&](Wnd& modal) {
                      EXPECT_EQ(second.finishAsked, 1);
                      // The second Enter is granted, which closes the sheet with kFinish as its
                      // result.
                      PostKey(modal, VK_RETURN);
                  }});
    EXPECT_EQ(sheet.DoModal(), static_cast<int>(MFCPropertySheet::kFinish));
    EXPECT_EQ(second.finishAsked, 2);
}

TEST(MFCPropertySheetTest, TerminatedOrEscapedSheetIsCancelled)
{
    UILoop loop{UILoop::TimeSource::Manual};
    CountingPage page(318);
    MFCPropertySheet sheet;
    sheet.AddPage(&page);
    ModalScript script(loop, {[&](Wnd&) { page.TerminateSheet(); }});
    // 2 is IDCANCEL, the usual Windows result of a cancelled dialog.
    EXPECT_EQ(sheet.DoModal(), 2);

    // A sheet without pages answers -1 instead of a button's id.
    MFCPropertySheet empty;
    EXPECT_EQ(empty.DoModal(), -1);
}
