#pragma once

// The edition's part of the chart commands: what the interval popup's OK
// does.
class CmdTargetChartProcessor {
public:
    CmdTargetChartProcessor() = default;
    CmdTargetChartProcessor(const CmdTargetChartProcessor&) = delete;
    CmdTargetChartProcessor& operator=(const CmdTargetChartProcessor&) = delete;
    virtual ~CmdTargetChartProcessor() = default;

    virtual void OnIntervalExecute() = 0;
};
