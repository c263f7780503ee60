#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

class Settings;

// The named children of a settings node, found by their own names. An open
// table in one block: a node of many children costs one allocation, not one
// a child, which is most of the time of loading a large tree.
class SettingsNameIndex {
public:
    Settings* Find(std::wstring_view name) const;
    // False, and nothing changed, when a node of that name is in already.
    bool Insert(Settings* node);
    void Erase(const Settings* node);

private:
    std::vector<Settings*> m_slots;   // a power of two long, or empty
    std::size_t m_count = 0;

    std::size_t SlotOf(std::wstring_view name) const;
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }
    void Grow();
};
