#pragma once
#include "platform/core/NDateTime.h"
#include "platform/ui/DialogControl.h"
#include "platform/ui/MessageMap.h"

#include <string>

// A date picker shown as day-month-year. The arrows move the date a day at
// a time within the allowed range. Digits typed fill the day, then the month,
// then the year (the field being typed is marked; '-', '.', '/' or a space
// ends a field early, Backspace drops a digit); each whole field sets the
// date, kept in the range. Every change by the user tells the parent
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
    enum class Field { Day, Month, Year };
    // The field that typed digits fill.
    Field GetTypedField() const { return m_field; }

protected:
    unsigned OnGetDlgCode() override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnChar(unsigned character, unsigned repeatCount, unsigned flags) override;
    void OnSetFocus(Wnd* other) override;
    void OnKillFocus(Wnd* other) override;
    // A click gives the picker the keyboard, as on every field.
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnPaint(Graphics& graphics) override;

private:
    void NotifyChange();
    // The digits typed into the field become its value; the next field follows.
    void CommitTyped();
    // Sets the date and tells the parent when it changed.
    void ChangeTo(NDateTime time);
    // The field being typed, marked over the shown text.
    void PaintTypedField(Graphics& graphics, const CRect& text) const;

    Field m_field = Field::Day;
    std::wstring m_typed;
    // The last digit filled its field, which moved on by itself.
    bool m_fieldFilled = false;
    // The date as the fields were typed, before the range held it.
    NDateTime m_typing;
    NDateTime m_time;
    bool m_limited = false;
    NDateTime m_min;
    NDateTime m_max;
};
