#pragma once
#include "platform/core/Params.h"

// The part of a chart's data that is shown: a date range (type 0) or a
// number of sessions back from today (type 1).
class ShowedRange : public Params {
public:
    enum RangeType : int { DateRange = 0, SessionCount = 1 };

    void SetShowedRangeType(int type) { m_type = type; }
    int GetShowedRangeType() const { return m_type; }
    void SetDeclaredSessionsCount(unsigned count) { m_declaredSessions = count; }
    unsigned GetDeclaredSessionsCount() const { return m_declaredSessions; }
    void SetCurrentSessionsCount(unsigned count) { m_currentSessions = count; }
    unsigned GetCurrentSessionsCount() const { return m_currentSessions; }

private:
    int m_type = DateRange;
    unsigned m_declaredSessions = 0;
    unsigned m_currentSessions = 0;
};
