/*
 * Runs the context menu of a style gallery. A release on the item that was pressed builds a menu
 * from the item's id, tracks it and passes the chosen command to RunCommand, whose actions look
 * the item up again by index. Duplicate and a successful removal change the container and then
 * refill the gallery, while a rename goes on in a popup edit. The menu tracker and the refusal
 * message sit in static slots, so a replacement set once holds for the helpers together.
 */
#include "styles/StylePreviewGalleryHelperV4ORBIS.h"

#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/InplaceEdit.h"
#include "platform/kit/PopupBar.h"
#include "platform/res/ResourceManager.h"
#include "platform/ui/InputState.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowStyles.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/CloseGalleryPopup.h"
#include "ribbon/StylePreviewGalleryItem.h"
#include "styles/StyleEditModeHandler.h"
#include "styles/StyleServices.h"

#include <algorithm>

namespace {

unsigned TrackAtCursor(const std::vector<MenuItem>& menu)
{
    // With TPM_RETURNCMD the chosen id comes back as the return value, 0 when the menu is
    // dismissed, and TPM_NONOTIFY keeps the menu from sending notifications to an owner window.
    return MenuTracker::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                       InputState::GetCursorPos(), nullptr);
}

void ShowInMessageBox(const std::wstring& why)
{
    MessageBox(nullptr, why, L"", MB_ICONERROR);
}

StylePreviewGalleryHelperV4ORBIS::TrackMenu& TrackSlot()
{
    static StylePreviewGalleryHelperV4ORBIS::TrackMenu track = TrackAtCursor;
    return track;
}

StylePreviewGalleryHelperV4ORBIS::ShowRefusal& RefusalSlot()
{
    static StylePreviewGalleryHelperV4ORBIS::ShowRefusal show = ShowInMessageBox;
    return show;
}

MenuItem Command(unsigned id, bool enabled)
{
    MenuItem item;
    item.id = id;
    item.caption = ResourceManager::Instance().LoadString(id);
    item.grayed = !enabled;
    return item;
}

StylePreviewGalleryItem* StyleItemAt(DynamicGallery& gallery, int index)
{
    return gallery.GetItems() ? dynamic_cast<StylePreviewGalleryItem*>(gallery.GetItems()->GetItem(index)) : nullptr;
}

} // namespace

StylePreviewGalleryHelperV4ORBIS::~StylePreviewGalleryHelperV4ORBIS() = default;

void StylePreviewGalleryHelperV4ORBIS::SetTrackMenu(TrackMenu track)
{
    // An empty function puts the menu at the cursor back, so the slot stays callable.
    TrackSlot() = track ? std::move(track) : TrackAtCursor;
}

void StylePreviewGalleryHelperV4ORBIS::SetShowRefusal(ShowRefusal show)
{
    RefusalSlot() = show ? std::move(show) : ShowInMessageBox;
}

std::vector<MenuItem> StylePreviewGalleryHelperV4ORBIS::BuildMenu(int id) const
{
    // In own-menu-only mode just the own item has a menu, and its one command is Duplicate. The
    // default item needs at least one of the two allowed styles, or its menu would have nothing
    // enabled.
    if ((IsOwnMenuOnly() && id != kOwnItemId) ||
        (id == kDefaultItemId && !DefaultStyleForEdit() && !DefaultStyleForDuplicate()))
        return {};
    std::vector<MenuItem> menu;
    if (!IsOwnMenuOnly()) {
        if (IsRenameMode())
            menu.push_back(Command(kCmdRename, true));
        else
            menu.push_back(Command(kCmdEdit, id != kDefaultItemId || DefaultStyleForEdit()));
    }
    menu.push_back(Command(kCmdDuplicate, id != kDefaultItemId || DefaultStyleForDuplicate()));
    // The default and own ids are ruled out before the container is asked, since they mark special
    // entries and are not ids of container styles.
    if (!IsOwnMenuOnly())
        menu.push_back(Command(kCmdRemove, id != kDefaultItemId && id != kOwnItemId &&
                                               StylesContainer::Instance().CanRemoveStyle(id)));
    return menu;
}

bool StylePreviewGalleryHelperV4ORBIS::OnRButtonUp(DynamicGallery& gallery, CPoint /*point*/)
{
    const int index = gallery.GetSelectedItem();
    StylePreviewGalleryItem* item = StyleItemAt(gallery, index);
    if (!item || index != GetRightClickIndex())
        return true;
    const std::vector<MenuItem> menu = BuildMenu(item->GetID());
    if (menu.empty())
        return true;
    if (const unsigned command = TrackSlot()(menu))
        RunCommand(gallery, command, index);
    return true;
}

void StylePreviewGalleryHelperV4ORBIS::RunCommand(DynamicGallery& gallery, unsigned command, int index)
{
    switch (command) {
    case kCmdEdit:
        Edit(gallery, index);
        break;
    case kCmdRename:
        Rename(gallery, index);
        break;
    case kCmdDuplicate:
        Duplicate(gallery, index);
        break;
    case kCmdRemove:
        Remove(gallery, index);
        break;
    default:
        break;
    }
}

void StylePreviewGalleryHelperV4ORBIS::Edit(DynamicGallery& gallery, int index)
{
    StylePreviewGalleryItem* item = StyleItemAt(gallery, index);
    if (!item)
        return;
    const int id = item->GetID();
    gallery.SetSelectedItem(index);
    gallery.SetCheckedItem(id);
    gallery.OnExecute();
    std::shared_ptr<StyleBase> style = item->GetStyle();
    // The default and own items hold renamed copies, so the real style is fetched instead; an edit
    // of the copy would not reach it. For the own style the target is asked again, which gives the
    // one current after the execute above.
    if (id == kOwnItemId) {
        const std::optional<LResult> answer = gallery.NotifySite(kNotifyFillRequest);
        const auto* info = answer ? reinterpret_cast<const SpecialStylesInfo*>(*answer) : nullptr;
        style = info ? info->ownStyle : nullptr;
    } else if (id == kDefaultItemId) {
        style = DefaultStyleForEdit();
    }
    if (style)
        StyleEditModeHandler::Instance().EditStyle(GetEditTitle(), style);
}

void StylePreviewGalleryHelperV4ORBIS::Rename(DynamicGallery& gallery, int index)
{
    StylePreviewGalleryItem* item = StyleItemAt(gallery, index);
    if (!item || !item->GetStyle())
        return;
    CloseGalleryPopup(&gallery);
    if (m_renameEdit)
        m_retiredEdit = std::move(m_renameEdit);
    const std::shared_ptr<StyleBase> style = item->GetStyle();
    // The callback keeps its own share of the style, so the rename does not depend on the gallery
    // item once the popup is closed.
    m_renameEdit = std::make_unique<InplaceEdit>([this, style](bool cancelled) {
        if (!m_renameEdit)
            return;
        // Read before the move below, which leaves m_renameEdit empty.
        const std::wstring name = m_renameEdit->GetWindowText();
        m_renameEdit->ShowWindow(SW_HIDE);
        // The callback may be running from inside this edit, so the edit is kept until the next
        // one is retired instead of being destroyed here.
        m_retiredEdit = std::move(m_renameEdit);
        // The name is set through a gallery item, so one without a picture is made around the
        // style for this call.
        StylePreviewGalleryItem renamed(nullptr, style->GetName(), style);
        if (!cancelled)
            FinishRename(renamed, name);
    });
    const CPoint at = InputState::GetCursorPos();
    if (!m_renameEdit->Create(style->GetName(), WS_POPUP | WS_VISIBLE | WS_BORDER, {at.x, at.y, at.x + 160, at.y + 22})) {
        m_renameEdit.reset();
        return;
    }
    m_renameEdit->SetFocus();
    // Selects the whole name, so typing replaces it.
    m_renameEdit->SetSel(0, -1);
}

bool StylePreviewGalleryHelperV4ORBIS::FinishRename(StylePreviewGalleryItem& item, const std::wstring& name)
{
    std::wstring why;
    if (item.SetNewName(name, why))
        return true;
    RefusalSlot()(why);
    return false;
}

void StylePreviewGalleryHelperV4ORBIS::Refill(DynamicGallery& gallery)
{
    // The names keep their order, so a copy "<name>-n" lands beside its
    // source; the view stays where it was.
    const int scroll = gallery.GetScrollPos();
    // This asks the target for a new answer and scrolls to the checked row, which is why the
    // position is saved before and put back after.
    FillItems(gallery);
    gallery.SetScrollPos(scroll);
    if (PopupBar* popup = PopupBar::Holding(&gallery))
        popup->Invalidate();
}

std::wstring StylePreviewGalleryHelperV4ORBIS::DuplicateName(const std::wstring& base) const
{
    const std::vector<std::shared_ptr<StyleBase>> styles = StylesContainer::Instance().GetAllStylesOfKind(GetStyleType());
    for (int n = 2;; ++n) {
        // With "Nowy-2" taken, "Nowy" gives "Nowy-3". A base of "Nowy-2" gives "Nowy-2-2", as a
        // number already in the name is not parsed. Names are compared exactly, so case counts.
        const std::wstring candidate = base + L"-" + std::to_wstring(n);
        if (std::none_of(styles.begin(), styles.end(), [&](const auto& style) { return style->GetName() == candidate; }))
            return candidate;
    }
}

void StylePreviewGalleryHelperV4ORBIS::Duplicate(DynamicGallery& gallery, int index)
{
    StylePreviewGalleryItem* item = StyleItemAt(gallery, index);
    const std::shared_ptr<StyleBase> source =
        item && item->GetID() == kDefaultItemId ? DefaultStyleForDuplicate() : (item ? item->GetStyle() : nullptr);
    if (!source)
        return;
    // The name the item shows: the default item's copy is "Domyślny-2".
    const std::wstring base = item->GetID() == kOwnItemId ? L"Nowy" : item->GetCaption();
    const std::wstring name = DuplicateName(base);
    const std::shared_ptr<StyleBase> copy = source->Copy();
    // The id and guid are replaced before the copy enters the container, so it does not go in
    // under its source's identity.
    copy->SetId(StyleBase::OWN_STYLE_ID);
    copy->SetGuid(L"");
    copy->SetName(name);
    StylesContainer::Instance().AddStyle(copy);
    Refill(gallery);
    StyleServices::SaveStyles();
}

void StylePreviewGalleryHelperV4ORBIS::Remove(DynamicGallery& gallery, int index)
{
    StylePreviewGalleryItem* item = StyleItemAt(gallery, index);
    if (!item || !item->GetStyle())
        return;
    const std::shared_ptr<StyleBase> style = item->GetStyle();
    StylesContainer& styles = StylesContainer::Instance();
    // Styles related to a text field style are first told to take its settings as their own, while
    // that style is still in the container.
    if (style->IsKindOf(StyleTextField::Type))
        for (const std::shared_ptr<StyleBase>& each : styles.GetAllStyles())
            if (each->HasRelatedStyle(style))
                each->CopyStyleSettingsToOwn(style);
    if (styles.RemoveStyle(style))
        Refill(gallery);
    StyleServices::NotifyStylesChanged();
}
