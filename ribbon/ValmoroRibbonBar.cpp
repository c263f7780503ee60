/*
 * Runs the main ribbon: it adds tabs with texts from the string table, has a tab build its groups
 * before it is shown, and records the level of a clicked tab. Mouse input passes through the
 * overrides here first, where the input block can stop it before RibbonBar sees it.
 */
#include "ribbon/ValmoroRibbonBar.h"

#include "platform/res/ResourceManager.h"
#include "ribbon/RibbonText.h"
#include "ribbon/ValmoroRibbonControlTab.h"
#include "ribbon/ValmoroTab.h"

ValmoroRibbonBar::ValmoroRibbonBar()
{
    SetControlTab(std::make_unique<ValmoroRibbonControlTab>(this));
    ShowQuickAccess(false);
}

ValmoroRibbonControlTab* ValmoroRibbonBar::GetValmoroControlTab() const
{
    // The unchecked cast relies on the constructor having installed a ValmoroRibbonControlTab;
    // replacing the strip by another type would break it.
    return static_cast<ValmoroRibbonControlTab*>(GetControlTab());
}

ValmoroTab* ValmoroRibbonBar::AddTab(unsigned stringId, std::unique_ptr<ValmoroTab> tab)
{
    const std::wstring text = ResourceManager::Instance().LoadString(stringId);
    // The current count as index puts the tab at the end. A null `tab` makes this call throw.
    ValmoroTab* added = GetValmoroControlTab()->AddValmoroTabItem(std::move(tab), GetTabCount(), text, stringId);
    if (added)
        ApplyTabText(*added, text);
    return added;
}

void ValmoroRibbonBar::ApplyTabText(RibbonTab& tab, const std::wstring& text)
{
    tab.SetCaption(text);
    if (text.find(L'\n') == std::wstring::npos)
        return;
    // Parts: unused, tooltip, caption, keyboard tip.
    const std::vector<std::wstring> parts = SplitLines(text);
    // Missing trailing parts read as empty. "x\nTip\nCap\nK" gives tooltip "Tip", caption "Cap"
    // and keyboard tip "K"; "x\nTip" gives "Tip" as caption and tooltip.
    const auto part = [&parts](size_t i) { return i < parts.size() ? parts[i] : std::wstring(); };
    tab.SetCaption(part(2).empty() ? part(1) : part(2));
    tab.SetTooltip(part(1));
    tab.SetKeyboardTip(part(3));
}

void ValmoroRibbonBar::RememberSelectedTabLevel(ERibbonTabLevel level)
{
    m_nRememberedLevel = level;
    const auto* selected = dynamic_cast<ValmoroTab*>(GetSelectedTab());
    // A selected tab of another level clears the remembered tab, though the level is still kept.
    // The pointer is not owned.
    m_pRememberedTab = selected && selected->GetLevel() == level ? GetSelectedTab() : nullptr;
}

std::unique_ptr<PopupBar> ValmoroRibbonBar::CreateContextMenu()
{
    std::unique_ptr<PopupBar> menu = RibbonBar::CreateContextMenu();
    Controls& items = menu->GetControls();
    for (int i = 0; i < items.GetCount(); ++i) {
        const unsigned id = items.GetAt(i)->GetID();
        if (id == ID_RIBBON_SHOWQUICKACCESSBELOW || id == ID_RIBBON_SHOWQUICKACCESSABOVE ||
            id == ID_RIBBON_CUSTOMIZE_QUICKACCESS)
            items.GetAt(i)->SetVisible(false);
    }
    return menu;
}

void ValmoroRibbonBar::OnTabChanged(RibbonTab* tab)
{
    // Groups come before the base call, so that the base class handles a tab that already has
    // them. A null or foreign tab skips this.
    if (auto* valmoroTab = dynamic_cast<ValmoroTab*>(tab))
        valmoroTab->EnsureGroupsCreated();
    RibbonBar::OnTabChanged(tab);
}

void ValmoroRibbonBar::OnLButtonDown(unsigned flags, CPoint point)
{
    if (m_bInputBlocked) {
        const int hit = HitTestCaption(point);
        // While blocked, the caption and the system menu still react.
        if (hit != HTCAPTION && hit != HTSYSMENU)
            return;
    }
    // The base class goes first so that a click's new selection is in place when
    // RememberSelectedTabLevel reads it.
    RibbonBar::OnLButtonDown(flags, point);
    RibbonTab* clicked = HitTestTab(point);
    if (!clicked)
        clicked = HitTestContextHeader(point);
    if (const auto* tab = dynamic_cast<ValmoroTab*>(clicked))
        RememberSelectedTabLevel(tab->GetLevel());
}

void ValmoroRibbonBar::OnMouseMove(unsigned flags, CPoint point)
{
    if (!m_bInputBlocked)
        RibbonBar::OnMouseMove(flags, point);
}
