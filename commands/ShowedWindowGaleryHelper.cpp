/*
 * Lists the host's module windows as items with a picture and a caption, sorted by caption, and
 * shows the window whose item is picked. Each fill takes a fresh list from the host, measures all
 * of it so that the items share one size, and then limits the gallery's height to the screen. The
 * item id alone links a fill to a later pick: it carries the window handle, so no list is kept
 * between the two calls.
 */
#include "commands/ShowedWindowGaleryHelper.h"

#include "commands/IMainTabsHost.h"
#include "platform/kit/GalleryScrollBar.h"
#include "platform/kit/MultiMonitor.h"
#include "platform/ui/Image.h"
#include "platform/util/TextHelper.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/GalleryHelpersCommon.h"
#include "ribbon/ImageControlGalleryItem.h"

#include <algorithm>

void ShowedWindowGaleryHelper::FillItems(DynamicGallery& gallery)
{
    std::vector<IMainTabsHost::ModuleImage> windows = m_host.CollectModuleImages();
    // Case does not separate captions: "abc" and "ABC" stand together.
    std::stable_sort(windows.begin(), windows.end(), [](const auto& a, const auto& b) {
        return TextHelper::ToLower(a.caption) < TextHelper::ToLower(b.caption);
    });
    // Cleared before the empty check, so entries of windows closed since the last fill go even
    // when none are left.
    ClearGallery(gallery);
    if (windows.empty())
        return;

    CSize text{};
    CSize picture{};
    for (const auto& window : windows) {
        const CSize size = m_host.MeasureText(window.caption);
        text.cx = std::max(text.cx, size.cx);
        text.cy = std::max(text.cy, size.cy);
        if (window.image) {
            picture.cx = std::max(picture.cx, window.image->GetWidth());
            picture.cy = std::max(picture.cy, window.image->GetHeight());
        }
    }
    // Captions 16 px high beside 32 px pictures give items 64 px high.
    const CSize item{kItemPadding + picture.cx + text.cx, 2 * std::max(text.cy, picture.cy)};
    for (const auto& window : windows) {
        auto added = std::make_unique<ImageControlGalleryItem>(window.caption, window.image, 0);
        added->SetID(static_cast<int>(static_cast<std::uint64_t>(window.window)));
        added->SetSize(item);
        gallery.GetItems()->AddItem(std::move(added));
    }
    // Every entry while they take up to two thirds of the screen; more
    // windows scroll, so that the list still opens on the screen.
    const int rows = static_cast<int>(windows.size());
    const CRect work = MultiMonitor::GetWorkArea({0, 0, 1, 1});
    // With a work area 1040 px high and 64 px items, 693 px are usable and 10 rows fit. The inner
    // max keeps the division defined when nothing measured has a height.
    const long long tall = static_cast<long long>(work.Height()) * 2 / 3 / std::max(item.cy, 1);
    // An empty work area sets no limit; otherwise at least one row shows.
    const int fit = work.IsRectEmpty() ? rows : static_cast<int>(std::clamp<long long>(tall, 1, rows));
    const bool scrolls = fit < rows;
    gallery.ShowScrollBar(scrolls);
    gallery.SetScrollPos(0);
    gallery.SetSize({item.cx + (scrolls ? GalleryScrollBar::kWidth : 0), item.cy * std::min(rows, fit)});
}

void ShowedWindowGaleryHelper::OnItemExecuted(DynamicGallery&, GalleryItem& item)
{
    const WndHandle window{static_cast<std::uint64_t>(item.GetID())};
    if (item.GetID() <= 0)
        return;
    m_host.CloseRibbonPopups();
    m_host.ShowModuleWnd(window);
}
