/*
 * Keeps a chart style's numbers in one map and its fonts and pens in another; the keys are fixed
 * at construction, and later calls only replace what stands under them. Values pass the same
 * checks whether a setter or Unserialize brings them. The setters also mark a parameter as
 * changed, and CopySettingsFromSelectedStyle reads that mark to leave such fonts and pens as they
 * are.
 */
#include "platform/modules/chart/ChartStyleBase.h"

#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/ui/LogFontRecord.h"
#include "platform/ui/LogPenRecord.h"
#include "platform/util/BinaryStringSerializer.h"

#include <algorithm>

namespace {

std::wstring ValueName(int parameter) { return L"V" + std::to_wstring(parameter); }

// The name follows the kind held: parameter 3 is "Font3" with a font and "Pen3" with a pen. An
// object must therefore keep its kind, or its stored entry would no longer be found.
std::wstring ObjectName(int parameter, const StyleGdiObject& object)
{
    return (std::holds_alternative<Font>(object) ? L"Font" : L"Pen") + std::to_wstring(parameter);
}

std::wstring ObjectText(const StyleGdiObject& object)
{
    // Whatever is not a font is taken as a pen; std::get would throw on any other kind.
    const auto bytes = std::holds_alternative<Font>(object) ? LogFontRecord::ToBytes(std::get<Font>(object))
                                                            : LogPenRecord::ToBytes(std::get<Pen>(object));
    return BinaryStringSerializer::ConvertBinToText(bytes);
}

// The stored object of the same kind as `like`; none when it does not read.
std::optional<StyleGdiObject> ObjectFromText(const std::wstring& text, const StyleGdiObject& like)
{
    const auto bytes = BinaryStringSerializer::ConvertTextToBin(text);
    if (!bytes)
        return std::nullopt;
    // The kind to read is taken from `like`, the object the style already holds, not from the
    // text.
    if (std::holds_alternative<Font>(like)) {
        if (const auto font = LogFontRecord::FromBytes(*bytes))
            return StyleGdiObject{*font};
        return std::nullopt;
    }
    if (const auto pen = LogPenRecord::FromBytes(*bytes))
        return StyleGdiObject{*pen};
    return std::nullopt;
}

void LogOutOfRange(const std::wstring& type, const std::wstring& name, const std::wstring& outcome, int line)
{
    PluginBase::LogWarning(L"Wykresy", L"ChartStyleBase::Unserialize", line,
                           L"Styl " + type + L": " + name + L" poza zakresem, " + outcome);
}

} // namespace

// An empty result means the value is refused and the caller keeps what it had.
std::optional<int> ChartStyleBase::CheckedValue(ValueKind kind, int value)
{
    constexpr int kMaxElementWidth = 100;
    switch (kind) {
    case ValueKind::Colour: return StyleValueRange::Colour(value);
    case ValueKind::Flag: return StyleValueRange::Flag(value);
    // A width is corrected, not refused: 0 becomes 1 and 250 becomes 100.
    case ValueKind::ElementWidth: return std::clamp(value, 1, kMaxElementWidth);
    case ValueKind::LineType: return StyleValueRange::LineType(value);
    // Only negative symbols are refused; no upper limit is set here.
    case ValueKind::Symbol: return value >= 0 ? std::optional<int>(value) : std::nullopt;
    }
    return std::nullopt;
}

ChartStyleBase::ChartStyleBase(std::map<int, int> values, std::map<int, StyleGdiObject> objects)
    : m_values(std::move(values)), m_objects(std::move(objects))
{
}

// An unknown parameter gives 0, which a caller can't tell from a stored 0.
int ChartStyleBase::GetValue(int parameter) const
{
    const auto found = m_values.find(parameter);
    return found != m_values.end() ? found->second : 0;
}

void ChartStyleBase::SetValue(int parameter, int value)
{
    const auto found = m_values.find(parameter);
    const auto checked = CheckedValue(KindOf(parameter), value);
    // An unknown parameter or a refused value ends here, so neither the changed mark nor the
    // preview is touched.
    if (found == m_values.end() || !checked)
        return;
    found->second = *checked;
    SetChangedParameter(parameter, true);
    InvalidatePreview();
}

std::optional<StyleGdiObject> ChartStyleBase::GetGdiObject(int parameter) const
{
    const auto found = m_objects.find(parameter);
    return found != m_objects.end() ? std::optional<StyleGdiObject>(found->second) : std::nullopt;
}

void ChartStyleBase::SetGdiObject(int parameter, const StyleGdiObject& object)
{
    const auto found = m_objects.find(parameter);
    // A font can't take a pen's place or the reverse, which keeps the names from ObjectName stable
    // between saving and reading.
    if (found == m_objects.end() || found->second.index() != object.index())
        return;
    found->second = std::holds_alternative<Font>(object) ? StyleGdiObject{CheckedFont(std::get<Font>(object))}
                                                         : StyleGdiObject{CheckedPen(std::get<Pen>(object))};
    SetChangedParameter(parameter, true);
    InvalidatePreview();
}

void ChartStyleBase::Serialize(Settings& node) const
{
    StyleBase::Serialize(node);
    for (const auto& [parameter, value] : m_values)
        node[ValueName(parameter)] = value;
    for (const auto& [parameter, object] : m_objects)
        node[ObjectName(parameter, object)] = ObjectText(object);
}

void ChartStyleBase::Unserialize(const Settings& node)
{
    StyleBase::Unserialize(node);
    // The loop runs over the style's own parameters, so entries in the node that the class does
    // not know are ignored.
    for (auto& [parameter, value] : m_values) {
        const std::wstring name = ValueName(parameter);
        if (!node.Exists(name))
            continue;
        const int read = static_cast<int>(node[name]);
        // Only a refused value is logged. A width of 250 is stored as 100 without a warning.
        if (const auto checked = CheckedValue(KindOf(parameter), read))
            value = *checked;
        else
            LogOutOfRange(GetTypeName(), name + L" = " + std::to_wstring(read), L"pominięta", __LINE__);
    }
    for (auto& [parameter, object] : m_objects) {
        const std::wstring name = ObjectName(parameter, object);
        if (!node.Exists(name))
            continue;
        const auto read = ObjectFromText(static_cast<std::wstring>(node[name]), object);
        if (!read) {
            LogOutOfRange(GetTypeName(), name, L"pominięta", __LINE__);
            continue;
        }
        const StyleGdiObject checked = std::holds_alternative<Font>(*read)
                                           ? StyleGdiObject{CheckedFont(std::get<Font>(*read))}
                                           : StyleGdiObject{CheckedPen(std::get<Pen>(*read))};
        // The comparison only decides whether to log; the checked object is stored in either case.
        if (checked != *read)
            LogOutOfRange(GetTypeName(), name, L"poprawiona", __LINE__);
        object = checked;
    }
    // Values and objects were written straight into the maps, not through the setters, so one call
    // here covers them all.
    InvalidatePreview();
}

void ChartStyleBase::CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source)
{
    if (!source)
        return;
    for (const auto& [parameter, value] : m_values)
        CopyValuesFromSelectedStyle(source, parameter);
    for (auto& [parameter, object] : m_objects) {
        // An object set through SetGdiObject carries the changed mark and is kept.
        if (IsChangedParameter(parameter))
            continue;
        // The source may lack this parameter or hold the other kind under it; then the present
        // object stays. A copied object gets no changed mark here, so a later copy can replace it.
        if (const auto other = source->GetGdiObject(parameter); other && other->index() == object.index())
            object = *other;
    }
    StyleBase::CopySettingsFromSelectedStyle(source);
}
