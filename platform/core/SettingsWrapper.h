#pragma once
#include "platform/core/Settings.h"

#include <string>

// Describes a settings node for the options dialog: its display name and
// type, its option list and the value chosen from that list.
class SettingsWrapper {
public:
    explicit SettingsWrapper(Settings& node) : m_node(node) {}

    void SetDisplayNameAndType(const std::wstring& displayName, EVariableTypes type);
    // Marks as current the option whose value equals the node's value (the
    // last such option); the first option when none matches. Options of type
    // evtText compare as text, with regard to case, the others as numbers.
    void SelectCurrentOption();
    // Stores the value of option `index` in the node and marks it current.
    // False, nothing changed, for an index outside the list.
    bool SetValueFromOptionList(int index);

private:
    Settings& m_node;
};
