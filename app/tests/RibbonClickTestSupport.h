#pragma once
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenTestSupport.h"
#include "platform/kit/Control.h"
#include "platform/kit/PaintManager.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/qt/QtTestInput.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

// The ribbon's control `id` on the visible tab that holds it, that tab made
// the current one and painted with the state the idle update gave it; null
// when no visible tab holds it.
inline Control* ShowRibbonControl(QtUIHost& ui, MainFrame& frame, unsigned id)
{
    ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    OffscreenUI::DrainPosted(ui);
    for (int i = 0; i < ribbon.GetTabCount(); ++i) {
        RibbonTab* tab = ribbon.GetTab(i);
        if (!tab->IsVisible())
            continue;
        if (ribbon.GetSelectedTab() != tab) {
            ribbon.SetCurrentTab(tab);
            OffscreenUI::DrainPosted(ui);
        }
        for (int g = 0; g < tab->GetGroupCount(); ++g)
            if (Control* control = tab->GetGroup(g)->GetControls().Find(id)) {
                ui.GetLoop().RunIdle();
                ribbon.UpdateWindow();
                ui.ProcessEvents(std::chrono::milliseconds(50));
                return control;
            }
    }
    return nullptr;
}

// Where the shown control `id` was placed on the ribbon; none when it is not
// shown.
inline std::optional<CRect> RibbonControlRect(QtUIHost& ui, MainFrame& frame, unsigned id)
{
    if (!ShowRibbonControl(ui, frame, id))
        return std::nullopt;
    ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    for (const ControlPlace& place : ribbon.GetControlPlaces())
        if (place.control && place.control->GetID() == id)
            return place.rect;
    return std::nullopt;
}

// Clicks the ribbon's control `id` with the mouse (the upper part of a large
// split button, the button itself elsewhere) and lets the command and the
// idle update run; false when the control is not shown.
inline bool ClickRibbonControl(QtUIHost& ui, MainFrame& frame, unsigned id)
{
    const std::optional<CRect> rect = RibbonControlRect(ui, frame, id);
    if (!rect)
        return false;
    ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    if (!QtTestInput::ClickAt(ribbon, {(rect->left + rect->right) / 2, rect->top + std::min(rect->Height() / 4, 8)}))
        return false;
    OffscreenUI::DrainPosted(ui);
    ui.GetLoop().RunIdle();
    ui.ProcessEvents(std::chrono::milliseconds(50));
    return true;
}

// Clicks the visible ribbon tab of that caption with the mouse, as a user
// does; true when it became the selected tab.
inline bool ClickRibbonTab(QtUIHost& ui, MainFrame& frame, const std::wstring& caption)
{
    ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    for (int i = 0; i < ribbon.GetTabCount(); ++i) {
        RibbonTab* tab = ribbon.GetTab(i);
        if (tab->GetCaption() != caption || !tab->IsVisible())
            continue;
        const CRect rect = ribbon.GetTabRect(tab);
        if (!QtTestInput::ClickAt(ribbon, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}))
            return false;
        OffscreenUI::DrainPosted(ui);
        ui.ProcessEvents(std::chrono::milliseconds(100));
        return ribbon.GetSelectedTab() == tab;
    }
    return false;
}

// "Plik", then the item of the application menu, both clicked.
inline bool ClickApplicationMenuItem(QtUIHost& ui, MainFrame& frame, unsigned id)
{
    ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    CRect button = ribbon.GetSystemButtonRect();
    ribbon.ClientToScreen(button);
    frame.ScreenToClient(button);
    if (!QtTestInput::ClickAt(frame, {button.left + button.Width() / 2, button.top + button.Height() / 2}))
        return false;
    ui.ProcessEvents(std::chrono::milliseconds(200));
    PopupBar* menu = PopupBar::OfControl(ribbon.GetSystemButton());
    if (!menu || !menu->IsWindowVisible())
        return false;
    for (const ControlPlace& place : menu->GetControlPlaces()) {
        if (place.control->GetID() != id)
            continue;
        const CPoint middle{place.rect.left + place.rect.Width() / 2, place.rect.top + place.rect.Height() / 2};
        const bool clicked = QtTestInput::ClickAt(*menu, middle);
        OffscreenUI::DrainPosted(ui);
        ui.ProcessEvents(std::chrono::milliseconds(200));
        return clicked;
    }
    return false;
}
