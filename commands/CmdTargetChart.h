#pragma once
#include "platform/ui/CmdTarget.h"

class ChartConsumer;

// The ribbon command target of chart windows; it keeps its consumer from
// construction. Stand-in until the module command targets arrive.
class CmdTargetChart : public CmdTarget {
public:
    explicit CmdTargetChart(ChartConsumer* consumer) : m_consumer(consumer) {}
    ChartConsumer* GetConsumer() const { return m_consumer; }

private:
    ChartConsumer* m_consumer;
};
