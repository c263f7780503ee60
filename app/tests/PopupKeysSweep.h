#pragma once
// The keyboard sweep of the ribbon's popup windows: which sweep shows each
// tab that has popups, and the walk of one popup, opened with the mouse and
// used by keys.
#include "app/tests/KeyboardSweep.h"
#include "app/tests/PaintedTexts.h"
#include "app/tests/RibbonPopupSweep.h"
#include "moreoptions/MoreOptionsPopupBarDlgBase.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "moreoptions/MoreOptionsPopupManagerBase.h"
#include "moreoptions/SaveDisplayStyleToStylePopupDlg.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "ribbon/ButtonColor.h"
#include "ribbon/ColorPickerPopupWindow.h"
#include "ribbon/DatePickerWnd.h"
#include "platform/ui/VirtualKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The tabs with popup windows and the sweep (a test family) that shows
// them; drawing tabs are found by their drawing kinds instead.
namespace PopupSweepTabs {

struct Entry {
    unsigned tabId;
    const char* family;
};

inline constexpr Entry kTabs[] = {
    {9, "grids"},  // "Tabela": a quote table
    {101, "grids"}, // "Szczegóły"
    {92, "grids"},  // "Oferty"
    {28, "grids"},  // "Transakcje": its calendar too
    {138, "grids"}, // "Monitor transakcji"
    {68, "grids"},  // "Arkusz zleceń"
    {349, "grids"}, // "Statystyka sesji"
    {292, "grids"}, // "Pliki tekstowe": the files generator
    {35, "chart"},  // "Wykres"
    {332, "chart"}, // "Panel"
    {73, "chart"},  // "Oś wartości"
    {79, "series"}, // "Seria danych": the prices, an indicator of each kind
};

// The family sweeping the tab, or null when none does.
inline const char* Family(unsigned tabId)
{
    for (const Entry& entry : kTabs)
        if (entry.tabId == tabId && *entry.family)
            return entry.family;
    return nullptr;
}

// Popups whose Tab keys are specified otherwise than round every control:
// the sweep leaves their Tab ring (and the focus marks it walks by Tab) out,
// for the reason given.
struct OwnTabKeys {
    unsigned controlId;
    const char* reason;
};

inline constexpr OwnTabKeys kOwnTabKeys[] = {
    {33013, "the margins' Tab wraps inside the four edits (right to top), the buttons are OK and Cancel by Enter "
            "and Esc"},
    {33015, "Tab alternates the day's begin and end pickers; Enter is OK, Esc Cancel"},
    {33034, "Tab alternates the axis minimum and maximum; Enter is OK, Esc Cancel"},
};

// Why the popup of the control keeps its own Tab keys, or null.
inline const char* OwnTabKeysReason(unsigned controlId)
{
    for (const OwnTabKeys& entry : kOwnTabKeys)
        if (entry.controlId == controlId)
            return entry.reason;
    return nullptr;
}

} // namespace PopupSweepTabs

// Walks the popups of the tabs shown in each state a test makes, each
// popup the state offers (its control enabled), and remembers which it
// walked.
class PopupSweep {
public:
    PopupSweep(QtUIHost& ui, MainFrame& frame) : m_ui(ui), m_frame(frame), m_places(EveryRibbonPopupWindow(frame)) {}

    // Every popup of every tab shown now that no earlier state walked; with
    // a family, of that family's tabs only, walked again in this state.
    // How many popups it walked.
    std::size_t SweepShownTabs(const std::string& state, const char* family = nullptr)
    {
        std::size_t swept = 0;
        ValmoroRibbonBar& ribbon = RibbonOf(m_frame);
        for (int i = 0; i < ribbon.GetTabCount(); ++i) {
            RibbonTab* tab = ribbon.GetTab(i);
            const char* tabFamily = PopupSweepTabs::Family(tab->GetID());
            const bool wanted = family ? tabFamily && std::strcmp(tabFamily, family) == 0
                                       : !m_sweptTabs.contains(tab->GetID());
            if (wanted && tab->IsVisible())
                swept += SweepTab(*tab, state);
        }
        return swept;
    }

    // Every popup of the tab, which the state shows, that the state offers;
    // how many it walked.
    std::size_t SweepTab(RibbonTab& tab, const std::string& state)
    {
        m_sweptTabs.insert(tab.GetID());
        if (!ClickTab(m_ui, m_frame, tab)) {
            ADD_FAILURE() << state << ": tab " << tab.GetID() << " is not shown";
            return 0;
        }
        std::size_t swept = 0;
        for (const RibbonPopupPlace& place : PopupsOfTab(m_places, &tab))
            if (place.control->IsVisible() && place.control->GetEnabled()) {
                m_swept.insert(place.Key());
                SweepPopup(place, state);
                ++swept;
            }
        for (ControlPopup* items : PopupBarsOfTab(tab))
            if (items->IsVisible() && items->GetEnabled())
                SweepPopupBar(tab, *items, state);
        return swept;
    }

    // Every popup on the tabs the table gives to the family was walked in
    // some state.
    void ExpectEveryPopupSwept(const std::string& family) const
    {
        for (const RibbonPopupPlace& place : m_places) {
            const char* tabFamily = PopupSweepTabs::Family(place.tab->GetID());
            if (tabFamily && family == tabFamily) {
                EXPECT_TRUE(m_swept.contains(place.Key())) << "no state of the sweep offers " << place.Name();
            }
        }
    }
    // Every popup on the tabs that pass `filter` was walked.
    template <class Filter>
    void ExpectEveryPopupSweptOn(Filter filter) const
    {
        for (const RibbonPopupPlace& place : m_places)
            if (filter(*place.tab)) {
                EXPECT_TRUE(m_swept.contains(place.Key())) << "no state of the sweep offers " << place.Name();
            }
    }

    const std::vector<RibbonPopupPlace>& Places() const { return m_places; }
    MainFrame& Frame() const { return m_frame; }

private:
    void SweepPopup(const RibbonPopupPlace& place, const std::string& state)
    {
        SCOPED_TRACE(state + ": " + place.Name());
        OffscreenUI::DrainPosted(m_ui);
        Wnd* underneath = Wnd::GetFocus();
        ASSERT_NE(underneath, nullptr) << "the state leaves the keys in a window";
        Wnd* popup = ClickPopupOpen(m_ui, m_frame, place);
        if (!popup)
            return;
        const KeyboardSweep keys(m_ui, m_frame, state + ": " + place.Name());
        EXPECT_TRUE(KeyboardSweep::IsWithin(Wnd::GetFocus(), *popup)) << "the popup takes the keys as it opens";
        if (auto* calendar = dynamic_cast<DatePickerWnd*>(popup)) {
            ExpectCalendarByKeys(keys, *calendar, place);
        } else {
            // The focus marks are walked by Tab too.
            if (const char* reason = PopupSweepTabs::OwnTabKeysReason(place.control->GetID())) {
                std::cout << "[   NOTE   ] " << place.Name() << ": Tab ring and focus marks not swept: " << reason
                          << "\n";
            } else {
                keys.ExpectTabRing(*popup);
                keys.ExpectFocusMarks(*popup);
            }
            for (KeyboardSweep::DropDown dropDown : KeyboardSweep::DropDownsOf(*popup)) {
                // A list of pictures (line types) has no texts: its choice tells.
                if (auto* combo = dynamic_cast<ComboBoxCtrl*>(dropDown.control))
                    dropDown.value = [combo] { return std::to_wstring(combo->GetCurSel()) + L" " + combo->GetWindowText(); };
                keys.ExpectDropDownByKeys(dropDown, *popup);
            }
            for (const KeyboardSweep::DropDown& swatch : SwatchesOf(place)) {
                PickAPaletteColour(keys, swatch, *popup);
                keys.ExpectDropDownByKeys(swatch, *popup);
            }
            ExpectNamePopupByKeys(keys, place, *popup);
            keys.Press(VK_ESCAPE);
            EXPECT_EQ(OpenDropDown(*place.control), nullptr) << "Esc closes the popup";
        }
        if (OpenDropDown(*place.control))
            PopupBar::CloseOpenChain();
        OffscreenUI::DrainPosted(m_ui);
        keys.ExpectKeysBackIn(*underneath);
    }

    // A "Więcej opcji" popup's colour swatches as drop-downs: Space opens
    // the picker.
    static std::vector<KeyboardSweep::DropDown> SwatchesOf(const RibbonPopupPlace& place)
    {
        auto* manager = dynamic_cast<MoreOptionsPopupManagerBase*>(place.control->GetPopupWindowManager());
        MoreOptionsPopupBarDlgBase* dialog = manager ? manager->GetDialog() : nullptr;
        std::vector<KeyboardSweep::DropDown> swatches;
        if (!dialog)
            return swatches;
        for (Wnd* stop : KeyboardSweep::TabStops(*dialog))
            if (auto* swatch = dynamic_cast<ButtonColor*>(stop)) {
                ColorPickerPopupWindow* picker = &dialog->GetColorPicker();
                swatches.push_back({swatch,
                                    {{VK_SPACE, 0}},
                                    [picker] { return Wnd::IsWindow(picker->GetSafeHwnd()) && picker->IsWindowVisible(); },
                                    [swatch] { return std::to_wstring(swatch->GetColor()); },
                                    true});
            }
        return swatches;
    }

    // A popup of the kit's items (a menu, a gallery): a click drops it down,
    // Down marks an item, Esc closes it, and the keys are back where they were.
    void SweepPopupBar(const RibbonTab& tab, ControlPopup& control, const std::string& state)
    {
        const std::string name =
            state + ": tab " + std::to_string(tab.GetID()) + ", items of " + std::to_string(control.GetID());
        SCOPED_TRACE(name);
        OffscreenUI::DrainPosted(m_ui);
        Wnd* underneath = Wnd::GetFocus();
        ASSERT_NE(underneath, nullptr);
        ASSERT_TRUE(ClickToDropDown(m_ui, m_frame, control)) << "a click does not drop it down";
        const KeyboardSweep keys(m_ui, m_frame, name);
        PopupBar* bar = OpenDropDown(control);
        const Image before = GrabWindow(*bar);
        keys.Press(VK_DOWN);
        ASSERT_EQ(OpenDropDown(control), bar) << "Down keeps it open";
        const Image after = GrabWindow(*bar);
        // An empty list (no formulas of the user's yet) has nothing to mark.
        if (HasItems(*bar)) {
            EXPECT_FALSE(before.GetWidth() == after.GetWidth() && before.GetHeight() == after.GetHeight() &&
                         std::equal(before.Bits(), before.Bits() + before.GetWidth() * before.GetHeight(), after.Bits()))
                << "Down marks no item";
        }
        keys.Press(VK_ESCAPE);
        EXPECT_EQ(OpenDropDown(control), nullptr) << "Esc closes it";
        PopupBar::CloseOpenChain();
        OffscreenUI::DrainPosted(m_ui);
        keys.ExpectKeysBackIn(*underneath);
    }

    // Whether the popup shows an item the keys can mark: a control, or a
    // gallery with items.
    static bool HasItems(const PopupBar& bar)
    {
        const Controls& controls = bar.GetControls();
        for (int i = 0; i < controls.GetCount(); ++i) {
            const Control* control = controls.GetAt(i);
            const auto* gallery = dynamic_cast<const ControlGallery*>(control);
            if (control->IsVisible() && (!gallery || (gallery->GetItems() && gallery->GetItems()->GetItemCount() > 0)))
                return true;
        }
        return false;
    }

    // "Utwórz styl" of a "Więcej opcji" popup (extended mode) opens its name
    // popup by Space; Tab goes round the name popup, Esc closes it alone.
    static void ExpectNamePopupByKeys(const KeyboardSweep& keys, const RibbonPopupPlace& place, const Wnd& popup)
    {
        auto* manager = dynamic_cast<MoreOptionsPopupManagerBase*>(place.control->GetPopupWindowManager());
        MoreOptionsPopupBarDlgBase* dialog = manager ? manager->GetDialog() : nullptr;
        Wnd* create = dialog ? dialog->GetDlgItem(MoreOptionsPopupBarDlgBase::kCreateStyleId) : nullptr;
        if (!create || !create->IsWindowVisible())
            return;
        const KeyboardSweep::DropDown name{
            create, {{VK_SPACE, 0}}, [dialog] { return dialog->IsSaveStylePopupOpen(); }, [] { return std::wstring(); },
            false};
        keys.ExpectDropDownByKeys(name, popup);
        keys.Press(VK_SPACE);
        ASSERT_TRUE(dialog->IsSaveStylePopupOpen()) << "Space on \"Utwórz styl\"";
        SaveDisplayStyleToStylePopupDlg& namePopup = dialog->GetSaveStylePopup();
        EXPECT_EQ(Wnd::GetFocus(), &namePopup.GetNameEdit()) << "the name takes the keys";
        keys.ExpectTabRing(namePopup);
        keys.ExpectFocusMarks(namePopup);
        keys.Press(VK_ESCAPE);
        EXPECT_FALSE(dialog->IsSaveStylePopupOpen()) << "Esc closes the name popup";
        EXPECT_TRUE(popup.IsWindowVisible()) << "and only the name popup";
    }

    // A colour of the palette given to the swatch by keys, so that its cell
    // is the picker's current one and an arrow moves to another colour (from
    // a colour not in the palette the arrows start at "Domyślny" or "Więcej
    // kolorów").
    static void PickAPaletteColour(const KeyboardSweep& keys, const KeyboardSweep::DropDown& swatch, const Wnd& popup)
    {
        const std::vector<Wnd*> stops = KeyboardSweep::TabStops(popup);
        for (std::size_t i = 0; i < stops.size() && KeyboardSweep::FocusedStop(stops) != swatch.control; ++i)
            keys.Press(VK_TAB);
        ASSERT_EQ(KeyboardSweep::FocusedStop(stops), swatch.control) << KeyboardSweep::NameOf(swatch.control);
        for (const unsigned key : {VK_SPACE, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_RETURN})
            keys.Press(key);
        EXPECT_FALSE(swatch.isOpen()) << KeyboardSweep::NameOf(swatch.control) << ": Enter picks";
    }

    // A calendar popup is its own drop-down: the arrows move the day, Esc
    // closes it without a pick, and Enter picks the day it shows.
    void ExpectCalendarByKeys(const KeyboardSweep& keys, DatePickerWnd& calendar, const RibbonPopupPlace& place)
    {
        const NDateTime shown = calendar.GetSelection();
        keys.Press(VK_LEFT);
        EXPECT_NE(calendar.GetSelection(), shown) << "Left moves the day";
        keys.Press(VK_RIGHT);
        EXPECT_EQ(calendar.GetSelection(), shown) << "Right moves it back";
        keys.Press(VK_ESCAPE);
        EXPECT_EQ(OpenDropDown(*place.control), nullptr) << "Esc closes the calendar";
        auto* again = dynamic_cast<DatePickerWnd*>(ClickPopupOpen(m_ui, m_frame, place));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->GetSelection(), shown) << "Esc picked nothing";
        keys.Press(VK_LEFT);
        const NDateTime picked = again->GetSelection();
        keys.Press(VK_RETURN);
        EXPECT_EQ(OpenDropDown(*place.control), nullptr) << "Enter picks the day and closes the calendar";
        auto* reopened = dynamic_cast<DatePickerWnd*>(ClickPopupOpen(m_ui, m_frame, place));
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetSelection(), picked) << "the day picked by Enter is taken";
        keys.Press(VK_ESCAPE);
    }

    QtUIHost& m_ui;
    MainFrame& m_frame;
    std::vector<RibbonPopupPlace> m_places;
    std::set<unsigned> m_sweptTabs;
    std::set<std::pair<unsigned, unsigned>> m_swept;
};
