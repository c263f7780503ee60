#pragma once
#include "sessionstatistics/OverallStatisticsWrapper.h"
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/AlertExprArgValue.h"

#include <optional>
#include <string>

// The session totals as alert arguments: id = 10 x group + direction + 1,
// groups 0 number of instruments, 1 turnover, 2 number of transactions;
// directions 0 rising, 1 falling, 2 unchanged.
namespace StatisticsAlertArguments {

constexpr int kGroups = 3;
constexpr int kDirections = 3;

const wchar_t* GetStatisticsGroupName(int group);
const wchar_t* GetStatisticsDirectionName(int direction);
unsigned MakeId(int group, int direction);
AlertExprArgDesc MakeDescription(const std::wstring& moduleName, int group, int direction);

// Whether the description names one of the nine arguments of `moduleName`.
bool IsSupported(const std::wstring& moduleName, const AlertExprArgDesc& description);
// The argument's value from the totals (0 before the first snapshot);
// nothing for an id that is not one of the nine.
std::optional<AlertExprArgValue> Evaluate(unsigned id, const OverallStatisticsWrapper& totals);

} // namespace StatisticsAlertArguments
