/*
 * Keeps the latest formatted log lines in memory and writes them to a file on request. All
 * functions share one process-wide buffer behind one mutex. Lines are formatted as they are added,
 * so each carries the time of its event and not that of the save.
 */
#include "platform/threading/LogBuffer.h"

#include "platform/threading/LogLine.h"
#include "platform/util/OFiles.h"

#include <deque>
#include <mutex>

namespace {

struct Buffer {
    std::mutex mutex;
    std::deque<std::string> lines;
    std::wstring path;
};

Buffer& TheBuffer()
{
    static Buffer buffer;
    return buffer;
}

} // namespace

void LogBuffer::Init(const std::wstring& path)
{
    Buffer& buffer = TheBuffer();
    std::lock_guard lock(buffer.mutex);
    buffer.path = path;
}

void LogBuffer::Close()
{
    Buffer& buffer = TheBuffer();
    std::lock_guard lock(buffer.mutex);
    buffer.path.clear();
    buffer.lines.clear();
}

void LogBuffer::AddLog(std::wstring_view text, std::wstring_view source, std::wstring_view function, int line)
{
    Buffer& buffer = TheBuffer();
    std::lock_guard lock(buffer.mutex);
    // At 10000 lines the oldest goes before the new one comes in, so the size never passes
    // Capacity.
    if (buffer.lines.size() == Capacity)
        buffer.lines.pop_front();
    buffer.lines.push_back(LogLine::Format(LogLevel::Info, text, source, function, line));
}

bool LogBuffer::SaveBufferContent()
{
    // Path and text are copied under the lock and written after its release, so a slow disk does
    // not hold up threads calling AddLog.
    std::wstring path;
    std::string content;
    {
        Buffer& buffer = TheBuffer();
        std::lock_guard lock(buffer.mutex);
        if (buffer.path.empty())
            return false;
        path = buffer.path;
        for (const std::string& entry : buffer.lines)
            content += entry;
    }
    return OFiles::WriteFileAtomic(path, content);
}

std::size_t LogBuffer::GetLineCount()
{
    Buffer& buffer = TheBuffer();
    std::lock_guard lock(buffer.mutex);
    return buffer.lines.size();
}
