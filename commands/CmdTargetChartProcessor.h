#pragma once

// The edition's part of the chart commands. Stand-in until the command targets arrive.
class CmdTargetChartProcessor {
public:
    CmdTargetChartProcessor() = default;
    CmdTargetChartProcessor(const CmdTargetChartProcessor&) = delete;
    CmdTargetChartProcessor& operator=(const CmdTargetChartProcessor&) = delete;
    virtual ~CmdTargetChartProcessor() = default;
};
