#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

class Settings;

// The named children of a settings node, found by their own names. An open
// table in one block: a node of many children costs one allocation, not one
// a child, which is most of the time of loading a large tree. Each slot keeps
// its name's hash, so that growing and erasing never hash a name again.
class SettingsNameIndex {
public:
    static std::size_t Hash(std::wstring_view name);

    Settings* Find(std::wstring_view name) const;
    // Room for `count` nodes without growing.
    void Reserve(std::size_t count);
    // False, and nothing changed, when a node of that name is in already.
    // `hash` is Hash of the node's name.
    bool Insert(Settings* node);
    bool Insert(Settings* node, std::size_t hash);
    void Erase(const Settings* node);

private:
    struct Slot {
        Settings* node = nullptr;
        std::size_t hash = 0;
    };
    std::vector<Slot> m_slots;   // a power of two long, or empty
    std::size_t m_count = 0;

    std::size_t Home(std::size_t hash) const { return hash & (m_slots.size() - 1); }
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }
    void Grow();
};
