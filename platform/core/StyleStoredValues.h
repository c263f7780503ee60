#pragma once
#include "platform/ui/Pen.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

class Settings;

// How the module styles keep their numbered values and grid pen: a mark of
// the numbering they were written in, "V<n>" for value n and the pen's
// three keys. What is read is checked before anything paints with it; a
// value refused or a pen brought into range is logged under `who` (the
// module's log source and the style's name for the user).
class StyleStoredValues {
public:
    // A value's range check: the value to keep, none to refuse it.
    using Check = std::function<std::optional<int>(int parameter, int value)>;
    struct Who {
        std::wstring source;
        std::wstring style;
    };

    static std::wstring ValueName(int parameter) { return L"V" + std::to_wstring(parameter); }

    static void WriteNumbering(Settings& node, int numbering);
    static bool IsNumbering(const Settings& node, int numbering);

    static void WriteValues(Settings& node, const std::map<int, int>& values);
    // Each value of `values` the node holds and `check` accepts is taken.
    static void ReadValues(const Settings& node, std::map<int, int>& values, const Check& check, const Who& who);
    // The stored value of `parameter`, none when absent.
    static std::optional<int> Read(const Settings& node, int parameter);
    // The stored colour of `parameter`; none when absent or no colour (logged).
    static std::optional<int> ReadColour(const Settings& node, int parameter, const Who& who);

    static void WritePen(Settings& node, const Pen& pen);
    // None when the node holds no pen.
    static std::optional<Pen> ReadPen(const Settings& node, const Who& who);

    static void LogRefused(const Who& who, const std::wstring& name, int value);
    static void LogClamped(const Who& who, const std::wstring& name, int value);
    // The style was stored in an earlier numbering and is read into this one.
    static void LogEarlierNumbering(const Who& who, const std::wstring& styleName);
};
