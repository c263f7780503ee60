#pragma once
#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

// The dialog behind MessageBox, laid out in code from the text and the
// buttons of its type: icon and word-wrapped text above a row of buttons.
class MessageBoxDlg : public Dialog {
public:
    MessageBoxDlg(Wnd* parent, std::wstring text, std::wstring caption, unsigned type);

    // The template laid out for the text, for DoModal.
    const DialogTemplate& GetTemplate() const { return m_template; }
    // The buttons' ids in order, and the one Esc presses (0: none).
    const std::vector<unsigned>& GetButtons() const { return m_buttons; }
    unsigned GetCancelId() const { return m_cancelId; }

    int DoModal() override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    void OnPaint(Graphics& graphics) override;

private:
    void BuildTemplate();

    std::wstring m_text;
    unsigned m_type;
    std::vector<unsigned> m_buttons;
    unsigned m_cancelId = 0;
    DialogTemplate m_template;
};
