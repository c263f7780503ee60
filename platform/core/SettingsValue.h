#pragma once
#include "platform/core/Settings.h"

#include <string>
#include <string_view>

// The text form of settings values, shared by the file format and by the
// conversions between value types. Numbers are written in the shortest form
// that reads back to the same bits; rectangles, sizes and dates are
// comma-separated numbers.
class SettingsValue {
public:
    // The file's name of the value's type; empty for no value.
    static std::wstring_view TypeName(const Settings::Value& value);
    static std::wstring ToText(const Settings::Value& value);
    // Strict: false unless `text` is exactly the form ToText writes for `type`.
    static bool FromText(std::wstring_view type, std::wstring_view text, Settings::Value& value);
    // The same on a file's UTF-8 text, with the type given by its index in
    // Settings::Value (TypeIndex: -1 for an unknown or empty type name).
    static int TypeIndex(std::string_view typeName);
    static bool FromUtf8(int typeIndex, std::string_view text, Settings::Value& value);
    // Same type and same text: unlike ==, NaN equals NaN and 0 differs
    // from -0, as the file tells them.
    static bool Same(const Settings::Value& a, const Settings::Value& b);

    // Reading a value as another type. Whole numbers convert modulo their
    // width, real numbers are clamped to the target's range (NaN gives 0),
    // text is read as a number, a date as its day count. Anything else gives
    // the target's empty value.
    template <typename T> static T ToIntegral(const Settings::Value& value);
    template <typename T> static T ToFloating(const Settings::Value& value);
    static bool ToBool(const Settings::Value& value);
    static CRect ToRect(const Settings::Value& value);
    static CSize ToSize(const Settings::Value& value);
    static COleDateTime ToDate(const Settings::Value& value);

private:
    template <typename T> static T ToStructured(const Settings::Value& value);
};
