/*
 * Keeps the latest values of instruments by id and works out what a cell shows: its text, number,
 * trend and flash. Apply compares incoming numbers with the stored ones, starts flashes and then
 * merges; GetFlash reads how much of a flash is left, and ExpireFlashes has to be called for ended
 * ones to go away. A cell is named by field and offer line, which FieldInLine turns into a series
 * id. m_byAsset is the reverse of m_rows, and Add and Remove change both together.
 */
#include "platform/modules/table/QuoteTableModel.h"

#include "platform/core/DataSeriesIds.h"
#include "platform/modules/table/TableFieldType.h"
#include "platform/modules/table/TableSettings.h"
#include "platform/util/PolishNumber.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kOfferLevels = 5;

bool IsOfferSeries(int field)
{
    // The offers take six blocks of five consecutive ids, the levels of a block in order: 30 ids
    // from dsiBidPrice1 on.
    return field >= dsiBidPrice1 && field < dsiBidPrice1 + 6 * kOfferLevels;
}

} // namespace

QuoteTableModel::Row& QuoteTableModel::Add(unsigned id, const Asset& asset)
{
    Row& row = m_rows[id];
    // When a known id is given another instrument, the old reverse entry goes before the row is
    // overwritten. Afterwards its key would be lost and FindByAsset would still lead from the old
    // instrument to this id.
    if (!(row.asset == asset))
        m_byAsset.erase(row.asset);
    row.asset = asset;
    m_byAsset[asset] = id;
    return row;
}

void QuoteTableModel::Remove(unsigned id)
{
    // The row's asset is the key of the reverse entry, so it is used before the row itself is
    // erased.
    if (const Row* row = Find(id))
        m_byAsset.erase(row->asset);
    m_rows.erase(id);
}

QuoteTableModel::Row* QuoteTableModel::Find(unsigned id)
{
    const auto found = m_rows.find(id);
    return found == m_rows.end() ? nullptr : &found->second;
}

const QuoteTableModel::Row* QuoteTableModel::Find(unsigned id) const
{
    return const_cast<QuoteTableModel*>(this)->Find(id);
}

unsigned QuoteTableModel::FindByAsset(const Asset& asset) const
{
    const auto found = m_byAsset.find(asset);
    return found == m_byAsset.end() ? 0 : found->second;
}

bool QuoteTableModel::Apply(unsigned id, const CurrentState& changes, Clock::time_point now)
{
    Row* row = Find(id);
    if (!row || changes.IsEmpty())
        return false;
    CurrentState::CConstIterator it(changes);
    for (it.First(); it.IsNotEnd(); it.Next()) {
        const int series = it.Key().GetSeriesID();
        const ValueCS& value = it.Value();
        // Read before Merge overwrites it; merging first would make both numbers equal and nothing
        // would flash. A series' first value has no old one and does not flash.
        const ValueCS* old = row->values.Find(series);
        // A new trade time is no rise: only values flash.
        if (series != dsiTime && old && old->IsNumber() && value.IsNumber() && old->GetNumber() != value.GetNumber())
            row->flashes[series] = {now + m_flash, value.GetNumber() > old->GetNumber() ? Trend::Up : Trend::Down};
    }
    row->values.Merge(changes);
    return true;
}

bool QuoteTableModel::ExpireFlashes(Clock::time_point now)
{
    bool any = false;
    // The right side of |= runs for each row; a short-circuiting || would leave ended flashes in
    // the rows after the first hit.
    for (auto& [id, row] : m_rows)
        any |= std::erase_if(row.flashes, [now](const auto& flash) { return flash.second.first <= now; }) > 0;
    return any;
}

bool QuoteTableModel::HasFlashes() const
{
    for (const auto& [id, row] : m_rows)
        if (!row.flashes.empty())
            return true;
    return false;
}

int QuoteTableModel::FieldInLine(int field, int line)
{
    if (line == 0)
        return field;
    return IsOfferSeries(field) && (field - dsiBidPrice1) % kOfferLevels + line < kOfferLevels ? field + line : 0;
}

ValueCS QuoteTableModel::GetValue(unsigned id, int field, bool againstReference) const
{
    const Row* row = Find(id);
    return row ? ValueOf(*row, field, againstReference) : ValueCS{};
}

ValueCS QuoteTableModel::ValueOf(const Row& row, int field, bool againstReference)
{
    if (field == TableFieldType::kChangePercent) {
        const ValueCS* price = row.values.Find(dsiPrice);
        const ValueCS* base = row.values.Find(againstReference ? dsiReference : dsiOpen);
        // A missing or zero base gives no value instead of a division by zero, so the trend is
        // None as well. A price of 103 against 100 gives 3, and 97 gives -3.
        if (!price || !base || !price->IsNumber() || !base->IsNumber() || base->GetNumber() == 0.0)
            return {};
        return ValueCS((price->GetNumber() / base->GetNumber() - 1.0) * 100.0);
    }
    const ValueCS* value = row.values.Find(field);
    return value ? *value : ValueCS{};
}

std::wstring QuoteTableModel::GetText(unsigned id, int field, int line, const TableSettings& settings) const
{
    const Row* row = Find(id);
    if (!row)
        return {};
    if (field == TableFieldType::kName)
        return line == 0 ? row->asset.GetShortName() : std::wstring();
    const int series = FieldInLine(field, line);
    // 0 means the line has no such level; the second test keeps a field that is itself 0 from
    // being taken for that.
    if (series == 0 && field != 0)
        return {};
    const ValueCS value = ValueOf(*row, series, settings.referenceTrend);
    if (!value.IsNumber())
        return value.GetText();
    if (series == dsiTime)
        return FormatTime(value.GetNumber());
    if (series == TableFieldType::kChangePercent)
        return FormatNumber(value.GetNumber(), 2);
    // Without a known precision a number is shown whole, and a negative one counts as 0. A table
    // precision of 0 or more overrides both for price fields.
    int decimals = 0;
    if (const auto precision = row->precisions.find(series); precision != row->precisions.end())
        decimals = std::max(precision->second, 0);
    if (settings.pricePrecision >= 0 && TableFieldType::IsPriceField(field))
        decimals = settings.pricePrecision;
    return FormatNumber(value.GetNumber(), decimals);
}

const std::pair<QuoteTableModel::Clock::time_point, QuoteTableModel::Trend>*
QuoteTableModel::FindFlash(unsigned id, int field, int line) const
{
    const Row* row = Find(id);
    if (!row || row->flashes.empty())
        return nullptr;
    // The change follows the price it is worked out from.
    const int series = field == TableFieldType::kChangePercent ? dsiPrice : FieldInLine(field, line);
    const auto flash = row->flashes.find(series);
    return flash == row->flashes.end() ? nullptr : &flash->second;
}

QuoteTableModel::Flash QuoteTableModel::GetFlash(unsigned id, int field, int line, Clock::time_point now) const
{
    const auto* flash = FindFlash(id, field, line);
    if (!flash)
        return {};
    // An ended flash still reports its direction, with nothing left, until ExpireFlashes removes
    // it. The second test also keeps a zero length out of the division below.
    if (flash->first <= now || m_flash.count() <= 0)
        return {flash->second, 0.0};
    const double left = std::chrono::duration<double>(flash->first - now) / std::chrono::duration<double>(m_flash);
    // SetFlashMs may shorten the length while a flash runs: 800 ms left of an old flash against a
    // new length of 400 would give 2, so it is cut to 1.
    return {flash->second, std::min(left, 1.0)};
}

QuoteTableModel::Trend QuoteTableModel::GetTrend(unsigned id, bool againstReference) const
{
    const ValueCS change = GetValue(id, TableFieldType::kChangePercent, againstReference);
    if (!change.IsNumber() || change.GetNumber() == 0.0)
        return Trend::None;
    return change.GetNumber() > 0 ? Trend::Up : Trend::Down;
}

std::wstring QuoteTableModel::FormatNumber(double value, int decimals)
{
    return PolishNumber::Format(value, decimals);
}

std::wstring QuoteTableModel::FormatTime(double oleTime)
{
    if (!std::isfinite(oleTime) || oleTime <= 0)
        return {};
    // The fraction of the day becomes seconds: 0.75 gives 64800, shown as 18:00:00. Rounding just
    // before midnight can reach 86400, which the remainder turns into 00:00:00 instead of
    // 24:00:00.
    const long long seconds = std::llround((oleTime - std::floor(oleTime)) * 86400.0) % 86400;
    wchar_t text[16];
    std::swprintf(text, 16, L"%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}
