/*
 * Writes a chosen style id into its settings node and refreshes the stored copy of that style.
 */
#include "platform/core/GeneralSettingsParameterStyle.h"

#include "platform/core/Settings.h"
#include "platform/core/StylesContainer.h"

GeneralSettingsParameterStyle::GeneralSettingsParameterStyle(Settings& idNode, Settings& ownStyleNode, StyleType type)
    : GeneralSettingsParameter(&idNode), m_ownStyleNode(ownStyleNode), m_type(type)
{
}

void GeneralSettingsParameterStyle::Store(int styleId) const
{
    *GetNode() = styleId;
    // When no such style is found, the new id stays stored beside the earlier copy.
    if (const auto style = StylesContainer::Instance().FindStyle(styleId, m_type)) {
        m_ownStyleNode.Clear();
        StyleBase::SafeSerialize(style, m_ownStyleNode);
    }
}
