/*
 * Gives names message ids from one process-wide table that only grows, since its size picks the
 * next id.
 */
#include "platform/util/UniqueMessage.h"

#include <mutex>
#include <unordered_map>

unsigned UniqueMessage::Register(const std::wstring& name)
{
    static std::mutex mutex;
    static std::unordered_map<std::wstring, unsigned> ids;
    if (name.empty())
        return 0;
    std::lock_guard lock(mutex);
    if (const auto found = ids.find(name); found != ids.end())
        return found->second;
    // With two names held, the third gets 0xC002.
    const std::size_t next = kFirstId + ids.size();
    if (next > kLastId)
        return 0;
    ids.emplace(name, static_cast<unsigned>(next));
    return static_cast<unsigned>(next);
}
