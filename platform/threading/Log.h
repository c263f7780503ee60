#pragma once
#include "platform/threading/LogLine.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

// The process log ("Log.txt"), shared by the program and every plug-in.
// Lines are written in the format of LogLine and flushed at once; every
// operation may be called from any thread. Lines written while no file is
// open are dropped.
class Log {
public:
    // A file of this size or more is moved aside by Init.
    static constexpr std::uintmax_t kMoveAsideBytes = 8u << 20;

    // Opens the file for appending (an existing log is never truncated) and
    // creates its folder when missing. A second Init closes the first file.
    // A full file is first renamed with ".old" before its extension.
    static bool Init(const std::wstring& path);
    static void Close();
    static std::wstring GetPath();

    static void WriteInfo(std::wstring_view text, std::wstring_view source, std::wstring_view function, int line);
    static void WriteWarning(std::wstring_view text, std::wstring_view source, std::wstring_view function, int line);
    static void WriteError(std::wstring_view text, std::wstring_view source, std::wstring_view function, int line);
    // A caught exception: its what() text, read as UTF-8, at the level EXCEPTION.
    static void WriteErrorEx(const std::exception& exception, std::wstring_view source,
                             std::wstring_view function, int line);
    static void Write(LogLevel level, std::wstring_view text, std::wstring_view source,
                      std::wstring_view function, int line);
};
