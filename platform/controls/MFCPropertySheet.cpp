/*
 * Runs a wizard whose dialog template is built in memory from the templates of its pages. DoModal
 * sizes the sheet to the largest page and adds a row of buttons; OnInitDialog then creates every
 * page hidden and shows the first. Button commands and PSM_PRESSBUTTON meet in PressButton, which
 * asks the active page and then either moves on through SetActivePage or ends the dialog. The
 * sheet keeps plain pointers, so pages must be added before DoModal and outlive the run.
 */
#include "platform/controls/MFCPropertySheet.h"

#include "platform/controls/OMFCPropertyPage.h"
#include "platform/res/ResourceManager.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>

namespace {
constexpr int kMargin = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
} // namespace

MFCPropertySheet::MFCPropertySheet(std::wstring caption) : m_caption(std::move(caption)) {}

MFCPropertySheet::~MFCPropertySheet() = default;

void MFCPropertySheet::AddPage(OMFCPropertyPage* page)
{
    if (!page)
        return;
    page->SetSheet(this);
    m_pages.push_back(page);
}

OMFCPropertyPage* MFCPropertySheet::GetActivePage() const
{
    // The index is -1 until the first page is shown, so callers must expect null.
    return m_active >= 0 && m_active < GetPageCount() ? m_pages[m_active] : nullptr;
}

int MFCPropertySheet::DoModal()
{
    DialogTemplate sheet;
    sheet.caption = m_caption;
    sheet.styles = {"WS_POPUP", "WS_CAPTION", "WS_SYSMENU", "DS_MODALFRAME"};
    for (OMFCPropertyPage* page : m_pages) {
        const DialogTemplate* pageTemplate = ResourceManager::Instance().LoadDialog(page->GetTemplateId());
        // One page without a template stops the run before any window is made.
        if (!pageTemplate)
            return -1;
        sheet.cx = std::max(sheet.cx, pageTemplate->cx);
        sheet.cy = std::max(sheet.cy, pageTemplate->cy);
    }
    if (m_pages.empty())
        return -1;
    // The buttons start where the tallest page ends, so this is read before the height grows: a
    // page height of 140 puts them at 140 and makes the sheet 161 high.
    const int top = sheet.cy;
    // Counted back from the right edge: in a sheet 200 wide Back starts at 39, Next and Finish at
    // 89 and Cancel at 143, ending at 193 with the margin of 7 left over.
    sheet.cy += kButtonHeight + kMargin;
    // Finish shares Next's place; only one of them shows.
    const int left = sheet.cx - kMargin - 3 * kButtonWidth - 4;
    const struct {
        unsigned id;
        const wchar_t* text;
        int x;
    } buttons[] = {{kBack, L"< Wstecz", left},
                   {kNext, L"Dalej >", left + kButtonWidth},
                   {kFinish, L"Zakończ", left + kButtonWidth},
                   {IDCANCEL, L"Anuluj", left + 2 * kButtonWidth + 4}};
    for (const auto& button : buttons) {
        DialogControlTemplate control;
        control.className = "button";
        control.id = button.id;
        control.x = button.x;
        control.y = top;
        control.cx = kButtonWidth;
        control.cy = kButtonHeight;
        control.text = button.text;
        sheet.controls.push_back(control);
    }
    return DoModalIndirect(sheet);
}

bool MFCPropertySheet::OnInitDialog()
{
    Dialog::OnInitDialog();
    for (OMFCPropertyPage* page : m_pages) {
        if (!page->Create(page->GetTemplateId(), this))
            return false;
        page->ShowWindow(SW_HIDE);
    }
    SetActivePage(0);
    // By the Win32 convention, false keeps the focus that SetActivePage has just placed instead of
    // moving it to the first control.
    return false;
}

void MFCPropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return;
    // The old page is found through m_active, so it must be hidden before the index changes.
    if (OMFCPropertyPage* old = GetActivePage())
        old->ShowWindow(SW_HIDE);
    m_active = index;
    OMFCPropertyPage* page = m_pages[index];
    // Called while the page is still hidden but already the active one, so it can prepare its
    // controls before the user sees them.
    page->OnSetActive();
    page->ShowWindow(SW_SHOWNORMAL);
    // A wizard without a caption of its own is titled by the page shown.
    if (m_wizard && m_caption.empty())
        SetWindowText(page->GetWindowText());
    UpdateButtons();
    // After a press on Next the focus is still on the sheet's button; it moves into the page
    // unless the page already has it.
    if (!DialogNavigation::ChildHolding(*page, GetFocus()))
        page->NextDlgCtrl();
}

void MFCPropertySheet::UpdateButtons()
{
    // With three pages this is true at index 2. A single page is first and last at once: Back is
    // disabled and Finish shows.
    const bool last = m_active == GetPageCount() - 1;
    if (Wnd* back = GetDlgItem(kBack))
        back->EnableWindow(m_active > 0);
    auto* next = dynamic_cast<ButtonCtrl*>(GetDlgItem(kNext));
    auto* finish = dynamic_cast<ButtonCtrl*>(GetDlgItem(kFinish));
    if (!next || !finish)
        return;
    next->ShowWindow(last ? SW_HIDE : SW_SHOWNORMAL);
    finish->ShowWindow(last ? SW_SHOWNORMAL : SW_HIDE);
    // The default style moves along with the visible button, so that Enter presses Next or, on the
    // last page, Finish.
    next->SetButtonStyle(last ? BS_PUSHBUTTON : BS_DEFPUSHBUTTON);
    finish->SetButtonStyle(last ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
}

void MFCPropertySheet::PressButton(unsigned button)
{
    OMFCPropertyPage* page = GetActivePage();
    switch (button) {
    case PSBTN_BACK:
        // An answer of -1 keeps the current page; any other value moves back by exactly one.
        if (page && m_active > 0 && page->OnWizardBack() != -1)
            SetActivePage(m_active - 1);
        break;
    case PSBTN_NEXT:
        if (page && m_active + 1 < GetPageCount() && page->OnWizardNext() != -1)
            SetActivePage(m_active + 1);
        break;
    case PSBTN_FINISH:
        // The dialog stays open when the page refuses.
        if (page && page->OnWizardFinish())
            EndDialog(kFinish);
        break;
    case PSBTN_CANCEL:
        // Cancel ends the run without asking the page.
        EndDialog(IDCANCEL);
        break;
    default:
        break;
    }
}

bool MFCPropertySheet::OnCommand(WParam wParam, LParam lParam)
{
    switch (LoWord(wParam)) {
    case kBack: PressButton(PSBTN_BACK); return true;
    case kNext: PressButton(PSBTN_NEXT); return true;
    case kFinish: PressButton(PSBTN_FINISH); return true;
    default: return Dialog::OnCommand(wParam, lParam);
    }
}

LResult MFCPropertySheet::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    // Lets a page or other code press a button by message, with the PSBTN_ value in wParam.
    if (message == PSM_PRESSBUTTON) {
        PressButton(static_cast<unsigned>(wParam));
        return 0;
    }
    return Dialog::WindowProc(message, wParam, lParam);
}
