#pragma once
// What the ribbon shows, tab by tab, the way a user sees it: each visible
// tab clicked with the mouse, the idle update run, the ribbon painted; then
// every control of the tab's visible groups with where it was placed, its
// picture or caption, the tooltip the window system would show over it and
// its state.
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenTestSupport.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/Control.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ImageManager.h"
#include "platform/kit/PaintManager.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/qt/QtTestInput.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// One control of a shown tab after the update pass.
struct SweptControl {
    unsigned tab = 0;
    unsigned group = 0;
    unsigned id = 0;
    ControlType type = ControlType::Button;
    bool placed = false;
    // The caption drawn beside or under the control (not for an icon-only place).
    std::wstring caption;
    bool picture = false;
    // An icon is registered for the command but its image does not load.
    bool brokenPicture = false;
    std::wstring tooltip;
    bool enabled = false;
    int checked = 0;
};

inline ValmoroRibbonBar& SweptRibbon(MainFrame& frame) { return *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar(); }

// The tab clicked on its header as a user clicks it; the selection made
// directly when the header is not clickable (scrolled out of the row).
inline void ClickTabHeader(QtUIHost& ui, ValmoroRibbonBar& ribbon, RibbonTab& tab)
{
    const CRect rect = ribbon.GetTabRect(&tab);
    if (rect.IsRectEmpty() || !QtTestInput::ClickAt(ribbon, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}))
        ribbon.SetCurrentTab(&tab);
    OffscreenUI::DrainPosted(ui);
    if (ribbon.GetSelectedTab() != &tab)
        ribbon.SetCurrentTab(&tab);
    ui.GetLoop().RunIdle();
    ribbon.UpdateWindow();
    ui.ProcessEvents(std::chrono::milliseconds(20));
}

inline SweptControl SweepControl(ValmoroRibbonBar& ribbon, unsigned tab, unsigned group, Control& control)
{
    SweptControl swept;
    swept.tab = tab;
    swept.group = group;
    swept.id = control.GetID();
    swept.type = control.GetType();
    swept.enabled = control.GetEnabled();
    swept.checked = control.GetChecked();
    for (const ControlPlace& place : ribbon.GetControlPlaces()) {
        if (place.control != &control)
            continue;
        swept.placed = true;
        if (!place.iconOnly)
            swept.caption = control.GetCaption();
        const ImageManager& images = ribbon.GetCommandBars()->GetImageManager();
        const auto iconId = static_cast<unsigned>(control.GetIconId());
        const int size = place.large ? 32 : 16;
        swept.picture = images.GetIconImage(iconId, size).has_value();
        swept.brokenPicture = images.GetIcon(iconId, size).has_value() && !swept.picture;
        if (auto* gallery = dynamic_cast<ControlGallery*>(&control))
            swept.picture = gallery->GetItems() && gallery->GetItems()->GetItemCount() > 0;
        CRect area;
        swept.tooltip = ribbon.GetToolTipText({(place.rect.left + place.rect.right) / 2, (place.rect.top + place.rect.bottom) / 2},
                                              area);
    }
    return swept;
}

// Every visible tab shown in turn; the controls of its visible groups, and
// those of the tab row.
inline std::vector<SweptControl> SweepVisibleTabs(QtUIHost& ui, MainFrame& frame)
{
    ValmoroRibbonBar& ribbon = SweptRibbon(frame);
    std::vector<RibbonTab*> visible;
    for (int i = 0; i < ribbon.GetTabCount(); ++i)
        if (ribbon.GetTab(i)->IsVisible())
            visible.push_back(ribbon.GetTab(i));
    std::vector<SweptControl> swept;
    for (RibbonTab* tab : visible) {
        ClickTabHeader(ui, ribbon, *tab);
        for (int g = 0; g < tab->GetGroupCount(); ++g) {
            const RibbonTabGroup& group = *tab->GetGroup(g);
            if (!group.IsVisible())
                continue;
            for (int c = 0; c < group.GetControls().GetCount(); ++c)
                if (Control* control = group.GetControls().GetAt(c); control->IsVisible())
                    swept.push_back(SweepControl(ribbon, tab->GetID(), group.GetID(), *control));
        }
    }
    // The tab row's own buttons, as tab 0.
    for (int c = 0; c < ribbon.GetControls().GetCount(); ++c)
        if (Control* control = ribbon.GetControls().GetAt(c); control->IsVisible())
            swept.push_back(SweepControl(ribbon, 0, 0, *control));
    return swept;
}

// The "Brak zasobu" lines of the program's log: texts and pictures asked for
// and not among the resources.
inline std::vector<std::string> MissingResourceLines()
{
    std::string log;
    OFiles::ReadFile(Log::GetPath(), log);
    std::vector<std::string> lines;
    std::istringstream in(log);
    constexpr std::string_view kMissing = "Brak zasobu: ";
    for (std::string line; std::getline(in, line);)
        if (line.find(kMissing) != std::string::npos)
            lines.push_back(line);
    return lines;
}
