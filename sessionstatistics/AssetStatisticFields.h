#pragma once
#include "sessionstatistics/AssetStatisticsWrapper.h"
#include "platform/util/Number2String.h"

#include <string>

// The columns of a top-list entry: 0 name, 1 change, 2 price, 3 turnover,
// 4 volume, 5 number of transactions.
namespace AssetStatisticFields {

enum Kind { Name = 0, Change = 1, Price = 2, Turnover = 3, Volume = 4, Transactions = 5 };
constexpr int kKindCount = 6;

// The column headers, by kind.
const wchar_t* GetHeader(int kind);
// Empty for an empty slot.
std::wstring GetAssetStatisticName(const AssetStatisticsWrapper& slot);
// 0 for an empty slot and for kinds without a number.
double GetAssetStatisticValue(const AssetStatisticsWrapper& slot, int kind);
// The cell text; with a measure the number is fitted into `width` pixels.
std::wstring FormatAssetStatistic(int kind, const Number2String::TextMeasure* measure,
                                  const AssetStatisticsWrapper& slot, int width);
// Whether `a` sorts before `b` by the column: filled slots before empty
// ones, names ascending, numbers descending; equal values are not greater.
bool IsAssetStatisticGreater(const AssetStatisticsWrapper& a, int kind, const AssetStatisticsWrapper& b);

} // namespace AssetStatisticFields
