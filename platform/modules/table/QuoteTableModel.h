#pragma once
#include "platform/core/Asset.h"
#include "platform/core/CurrentState.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

class TableSettings;

// The live values of a table's instruments and the cells that changed a
// moment ago (they flash up or down), with the texts the cells show.
class QuoteTableModel {
public:
    using Clock = std::chrono::steady_clock;
    enum class Trend { None, Up, Down };

    struct Row {
        Asset asset;
        CurrentState values;
        // Decimals of each series as the provider gives them.
        std::map<int, int> precisions;
        // Series id -> the moment its flash ends and its direction.
        std::map<int, std::pair<Clock::time_point, Trend>> flashes;
    };

    explicit QuoteTableModel(int flashMs) : m_flash(flashMs) {}
    // How long flashes that start from now last.
    void SetFlashMs(int flashMs) { m_flash = std::chrono::milliseconds(flashMs); }

    Row& Add(unsigned id, const Asset& asset);
    void Remove(unsigned id);
    Row* Find(unsigned id);
    const Row* Find(unsigned id) const;
    const std::map<unsigned, Row>& Rows() const { return m_rows; }
    // The id of the row showing the instrument; 0 when none does.
    unsigned FindByAsset(const Asset& asset) const;

    // Takes changed values; each number that moved starts its cell's flash.
    // Answers whether anything changed.
    bool Apply(unsigned id, const CurrentState& changes, Clock::time_point now);
    // Drops flashes that ended; answers whether any did (the table repaints).
    bool ExpireFlashes(Clock::time_point now);
    bool HasFlashes() const;

    // The value behind a cell: a number, or absent. Change % is worked out
    // against the reference (or the open when `againstReference` is false).
    ValueCS GetValue(unsigned id, int field, bool againstReference) const;
    // The text of a cell in line `line` of the row (offer lines below the
    // first show the further levels of the offers).
    std::wstring GetText(unsigned id, int field, int line, const TableSettings& settings) const;
    // A cell's flash: its direction until it is expired, and how much of
    // it is still to run at `now`: 1 as it starts, falling to 0 as it ends;
    // 0 without a flash.
    struct Flash {
        Trend trend = Trend::None;
        double left = 0.0;
    };
    Flash GetFlash(unsigned id, int field, int line, Clock::time_point now) const;
    // The change's direction against the reference (the trend arrows).
    Trend GetTrend(unsigned id, bool againstReference) const;

    // The series a field shows in an offer line; the field itself in line 0.
    static int FieldInLine(int field, int line);
    static std::wstring FormatNumber(double value, int decimals);
    static std::wstring FormatTime(double oleTime);

private:
    static ValueCS ValueOf(const Row& row, int field, bool againstReference);
    // The flash of a cell; null without one.
    const std::pair<Clock::time_point, Trend>* FindFlash(unsigned id, int field, int line) const;

    std::map<unsigned, Row> m_rows;
    // Every change names its instrument: found without a walk over the rows.
    std::map<Asset, unsigned> m_byAsset;
    std::chrono::milliseconds m_flash;
};
