#pragma once
#include "platform/ui/Wnd.h"
#include "ribbon/PopupWindowManagerEx.h"

#include <memory>

// The manager of one chart popup: makes its dialog on the first drop-down
// (again when its window is gone) and refills it from the active chart at
// every drop-down. `Dialog` is a ChartPopupDlg made from the control.
template <class Dialog>
class ChartPopupManager : public PopupWindowManagerEx {
public:
    bool CreateWindowObj(Wnd* parent) override
    {
        if (!m_dialog || m_dialog->GetSafeHwnd() == WndHandle{}) {
            auto dialog = std::make_shared<Dialog>(GetPopupControl());
            m_dialog = dialog->Create(Dialog::kTemplateId, parent) ? dialog : nullptr;
            m_popupWindow = m_dialog;
        }
        return m_dialog != nullptr;
    }
    void UpdateWindowObjData() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd() != WndHandle{})
            m_dialog->FillFromChart();
    }
    IEventObserver* GetWindowEventObserver() override { return nullptr; }

    Dialog* GetDialog() const { return m_dialog && m_dialog->GetSafeHwnd() != WndHandle{} ? m_dialog.get() : nullptr; }

private:
    std::shared_ptr<Dialog> m_dialog;
};
