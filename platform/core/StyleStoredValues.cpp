/*
 * Moves style parameters in and out of a Settings node under keys built from their numbers, and
 * lets a stored value through only after a range check. Bad data ends in one of two ways: a
 * numbered value that fails its check is dropped, while a pen is brought into range and used. Both
 * leave a warning. No state is kept, so the methods depend only on the node they are given.
 */
#include "platform/core/StyleStoredValues.h"

#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleValueRange.h"

void StyleStoredValues::WriteNumbering(Settings& node, int numbering)
{
    node[L"Numbering"] = numbering;
}

// A node without the mark matches no numbering, not even 0.
bool StyleStoredValues::IsNumbering(const Settings& node, int numbering)
{
    return node.Exists(L"Numbering") && static_cast<int>(node[L"Numbering"]) == numbering;
}

void StyleStoredValues::WriteValues(Settings& node, const std::map<int, int>& values)
{
    for (const auto& [parameter, value] : values)
        node[ValueName(parameter)] = value;
}

std::optional<int> StyleStoredValues::Read(const Settings& node, int parameter)
{
    if (!node.Exists(ValueName(parameter)))
        return std::nullopt;
    return static_cast<int>(node[ValueName(parameter)]);
}

// The keys already in `values` decide what is looked up. A stored V<n> with no entry there is
// ignored, and an entry whose stored value is missing or refused keeps what it held.
void StyleStoredValues::ReadValues(const Settings& node, std::map<int, int>& values, const Check& check, const Who& who)
{
    for (auto& [parameter, value] : values) {
        const auto read = Read(node, parameter);
        if (!read)
            continue;
        if (const auto checked = check(parameter, *read))
            value = *checked;
        else
            LogRefused(who, ValueName(parameter), *read);
    }
}

std::optional<int> StyleStoredValues::ReadColour(const Settings& node, int parameter, const Who& who)
{
    const auto read = Read(node, parameter);
    if (read && !StyleValueRange::Colour(*read)) {
        LogRefused(who, ValueName(parameter), *read);
        return std::nullopt;
    }
    return read;
}

void StyleStoredValues::WritePen(Settings& node, const Pen& pen)
{
    node[L"GridPenStyle"] = pen.style;
    node[L"GridPenWidth"] = pen.width;
    node[L"GridPenColor"] = static_cast<unsigned long>(pen.color);
}

std::optional<Pen> StyleStoredValues::ReadPen(const Settings& node, const Who& who)
{
    // The colour key alone tells whether a pen was stored, so WritePen has to keep writing it
    // along with the other two.
    if (!node.Exists(L"GridPenColor"))
        return std::nullopt;
    const Pen read{static_cast<int>(node[L"GridPenStyle"]), static_cast<int>(node[L"GridPenWidth"]),
                   static_cast<COLORREF>(static_cast<unsigned long>(node[L"GridPenColor"]))};
    // Each field is compared with what was read, so the warning names the stored number: a width
    // of 12 is logged as 12 and becomes 7.
    const Pen checked = StyleValueRange::CheckedPen(read);
    if (checked.style != read.style)
        LogClamped(who, L"GridPenStyle", read.style);
    if (checked.width != read.width)
        LogClamped(who, L"GridPenWidth", read.width);
    if (checked.color != read.color)
        LogClamped(who, L"GridPenColor", static_cast<int>(read.color));
    return checked;
}

void StyleStoredValues::LogRefused(const Who& who, const std::wstring& name, int value)
{
    PluginBase::LogWarning(who.source, L"StyleStoredValues", __LINE__,
                           who.style + L": " + name + L" = " + std::to_wstring(value) + L" poza zakresem, pominięta");
}

void StyleStoredValues::LogClamped(const Who& who, const std::wstring& name, int value)
{
    PluginBase::LogWarning(who.source, L"StyleStoredValues", __LINE__,
                           who.style + L": " + name + L" = " + std::to_wstring(value) + L" poza zakresem, poprawiona");
}

void StyleStoredValues::LogEarlierNumbering(const Who& who, const std::wstring& styleName)
{
    PluginBase::LogInfo(who.source, L"StyleStoredValues", __LINE__,
                        who.style + L" \"" + styleName + L"\" zapisany w dawnej numeracji: przeniesiony do obecnej");
}
