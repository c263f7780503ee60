#pragma once

// How a chart draws its bars; -1 none chosen. Lines: 0 plain, 7 steps,
// 6 points; columns: 1 plain, 4 around a base level, 5 coloured by
// direction.
enum EChartType : int {
    ectNone = -1,
    ectLine = 0,
    ectColumn = 1,
    ectBar = 2,
    ectCandle = 3,
    ectColumnBase = 4,
    ectColumnColored = 5,
    ectPoints = 6,
    ectStepLine = 7
};

// How a chart's time axis is scaled; -1 none chosen.
enum ETimeAxisType : int {
    etatNone = -1,
    etatTransaction = 0,
    etatLinear = 1,
    etatLinearFixed = 2,
    etatVolume = 3
};
