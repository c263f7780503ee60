/*
 * Offers the other panels as gallery items and moves the active module window into the one picked.
 * Each item carries its panel's view, so a pick depends on neither position nor caption.
 */
#include "ribbon/MoveWindowToPanelGalleryHelper.h"

#include "platform/core/ModuleWndBase.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/GalleryHelpersCommon.h"
#include "ribbon/IGalleryHelpersHost.h"
#include "ribbon/MoveWindowToPanelGalleryItem.h"

#include <algorithm>
#include <functional>

namespace {

// A plain gallery item draws its caption this far in from either side: the
// item is as wide as the whole caption and both insets.
constexpr int kCaptionInset = 4;

} // namespace

void MoveWindowToPanelGalleryHelper::FillItems(DynamicGallery& gallery)
{
    std::vector<IGalleryHelpersHost::PanelEntry> panels = m_host.GetOtherPanels();
    std::sort(panels.begin(), panels.end(), [](const auto& a, const auto& b) {
        if (a.caption != b.caption)
            return a.caption < b.caption;
        // Panels with equal captions are ordered by address; std::less guarantees a total order
        // for pointers, which the sort needs.
        return std::less<const Wnd*>()(a.view, b.view);
    });
    // Cleared before the test for no panels, so that old items do not linger.
    ClearGallery(gallery);
    if (panels.empty())
        return;

    const CSize caption = LargestSize(panels, [this](const auto& panel) { return m_host.MeasureText(panel.caption); });
    // If the largest caption measures 60 by 14, each item is 68 by 28, and three panels make the
    // gallery 68 by 84.
    const CSize item{caption.cx + 2 * kCaptionInset, 2 * caption.cy};
    for (const auto& panel : panels)
        gallery.GetItems()->AddItem(std::make_unique<MoveWindowToPanelGalleryItem>(panel.caption, panel.view))->SetSize(item);
    gallery.SetSize({item.cx, item.cy * static_cast<int>(panels.size())});
}

void MoveWindowToPanelGalleryHelper::OnItemExecuted(DynamicGallery&, GalleryItem& item)
{
    const auto* panel = dynamic_cast<const MoveWindowToPanelGalleryItem*>(&item);
    if (!panel || !panel->GetView() || !LiveModuleWindow(m_host))
        return;
    m_host.GetActiveModuleWnd()->MoveToPanelView(panel->GetView());
}
