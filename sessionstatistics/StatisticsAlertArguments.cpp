/*
 * Maps numeric alert argument ids to session totals and back. MakeId packs a group and a direction
 * into one id, and PlaceOf unpacks it and rejects what lies outside the grid. IsSupported and
 * Evaluate both rely on PlaceOf, so they accept the same ids.
 */
#include "sessionstatistics/StatisticsAlertArguments.h"

namespace StatisticsAlertArguments {

namespace {

struct Place {
    int group;
    int direction;
};

// Reverses MakeId. Id 12 gives 11, so group 1 and direction 1; id 4 gives direction 3 and id 31
// gives group 3, both refused.
std::optional<Place> PlaceOf(unsigned id)
{
    // Unsigned on purpose: id 0 wraps to a direction out of range.
    const unsigned group = (id - 1) / 10;
    const unsigned direction = (id - 1) % 10;
    if (group >= kGroups || direction >= kDirections)
        return std::nullopt;
    return Place{static_cast<int>(group), static_cast<int>(direction)};
}

} // namespace

const wchar_t* GetStatisticsGroupName(int group)
{
    // Indexed by group number, so the order must match the switch in Evaluate. Other numbers give
    // an empty text, not null.
    static const wchar_t* const kNames[kGroups] = {L"Liczba instrumentów", L"Obroty instrumentów",
                                                   L"Liczba transakcji instrumentów"};
    return group >= 0 && group < kGroups ? kNames[group] : L"";
}

const wchar_t* GetStatisticsDirectionName(int direction)
{
    static const wchar_t* const kNames[kDirections] = {L"rosnących", L"malejących", L"bez zmian"};
    return direction >= 0 && direction < kDirections ? kNames[direction] : L"";
}

// The added 1 keeps 0 from being a valid id; group 2 with direction 2 gives 23. Arguments are not
// checked, and a direction of 10 would run into the next group.
unsigned MakeId(int group, int direction)
{
    return static_cast<unsigned>(10 * group + direction + 1);
}

AlertExprArgDesc MakeDescription(const std::wstring& moduleName, int group, int direction)
{
    return AlertExprArgDesc(moduleName, MakeId(group, direction), GetStatisticsGroupName(group),
                            GetStatisticsDirectionName(direction));
}

bool IsSupported(const std::wstring& moduleName, const AlertExprArgDesc& description)
{
    return description.GetSourceModuleName() == moduleName && !description.IsSeriesBased() &&
           PlaceOf(description.GetBaseArgumentSourceID()).has_value();
}

std::optional<AlertExprArgValue> Evaluate(unsigned id, const OverallStatisticsWrapper& totals)
{
    const auto place = PlaceOf(id);
    if (!place)
        return std::nullopt;
    // Indexed by direction, in the order of the direction names.
    static constexpr OverallStatisticsWrapper::Index kRecords[kDirections] = {
        OverallStatisticsWrapper::Increasing, OverallStatisticsWrapper::Decreasing,
        OverallStatisticsWrapper::Unchanged};
    double value = 0.0;
    // Get's result is dereferenced, so it is asked only once there is data. Before that a valid id
    // still yields a value, 0, unlike an unknown id.
    if (totals.HasData()) {
        const SessionStatistics::GeneralData& record = *totals.Get(kRecords[place->direction]);
        switch (place->group) {
        case 0: value = static_cast<double>(static_cast<unsigned>(record.instruments)); break;
        case 1: value = record.turnover; break;
        // PlaceOf bounds the group, so only group 2 gets here.
        default: value = static_cast<double>(static_cast<unsigned>(record.transactions)); break;
        }
    }
    // Counts of transactions have always been sent with two decimals.
    const int precision = place->group == 0 ? 0 : 2;
    return AlertExprArgValue(totals.GetTime(), value, precision);
}

} // namespace StatisticsAlertArguments
