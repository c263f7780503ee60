#pragma once
#include "commands/CmdTargetBase.h"

class ChartConsumer;

// The ribbon command target of chart windows; it keeps its consumer from
// construction. So far it enables the indicator galleries of "Wskaźniki"
// (a pick there draws on the active chart); the other chart commands
// come with the chart tabs.
class CmdTargetChart : public CmdTargetBase {
public:
    static constexpr unsigned kStandardPointers = 32884;
    static constexpr unsigned kAveragePointers = 32881;
    static constexpr unsigned kOscillatorPointers = 32882;
    static constexpr unsigned kUserPointers = 33934;

    explicit CmdTargetChart(ChartConsumer* consumer) : m_consumer(consumer) {}
    ChartConsumer* GetConsumer() const { return m_consumer; }

private:
    ChartConsumer* m_consumer;

    DECLARE_MESSAGE_MAP()
};
