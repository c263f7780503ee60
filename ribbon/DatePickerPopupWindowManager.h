#pragma once
#include "ribbon/PopupWindowManagerEx.h"

#include "platform/core/NDateTime.h"

#include <memory>

class IDateManager;
class DatePickerWnd;

// The drop-down of a date split button: a month calendar starting at the
// date manager's date, allowing its range. A picked day closes the popup and
// is sent to the frame as WM_NOTIFY code kNotifyDatePicked of the control.
class DatePickerPopupWindowManager : public PopupWindowManagerEx {
public:
    static constexpr int kNotifyDatePicked = 0xFFCD;

    explicit DatePickerPopupWindowManager(std::shared_ptr<IDateManager> dates);
    ~DatePickerPopupWindowManager() override;

    bool CreateWindowObj(Wnd* parent) override;
    void UpdateWindowObjData() override;
    IEventObserver* GetWindowEventObserver() override { return nullptr; }

    // The day last picked, else the manager's date.
    NDateTime GetCurrentSelection() const;

private:
    void OnPicked(const NDateTime& day);

    std::shared_ptr<IDateManager> m_dates;
    NDateTime m_picked;
};
