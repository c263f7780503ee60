#include "platform/core/SettingsNodeList.h"

#include "platform/core/Settings.h"

#include <algorithm>
#include <utility>

// Delegates, so that the copies made so far are given back if one throws.
SettingsNodeList::SettingsNodeList(const SettingsNodeList& other) : SettingsNodeList()
{
    m_items.reserve(other.m_items.size());
    for (const Settings* node : other.m_items)
        m_items.push_back(Settings::CopyChild(*node));
}

SettingsNodeList::SettingsNodeList(SettingsNodeList&& other) noexcept : m_items(std::move(other.m_items)) {}

SettingsNodeList& SettingsNodeList::operator=(SettingsNodeList&& other) noexcept
{
    // The old nodes are let go last: one of them may own `other`.
    Items old = std::exchange(m_items, std::move(other.m_items));
    other.m_items.clear();
    Settings::ReleaseAll(old);
    return *this;
}

SettingsNodeList::~SettingsNodeList()
{
    Settings::ReleaseAll(m_items);
}

std::size_t SettingsNodeList::Find(const Settings* node) const
{
    return static_cast<std::size_t>(std::find(m_items.begin(), m_items.end(), node) - m_items.begin());
}

void SettingsNodeList::Reserve(std::size_t count)
{
    m_items.reserve(count);
}

Settings* SettingsNodeList::Take(std::size_t index)
{
    Settings* node = m_items[index];
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
    return node;
}

Settings* SettingsNodeList::Replace(std::size_t index, Settings* node)
{
    return std::exchange(m_items[index], node);
}
