#pragma once
#include "plugins/simprovider/SimInstrument.h"
#include "plugins/simprovider/SimTime.h"

#include <optional>
#include <string_view>
#include <vector>

// The instruments of the simulated market: fictional companies of the
// large-cap index SIM20 and of the mid caps, four indices over them and
// futures on SIM20 for the next three quarterly expiries.
class SimInstrumentCatalogue {
public:
    // The futures' series follow from the date of `start`.
    static SimInstrumentCatalogue Warsaw(SimTime start);

    explicit SimInstrumentCatalogue(std::vector<SimInstrumentDef> instruments);

    std::size_t Size() const { return m_instruments.size(); }
    const SimInstrumentDef& At(std::size_t index) const { return m_instruments[index]; }
    const std::vector<SimInstrumentDef>& All() const { return m_instruments; }
    std::optional<std::uint32_t> Find(std::wstring_view ticker) const;

private:
    std::vector<SimInstrumentDef> m_instruments;
};
