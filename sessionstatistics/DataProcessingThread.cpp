#include "sessionstatistics/DataProcessingThread.h"

#include "sessionstatistics/SessionStatisticsModule.h"

DataProcessingThread::DataProcessingThread() : OWinThread(L"DataProcessingThread") {}

DataProcessingThread::~DataProcessingThread()
{
    // The thread reads the module pointer: it must end before this object does.
    Stop();
}

bool DataProcessingThread::InitInstance()
{
    return m_module != nullptr;
}

bool DataProcessingThread::ProcessMessage(const Message& message)
{
    if (!m_module)
        return true;
    if (message.message == kNewStatistics)
        m_module->ProcessLastSesstionStatistics();
    else if (message.message == kSessionChange)
        m_module->ResetStatistics();
    return true;
}
