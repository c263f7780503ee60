#pragma once
#include "plugins/simprovider/SimEvent.h"

#include <span>

// A feed module fed by the engine. Events come in batches, in time order, on
// the thread that advances the engine; the span is valid only during the call.
class ISimMarketListener {
public:
    virtual ~ISimMarketListener() = default;
    virtual void OnMarketEvents(std::span<const SimEvent> events) = 0;
    // The engine reached `now`, after the last batch of the step (called with
    // or without events).
    virtual void OnMarketAdvanced(SimTime /*now*/) {}
};
