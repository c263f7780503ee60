/*
 * Both overloads go through one template that appends a node to the list, fills it in and returns
 * a reference to it.
 */
#include "platform/core/CreateDisplayParameter.h"

#include "platform/core/Settings.h"
#include "platform/core/SettingsOptionList.h"

namespace {

template <typename T>
Settings& AddOption(SettingsOptionList& list, const std::wstring& displayName, EVariableTypes type, const T& value)
{
    Settings& option = list.AddOption();
    option.SetDisplayName(displayName);
    option.SetType(type);
    // T selects which assignment of Settings runs, so `type` has to agree with it: evtInt with
    // int, evtText with std::wstring.
    option = value;
    return option;
}

}  // namespace

Settings& CreateDisplayParameter(SettingsOptionList& list, const std::wstring& displayName, int value)
{
    return AddOption(list, displayName, evtInt, value);
}

Settings& CreateDisplayParameter(SettingsOptionList& list, const std::wstring& displayName,
                                 const std::wstring& value)
{
    return AddOption(list, displayName, evtText, value);
}
