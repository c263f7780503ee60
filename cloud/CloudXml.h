#pragma once
#include "platform/net/XmlDom.h"

#include <string>

// How the cloud service's XML carries numbers: integers as their leading
// decimal digits (0 when none), doubles with "." whatever the locale.
namespace CloudXml {

int ParseInt(const std::wstring& text);
double ParseDouble(const std::wstring& text);
// Format("%f") in the C locale: six decimals and ".".
std::wstring FormatDouble(double value);

// The first element of that name below `element`, read as a number; false
// (and the value untouched) when there is none.
bool ReadInt(const XmlElement& element, const std::wstring& name, int& value);
bool ReadDouble(const XmlElement& element, const std::wstring& name, double& value);
bool ReadText(const XmlElement& element, const std::wstring& name, std::wstring& value);

// Characters with a meaning in XML escaped, for values put into a template.
std::wstring Escape(const std::wstring& text);

} // namespace CloudXml
