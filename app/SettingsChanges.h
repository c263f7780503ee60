#pragma once
#include "platform/core/Settings.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Pen.h"

#include <cstddef>
#include <map>
#include <string>
#include <variant>

class GeneralSettingsParameterStyle;

// The options dialog's pending edits: one value per settings node, kept
// until OK has written them into their nodes by the nodes' types and
// saved their groups.
class SettingsChanges {
public:
    // A display style chosen for a style parameter.
    struct StyleChoice {
        int styleId = 0;
        const GeneralSettingsParameterStyle* parameter = nullptr;
        bool operator==(const StyleChoice&) const = default;
    };
    // Colour; size; whole number, yes/no (0 or 1) and option index;
    // real number; text, file path and password (clear text); date-time;
    // font; pen; display style.
    using PendingValue = std::variant<COLORREF, CSize, int, double, std::wstring, COleDateTime, Font, Pen, StyleChoice>;

    // A later value for the same node replaces the earlier one.
    void Record(Settings& node, PendingValue value);
    const PendingValue* Find(const Settings& node) const;
    std::size_t Size() const { return m_values.size(); }
    bool IsEmpty() const { return m_values.empty(); }
    // Writes every pending value into its node; they stay pending until
    // Clear, so that an edit is written again when its save is retried.
    void Apply();
    void Clear() { m_values.clear(); }

    // Writes `value` into `node` in the form the node's type keeps:
    // numbers keep the node's stored number type, fonts and pens are their
    // byte records as text, an option list stores the chosen option's
    // value, a password is stored encrypted, a display style as its id
    // with a copy of the style in the parameter's own-style node. False for a value that does
    // not fit the type (the node is left as it was).
    static bool ApplyValue(Settings& node, const PendingValue& value);

private:
    std::map<Settings*, PendingValue> m_values;
};
