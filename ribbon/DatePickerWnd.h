#pragma once
#include "platform/core/NDateTime.h"
#include "platform/ui/Wnd.h"

#include <functional>

// A month calendar for a popup: the month with arrows to the months before
// and after, weekdays from Monday, and the days, those outside the allowed
// range greyed. A click on an allowed day picks it. By keys: the arrows
// move the marked day by a day or a week, Page Up and Page Down by a
// month, Home and End to the month's first and last day (within the allowed
// range), Enter picks it. UI thread only.
class DatePickerWnd : public Wnd {
public:
    static constexpr int kCell = 26;
    static constexpr int kHeader = 26;
    static constexpr int kMargin = 6;

    using OnPicked = std::function<void(const NDateTime& day)>;

    explicit DatePickerWnd(OnPicked onPicked) : m_onPicked(std::move(onPicked)) {}

    bool CreateIn(Wnd* parent);
    // Shows the month of `day` with it marked; days outside [first, last] cannot be picked.
    void SetDates(const NDateTime& day, const NDateTime& first, const NDateTime& last);
    const NDateTime& GetSelection() const { return m_selection; }
    int GetShownYear() const { return m_year; }
    int GetShownMonth() const { return m_month; }

    // The day at a client point, invalid for none; -1 and 1 for the arrows.
    struct Hit {
        NDateTime day;
        int arrow = 0;
    };
    Hit HitTest(CPoint point) const;
    void ShowMonth(int step);

protected:
    void OnPaint(Graphics& graphics) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;

private:
    bool IsAllowed(const NDateTime& day) const;
    // Marks `day` and shows its month, when it is allowed.
    void MoveSelection(const NDateTime& day);
    void Pick();
    // The first day shown: the Monday on or before the month's first.
    NDateTime FirstShown() const;
    CRect CellRect(int index) const;

    OnPicked m_onPicked;
    NDateTime m_selection;
    NDateTime m_first;
    NDateTime m_last;
    int m_year = 2000;
    int m_month = 1;
};
