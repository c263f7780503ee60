#include "platform/threading/Log.h"

#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace {

struct LogFile {
    std::mutex mutex;
    std::ofstream stream;
    std::wstring path;
};

LogFile& TheLog()
{
    static LogFile log;
    return log;
}

// A log that grew past the limit is moved aside ("Log.txt" to
// "Log.old.txt", replacing the one moved before), so it never grows
// without bound and the previous run's lines are still there to read.
void MoveAsideWhenFull(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size < Log::kMoveAsideBytes)
        return;
    std::filesystem::path old = file;
    old.replace_extension();
    old += ".old";
    old += file.extension();
    std::filesystem::rename(file, old, error);
}

} // namespace

bool Log::Init(const std::wstring& path)
{
    const std::wstring folder = OPath::GetFolder(path);
    if (!folder.empty())
        OFiles::CreateFolders(folder);
    LogFile& log = TheLog();
    std::lock_guard lock(log.mutex);
    log.stream.close();
    log.stream.clear();
    MoveAsideWhenFull(OPath::ToFsPath(path));
    errno = 0;
    log.stream.open(OPath::ToFsPath(path), std::ios::out | std::ios::app | std::ios::binary);
    log.path = log.stream.is_open() ? path : std::wstring();
    if (!log.stream.is_open()) {
        // A log that cannot be opened is told on standard error, the one
        // place left to say so, with the reason.
        const int error = errno;
        std::fprintf(stderr, "Valmoro 4: cannot open the log file \"%s\": %s\n", TextHelper::ToUtf8(path).c_str(),
                     error != 0 ? std::strerror(error) : "unknown error");
    }
    return log.stream.is_open();
}

void Log::Close()
{
    LogFile& log = TheLog();
    std::lock_guard lock(log.mutex);
    log.stream.close();
    log.path.clear();
}

std::wstring Log::GetPath()
{
    LogFile& log = TheLog();
    std::lock_guard lock(log.mutex);
    return log.path;
}

void Log::Write(LogLevel level, std::wstring_view text, std::wstring_view source,
                std::wstring_view function, int line) {
    LogFile& log = TheLog();
    std::lock_guard lock(log.mutex);
    if (!log.stream.is_open())
        return;
    // Formatted under the lock so that the file's lines are in time order.
    log.stream << LogLine::Format(level, text, source, function, line);
    log.stream.flush();
}

void Log::WriteInfo(std::wstring_view text, std::wstring_view source, std::wstring_view function, int line)
{
    Write(LogLevel::Info, text, source, function, line);
}

void Log::WriteWarning(std::wstring_view text, std::wstring_view source, std::wstring_view function, int line)
{
    Write(LogLevel::Warning, text, source, function, line);
}

void Log::WriteError(std::wstring_view text, std::wstring_view source, std::wstring_view function, int line)
{
    Write(LogLevel::Error, text, source, function, line);
}

void Log::WriteErrorEx(const std::exception& exception, std::wstring_view source,
                       std::wstring_view function, int line) {
    Write(LogLevel::Exception, TextHelper::FromUtf8(exception.what()), source, function, line);
}
