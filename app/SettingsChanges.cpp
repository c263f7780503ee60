/*
 * Holds edits by the address of their settings node and writes them into the nodes when Apply is
 * called. The node's type picks the branch, and the branch names the one variant alternative it
 * accepts; any other returns false before the node is touched. The nodes are not owned, and Apply
 * dereferences their addresses, so a node must outlive its pending edit.
 */
#include "app/SettingsChanges.h"

#include "platform/core/GeneralSettingsParameterStyle.h"
#include "platform/core/SettingsWrapper.h"
#include "platform/ui/LogFontRecord.h"
#include "platform/ui/LogPenRecord.h"
#include "platform/util/BinaryStringSerializer.h"

namespace {

// A whole number in the number type the node holds, else in `Default`.
template <typename Default> void StoreWhole(Settings& node, long long value)
{
    // The stored number type wins over `Default`: a colour node that holds an int gets its colour
    // back as an int. `Default` counts only where the node holds none of these four, such as a
    // float.
    const Settings::Value& stored = node.GetValue();
    if (std::holds_alternative<bool>(stored))
        node = value != 0;
    else if (std::holds_alternative<int>(stored))
        node = static_cast<int>(value);
    else if (std::holds_alternative<unsigned int>(stored))
        node = static_cast<unsigned int>(value);
    else if (std::holds_alternative<unsigned long>(stored))
        node = static_cast<unsigned long>(value);
    else
        node = static_cast<Default>(value);
}

template <typename T> const T* As(const SettingsChanges::PendingValue& value) { return std::get_if<T>(&value); }

} // namespace

void SettingsChanges::Record(Settings& node, PendingValue value) { m_values[&node] = std::move(value); }

const SettingsChanges::PendingValue* SettingsChanges::Find(const Settings& node) const
{
    // The map's key is a non-const pointer; the cast serves the lookup alone and the node is not
    // changed through it.
    const auto found = m_values.find(const_cast<Settings*>(&node));
    return found == m_values.end() ? nullptr : &found->second;
}

void SettingsChanges::Apply()
{
    // The map is ordered by node address and not by the time of the edits, so no edit may rely on
    // another being written first.
    for (auto& [node, value] : m_values)
        ApplyValue(*node, value);
}

bool SettingsChanges::ApplyValue(Settings& node, const PendingValue& value)
{
    switch (node.GetType()) {
    case evtColor:
        if (const auto* color = As<COLORREF>(value)) {
            StoreWhole<unsigned long>(node, *color);
            return true;
        }
        return false;
    case evtSize:
        if (const auto* size = As<CSize>(value)) {
            node = *size;
            return true;
        }
        return false;
    case evtInt:
    case evtIntLimited:
    case evtBool:
        if (const auto* whole = As<int>(value)) {
            // Any non-zero number becomes 1 first, so a yes/no node that keeps an int stores 1 for
            // a pending 7.
            if (node.GetType() == evtBool)
                StoreWhole<bool>(node, *whole != 0);
            else
                StoreWhole<int>(node, *whole);
            return true;
        }
        return false;
    case evtDouble:
        if (const auto* real = As<double>(value)) {
            // A node that holds a float stays a float, at the cost of the digits a double has
            // beyond it.
            if (std::holds_alternative<float>(node.GetValue()))
                node = static_cast<float>(*real);
            else
                node = *real;
            return true;
        }
        return false;
    case evtText:
    case evtFilePath:
        if (const auto* text = As<std::wstring>(value)) {
            node = *text;
            return true;
        }
        return false;
    case evtPassword:
        if (const auto* text = As<std::wstring>(value)) {
            // The pending text stays clear until this point, so Find gives back what was typed.
            node = Settings::CryptValue(*text);
            return true;
        }
        return false;
    case evtDateTime:
    case evtDate:
        if (const auto* dateTime = As<COleDateTime>(value)) {
            node = *dateTime;
            return true;
        }
        return false;
    case evtFont:
        if (const auto* font = As<Font>(value)) {
            node = BinaryStringSerializer::ConvertBinToText(LogFontRecord::ToBytes(*font));
            return true;
        }
        return false;
    case evtPen:
        if (const auto* pen = As<Pen>(value)) {
            node = BinaryStringSerializer::ConvertBinToText(LogPenRecord::ToBytes(*pen));
            return true;
        }
        return false;
    case evtOptionList:
        // The pending int is an option's index here; whether it could be stored is the wrapper's
        // answer, passed on as the result.
        if (const auto* index = As<int>(value))
            return SettingsWrapper(node).SetValueFromOptionList(*index);
        return false;
    case evtStyle:
        // Store runs only when the choice's parameter belongs to this very node; otherwise the id
        // alone is written.
        if (const auto* choice = As<StyleChoice>(value)) {
            // The item shown again before OK only needs the id.
            if (choice->parameter && choice->parameter->GetNode() == &node)
                choice->parameter->Store(choice->styleId);
            else
                node = choice->styleId;
            return true;
        }
        return false;
    default:
        return false;
    }
}
