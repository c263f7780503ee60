/*
 * Builds the indicator tab: one ribbon group with three popups of built-in indicators, one of user
 * formulas, and two buttons. Each popup's gallery is handed to the factory, found again by its id
 * and filled through one shared layout routine. Built-in entries carry their integer type as data,
 * user formulas their alias. The user formula gallery can be filled again later, so the host is
 * given a refresher that points at it.
 */
#include "commands/TAPointersTab.h"

#include "charttools/PointersControlGallery.h"
#include "charttools/UDIControlGallery.h"
#include "commands/MainTabControls.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/GalleryItem.h"
#include "platform/modules/formula/OFLFasade.h"
#include "ribbon/RibbonsFactory.h"

#include <algorithm>
#include <map>
#include <set>
#include <variant>
#include <vector>

using namespace MainTabControls;

namespace {

// One item per entry in that order, each as wide as the widest caption;
// at most kVisibleItems show before the gallery scrolls.
void LayOutItems(ControlGallery& gallery, const std::vector<std::pair<std::wstring, GalleryItem::Data>>& entries,
                 const IMainTabsHost& host)
{
    // An item draws its caption 4 px in from either side.
    constexpr int kCaptionInset = 4;
    // The whole list is measured before any item is added, since the items all get the size of the
    // largest caption.
    CSize largest{};
    for (const auto& entry : entries) {
        const CSize size = host.MeasureText(entry.first + L" ");
        largest.cx = std::max(largest.cx, size.cx);
        largest.cy = std::max(largest.cy, size.cy);
    }
    // A widest caption of 100 px, trailing space included, gives a width of 100 + 8 + 3 = 111; a
    // text height of 16 gives items 32 px high.
    const CSize item{largest.cx + 2 * kCaptionInset + 3, 2 * largest.cy};
    const int visible = TAPointersTab::kVisibleItems;
    gallery.GetItems()->RemoveAll();
    int height = 0;
    for (const auto& [caption, data] : entries) {
        GalleryItem* added = gallery.GetItems()->AddItem(caption, gallery.GetItems()->GetItemCount());
        // Only integer data doubles as the item's id; an entry with text data gets no id here and
        // is told apart by its data.
        if (const int* type = std::get_if<int>(&data))
            added->SetID(*type);
        added->SetData(data);
        added->SetSize(item);
        // The height grows by one row per entry until the visible limit: with 32 px items, 5
        // entries give 160, while 20 entries stop at 16 * 32 = 512.
        if (height < visible * item.cy)
            height += item.cy;
    }
    const bool scrolls = static_cast<int>(entries.size()) > visible;
    gallery.ShowScrollBar(scrolls);
    gallery.ShowLabels(false);
    gallery.SetSize({item.cx + (scrolls ? TAPointersTab::kScrollBarWidth : 0), height});
}

} // namespace

// Rebuilds the gallery from scratch, so calling it again on a filled gallery leaves no old entries
// behind.
void FillUDIGallery(UDIControlGallery& gallery)
{
    // By alias; a script that draws nothing is listed but disabled.
    std::map<std::wstring, bool> drawable;
    // The map sorts the scripts by alias and keeps one entry per alias; if two scripts share one,
    // the script reported last decides whether it is enabled.
    OFLFasade::Instance().ForEachAvailableUDI(
        [&](const ScriptFileInfo& info) { drawable[info.alias] = info.IsDrawable(); });
    std::vector<std::pair<std::wstring, GalleryItem::Data>> entries;
    for (const auto& [alias, draws] : drawable)
        entries.emplace_back(alias, alias);
    LayOutItems(gallery, entries, IMainTabsHost::Get());
    // The enabled state is set after the layout because the layout creates the items. The caption
    // is the unchanged alias, so it serves as the key into the map.
    for (int i = 0; i < gallery.GetItems()->GetItemCount(); ++i) {
        GalleryItem* item = gallery.GetItems()->GetItem(i);
        item->SetEnabled(drawable[item->GetCaption()]);
    }
}

TAPointersTab::TAPointersTab(RibbonTabsCreator* creator, RibbonsFactory& factory, IMainTabsHost& host)
    : ValmoroTab(ertlMain, creator), m_factory(factory), m_host(host)
{
}

bool TAPointersTab::CreateGroups()
{
    RibbonGroup* group = MainTabControls::AddGroup(m_factory, *this, kGroupId, 0);
    if (!group)
        return false;
    const IMainTabsHost::IndicatorDescriptions descriptions = m_host.GetIndicatorDescriptions();
    // The chain stops at the first control that can't be added, and the tab then reports failure.
    // The standard gallery takes its caption from 32883, not from its own id; the averages and
    // oscillators use one number for both.
    return AddIndicatorGallery(group, descriptions, 0, kStandard, 32883, 654, 655) &&
           AddIndicatorGallery(group, descriptions, 1, kAverages, kAverages, 650, 651) &&
           AddIndicatorGallery(group, descriptions, 2, kOscillators, kOscillators, 652, 653) &&
           AddUserFormulaGallery(group) &&
           AddButton(m_factory, group, kDefaultParameters, kDefaultParameters, 614, 440) &&
           AddButton(m_factory, group, kFormulaEditor, 1504, 1493, 1494, true);
}

bool TAPointersTab::AddIndicatorGallery(RibbonGroup* group, const IMainTabsHost::IndicatorDescriptions& descriptions,
                                        int indicatorGroup, unsigned id, unsigned caption, int smallIcon,
                                        int largeIcon)
{
    ControlPopup* popup = AddPopup(m_factory, group, id, caption, smallIcon, largeIcon);
    if (!popup)
        return false;
    const auto found = descriptions.find(indicatorGroup);
    if (found == descriptions.end())
        return true; // stays empty, and disabled by the chart target
    m_factory.AddGalleryToPopup(std::make_unique<PointersControlGallery>(), popup, id);
    // The gallery was moved into the factory call above, so the pointer to fill has to be looked
    // up by id.
    ControlGallery* gallery = m_factory.FindGallery(id);
    if (!gallery)
        return false;

    // The set also drops exact repeats. Two indicators with the same name but different types both
    // stay, next to each other, lower type first.
    std::set<std::pair<std::wstring, int>> entries; // by name, then type
    for (const auto& description : found->second)
        entries.emplace(description.name, description.type);
    std::vector<std::pair<std::wstring, GalleryItem::Data>> items;
    for (const auto& [name, type] : entries)
        items.emplace_back(name, type);
    LayOutItems(*gallery, items, m_host);
    return true;
}

bool TAPointersTab::AddUserFormulaGallery(RibbonGroup* group)
{
    ControlPopup* popup = AddPopup(m_factory, group, kUserFormulas, kUserFormulas, 1491, 1492);
    if (!popup)
        return false;
    m_factory.AddGalleryToPopup(std::make_unique<UDIControlGallery>(), popup, kUserFormulas);
    // The lookup returns the base gallery type; a gallery of another kind under this id counts as
    // a failure, just like a missing one.
    auto* gallery = dynamic_cast<UDIControlGallery*>(m_factory.FindGallery(kUserFormulas));
    if (!gallery)
        return false;
    FillUDIGallery(*gallery);
    // The refresher holds a plain pointer and does not own the gallery. It is handed over only
    // once the gallery exists and has had its first fill.
    auto refresher = std::make_shared<UDIGalleryRefresher>();
    refresher->gallery = gallery;
    m_host.SetUdiGallery(std::move(refresher));
    return true;
}
