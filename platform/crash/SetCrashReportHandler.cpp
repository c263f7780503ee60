/*
 * Holds one process-wide pointer in an atomic, so a thread can read it while another replaces it.
 */
#include "platform/crash/SetCrashReportHandler.h"

#include <atomic>

namespace {

std::atomic<ICrashReportHandler*> g_handler{nullptr};

}  // namespace

void SetCrashReportHandler(ICrashReportHandler* handler)
{
    g_handler.store(handler);
}

ICrashReportHandler* GetCrashReportHandler()
{
    return g_handler.load();
}
