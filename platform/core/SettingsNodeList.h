#pragma once
#include <cstddef>
#include <vector>

class Settings;

// The children of a settings node, or the options of its option list: nodes
// in order, each held once by the list. A copy holds copies of the nodes.
class SettingsNodeList {
public:
    using Items = std::vector<Settings*>;

    SettingsNodeList() = default;
    SettingsNodeList(const SettingsNodeList& other);
    SettingsNodeList(SettingsNodeList&& other) noexcept;
    SettingsNodeList& operator=(SettingsNodeList&& other) noexcept;
    SettingsNodeList& operator=(const SettingsNodeList& other) = delete;
    ~SettingsNodeList();

    std::size_t Size() const { return m_items.size(); }
    bool OwnsNothing() const { return m_items.capacity() == 0; }
    Settings* operator[](std::size_t index) const { return m_items[index]; }
    Items::const_iterator begin() const { return m_items.begin(); }
    Items::const_iterator end() const { return m_items.end(); }
    // The position of `node`, or Size() when it is not in.
    std::size_t Find(const Settings* node) const;

    void Reserve(std::size_t count);
    // Takes over a holder of `node` that the caller has.
    void Append(Settings* node) { m_items.push_back(node); }
    // The node at `index` taken out or replaced by `node`; the list's holder
    // goes to the caller.
    Settings* Take(std::size_t index);
    Settings* Replace(std::size_t index, Settings* node);

private:
    Items m_items;
};
