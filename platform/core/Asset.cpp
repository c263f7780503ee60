/*
 * Both comparisons use the same three fields, so two assets are equal exactly when neither sorts
 * before the other. The long name, ISIN and params do not count: a std::set would treat assets
 * that differ only there as duplicates.
 */
#include "platform/core/Asset.h"

#include <functional>

Asset::Asset(ProviderBase* provider, std::wstring shortName, std::wstring longName,
             AssetParams params)
    : m_provider(provider),
      m_shortName(std::move(shortName)),
      m_longName(std::move(longName)),
      m_params(params)
{
}

bool Asset::operator==(const Asset& other) const
{
    return m_provider == other.m_provider && m_market == other.m_market &&
           m_shortName == other.m_shortName;
}

bool Asset::operator<(const Asset& other) const
{
    if (m_shortName != other.m_shortName)
        return m_shortName < other.m_shortName;
    // The market decides only between equal short names: "ABC" on "GPW" sorts before "ABC" on
    // "NC".
    if (m_market != other.m_market)
        return m_market < other.m_market;
    // Pointers of unrelated objects are ordered only through std::less.
    return std::less<const ProviderBase*>{}(m_provider, other.m_provider);
}
