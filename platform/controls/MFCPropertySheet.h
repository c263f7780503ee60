#pragma once
#include "platform/ui/Dialog.h"
#include "platform/ui/WindowMessages.h"

#include <vector>

class OMFCPropertyPage;

// A modal wizard over pages it does not own: Back, Next, Finish and Cancel
// under the active page. Next and Back ask the page first; Finish ends the
// run with kFinish when the page agrees. PSM_PRESSBUTTON presses a button as
// the user would.
class MFCPropertySheet : public Dialog {
public:
    static constexpr unsigned kBack = 12323;
    static constexpr unsigned kNext = 12324;
    static constexpr unsigned kFinish = 12325;
    static constexpr unsigned PSM_PRESSBUTTON = WM_USER + 112;
    enum PressButton : unsigned { PSBTN_BACK = 0, PSBTN_NEXT = 1, PSBTN_FINISH = 2, PSBTN_CANCEL = 5 };

    explicit MFCPropertySheet(std::wstring caption = {});
    ~MFCPropertySheet() override;

    void AddPage(OMFCPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    int GetActiveIndex() const { return m_active; }
    OMFCPropertyPage* GetActivePage() const;
    void SetWizardMode() { m_wizard = true; }
    bool IsWizardMode() const { return m_wizard; }

    // kFinish, IDCANCEL, or -1 when the sheet could not be shown.
    int DoModal() override;
    void PressButton(unsigned button);

protected:
    bool OnInitDialog() override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;

private:
    void SetActivePage(int index);
    void UpdateButtons();

    std::wstring m_caption;
    std::vector<OMFCPropertyPage*> m_pages;
    int m_active = -1;
    bool m_wizard = false;
};
