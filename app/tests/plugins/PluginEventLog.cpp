/*
 * Add appends events to one mutex-guarded list, and Take drains it whole.
 */
#include "app/tests/plugins/PluginEventLog.h"

#include <mutex>

namespace {

std::mutex g_lock;
std::vector<std::string> g_events;

}  // namespace

void PluginEventLog::Add(const std::string& event)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_events.push_back(event);
}

std::vector<std::string> PluginEventLog::Take()
{
    std::lock_guard<std::mutex> guard(g_lock);
    std::vector<std::string> events;
    // Swapped under the lock, so no event is lost or taken twice.
    events.swap(g_events);
    return events;
}
