/*
 * Holds the handler bodies and lookups that the ribbon command targets share: enabling controls,
 * finding a gallery or its hot item from a notification, and asking for a colour. The only state
 * is one program-wide query for an open quote table.
 */
#include "commands/CmdTargetBase.h"

#include "platform/kit/ColorDialog.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryItem.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/RibbonsFactory.h"

#include <algorithm>

namespace {

// A static inside the function is built on first use, so the query can be set or read during
// start-up in any order.
std::function<bool()>& OpenTableQuery()
{
    static std::function<bool()> query;
    return query;
}

} // namespace

void CmdTargetBase::EnableAlways(CmdUI* ui) { ui->Enable(true); }

void CmdTargetBase::EnableWhenTableOpen(CmdUI* ui)
{
    const auto& query = OpenTableQuery();
    ui->Enable(query && query());
}

void CmdTargetBase::SetOpenTableQuery(std::function<bool()> query) { OpenTableQuery() = std::move(query); }

const CmdTargetBase::ColourParam* CmdTargetBase::FindColourParam(std::span<const ColourParam> table, unsigned id)
{
    // The result points into the caller's table and lives as long as that table.
    const auto found = std::ranges::find(table, id, &ColourParam::id);
    return found == table.end() ? nullptr : &*found;
}

const ControlGallery* CmdTargetBase::GalleryOf(const NotifyHeader* header)
{
    const auto* notify = static_cast<const ControlNotifyHeader*>(header);
    // The cast to the gallery type gives null when another kind of control sent the notification.
    return header ? dynamic_cast<const ControlGallery*>(notify->control) : nullptr;
}

const GalleryItem* CmdTargetBase::HotItemOf(const NotifyHeader* header)
{
    return HotItemOf(GalleryOf(header));
}

const GalleryItem* CmdTargetBase::HotItemOf(const ControlGallery* gallery)
{
    if (!gallery || !gallery->GetItems())
        return nullptr;
    return gallery->GetItems()->GetItem(gallery->GetSelectedItem());
}

ControlGallery* CmdTargetBase::FindRibbonGallery(unsigned id)
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    return factory ? factory->FindGallery(id) : nullptr;
}

std::optional<COLORREF> CmdTargetBase::RunColourDialog(COLORREF current)
{
    ColorDialog dialog(current, current, nullptr);
    if (!dialog.DoModal())
        return std::nullopt;
    return dialog.GetColor();
}
