/*
 * Fills the box and names operator codes from one table, so the order matters: code 2 is ">=", and
 * 6, past the end, gives "błąd".
 */
#include "cloud/CloudAlertOperatorKindCtrl.h"

#include <array>

namespace {

constexpr std::array<const wchar_t*, 6> kOperators = {L">", L"<", L">=", L"<=", L"=", L"<>"};

} // namespace

void CloudAlertOperatorKindCtrl::Fill()
{
    FillItems(kOperators);
}

std::wstring CloudAlertOperatorKindCtrl::OperatorName(int code)
{
    if (code == -1)
        return L"wybierz";
    return code >= 0 && code < static_cast<int>(kOperators.size()) ? kOperators[code] : L"błąd";
}
