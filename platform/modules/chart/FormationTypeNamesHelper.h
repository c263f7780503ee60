#pragma once
#include "platform/modules/chart/FormationType.h"

#include <string>

// The names the program shows for each kind of drawing.
class FormationTypeNamesHelper {
public:
    // "" for a value that names no drawing.
    static std::wstring FormationTypeName(FormationType type);
};
