#pragma once
#include <string>

class Settings;
class SettingsOptionList;

// Appends an option to a list: a node whose display name is the option's
// text, whose type is evtInt (number) or evtText (text) and whose value is
// the option's value.
Settings& CreateDisplayParameter(SettingsOptionList& list, const std::wstring& displayName, int value);
Settings& CreateDisplayParameter(SettingsOptionList& list, const std::wstring& displayName,
                                 const std::wstring& value);
