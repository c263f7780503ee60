#pragma once
#include "platform/threading/OWinThread.h"

class SessionStatisticsModule;

// The statistics module's worker: processes the newest snapshot (message
// 1025) and the reset of a new session (1026). Created paused; it runs only
// while the statistics window is shown, and pauses between messages.
class DataProcessingThread : public OWinThread {
public:
    static constexpr unsigned kNewStatistics = 1025;
    static constexpr unsigned kSessionChange = 1026;

    DataProcessingThread();
    ~DataProcessingThread() override;

    void SetModule(SessionStatisticsModule* module) { m_module = module; }

protected:
    // A worker without its module ends at once.
    bool InitInstance() override;
    // Every message counts as handled; unknown ones are dropped.
    bool ProcessMessage(const Message& message) override;

private:
    SessionStatisticsModule* m_module = nullptr;
};
