#pragma once
#include "platform/util/Geometry.h"

#include <string>

class OverallStatisticsWrapper;

// One group of the overall pane: a title, the rising, falling and
// unchanged parts of a total, and where the painter last drew each part
// (for dragging it as an alert argument).
class OverallWindowItemBase {
public:
    enum Part { Increasing = 0, Decreasing = 1, Unchanged = 2 };
    static constexpr int kParts = 3;

    explicit OverallWindowItemBase(std::wstring title) : m_title(std::move(title)) {}
    virtual ~OverallWindowItemBase() = default;

    // Takes the group's values from the session totals.
    virtual void Update(const OverallStatisticsWrapper& totals) = 0;

    const std::wstring& GetTitle() const { return m_title; }
    double GetIncreasing() const { return m_increasing; }
    double GetDecreasing() const { return m_decreasing; }
    double GetUnchanged() const { return m_unchanged; }
    double GetTotal() const { return m_total; }
    void SetValues(double increasing, double decreasing, double unchanged, double total);

    // In pane coordinates; empty until a bar was painted with a positive total.
    const CRect& GetHitRect(Part part) const { return m_hit[part]; }
    void SetHitRect(Part part, const CRect& rect) { m_hit[part] = rect; }
    // The part under a point, -1 when none.
    int HitTest(CPoint point) const;

private:
    double m_increasing = 0.0;
    double m_decreasing = 0.0;
    double m_unchanged = 0.0;
    double m_total = 0.0;
    std::wstring m_title;
    CRect m_hit[kParts]{};
};
