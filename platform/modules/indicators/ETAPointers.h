#pragma once

// The indicator kinds of the indicator library. The values are stored in chart
// files and carried by the gallery items, so they never change; new kinds go
// at the end (the galleries accept kinds below kTAPointersCount).
enum ETAPointers : int {
    // Moving averages
    TA_SMA = 0,
    TA_EMA,
    TA_WMA,
    TA_SMMA,
    TA_DEMA,
    TA_TEMA,
    TA_TRIMA,
    TA_HMA,
    TA_KAMA,
    TA_ZLEMA,
    TA_VWMA,
    TA_LSMA,
    TA_T3,
    TA_MCGINLEY,
    TA_ALMA,
    TA_VIDYA,
    TA_MEDIAN,
    TA_GMA,
    TA_TWO_MA,
    TA_TYPICAL_MA,
    // Standard: bands, channels, trend, volatility and volume
    TA_BOLLINGER = 20,
    TA_KELTNER,
    TA_DONCHIAN,
    TA_ENVELOPE,
    TA_SAR,
    TA_ICHIMOKU,
    TA_SUPERTREND,
    TA_LINREG_CHANNEL,
    TA_TYPICAL_PRICE,
    TA_MEDIAN_PRICE,
    TA_WEIGHTED_CLOSE,
    TA_ATR,
    TA_TRUE_RANGE,
    TA_NATR,
    TA_STDDEV,
    TA_HIST_VOLATILITY,
    TA_ADX,
    TA_AROON,
    TA_OBV,
    TA_AD,
    TA_CMF,
    TA_PVT,
    TA_NVI,
    TA_PVI,
    TA_EOM,
    TA_MASS_INDEX,
    TA_CHOPPINESS,
    TA_VORTEX,
    TA_ULCER,
    TA_ELDER_RAY,
    TA_VOLUME_MA,
    // Oscillators
    TA_RSI = 51,
    TA_STOCHASTIC,
    TA_STOCH_RSI,
    TA_MACD,
    TA_PPO,
    TA_MOMENTUM,
    TA_ROC,
    TA_CCI,
    TA_WILLIAMS_R,
    TA_MFI,
    TA_ULTIMATE,
    TA_TRIX,
    TA_AWESOME,
    TA_CMO,
    TA_DPO,
    TA_AROON_OSC,
    TA_CHAIKIN_OSC,
    TA_FORCE_INDEX,
    TA_TSI,
    TA_COPPOCK,
    TA_VOLUME_OSC,
    TA_BOP,
    TA_FISHER,
};

constexpr int kTAPointersCount = 74;
static_assert(TA_FISHER + 1 == kTAPointersCount);

// The groups of the indicator galleries.
enum ETAPtrGroup : int {
    TAGroupStandard = 0,   // "Standardowe"
    TAGroupAverages = 1,   // "Średnie"
    TAGroupOscillators = 2 // "Oscylatory"
};
