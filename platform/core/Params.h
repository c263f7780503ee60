#pragma once
#include "platform/core/NDateTime.h"

// The interval of a data request; values 1 to 8 are the intervals the
// interval translator names, 0 none chosen.
enum EInterval : int { eiNone = 0 };

// Parameters of a data request: the date range, the kinds of data wanted
// (bit flags, bit 8 = history before today), the interval and how many
// intervals make one bar.
class Params {
public:
    virtual ~Params() = default;

    void SetDateTimes(const NDateTime& from, const NDateTime& to)
    {
        m_from = from;
        m_to = to;
    }
    const NDateTime& GetFrom() const { return m_from; }
    const NDateTime& GetTo() const { return m_to; }

    void AddKindData(unsigned kinds) { m_kindData |= kinds; }
    unsigned GetKindData() const { return m_kindData; }

    void SetInterval(EInterval interval) { m_interval = interval; }
    EInterval GetInterval() const { return m_interval; }

    void SetMultiplicity(unsigned multiplicity) { m_multiplicity = multiplicity; }
    unsigned GetMultiplicity() const { return m_multiplicity; }

private:
    NDateTime m_from;
    NDateTime m_to;
    unsigned m_kindData = 0;
    EInterval m_interval = eiNone;
    unsigned m_multiplicity = 1;
};
