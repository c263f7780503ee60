#pragma once

class Asset;
class NDateTime;

// Base of everything a provider pushes data into for one instrument
// (ProviderBase::RegisterReceiver). Each feed derives its own interface from
// it (IQuotesReceiver for quotes and trades; the orders-sheet feed of the
// individual orders likewise); a provider serves the interfaces it knows and
// refuses the others.
//
// Callbacks arrive on the provider's own data thread, one at a time per
// receiver. A receiver only stores what it gets: it never touches a window
// and never calls the provider back from inside a callback.
class IDataReceiver {
public:
    virtual ~IDataReceiver() = default;

    // The instrument's trading session changed (a new day began): what the
    // receiver keeps from the old session is stale.
    virtual void OnSessionChange(const Asset& /*asset*/, const NDateTime& /*time*/) {}
};
