/*
 * Fills the condition list and names conditions from one array, whose index is the item type.
 */
#include "cloud/CloudAlertConditNameCtrl.h"

#include <array>

namespace {

// The order is fixed: kChangePercent = 6 must keep pointing at "Procentowa zmiana kursu".
constexpr std::array<const wchar_t*, 10> kConditions = {
    L"wybierz warunek",         L"Kurs",           L"Oferta kupna",
    L"Oferta sprzedaży",        L"Zmiana kursu w punktach",
    L"ABS zmiany kursu",        L"Procentowa zmiana kursu",
    L"ABS procentowej zmiany kursu", L"Wolumen", L"Obrót"};

} // namespace

void CloudAlertConditNameCtrl::Fill()
{
    FillItems(kConditions);
    SetCurSel(0);
}

std::wstring CloudAlertConditNameCtrl::ConditionName(int itemType)
{
    return itemType >= 0 && itemType < static_cast<int>(kConditions.size()) ? kConditions[itemType] : L"błąd";
}

COLORREF CloudAlertConditNameCtrl::SelectedTextColor() const
{
    // Entry 0 is a prompt, not a condition, so it is grey even while the list is enabled.
    return !IsWindowEnabled() || GetCurSel() == 0 ? Look::GrayText : Look::Text;
}
