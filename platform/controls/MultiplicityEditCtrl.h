#pragma once
#include "platform/controls/NumberEditCtrl.h"
#include "platform/core/Params.h"

// The edit of how many intervals make one bar. It knows the interval it
// counts and the smallest interval with the multiplicity the data allows at
// it, so an owner can ask for the allowed range of the current interval.
class MultiplicityEditCtrl : public NumberEditCtrl {
public:
    void SetCurrentInterval(EInterval interval) { m_interval = interval; }
    EInterval GetCurrentInterval() const { return m_interval; }
    void SetMinIntervalMultiplicity(EInterval interval, unsigned multiplicity)
    {
        m_minInterval = interval;
        m_minMultiplicity = multiplicity;
    }
    EInterval GetMinInterval() const { return m_minInterval; }
    unsigned GetMinIntervalMultiplicity() const { return m_minMultiplicity; }

private:
    EInterval m_interval = EInterval(1);
    EInterval m_minInterval = EInterval(1);
    unsigned m_minMultiplicity = 1;
};
