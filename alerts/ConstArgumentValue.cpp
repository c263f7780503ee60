/*
 * Keeps a constant number with its precision and a flag, and moves the first two to and from a
 * settings node. The flag is not written: Unserialize sets it.
 */
#include "alerts/ConstArgumentValue.h"

#include "alerts/AlertLog.h"
#include "alerts/AlertTexts.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"

namespace {

constexpr wchar_t kInvalidNode[] = L"Wyrażenie alertu: niepoprawny obiekt ustawień";

} // namespace

void ConstArgumentValue::Set(double value, unsigned precision)
{
    m_value = value;
    m_precision = precision;
}

void ConstArgumentValue::Serialize(Settings& node) const
{
    if (!node.IsValid()) {
        PluginBase::LogError(kAlertsLogSource, L"ConstArgumentValue::Serialize", __LINE__, kInvalidNode);
        return;
    }
    node[L"ConstArgValue"] = m_value;
    node[L"ConstArgPrecision"] = m_precision;
}

// An invalid node leaves the members as they were. With a valid node all three are overwritten
// even when the value is absent, so a caller must go by the result and not by IsConstant.
bool ConstArgumentValue::Unserialize(const Settings& node)
{
    if (!node.IsValid()) {
        PluginBase::LogError(kAlertsLogSource, L"ConstArgumentValue::Unserialize", __LINE__, kInvalidNode);
        return false;
    }
    m_value = static_cast<double>(node[L"ConstArgValue"]);
    m_precision = static_cast<unsigned>(node[L"ConstArgPrecision"]);
    m_isConstant = true;
    return node[L"ConstArgValue"].HasValue();
}

void ConstArgumentValue::LogAlertsState(std::wstring& out) const
{
    out += L"\t\tValue\n\t\t" + FormatNumberG(m_value) + L"\n";
}
