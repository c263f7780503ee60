/*
 * Keeps a node's value and the current index of its option list in step, in both directions: one
 * method finds the index from the value, the other copies the chosen option's value into the node.
 * The option's type, not the node's, decides whether text or int is used.
 */
#include "platform/core/SettingsWrapper.h"

namespace {

bool HasValueOf(const Settings& node, const Settings& option)
{
    if (option.GetType() == evtText)
        return static_cast<std::wstring>(node) == static_cast<std::wstring>(option);
    return static_cast<int>(node) == static_cast<int>(option);
}

}  // namespace

void SettingsWrapper::SetDisplayNameAndType(const std::wstring& displayName, EVariableTypes type)
{
    m_node.SetDisplayName(displayName);
    m_node.SetType(type);
}

void SettingsWrapper::SelectCurrentOption()
{
    SettingsOptionList& options = m_node.OptionList();
    int current = options.Size() > 0 ? 0 : -1;
    // Tested before it is decremented, the unsigned index runs from Size() - 1 to 0 without
    // wrapping, and an empty list keeps -1.
    for (std::size_t index = options.Size(); index-- > 0;) {
        if (HasValueOf(m_node, options.GetOption(index))) {
            current = static_cast<int>(index);
            break;
        }
    }
    options.SetCurrentOptionID(current);
}

bool SettingsWrapper::SetValueFromOptionList(int index)
{
    SettingsOptionList& options = m_node.OptionList();
    if (index < 0 || static_cast<std::size_t>(index) >= options.Size())
        return false;
    const Settings& option = options.GetOption(static_cast<std::size_t>(index));
    if (option.GetType() == evtText)
        m_node = static_cast<std::wstring>(option);
    else
        m_node = static_cast<int>(option);
    options.SetCurrentOptionID(index);
    return true;
}
