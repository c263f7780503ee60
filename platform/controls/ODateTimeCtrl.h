#pragma once
#include "platform/core/NDateTime.h"
#include "platform/ui/DialogControl.h"
#include "platform/ui/MessageMap.h"

#include <string>

// A date picker shown as day-month-year. The arrows move the date a day at
// a time within the allowed range; every change by the user tells the parent
// through WM_NOTIFY (DateTimeChangeNotify, code kDateTimeChange).
class ODateTimeCtrl : public DialogControl {
public:
    static constexpr int kDateTimeChange = 1;
    static constexpr unsigned kValidTime = 0;
    static constexpr unsigned kNoTime = 1;

    struct DateTimeChangeNotify : NotifyHeader {
        unsigned flags = kValidTime;
        NDateTime time;
    };

    ~ODateTimeCtrl() override { DestroyWindow(); }

    // Only the day-month-year form is known; false for any other.
    bool SetFormat(const std::wstring& format);
    // An empty value is the picker's invalid state.
    void SetTime(const NDateTime& time);
    const NDateTime& GetTime() const { return m_time; }
    void SetRange(const NDateTime& minimum, const NDateTime& maximum);
    void ClearRange();
    bool HasRange() const { return m_limited; }
    const NDateTime& GetMin() const { return m_min; }
    const NDateTime& GetMax() const { return m_max; }
    // The shown text, e.g. "16-12-2026"; empty without a date.
    std::wstring GetDisplayText() const;
    // Moves the date by whole days, kept in the range, as the user would.
    void StepDays(int days);

protected:
    unsigned OnGetDlgCode() override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    // A click gives the picker the keyboard, as on every field.
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnPaint(Graphics& graphics) override;

private:
    void NotifyChange();

    NDateTime m_time;
    bool m_limited = false;
    NDateTime m_min;
    NDateTime m_max;
};
