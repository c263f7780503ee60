/*
 * Lays out, paints and handles the mouse for a row of controls. OnPaint computes the places and
 * hands them to SetControlPlaces; drawing, tooltips and hit tests then work from those stored
 * places, so they reflect the last layout rather than the current control list. A left press goes
 * to a gallery, a popup, an edit field or a plain button, in that order, and the release completes
 * a gallery pick or a button click. Buttons post a command to the target window, while galleries
 * and edit fields send it a notification.
 */
#include "platform/kit/CommandBar.h"
#include "platform/kit/ControlsUpdate.h"

#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlEdit.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryPaintManager.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryGrid.h"
#include "platform/kit/GalleryView.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/PopupBar.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int SmallIconSize = 16;
constexpr int LargeIconSize = 32;

bool IsButton(ControlType type)
{
    return type == ControlType::Button || type == ControlType::CheckBox || type == ControlType::RadioButton ||
           type == ControlType::SplitButtonPopup;
}

// Whether a press at the point opens the control's popup: anywhere on a
// popup button or a drop-down list, on the arrow part of a split button or
// of a combo box that takes typing.
bool OpensPopupAt(const ControlPlace& place, CPoint point)
{
    switch (place.control->GetType()) {
    case ControlType::Popup:
    case ControlType::ButtonPopup: return true;
    case ControlType::SplitButtonPopup:
        // The arrow of a large split button lies below the icon, from 40 pixels (32 + 8) under the
        // top edge; that of a small one is the rightmost 14 pixels.
        return place.large ? point.y >= place.rect.top + LargeIconSize + 8 : point.x >= place.rect.right - 14;
    case ControlType::ComboBox: {
        const auto* combo = dynamic_cast<const ControlComboBox*>(place.control);
        return (combo && combo->IsDropDownList()) || point.x >= place.rect.right - 16;
    }
    default: return false;
    }
}

// The tooltip of the gallery item under the point, with its cell; empty
// when the item has none (the gallery's own tooltip shows).
std::wstring GalleryItemToolTip(ControlGallery& gallery, const CRect& rect, int side, CPoint point, CRect& area)
{
    // The view must be built from the same rectangle and side width as the layout, or the cells
    // tested here would not match the placed ones.
    const GalleryView view(gallery, rect, side);
    if (!view.GetItemsRect().PtInRect(point) || !gallery.GetItems())
        return {};
    const int index = GalleryGrid::HitTest(view.GetCells(), point);
    const GalleryItem* item = index >= 0 ? gallery.GetItems()->GetItem(index) : nullptr;
    if (!item || item->GetToolTip().empty())
        return {};
    // The area is set only when there is a text to return, so the caller can still fill in the
    // gallery's own rectangle after an empty result.
    area = view.GetCells()[static_cast<std::size_t>(index)];
    return item->GetDescription().empty() ? item->GetToolTip() : item->GetToolTip() + L"\n" + item->GetDescription();
}

} // namespace

void CommandBar::OnUpdateCmdUI(CmdTarget& target)
{
    // A state that changed is shown at once, not with the next repaint.
    if (UpdateControlsCommandUI(m_controls, target))
        Invalidate();
}

std::wstring CommandBar::GetToolTipText(CPoint point, CRect& area) const
{
    for (const ControlPlace& place : m_places) {
        if (!place.rect.PtInRect(point) || !ShowsControl(place.control))
            continue;
        // An empty item text falls through to the tooltip of the gallery as a whole.
        if (auto* gallery = dynamic_cast<ControlGallery*>(place.control))
            if (std::wstring item = GalleryItemToolTip(*gallery, place.rect, GetGallerySide(), point, area);
                !item.empty())
                return item;
        area = place.rect;
        return m_commandBars ? m_commandBars->FormatToolTip(*place.control) : place.control->GetTooltip();
    }
    return {};
}

Control* CommandBar::HitTestControl(CPoint point) const
{
    for (const ControlPlace& place : m_places)
        if (place.rect.PtInRect(point) && ShowsControl(place.control))
            return place.control;
    return nullptr;
}

bool CommandBar::ShowsControl(const Control* control) const
{
    // The pointer is looked up by address before it is read, because a stored place may name a
    // control that has left the bar. Callers rely on this and ask here before they use a control
    // from a place or a remembered press.
    for (int i = 0; i < m_controls.GetCount(); ++i)
        if (m_controls.GetAt(i) == control)
            return control->IsVisible();
    return false;
}

Wnd* CommandBar::GetCommandTarget()
{
    if (m_commandBars && m_commandBars->GetSite())
        return m_commandBars->GetSite();
    return GetTopLevelParent();
}

void CommandBar::SetControlPlaces(std::vector<ControlPlace> places)
{
    m_places = std::move(places);
    // A press on a control that is gone or hidden is forgotten, so the later release does not act
    // on it.
    if (m_pressed && !ShowsControl(m_pressed))
        m_pressed = nullptr;
    if (m_pressedGallery && !ShowsControl(m_pressedGallery))
        m_pressedGallery = nullptr;
    for (const ControlPlace& place : m_places)
        if (auto* gallery = dynamic_cast<ControlGallery*>(place.control))
            gallery->OnLayout(GalleryView(*gallery, place.rect, GetGallerySide()).GetRowStarts());
}

int CommandBar::GetGallerySide() const { return GalleryView::kButtonsWidth; }

void CommandBar::DrawControls(Graphics& graphics)
{
    PaintManager& painter = PaintManager::Get();
    for (const ControlPlace& place : m_places) {
        if (auto* gallery = dynamic_cast<ControlGallery*>(place.control)) {
            DrawGallery(graphics, *gallery, place.rect);
            continue;
        }
        // An edit that draws its own face is finished here and gets neither an icon nor the
        // painter's standard drawing.
        if (auto* edit = dynamic_cast<ControlEdit*>(place.control); edit && edit->DrawOwnFace(graphics, place.rect))
            continue;
        std::optional<ImageManager::IconImage> icon;
        if (m_commandBars)
            icon = m_commandBars->GetImageManager().GetIconImage(static_cast<unsigned>(place.control->GetIconId()),
                                                                  place.large ? LargeIconSize : SmallIconSize);
        painter.DrawControl(graphics, place, icon, place.control == m_pressed);
    }
}

void CommandBar::DrawGallery(Graphics& graphics, ControlGallery& gallery, const CRect& rect)
{
    ControlGalleryPaintManager& painter = PaintManager::Get().GetGalleryPaintManager();
    painter.FillControl(graphics, gallery, rect, false);
    const GalleryView view(gallery, rect, GalleryView::kButtonsWidth);
    view.DrawItems(graphics);
    // Only the gallery being pressed passes its pressed part on; other galleries on the bar draw
    // their buttons as not pressed.
    const int pressed = &gallery == m_pressedGallery ? m_pressedPart : kGalleryHitNone;
    painter.DrawScrollButtons(graphics, view, view.GetButtonStates(pressed));
}

void CommandBar::PressGallery(ControlGallery& gallery, const CRect& rect, CPoint point)
{
    GalleryView view(gallery, rect, GalleryView::kButtonsWidth);
    const int part = view.HitTestButton(point);
    // The states come in the order line up, line down, popup. A button whose state is 4 takes no
    // press, so it is recorded as kGalleryHitNone and neither scrolls nor opens anything.
    const std::array<int, 3> states = view.GetButtonStates(kGalleryHitNone);
    const bool enabled = (part == kGalleryHitLineUp && states[0] != 4) || (part == kGalleryHitLineDown && states[1] != 4) ||
                         (part == kGalleryHitPopup && states[2] != 4);
    m_pressedGallery = &gallery;
    m_pressedPart = enabled ? part : kGalleryHitNone;
    // This tests the part that was hit, not m_pressedPart: a press on a button that takes none
    // must not count as a press on an item. With -1 the release picks nothing.
    m_pressedItem = part == kGalleryHitNone ? view.HitTestItem(point) : -1;
    if (m_pressedPart == kGalleryHitLineUp || m_pressedPart == kGalleryHitLineDown)
        view.ScrollRows(m_pressedPart == kGalleryHitLineUp ? -1 : 1);
    Invalidate();
    // Once the popup is open the press is over, so the coming button release is not treated as the
    // end of a gallery press.
    if (m_pressedPart == kGalleryHitPopup && OpenPopup(&gallery))
        m_pressedGallery = nullptr;
}

void CommandBar::ReleaseGallery(CPoint point)
{
    // The press is cleared before anything else runs, so handlers called below find no gallery
    // press pending.
    ControlGallery* gallery = std::exchange(m_pressedGallery, nullptr);
    Invalidate();
    const ControlPlace* place = nullptr;
    // The gallery is matched by address and used only if it still has a place.
    for (const ControlPlace& each : m_places)
        if (each.control == gallery)
            place = &each;
    // A pick is a press and release on the same item.
    if (!place || m_pressedItem < 0 || GalleryView(*gallery, place->rect, GalleryView::kButtonsWidth).HitTestItem(point) != m_pressedItem)
        return;
    // The selection is set before OnExecute and the notification, so both can read the new item
    // from the gallery.
    gallery->SetSelectedItem(m_pressedItem);
    gallery->OnExecute();
    Wnd* target = GetCommandTarget();
    if (!target)
        return;
    ControlNotifyHeader header;
    header.hwndFrom = GetSafeHwnd();
    header.idFrom = gallery->GetID();
    header.code = kitNotifyExecute;
    header.control = gallery;
    // SendMessage returns only after the target has handled the notification, which is what allows
    // the header to live on the stack.
    target->SendMessage(WM_NOTIFY, gallery->GetID(), reinterpret_cast<LParam>(&header));
}

bool CommandBar::OpenPopup(Control* control)
{
    PopupBar* popup = PopupBar::OfControl(control);
    if (!popup || !control->GetEnabled())
        return false;
    for (const ControlPlace& place : m_places) {
        if (place.control != control || !ShowsControl(control))
            continue;
        // A combo's list drops down under its box, not under its caption.
        const auto* edit = dynamic_cast<const ControlEdit*>(control);
        // Two rectangles go to the popup, both in screen coordinates: the anchor it drops down
        // from, and the whole control that opened it. They differ only for an edit or combo, whose
        // field is smaller than its place when it has a caption.
        CRect anchor = edit ? FieldRectOf(*edit, place.rect) : place.rect;
        CRect opener = place.rect;
        ClientToScreen(anchor);
        ClientToScreen(opener);
        return popup->PopupBelow(this, control, anchor, opener);
    }
    return false;
}

void CommandBar::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    Control* control = HitTestControl(point);
    // Galleries and popup openings are tried before edit fields, so a press on a combo's arrow
    // drops the list while one elsewhere in its field starts typing. If OpenPopup fails, the press
    // goes on to the checks below.
    for (const ControlPlace& place : m_places) {
        auto* gallery = dynamic_cast<ControlGallery*>(control);
        if (place.control == control && gallery && gallery->GetEnabled()) {
            PressGallery(*gallery, place.rect, point);
            return;
        }
        if (place.control == control && control->GetEnabled() && OpensPopupAt(place, point) && OpenPopup(control))
            return;
    }
    for (const ControlPlace& place : m_places) {
        auto* edit = dynamic_cast<ControlEdit*>(control);
        if (place.control != control || !edit || !FieldRectOf(*edit, place.rect).PtInRect(point))
            continue;
        if (edit->GetEnabled())
            BeginFieldEdit(*edit, FieldRectOf(*edit, place.rect));
        else
            // What the user types next was meant for this field: the bar,
            // which takes no keys, holds them rather than the window behind.
            SetFocus();
        return;
    }
    // The face of a split button also ends up here, since its arrow part was handled above. The
    // command waits for the release.
    m_pressed = control && control->GetEnabled() && IsButton(control->GetType()) ? control : nullptr;
    if (m_pressed)
        Invalidate();
}

void CommandBar::OnLButtonUp(unsigned /*flags*/, CPoint point)
{
    if (m_pressedGallery) {
        ReleaseGallery(point);
        return;
    }
    // Clearing m_pressed first means that a release ends the press whether or not it becomes a
    // click.
    const Control* pressed = std::exchange(m_pressed, nullptr);
    if (!pressed)
        return;
    Invalidate();
    // A release elsewhere cancels the click.
    if (HitTestControl(point) != pressed || !pressed->GetEnabled())
        return;
    if (Wnd* target = GetCommandTarget())
        target->PostMessage(WM_COMMAND, MakeWParam(pressed->GetID(), 0), 0);
}

void CommandBar::OnMouseMove(unsigned /*flags*/, CPoint point) { TrackMouseOverEdits(point); }

void CommandBar::OnMouseLeave() { TrackMouseOverEdits(std::nullopt); }

void CommandBar::TrackMouseOverEdits(std::optional<CPoint> point)
{
    bool changed = false;
    for (const ControlPlace& place : m_places)
        if (auto* edit = dynamic_cast<ControlEdit*>(place.control))
            changed = edit->OnMouseOver(point) || changed;
    if (changed)
        Invalidate();
}

CRect CommandBar::FieldRectOf(const ControlEdit& edit, const CRect& place)
{
    // A field rectangle supplied by the edit itself wins over the one the paint manager works out.
    return edit.GetOwnFieldRect(place).value_or(PaintManager::FieldRect(edit, place));
}

void CommandBar::BeginFieldEdit(ControlEdit& edit, const CRect& place)
{
    // Starting on another field discards text that was typed but not confirmed. The place passed
    // in is already the typing area, not the whole control.
    EndFieldEdit(true);
    m_editedControl = &edit;
    m_fieldEdit = std::make_unique<InplaceEdit>([this](bool cancelled) { EndFieldEdit(cancelled); });
    if (!m_fieldEdit->Create(edit.GetEditText(), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, place, this)) {
        m_fieldEdit.reset();
        m_editedControl = nullptr;
        return;
    }
    // A combo's field drops its list down by the keys, as the arrow does.
    if (PopupBar::OfControl(&edit))
        m_fieldEdit->SetDropDown([this, &edit] {
            // The editor is closed before the list opens, and its unconfirmed text is dropped.
            // This callback belongs to the editor, which stays alive meanwhile because
            // EndFieldEdit retires it instead of destroying it.
            EndFieldEdit(true);
            OpenPopup(&edit);
        });
    m_fieldEdit->SetFocus();
    // The range 0 to -1 selects the whole text, so typing replaces it.
    m_fieldEdit->SetSel(0, -1);
}

void CommandBar::EndFieldEdit(bool cancelled)
{
    // The editor is moved out of m_fieldEdit before it is hidden, so a further call while this one
    // is running returns here and cannot confirm the text twice.
    if (!m_fieldEdit)
        return;
    // The editor may be in one of its own handlers: hidden now, gone with
    // the next one.
    m_retiredFieldEdit = std::move(m_fieldEdit);
    m_retiredFieldEdit->ShowWindow(SW_HIDE);
    ControlEdit* edit = std::exchange(m_editedControl, nullptr);
    const std::wstring text = m_retiredFieldEdit->GetWindowText();
    Invalidate();
    // ShowsControl comes before AcceptText so that a control taken out of the bar during typing is
    // not touched. A refused text leaves the control's old text in place.
    if (cancelled || !edit || !ShowsControl(edit) || !edit->AcceptText(text))
        return;
    // Stored before the notification, so the target reads the confirmed text from the control.
    edit->SetEditText(text);
    Wnd* target = GetCommandTarget();
    if (!target)
        return;
    ControlNotifyHeader header;
    header.hwndFrom = GetSafeHwnd();
    header.idFrom = edit->GetID();
    header.code = kitNotifyExecute;
    header.control = edit;
    target->SendMessage(WM_NOTIFY, edit->GetID(), reinterpret_cast<LParam>(&header));
}

void CommandBar::OnPaint(Graphics& graphics)
{
    PaintManager& painter = PaintManager::Get();
    const CRect client = GetClientRect();
    painter.FillCommandBar(graphics, client);
    std::vector<ControlPlace> places;
    // Controls run from left to right with 2 pixels before the first and between neighbours. With
    // the client's left edge at 0 and widths 24 and 30, they span 2 to 26 and 28 to 58. Hidden
    // controls take no space.
    int x = client.left + 2;
    for (int i = 0; i < m_controls.GetCount(); ++i) {
        Control* control = m_controls.GetAt(i);
        if (!control->IsVisible())
            continue;
        const bool withIcon = m_commandBars && m_commandBars->GetImageManager().GetIconImage(
                                                   static_cast<unsigned>(control->GetIconId()), SmallIconSize);
        const int width = painter.SmallControlWidth(graphics, *control, withIcon);
        places.push_back({control, {x, client.top + 2, x + width, client.bottom - 3}, false});
        x += width + 2;
    }
    // The places must be stored before drawing, since DrawControls reads them and the galleries
    // need their row starts first.
    SetControlPlaces(std::move(places));
    DrawControls(graphics);
}
