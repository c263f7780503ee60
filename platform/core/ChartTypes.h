#pragma once

// How a chart draws its bars; -1 none chosen.
enum EChartType : int { ectNone = -1, ectLine = 0, ectColumn = 1, ectBar = 2, ectCandle = 3 };

// How a chart's time axis is scaled; -1 none chosen.
enum ETimeAxisType : int {
    etatNone = -1,
    etatTransaction = 0,
    etatLinear = 1,
    etatLinearFixed = 2,
    etatVolume = 3
};
