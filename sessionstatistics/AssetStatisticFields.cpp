/*
 * Turns one slot of a top list into what a table column needs: a header, a raw number, a cell text
 * and a comparison. The functions keep no state and select by the same column kind, so a new
 * column has to be handled in each of them.
 */
#include "sessionstatistics/AssetStatisticFields.h"

#include "platform/util/PolishNumber.h"

namespace AssetStatisticFields {

const wchar_t* GetHeader(int kind)
{
    static const wchar_t* const kHeaders[kKindCount] = {L"Spółka", L"Zmiana", L"Kurs (zł)",
                                                        L"Obrót (zł)", L"Wolumen", L"Transakcje"};
    return kind >= 0 && kind < kKindCount ? kHeaders[kind] : L"";
}

std::wstring GetAssetStatisticName(const AssetStatisticsWrapper& slot)
{
    return slot.asset ? slot.asset->AssetName : std::wstring();
}

double GetAssetStatisticValue(const AssetStatisticsWrapper& slot, int kind)
{
    if (!slot.asset)
        return 0.0;
    const AssetStatistics& asset = *slot.asset;
    switch (kind) {
    case Change: return asset.change;
    case Price: return asset.price;
    case Turnover: return asset.turnover;
    case Volume: return asset.volume;
    case Transactions: return static_cast<double>(asset.transactions);
    default: return 0.0;
    }
}

std::wstring FormatAssetStatistic(int kind, const Number2String::TextMeasure* measure,
                                  const AssetStatisticsWrapper& slot, int width)
{
    if (!slot.asset)
        return {};
    if (kind == Name)
        return slot.asset->AssetName;
    const int precision = kind == Change || kind == Price ? 2 : 0;
    const double value = GetAssetStatisticValue(slot, kind);
    // With a null pointer or an empty measure there is nothing to fit against, so width is ignored
    // and the number is written in full.
    if (measure && *measure)
        return PolishNumber::FromPointText(Number2String(L"%s", *measure, width, value, precision, -1).GetText());
    return PolishNumber::Format(value, precision);
}

bool IsAssetStatisticGreater(const AssetStatisticsWrapper& a, int kind, const AssetStatisticsWrapper& b)
{
    // Testing b first makes two empty slots give false in both directions, as a sort needs for
    // equal items.
    if (!b.asset)
        return a.asset != nullptr;
    if (!a.asset)
        return false;
    if (kind == Name)
        return b.asset->AssetName < a.asset->AssetName;
    if (kind == Transactions)
        return a.asset->transactions > b.asset->transactions;
    if (kind >= Change && kind <= Volume)
        return GetAssetStatisticValue(a, kind) > GetAssetStatisticValue(b, kind);
    // An unknown kind ranks no filled slot above another, so such a column leaves them equal.
    return false;
}

} // namespace AssetStatisticFields
