#pragma once
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error, Exception };

// The one line format of the process log and of the additional log buffer.
//
// Every entry is one line of UTF-8 with six fields separated by tabs:
//
//   <local time>\t<level>\t<source>\t<function>\t<line>\t<text>\n
//
//   local time  "YYYY-MM-DD HH:MM:SS.mmm"
//   level       "INFO", "WARNING", "ERROR" or "EXCEPTION"
//   source      the application's or the module's name ("Valmoro 4")
//   function    class and method ("AppMediator::Init")
//   line        the source line, a decimal number
//   text        the message
//
// Inside a field a backslash is written as "\\", a tab as "\t", a line feed
// as "\n" and a carriage return as "\r"; other control characters become
// U+FFFD. So an entry is always exactly one line, and a text cannot forge
// further entries.
class LogLine {
public:
    static std::string Format(LogLevel level, std::wstring_view text, std::wstring_view source,
                              std::wstring_view function, int line);
    static std::string_view LevelName(LogLevel level);
};
