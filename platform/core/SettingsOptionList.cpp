/*
 * Holds option nodes in a SettingsNodeList, whose copying clones the nodes and whose move
 * assignment releases the old ones. The current id is a plain number beside them, not checked
 * against the options; it is -1 at the start and after Clear.
 */
#include "platform/core/SettingsOptionList.h"

#include "platform/core/Settings.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

SettingsOptionList::SettingsOptionList(const SettingsOptionList& other)
    : m_options(other.m_options), m_current(other.m_current)
{
}

SettingsOptionList& SettingsOptionList::operator=(const SettingsOptionList& other)
{
    if (this != &other) {
        // The copy is complete before a member changes, so an exception while cloning leaves this
        // list as it was.
        SettingsOptionList copy(other);
        m_options = std::move(copy.m_options);
        // Taken from the copy, because the old options released just above may have owned `other`.
        m_current = copy.m_current;
    }
    return *this;
}

SettingsOptionList::~SettingsOptionList() = default;

std::size_t SettingsOptionList::Size() const
{
    return m_options.Size();
}

Settings& SettingsOptionList::AddOption()
{
    Settings* option = Settings::NewChild();
    m_options.Append(option);
    return *option;
}

Settings& SettingsOptionList::GetOption(std::size_t index)
{
    return *Checked(index);
}

const Settings& SettingsOptionList::GetOption(std::size_t index) const
{
    return *Checked(index);
}

Settings* SettingsOptionList::Checked(std::size_t index) const
{
    // The node list does not check its index, so both GetOption forms come through here.
    if (index >= m_options.Size())
        throw std::out_of_range("SettingsOptionList: no option at that index");
    return m_options[index];
}

void SettingsOptionList::Clear()
{
    m_options = SettingsNodeList();
    m_current = -1;
}

bool SettingsOptionList::operator==(const SettingsOptionList& other) const
{
    // Options are compared by content and in order, and lists of different length are unequal.
    return m_current == other.m_current &&
           std::equal(m_options.begin(), m_options.end(), other.m_options.begin(), other.m_options.end(),
                      [](const Settings* a, const Settings* b) { return *a == *b; });
}
