/*
 * Answers, from one constant table, what label a field starts with, whether it is a price and
 * which fields can be offered. Lookups scan the table by field id; a field without a row still
 * gets a label built from its number and counts as no price.
 */
#include "platform/modules/table/TableFieldType.h"

#include "platform/core/DataSeriesIds.h"

#include <array>
#include <iterator>

namespace {

struct KnownField {
    int field;
    const wchar_t* label;
    bool price;
};

// The order of the rows is the order KnownFields hands out. The size is written by hand: a row too
// many does not compile, while a row too few leaves a zeroed entry with field 0 and a null label.
constexpr std::array<KnownField, 26> kKnown{{
    {TableFieldType::kName, L"Instrument", false},
    {dsiTime, L"Czas", false},
    {dsiPrice, L"Kurs", true},
    {TableFieldType::kChangePercent, L"Zmiana %", false},
    {dsiVolume, L"Wolumen", false},
    {dsiBidVolume1, L"Wol. kupna", false},
    {dsiBidPrice1, L"Kupno", true},
    {dsiAskPrice1, L"Sprzedaż", true},
    {dsiAskVolume1, L"Wol. sprzedaży", false},
    {dsiOpen, L"Otwarcie", true},
    {dsiHigh, L"Maksimum", true},
    {dsiLow, L"Minimum", true},
    {dsiReference, L"Odniesienie", true},
    {dsiTotalVolume, L"Wolumen razem", false},
    {dsiTurnover, L"Obrót", false},
    {dsiTheoreticalOpen, L"TKO", true},
    {dsiTheoreticalVolume, L"TWO", false},
    {dsiOpenInterest, L"LOP", false},
    {dsiClose, L"Zamknięcie", true},
    {dsiLowerLimit, L"Limit dolny", true},
    {dsiUpperLimit, L"Limit górny", true},
    {dsiBidCount1, L"Zlecenia kupna", false},
    {dsiAskCount1, L"Zlecenia sprzedaży", false},
    {dsiBidPrice1 + 1, L"Kupno 2", true},
    {dsiAskPrice1 + 1, L"Sprzedaż 2", true},
    {dsiBidVolume1 + 1, L"Wol. kupna 2", false},
}};

const KnownField* Find(int field)
{
    for (const KnownField& known : kKnown)
        if (known.field == field)
            return &known;
    return nullptr;
}

std::array<int, kKnown.size()> FieldIds()
{
    std::array<int, kKnown.size()> ids{};
    for (std::size_t i = 0; i < kKnown.size(); ++i)
        ids[i] = kKnown[i].field;
    return ids;
}

} // namespace

std::wstring TableFieldType::DefaultLabel(int field)
{
    const KnownField* known = Find(field);
    // A field 57 without a row would become "Seria 57".
    return known ? known->label : L"Seria " + std::to_wstring(field);
}

bool TableFieldType::IsPriceField(int field)
{
    const KnownField* known = Find(field);
    return known && known->price;
}

const int* TableFieldType::KnownFields(int& count)
{
    // Built on the first call and kept until the program ends, so the pointer stays valid and the
    // caller must not free it.
    static const std::array<int, kKnown.size()> ids = FieldIds();
    count = static_cast<int>(ids.size());
    return ids.data();
}
