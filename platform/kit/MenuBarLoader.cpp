/*
 * Builds a bar's controls from a tree of menu entries. For each entry that is not a separator the
 * site may supply the control, otherwise a button or a popup is made, and popups fill their own
 * bar through the same Fill. The site is told of each control once it is in the bar.
 */
#include "platform/kit/MenuBarLoader.h"

#include "platform/kit/CommandBar.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlCreateMessages.h"
#include "platform/kit/ControlCreateRequest.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/PopupBar.h"

namespace {

// The site's control for the entry, or the kit's own.
std::unique_ptr<Control> MakeControl(CommandBar& bar, Wnd* site, const MenuItem& entry)
{
    ControlCreateRequest request{entry.id, &bar, nullptr};
    // Both a nonzero answer and a control are needed; with just one of them the kit's own control
    // is made.
    if (site && site->SendMessage(WM_KIT_BEFORECREATECONTROL, 0, reinterpret_cast<LParam>(&request)) != 0 &&
        request.control)
        return std::move(request.control);
    if (entry.kind == MenuItem::Kind::Popup) {
        auto popup = std::make_unique<ControlPopup>(ControlType::Popup);
        auto items = std::make_unique<PopupBar>();
        // Must precede Fill, which finds the site through the command bars; without it the nested
        // entries would not be offered to the site.
        items->SetCommandBars(bar.GetCommandBars());
        MenuBarLoader::Fill(*items, entry.items);
        popup->SetCommandBar(std::move(items));
        return popup;
    }
    return std::make_unique<Control>(ControlType::Button);
}

} // namespace

void MenuBarLoader::Fill(CommandBar& bar, const std::vector<MenuItem>& entries)
{
    Wnd* site = bar.GetCommandBars() ? bar.GetCommandBars()->GetSite() : nullptr;
    bool beginGroup = false;
    for (const MenuItem& entry : entries) {
        if (entry.kind == MenuItem::Kind::Separator) {
            // A separator makes no control but marks the next one: two in a row count as one, and
            // one at the end has no effect.
            beginGroup = true;
            continue;
        }
        std::unique_ptr<Control> made = MakeControl(bar, site, entry);
        // A caption the site has already given its control is kept.
        if (made->GetCaption().empty())
            made->SetCaption(entry.caption);
        if (entry.grayed)
            made->SetEnabled(false);
        made->SetBeginGroup(beginGroup);
        beginGroup = false;
        // The bar owns the control from here on; the pointer is kept for the notice.
        Control* control = bar.GetControls().Add(std::move(made), entry.id);
        ControlCreatedNotice notice{entry.id, &bar, control};
        if (site)
            site->SendMessage(WM_KIT_AFTERCREATECONTROL, 0, reinterpret_cast<LParam>(&notice));
    }
}

void MenuBarLoader::FillDropDown(CommandBar& bar, const std::vector<MenuItem>& menu)
{
    // A menu holding a single popup of five entries gives five controls, not one button that opens
    // them; two or more top entries are filled as they stand.
    const bool wrapped = menu.size() == 1 && menu.front().kind == MenuItem::Kind::Popup;
    Fill(bar, wrapped ? menu.front().items : menu);
}
