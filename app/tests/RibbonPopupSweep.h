#pragma once
// The ribbon's popup windows as the sweep tests find and open them: every
// popup control of every tab (module, context and drawing tabs, each built
// for the census), dropped down by a click of the mouse on the shown
// control.
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenTestSupport.h"
#include "platform/kit/PaintManager.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/PopupWindowManager.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/qt/QtTestInput.h"
#include "platform/util/TextHelper.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroTab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A popup control and the tab that holds it: the same control id may stand
// on several tabs (each drawing tab's "Więcej opcji").
struct RibbonPopupPlace {
    RibbonTab* tab = nullptr;
    RibbonControlPopupEx* control = nullptr;

    std::pair<unsigned, unsigned> Key() const { return {tab->GetID(), control->GetID()}; }
    std::string Name() const
    {
        return "tab " + std::to_string(tab->GetID()) + " (" + TextHelper::ToUtf8(tab->GetCaption()) + "), popup " +
               std::to_string(control->GetID());
    }
};

inline ValmoroRibbonBar& RibbonOf(MainFrame& frame) { return *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar(); }

// Every popup control that drops down a window (a RibbonControlPopupEx) on
// every tab the ribbon has, in the tabs' order; tabs not built yet are built.
inline std::vector<RibbonPopupPlace> EveryRibbonPopupWindow(MainFrame& frame)
{
    ValmoroRibbonBar& ribbon = RibbonOf(frame);
    std::vector<RibbonPopupPlace> places;
    for (int i = 0; i < ribbon.GetTabCount(); ++i) {
        RibbonTab* tab = ribbon.GetTab(i);
        if (auto* valmoro = dynamic_cast<ValmoroTab*>(tab))
            valmoro->EnsureGroupsCreated();
        for (int g = 0; g < tab->GetGroupCount(); ++g) {
            const Controls& controls = tab->GetGroup(g)->GetControls();
            for (int c = 0; c < controls.GetCount(); ++c)
                if (auto* popup = dynamic_cast<RibbonControlPopupEx*>(controls.GetAt(c)))
                    places.push_back({tab, popup});
        }
    }
    return places;
}

// The popup controls of the tab that drop down a bar of the kit's items (a
// menu, a gallery), not a window of their own.
inline std::vector<ControlPopup*> PopupBarsOfTab(const RibbonTab& tab)
{
    std::vector<ControlPopup*> popups;
    for (int g = 0; g < tab.GetGroupCount(); ++g) {
        const Controls& controls = tab.GetGroup(g)->GetControls();
        for (int c = 0; c < controls.GetCount(); ++c) {
            auto* popup = dynamic_cast<ControlPopup*>(controls.GetAt(c));
            if (popup && !dynamic_cast<RibbonControlPopupEx*>(popup) && PopupBar::OfControl(popup))
                popups.push_back(popup);
        }
    }
    return popups;
}

// The popups of `places` standing on `tab`.
inline std::vector<RibbonPopupPlace> PopupsOfTab(const std::vector<RibbonPopupPlace>& places, const RibbonTab* tab)
{
    std::vector<RibbonPopupPlace> found;
    for (const RibbonPopupPlace& place : places)
        if (place.tab == tab)
            found.push_back(place);
    return found;
}

// The tabs of `places`, once each, in order.
inline std::vector<RibbonTab*> TabsOf(const std::vector<RibbonPopupPlace>& places)
{
    std::vector<RibbonTab*> tabs;
    for (const RibbonPopupPlace& place : places)
        if (tabs.empty() || tabs.back() != place.tab)
            tabs.push_back(place.tab);
    return tabs;
}

// Clicks the tab's caption on the ribbon, as a user does; true when it is
// shown and became the selected tab.
inline bool ClickTab(QtUIHost& ui, MainFrame& frame, RibbonTab& tab)
{
    ValmoroRibbonBar& ribbon = RibbonOf(frame);
    OffscreenUI::DrainPosted(ui);
    ui.GetLoop().RunIdle();
    if (!tab.IsVisible())
        return false;
    if (ribbon.GetSelectedTab() != &tab) {
        ribbon.UpdateWindow();
        const CRect rect = ribbon.GetTabRect(&tab);
        if (!QtTestInput::ClickAt(ribbon, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}))
            return false;
        OffscreenUI::DrainPosted(ui);
    }
    ui.GetLoop().RunIdle();
    ribbon.UpdateWindow();
    ui.ProcessEvents(std::chrono::milliseconds(50));
    return ribbon.GetSelectedTab() == &tab;
}

// The drop-down of the popup control, when it is open.
inline PopupBar* OpenDropDown(const ControlPopup& control)
{
    PopupBar* bar = PopupBar::OfControl(&control);
    return bar && bar->IsOpen() && bar->IsWindowVisible() ? bar : nullptr;
}

// Clicks the shown control on the selected ribbon tab as a user drops it
// down (the arrow part of a split button: the lower part of a large one, the
// right end of a small one); false when it is not shown enabled.
inline bool ClickToDropDown(QtUIHost& ui, MainFrame& frame, ControlPopup& control)
{
    ValmoroRibbonBar& ribbon = RibbonOf(frame);
    const ControlPlace* shown = nullptr;
    for (const ControlPlace& candidate : ribbon.GetControlPlaces())
        if (candidate.control == &control)
            shown = &candidate;
    if (!shown || !control.IsVisible() || !control.GetEnabled())
        return false;
    const CRect rect = shown->rect;
    const bool split = control.GetType() == ControlType::SplitButtonPopup;
    const CPoint point = !split        ? CPoint{(rect.left + rect.right) / 2, rect.top + std::min(rect.Height() / 4, 8)}
                         : shown->large ? CPoint{(rect.left + rect.right) / 2, rect.bottom - 4}
                                        : CPoint{rect.right - 5, (rect.top + rect.bottom) / 2};
    if (!QtTestInput::ClickAt(ribbon, point))
        return false;
    ui.ProcessEventsUntil([&] { return OpenDropDown(control) != nullptr; }, std::chrono::seconds(5));
    OffscreenUI::DrainPosted(ui);
    return OpenDropDown(control) != nullptr;
}

// Drops the popup down with a click on its control on its selected tab; the
// window it drops down, or null with the reason told to the test.
inline Wnd* ClickPopupOpen(QtUIHost& ui, MainFrame& frame, const RibbonPopupPlace& place)
{
    if (!ClickTab(ui, frame, *place.tab)) {
        ADD_FAILURE() << place.Name() << ": the tab is not shown";
        return nullptr;
    }
    if (!ClickToDropDown(ui, frame, *place.control)) {
        ADD_FAILURE() << place.Name() << ": a click does not drop it down";
        return nullptr;
    }
    ui.ProcessEvents(std::chrono::milliseconds(100));
    Wnd* window = place.control->GetPopupWindowManager()->GetWindowObj();
    if (!window || !window->IsWindowVisible())
        ADD_FAILURE() << place.Name() << ": the drop-down shows no window";
    return window;
}
