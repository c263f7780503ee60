#pragma once
#include "platform/core/Asset.h"
#include "platform/core/DSProp.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Settings;

// The description of one alert argument: a data field that a module offers
// (a chart series, a table cell, an orders-sheet value, a session statistic).
//
// An argument is identified by its source module's name, its base source id,
// whether it is a series of an instrument and which series (the extended
// source id), its name and its instrument. The description texts are for
// display only and take no part in comparisons.
//
// Descriptions are copied on every value update, so the fields live in one
// shared, never changed block: a copy costs a reference count, and two
// copies of one description compare equal without looking at the texts.
class AlertExprArgDesc {
public:
    // An invalid description (no argument).
    AlertExprArgDesc() = default;
    // An argument that is not a series (`SetSeriesBasedArgumentSourceID`
    // makes it one).
    AlertExprArgDesc(std::wstring sourceModuleName, unsigned baseSourceId, std::wstring argumentName,
                     std::wstring argumentDescription);

    // Valid: it names a source module.
    bool IsValid() const { return m_valid; }
    void Reset();

    const std::wstring& GetSourceModuleName() const;
    const std::wstring& GetArgumentName() const;
    const std::wstring& GetArgumentDescription() const;
    unsigned GetBaseArgumentSourceID() const { return m_baseSourceId; }
    bool IsSeriesBased() const { return m_seriesBased; }
    // The series of a series-based argument; for any other argument a DSProp
    // with the base id, so that updates of two different arguments are never
    // taken for the same update.
    const DSProp& GetExtendedArgumentSourceID() const;
    // Its series id, kept in the description itself: reading it never
    // touches the shared block, whose reference count the threads that
    // queue values keep writing.
    int GetExtendedSeriesId() const { return m_seriesId; }
    // Makes the description a series of its source `baseSourceId`.
    void SetSeriesBasedArgumentSourceID(unsigned baseSourceId, const DSProp& series);

    // The instrument the argument belongs to; empty for arguments of no
    // instrument.
    const Asset& GetAsset() const;
    void SetAsset(const Asset& asset);
    // False when the argument's instrument was not among the provider's
    // instruments when the description was read (no longer listed).
    bool GetAlertNameValid() const { return m_nameValid; }

    // Stored form (keys of the node):
    //   "SourceModuleName" text, "BaseSourceID" unsigned, "SeriesBased" bool,
    //   "SeriesID" int and "SeriesLabel" text (series-based only),
    //   "ArgumentName" text, "ArgumentDescription" text,
    //   "Instrument" text and "Market" text (only with an instrument).
    // Nothing is written for an invalid description.
    void Serialize(Settings& node) const;
    // Reads the stored form. An instrument is looked up by its name in
    // `sortedAssets` (ascending by short name); when it is not there the
    // description keeps the name and GetAlertNameValid answers false. A
    // description stored without an instrument takes `asset`. False (and the
    // description invalid) when the node names no source module.
    bool Unserialize(const Settings& node, const Asset& asset, const std::vector<Asset>& sortedAssets);

    // Dump for the alerts state file, three lines, fields separated by tabs:
    //   "\t\tArgument\n"
    //   "\t\t<source module>\t<base source id>\t<series id or 0>\t<series based 0|1>\n"
    //   "\t\t<argument name>\t<argument description>\t<instrument short name>\n"
    // An invalid description writes "\t\tArgument\n\t\t-\n".
    void LogAlertsState(std::wstring& out) const;

    // Consistent with ==: descriptions that compare equal hash alike. Worked
    // out once, when the description is made or changed, and kept in 32
    // bits, so that a description fills half a cache line.
    std::size_t Hash() const { return m_hash; }

    // Copies of one description are equal at once, without a look inside;
    // different hashes tell most others apart without one.
    bool operator==(const AlertExprArgDesc& other) const
    {
        return m_data == other.m_data || (m_hash == other.m_hash && Compare(other) == 0);
    }
    std::weak_ordering operator<=>(const AlertExprArgDesc& other) const { return Compare(other); }

private:
    struct Data;
    Data& Writable();
    // Keeps the copied fields in step with the data.
    void Refresh();
    std::weak_ordering Compare(const AlertExprArgDesc& other) const;
    std::size_t ComputeHash() const;

    std::shared_ptr<const Data> m_data;
    // Copies of what comparisons and evaluations ask first, so that a map
    // look-up mostly decides without reaching the shared block.
    unsigned m_baseSourceId = 0;
    int m_seriesId = 0;
    std::uint32_t m_hash = 0;
    bool m_seriesBased = false;
    bool m_valid = false;
    bool m_nameValid = true;
};

// For hashed containers keyed by description.
namespace std {
template <> struct hash<AlertExprArgDesc> {
    std::size_t operator()(const AlertExprArgDesc& description) const noexcept { return description.Hash(); }
};
} // namespace std
