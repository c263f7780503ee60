/*
 * Builds one log entry as a single tab-separated line of UTF-8. Format stamps the current local
 * time, adds the level's name and passes the source, function and text through EscapeField before
 * converting them, so the only raw tabs and line feed are the ones Format puts in itself.
 */
#include "platform/threading/LogLine.h"

#include "platform/util/TextHelper.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

std::string CurrentLocalTime()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Milliseconds within the current second: a count of 1700000000123 since the epoch leaves 123.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return text;
}

std::wstring EscapeField(std::wstring_view field)
{
    std::wstring escaped;
    escaped.reserve(field.size());
    for (wchar_t c : field) {
        // The backslash is escaped as well, so a real tab (written \t) stays distinct from a typed
        // backslash followed by t (written \\t).
        switch (c) {
        case L'\\': escaped += L"\\\\"; break;
        case L'\t': escaped += L"\\t"; break;
        case L'\n': escaped += L"\\n"; break;
        case L'\r': escaped += L"\\r"; break;
        default: escaped += (c < 0x20 || c == 0x7F) ? L'\uFFFD' : c; break;
        }
    }
    return escaped;
}

} // namespace

std::string_view LogLine::LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
    case LogLevel::Exception: return "EXCEPTION";
    }
    // Reached only by a value outside the enumerators.
    return "ERROR";
}

std::string LogLine::Format(LogLevel level, std::wstring_view text, std::wstring_view source,
                            std::wstring_view function, int line) {
    std::string entry = CurrentLocalTime();
    entry += '\t';
    entry += LevelName(level);
    entry += '\t';
    entry += TextHelper::ToUtf8(EscapeField(source));
    entry += '\t';
    entry += TextHelper::ToUtf8(EscapeField(function));
    entry += '\t';
    entry += std::to_string(line);
    entry += '\t';
    entry += TextHelper::ToUtf8(EscapeField(text));
    entry += '\n';
    return entry;
}
