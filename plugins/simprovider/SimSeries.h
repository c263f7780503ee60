#pragma once
#include "plugins/simprovider/SimEvent.h"
#include "plugins/simprovider/SimInstrument.h"

#include <set>
#include <string>

class CurrentState;
class DSProp;
class NDateTime;

// The data series the simulated market offers and how an instrument's quote
// fills them: the shared series (price, volumes, open/high/low, best offer
// level 1 ...) and three of its own.
class SimSeries {
public:
    enum OwnSeriesId : int {
        ssiChangePercent = 100,   // "Zmiana %" against the reference price
        ssiTradeCount = 101,      // "Liczba transakcji" of the session
        ssiSessionPhase = 102,    // "Faza sesji", a text
    };

    // Every series, as the application's catalogue lists them.
    static void GetAll(std::set<DSProp>& series);
    // The series of one instrument, with its price precision.
    static void GetForInstrument(const SimInstrumentDef& instrument, std::set<DSProp>& series);

    // The entries of `quote` that differ from `previous` (all of them when
    // `previous` is null); a value that is missing (no trade yet) is an
    // absent entry. Time series hold the Warsaw local time as days since
    // 1899-12-30. The phase texts are compared the same way.
    static void FillChanges(const SimQuote& quote, const SimQuote* previous, const std::wstring& phase,
                            const std::wstring* previousPhase, CurrentState& changes);

    // The Warsaw local time of an instant, as the application shows market
    // times; empty for the epoch (no time).
    static NDateTime MarketTime(SimTime time);

    // The Polish name of a session phase; `demo` marks the trading the
    // simulation keeps up outside session hours.
    static std::wstring PhaseText(SessionPhase phase, bool demo);
};
