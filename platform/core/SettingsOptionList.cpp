#include "platform/core/SettingsOptionList.h"

#include "platform/core/Settings.h"

#include <algorithm>

SettingsOptionList::SettingsOptionList(const SettingsOptionList& other) : m_current(other.m_current)
{
    m_options.reserve(other.m_options.size());
    for (const auto& option : other.m_options)
        m_options.push_back(std::make_shared<Settings>(*option));
}

SettingsOptionList& SettingsOptionList::operator=(const SettingsOptionList& other)
{
    if (this != &other) {
        SettingsOptionList copy(other);
        m_options.swap(copy.m_options);
        m_current = copy.m_current;
    }
    return *this;
}

SettingsOptionList::~SettingsOptionList() = default;

std::size_t SettingsOptionList::Size() const
{
    return m_options.size();
}

Settings& SettingsOptionList::AddOption()
{
    return *m_options.emplace_back(std::make_shared<Settings>());
}

Settings& SettingsOptionList::GetOption(std::size_t index)
{
    return *m_options.at(index);
}

const Settings& SettingsOptionList::GetOption(std::size_t index) const
{
    return *m_options.at(index);
}

void SettingsOptionList::Clear()
{
    m_options.clear();
    m_current = -1;
}

bool SettingsOptionList::operator==(const SettingsOptionList& other) const
{
    return m_current == other.m_current &&
           std::equal(m_options.begin(), m_options.end(), other.m_options.begin(), other.m_options.end(),
                      [](const auto& a, const auto& b) { return *a == *b; });
}
