#pragma once
#include "platform/core/Params.h"

#include <string>

// The user's names of the data intervals.
class IntervalTranslator {
public:
    // Empty for a value that is no interval.
    static std::wstring TranslateInterwalToLabel(EInterval interval);
};
