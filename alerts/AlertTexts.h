#pragma once
#include "platform/core/NDateTime.h"

#include <string>

class AlertExprArgDesc;
class AlertExprArgValue;
class BLAlert;

// The texts the local alerts build for logs, mails, history rows and messages.

// A part of a stored condition whose name a bad byte spoilt.
inline constexpr wchar_t kSpoiltSettingText[] = L"ustawienie o nieczytelnej nazwie";

// A number as "%g" prints it (the alert log and the state dump).
std::wstring FormatNumberG(double value);
std::wstring FormatValueText(double value, int precision);
std::wstring FormatArgValueText(const AlertExprArgValue& value);
// "PKC" for -100.0 and "PCR" for -20.0 (the orders sheet's market-order
// price markers), else FormatValueText.
std::wstring FormatAlertValue(int precision, double value);
// "YYYY-MM-DD" and "HH:MM:SS".
std::wstring FormatDateText(const NDateTime& time);
std::wstring FormatTimeText(const NDateTime& time);
// Side 1 is a buy ("kupno"), anything else a sell ("sprzedaż").
std::wstring FormatAlertMailSubject(int side, const BLAlert& alert, int precision, double value);
std::wstring FormatAlertMailBody(const NDateTime& time, int side, const BLAlert& alert, int precision,
                                 double value);
// An alert that is not editable has lost its instrument: its argument name
// is cut to 16 characters and followed by a note saying so.
std::wstring FormatArgumentNameText(const std::wstring& argumentName, bool editable);
// ">", ">=", "<", "<=", "==", "<>" for 0..5; empty for any other value.
std::wstring GetCompareOperatorText(unsigned compareOperator);
// An argument's line in "Informuj o:": its name and description.
std::wstring FormatArgumentText(const AlertExprArgDesc& argument);
// An error message box on the UI thread; its result.
int ShowAlertError(const std::wstring& text);
