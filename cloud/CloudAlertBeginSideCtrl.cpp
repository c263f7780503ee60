/*
 * Fills the side list from one array and starts it on the last entry; the array index is the side
 * number in both directions.
 */
#include "cloud/CloudAlertBeginSideCtrl.h"

#include <array>

namespace {

constexpr std::array<const wchar_t*, 3> kSides = {L"Kupno", L"Sprzedaż", L"Obie"};

} // namespace

void CloudAlertBeginSideCtrl::Fill()
{
    FillItems(kSides);
    SetCurSel(static_cast<int>(kSides.size()) - 1);
}

std::wstring CloudAlertBeginSideCtrl::SideName(int side)
{
    return side >= 0 && side < static_cast<int>(kSides.size()) ? kSides[side] : L"błąd";
}
