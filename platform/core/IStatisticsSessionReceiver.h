#pragma once

class SessionStatistics;

// Receives the whole market's session statistics from a provider
// (ProviderBase::RegisterStatisticsReceiver), on the provider's data thread.
// Slot order is a contract with the provider libraries.
class IStatisticsSessionReceiver {
public:
    virtual ~IStatisticsSessionReceiver() = default;                    // slot 0
    // The snapshot is valid only during the call; the receiver copies what
    // it keeps. False when the receiver could not take it.
    virtual bool SetNewStatistics(const SessionStatistics& statistics) = 0; // slot 1
    // A new session began: earlier statistics no longer apply.
    virtual void OnSessionChange() = 0;                                  // slot 2
};
