#include "ribbon/LineTypeCombo.h"

#include <cwchar>

int LineTypeCombo::GetPenStyle() const
{
    return static_cast<int>(std::wcstol(GetEditText().c_str(), nullptr, 10));
}
