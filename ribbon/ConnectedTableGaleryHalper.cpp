/*
 * Fills a gallery with the tables the host reports for the active module window and turns a pick
 * into messages to those tables. FillItems stores in each item the handles and window id as they
 * are at that moment, so OnItemExecuted works from the item alone and does not ask the host again.
 * Handles may therefore be out of date by the time of a pick.
 */
#include "ribbon/ConnectedTableGaleryHalper.h"

#include "platform/core/ModuleWndBase.h"
#include "platform/kit/ImageManager.h"
#include "platform/ui/Wnd.h"
#include "ribbon/ConnectedTableGalleryItem.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/GalleryHelpersCommon.h"
#include "ribbon/IGalleryHelpersHost.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kIconTextGap = 12;

std::shared_ptr<const Image> TableIcon()
{
    return std::make_shared<const Image>(ImageManager::LoadPng(ConnectedTableGaleryHalper::kTableIconPng));
}

// Posts without waiting for the table to react. A handle that no longer maps to a Wnd is skipped
// silently.
void PostLinkMessage(WndHandle table, unsigned message, const ConnectedTableGalleryItem::Link& link)
{
    if (Wnd* window = Wnd::FromHandle(table))
        window->PostMessage(message, static_cast<WParam>(link.moduleWindow), static_cast<LParam>(link.windowId));
}

} // namespace

void ConnectedTableGaleryHalper::FillItems(DynamicGallery& gallery)
{
    // Emptied first, so that a gallery opened without a module window never
    // shows the tables of the window it showed last.
    ClearGallery(gallery);
    Wnd* moduleWindow = LiveModuleWindow(m_host);
    if (!moduleWindow)
        return;
    const std::vector<IGalleryHelpersHost::ConnectedTable> tables =
        m_host.GetConnectedTables(moduleWindow->GetSafeHwnd());
    if (tables.empty())
        return;

    const CSize label = LargestSize(tables, [this](const auto& table) { return m_host.MeasureText(table.label); });
    const auto linked = std::find_if(tables.begin(), tables.end(), [](const auto& table) { return table.connected; });
    // Every item gets this handle, not just the linked one, so that a pick of another table knows
    // which one to unlink. It stays empty when no table is linked.
    const WndHandle connected = linked != tables.end() ? linked->table : WndHandle{};
    const std::shared_ptr<const Image> icon = TableIcon();
    // All items share one size, wide enough for icon, gap and label and twice as high as the
    // taller of the two. A 16 x 16 icon with an 80 x 14 label gives 16 + 12 + 80 = 108 by 32.
    const CSize item{icon->GetWidth() + kIconTextGap + label.cx, 2 * std::max(label.cy, icon->GetHeight())};
    const unsigned windowId = m_host.GetCurrentWindowId(*m_host.GetActiveModuleWnd());
    for (const auto& table : tables) {
        const ConnectedTableGalleryItem::Link link{table.table, connected, moduleWindow->GetSafeHwnd(), windowId};
        // Unlinked tables get the icon's width as an indent in place of the icon, to keep the
        // labels in line.
        auto added = table.connected
                         ? std::make_unique<ConnectedTableGalleryItem>(table.label, icon, 0, link)
                         : std::make_unique<ConnectedTableGalleryItem>(table.label, nullptr, icon->GetWidth(), link);
        added->SetSize(item);
        gallery.GetItems()->AddItem(std::move(added));
    }
    gallery.SetSize({item.cx, item.cy * static_cast<int>(tables.size())});
}

void ConnectedTableGaleryHalper::OnItemExecuted(DynamicGallery&, GalleryItem& item)
{
    const auto* table = dynamic_cast<const ConnectedTableGalleryItem*>(&item);
    if (!table || table->GetLink().moduleWindow == WndHandle{})
        return;
    const ConnectedTableGalleryItem::Link& link = table->GetLink();
    // With A linked, picking B posts an unlink to A and a link to B. Picking A again posts only
    // the unlink, so it works as a toggle. With nothing linked, only the link is posted.
    if (link.connectedTable != WndHandle{})
        PostLinkMessage(link.connectedTable, kUnlinkMessage, link);
    // The table may have been closed since the gallery was filled, hence the window test.
    if (Wnd::IsWindow(link.table) && link.table != link.connectedTable)
        PostLinkMessage(link.table, kLinkMessage, link);
}
