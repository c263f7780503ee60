#pragma once
#include "platform/core/SettingsNodeList.h"

#include <cstddef>

class Settings;

// The choice list of a parameter: option nodes and the id of the current one.
// Copies are deep: a copied list owns copies of the option nodes.
class SettingsOptionList {
public:
    SettingsOptionList() = default;
    SettingsOptionList(const SettingsOptionList& other);
    SettingsOptionList& operator=(const SettingsOptionList& other);
    ~SettingsOptionList();

    std::size_t Size() const;
    Settings& AddOption();
    // The index must be below Size().
    Settings& GetOption(std::size_t index);
    const Settings& GetOption(std::size_t index) const;
    int CurrentOptionID() const { return m_current; }
    void SetCurrentOptionID(int id) { m_current = id; }
    void Clear();

    bool operator==(const SettingsOptionList& other) const;

private:
    friend class Settings;
    friend class SettingsXmlBuilder;
    SettingsNodeList m_options;
    int m_current = -1;

    Settings* Checked(std::size_t index) const;
};
