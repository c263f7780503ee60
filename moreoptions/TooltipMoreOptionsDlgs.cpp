/*
 * Builds a control's tooltip HTML once, when it is registered, and keeps it in a map that later
 * lookups only read.
 */
#include "moreoptions/TooltipMoreOptionsDlgs.h"

#include "moreoptions/MoreOptionsPopupBarDlgBase.h"
#include "platform/res/ResourceManager.h"

Wnd* TooltipMoreOptionsDlgs::GetOwnerWindow() const
{
    return m_dialog;
}

void TooltipMoreOptionsDlgs::AddToolTip(unsigned controlId, unsigned stringId)
{
    if (m_tooltips.contains(controlId))
        return;
    std::wstring caption;
    std::wstring description;
    m_tooltips.emplace(
        controlId, CreateHTMLToolTipContent(ResourceManager::Instance().LoadString(stringId), caption, description));
}

const std::wstring* TooltipMoreOptionsDlgs::Find(unsigned controlId) const
{
    // The result points into the map, whose entries stay put when others are added.
    const auto found = m_tooltips.find(controlId);
    return found == m_tooltips.end() ? nullptr : &found->second;
}
