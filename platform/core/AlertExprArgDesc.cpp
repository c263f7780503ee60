/*
 * Builds, compares, stores and dumps the description of an alert argument, whose fields sit in a
 * block shared between copies. A change goes through Writable, which puts a private copy of the
 * block in place, and ends with Refresh, which renews the fields and hash held in the object
 * itself. Compare and the header's equality test read those held fields first, so a change without
 * a Refresh would leave equality, ordering and hashing on old values. Serialize and Unserialize
 * carry the fields to and from a settings node.
 */
#include "platform/core/AlertExprArgDesc.h"

#include "platform/core/Settings.h"

#include <algorithm>
#include <tuple>

struct AlertExprArgDesc::Data {
    std::wstring sourceModuleName;
    unsigned baseSourceId = 0;
    bool seriesBased = false;
    DSProp series;
    std::wstring argumentName;
    std::wstring argumentDescription;
    Asset asset;
    // Takes no part in Compare or ComputeHash, so two descriptions that differ only here are
    // equal.
    bool nameValid = true;
};

namespace {

// The getters return references, so without a block they need objects that outlive the call.
const std::wstring emptyText;
const Asset emptyAsset;
const DSProp emptySeries;

} // namespace

AlertExprArgDesc::AlertExprArgDesc(std::wstring sourceModuleName, unsigned baseSourceId,
                                   std::wstring argumentName, std::wstring argumentDescription)
{
    // With an empty module name the block still exists, but Refresh marks the description invalid.
    Data& data = Writable();
    data.sourceModuleName = std::move(sourceModuleName);
    data.baseSourceId = baseSourceId;
    data.argumentName = std::move(argumentName);
    data.argumentDescription = std::move(argumentDescription);
    data.series = DSProp(static_cast<int>(baseSourceId), {});
    Refresh();
}

// Copies never share a block that changes: every change makes a new one.
AlertExprArgDesc::Data& AlertExprArgDesc::Writable()
{
    // Starts from the current fields, so a setter only assigns what it changes. Other copies keep
    // the old block.
    auto fresh = m_data ? std::make_shared<Data>(*m_data) : std::make_shared<Data>();
    m_data = fresh;
    return *fresh;
}

void AlertExprArgDesc::Refresh()
{
    m_valid = m_data && !m_data->sourceModuleName.empty();
    m_nameValid = !m_data || m_data->nameValid;
    m_baseSourceId = m_data ? m_data->baseSourceId : 0;
    m_seriesBased = m_data && m_data->seriesBased;
    m_seriesId = m_data ? m_data->series.GetSeriesID() : 0;
    // Must come last: ComputeHash reads the valid flag and the numbers set just above. The cast
    // keeps the low 32 bits.
    m_hash = static_cast<std::uint32_t>(ComputeHash());
}

// Of what Compare looks at, and nothing of an invalid description: all
// invalid descriptions are equal.
std::size_t AlertExprArgDesc::ComputeHash() const
{
    if (!m_valid)
        return 0;
    std::size_t hash = 0;
    // The shifts feed the earlier hash into each step, so the order of the calls matters. A field
    // added here must also be one that Compare looks at, or equal descriptions could hash
    // differently.
    const auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
    const std::hash<std::wstring> text;
    mix(m_baseSourceId);
    mix(m_seriesBased);
    mix(static_cast<std::size_t>(m_seriesId));
    mix(text(m_data->sourceModuleName));
    mix(text(m_data->argumentName));
    mix(text(m_data->asset.GetShortName()));
    mix(text(m_data->asset.GetMarket()));
    return hash;
}

void AlertExprArgDesc::Reset()
{
    m_data.reset();
    Refresh();
}

// The reference points into the shared block: it lasts only while some description still holds
// that block, and a setter or Reset on this one lets go of it.
const std::wstring& AlertExprArgDesc::GetSourceModuleName() const
{
    return m_data ? m_data->sourceModuleName : emptyText;
}

const std::wstring& AlertExprArgDesc::GetArgumentName() const
{
    return m_data ? m_data->argumentName : emptyText;
}

const std::wstring& AlertExprArgDesc::GetArgumentDescription() const
{
    return m_data ? m_data->argumentDescription : emptyText;
}

const DSProp& AlertExprArgDesc::GetExtendedArgumentSourceID() const
{
    return m_data ? m_data->series : emptySeries;
}

void AlertExprArgDesc::SetSeriesBasedArgumentSourceID(unsigned baseSourceId, const DSProp& seriesIn)
{
    const DSProp series = seriesIn;   // may live in the block being replaced
    Data& data = Writable();
    data.baseSourceId = baseSourceId;
    data.seriesBased = true;
    data.series = series;
    Refresh();
}

const Asset& AlertExprArgDesc::GetAsset() const
{
    return m_data ? m_data->asset : emptyAsset;
}

void AlertExprArgDesc::SetAsset(const Asset& asset)
{
    Data& data = Writable();
    data.asset = asset;
    // Clears the mark left by a failed look-up in Unserialize, as the instrument now comes from
    // the caller.
    data.nameValid = true;
    Refresh();
}

void AlertExprArgDesc::Serialize(Settings& node) const
{
    if (!IsValid())
        return;
    node[L"SourceModuleName"] = m_data->sourceModuleName;
    node[L"BaseSourceID"] = m_data->baseSourceId;
    node[L"SeriesBased"] = m_data->seriesBased;
    // For other arguments Unserialize rebuilds the series from the base id, so nothing is lost.
    if (m_data->seriesBased) {
        node[L"SeriesID"] = m_data->series.GetSeriesID();
        node[L"SeriesLabel"] = m_data->series.GetLabel();
    }
    node[L"ArgumentName"] = m_data->argumentName;
    node[L"ArgumentDescription"] = m_data->argumentDescription;
    // Leaving the key out has a meaning: on reading, its absence makes the description take the
    // caller's instrument.
    if (!m_data->asset.IsEmpty()) {
        node[L"Instrument"] = m_data->asset.GetShortName();
        node[L"Market"] = m_data->asset.GetMarket();
    }
}

bool AlertExprArgDesc::Unserialize(const Settings& node, const Asset& asset,
                                   const std::vector<Asset>& sortedAssets)
{
    // Comes first so that a failed read leaves an invalid description, not the previous one.
    Reset();
    const auto sourceModuleName = static_cast<std::wstring>(node[L"SourceModuleName"]);
    if (!node.IsValid() || sourceModuleName.empty())
        return false;
    Data& data = Writable();
    data.sourceModuleName = sourceModuleName;
    data.baseSourceId = static_cast<unsigned>(node[L"BaseSourceID"]);
    data.seriesBased = static_cast<bool>(node[L"SeriesBased"]);
    data.series = data.seriesBased ? DSProp(static_cast<int>(node[L"SeriesID"]),
                                            static_cast<std::wstring>(node[L"SeriesLabel"]))
                                   : DSProp(static_cast<int>(data.baseSourceId), {});
    data.argumentName = static_cast<std::wstring>(node[L"ArgumentName"]);
    data.argumentDescription = static_cast<std::wstring>(node[L"ArgumentDescription"]);
    if (!node.Exists(L"Instrument")) {
        data.asset = asset;
        Refresh();
        return true;
    }
    const auto shortName = static_cast<std::wstring>(node[L"Instrument"]);
    const auto found = std::lower_bound(sortedAssets.begin(), sortedAssets.end(), shortName,
                                        [](const Asset& a, const std::wstring& name) { return a.GetShortName() < name; });
    // lower_bound gives the first name not less than the one sought, so equality must be checked:
    // seeking BBB in AAA, CCC lands on CCC and counts as not found.
    data.nameValid = found != sortedAssets.end() && found->GetShortName() == shortName;
    if (data.nameValid) {
        data.asset = *found;
    } else {
        // An unlisted instrument is no failure: the result is still true, and name and market
        // survive the next Serialize.
        data.asset = Asset(nullptr, shortName, {});
        data.asset.SetMarket(static_cast<std::wstring>(node[L"Market"]));
    }
    Refresh();
    return true;
}

void AlertExprArgDesc::LogAlertsState(std::wstring& out) const
{
    out += L"\t\tArgument\n";
    if (!IsValid()) {
        out += L"\t\t-\n";
        return;
    }
    out += L"\t\t" + m_data->sourceModuleName + L'\t' + std::to_wstring(m_data->baseSourceId) + L'\t' +
           std::to_wstring(m_data->seriesBased ? m_data->series.GetSeriesID() : 0) + L'\t' +
           (m_data->seriesBased ? L"1" : L"0") + L'\n';
    out += L"\t\t" + m_data->argumentName + L'\t' + m_data->argumentDescription + L'\t' +
           m_data->asset.GetShortName() + L'\n';
}

// Numbers first: most descriptions differ there, and the hot path of every
// value update looks a description up in ordered maps.
std::weak_ordering AlertExprArgDesc::Compare(const AlertExprArgDesc& other) const
{
    if (m_data == other.m_data)
        return std::weak_ordering::equivalent;
    // Invalid descriptions sort before valid ones. Past the next check both are valid, so both
    // blocks exist and can be dereferenced below.
    if (m_valid != other.m_valid)
        return m_valid ? std::weak_ordering::greater : std::weak_ordering::less;
    if (!m_valid)
        return std::weak_ordering::equivalent;
    // Compared left to right: base id 3 sorts before 5 whatever the series, and with equal base
    // ids a non-series argument comes first.
    const auto key = [](const AlertExprArgDesc& d) { return std::tie(d.m_baseSourceId, d.m_seriesBased, d.m_seriesId); };
    if (const auto c = key(*this) <=> key(other); c != 0)
        return c;
    const auto texts = [](const Data& d) {
        return std::tie(d.sourceModuleName, d.argumentName, d.asset.GetShortName(), d.asset.GetMarket());
    };
    return texts(*m_data) <=> texts(*other.m_data);
}
