#include "platform/kit/PopupBar.h"

#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryGrid.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/MenuCaption.h"
#include "platform/kit/MultiMonitor.h"
#include "platform/kit/PopupPlacement.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int Border = 1;
constexpr int MinWidth = 120;
constexpr int RowHeight = 22;
constexpr int LabelHeight = 24;
// A caption over a description line.
constexpr int DescribedRowHeight = 40;
constexpr int SeparatorHeight = 7;
constexpr int DefaultGalleryWidth = 160;
// The part of a split button's row that opens its popup.
constexpr int SplitArrowWidth = 16;

bool IsButtonPress(unsigned message)
{
    static constexpr std::array<unsigned, 6> presses = {WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN,
                                                        WM_LBUTTONDOWN,   WM_RBUTTONDOWN,   WM_MBUTTONDOWN};
    return std::find(presses.begin(), presses.end(), message) != presses.end();
}

bool OpensOnClick(ControlType type) { return type == ControlType::Popup || type == ControlType::ButtonPopup; }

bool IsSelectable(const Control& control)
{
    return control.IsVisible() && control.GetEnabled() && control.GetType() != ControlType::Label &&
           control.GetType() != ControlType::Gallery;
}

} // namespace

PopupBar::~PopupBar()
{
    // Its OnDestroy leaves the chain and the watchers.
    DestroyWindow();
}

PopupBar* PopupBar::OfControl(const Control* control)
{
    CommandBar* bar = nullptr;
    if (const auto* popup = dynamic_cast<const ControlPopup*>(control))
        bar = popup->GetCommandBar();
    else if (const auto* combo = dynamic_cast<const ControlComboBox*>(control))
        bar = combo->GetCommandBar();
    return dynamic_cast<PopupBar*>(bar);
}

void PopupBar::CloseOpenChain()
{
    if (s_chain)
        s_chain->ClosePopup();
}

bool PopupBar::PopupBelow(CommandBar* from, Control* owner, const CRect& anchor)
{
    CloseOpenChain();
    return Open(from, owner, anchor, nullptr);
}

bool PopupBar::Open(CommandBar* from, Control* owner, const CRect& anchor, PopupBar* parentPopup)
{
    ClosePopup();
    if (!GetCommandBars() && from)
        SetCommandBars(from->GetCommandBars());
    Wnd* target = parentPopup ? parentPopup->GetChainTarget() : (from ? from->GetCommandTarget() : nullptr);
    m_target = target ? target->GetSafeHwnd() : WndHandle{};
    m_owner = owner;
    m_anchor = anchor;
    m_parentPopup = parentPopup;
    m_hot = nullptr;
    Wnd* ownerWindow = target ? target->GetTopLevelParent() : nullptr;
    if (!Create(L"", WS_POPUP, {anchor.left, anchor.bottom, anchor.left, anchor.bottom}, ownerWindow)) {
        m_parentPopup = nullptr;
        return false;
    }
    const std::optional<CSize> size = PrepareContent();
    if (!size) {
        DestroyWindow();
        return false;
    }
    const CRect workArea = MultiMonitor::GetWorkArea(anchor);
    const CPoint at = parentPopup ? PopupPlacement::Beside(anchor, *size, workArea)
                                  : PopupPlacement::Below(anchor, *size, workArea);
    MoveWindow({at.x, at.y, at.x + size->cx, at.y + size->cy});
    ShowWindow(SW_SHOWNA);
    OnPopupShown();
    return IsOpen();
}

std::optional<CSize> PopupBar::PrepareContent() { return CalcPopupSize(); }

int PopupBar::OnCreate()
{
    if (m_parentPopup) {
        m_parentPopup->m_childPopup = this;
    } else {
        s_chain = this;
        MouseManager::Instance().AddObserver(this);
        KeyboardManager::Instance().AddObserver(this);
    }
    for (int i = 0; i < GetControls().GetCount(); ++i)
        if (auto* gallery = dynamic_cast<ControlGallery*>(GetControls().GetAt(i)))
            gallery->SetExecuteHandler([this](ControlGallery& picked) { ExecuteGallery(picked); });
    return CommandBar::OnCreate();
}

void PopupBar::OnDestroy()
{
    if (m_childPopup)
        m_childPopup->DestroyWindow();
    // A preview the user left without a pick is taken back.
    if (Wnd* target = GetChainTarget(); m_previewing && target)
        SendNotify(*target, *std::exchange(m_previewing, nullptr), kitNotifyPreviewCancel);
    for (int i = 0; i < GetControls().GetCount(); ++i)
        if (auto* gallery = dynamic_cast<ControlGallery*>(GetControls().GetAt(i)))
            gallery->SetExecuteHandler(nullptr);
    if (m_parentPopup) {
        m_parentPopup->m_childPopup = nullptr;
    } else {
        MouseManager::Instance().RemoveObserver(this);
        KeyboardManager::Instance().RemoveObserver(this);
        if (s_chain == this)
            s_chain = nullptr;
    }
    m_parentPopup = nullptr;
    m_owner = nullptr;
    m_hot = nullptr;
    CommandBar::OnDestroy();
}

void PopupBar::ClosePopup()
{
    if (IsOpen())
        DestroyWindow();
}

void PopupBar::CloseChain() { Root()->ClosePopup(); }

PopupBar* PopupBar::Root()
{
    PopupBar* root = this;
    while (root->m_parentPopup)
        root = root->m_parentPopup;
    return root;
}

PopupBar* PopupBar::Innermost()
{
    PopupBar* innermost = this;
    while (innermost->m_childPopup)
        innermost = innermost->m_childPopup;
    return innermost;
}

Wnd* PopupBar::GetChainTarget() { return Wnd::FromHandle(Root()->m_target); }

bool PopupBar::ChainContains(CPoint screenPoint) const
{
    for (const PopupBar* popup = this; popup; popup = popup->m_childPopup)
        if (popup->IsOpen() && popup->HitTestArea(screenPoint))
            return true;
    return false;
}

bool PopupBar::HitTestArea(CPoint screenPoint) const { return GetWindowRect().PtInRect(screenPoint); }

CSize PopupBar::CalcPopupSize()
{
    const std::unique_ptr<Graphics> graphics = ScreenGraphics::Create();
    Layout(*graphics);
    return m_size;
}

void PopupBar::Layout(Graphics& graphics)
{
    PaintManager& painter = PaintManager::Get();
    const int iconSize = GetItemIconSize();
    const bool descriptions = ShowsDescriptions();
    const int itemHeight = std::max({RowHeight, iconSize + 8, descriptions ? DescribedRowHeight : 0});
    std::vector<ControlPlace> places;
    int width = MinWidth;
    int y = Border;
    for (int i = 0; i < GetControls().GetCount(); ++i) {
        Control* control = GetControls().GetAt(i);
        if (!control->IsVisible())
            continue;
        if (control->GetBeginGroup() && !places.empty())
            y += SeparatorHeight;
        const MenuCaption caption = MenuCaption::Parse(control->GetCaption());
        int rowWidth = 0;
        int height = itemHeight;
        if (auto* gallery = dynamic_cast<ControlGallery*>(control)) {
            CSize size = gallery->CalcDynamicSize();
            rowWidth = size.cx > 0 ? size.cx : DefaultGalleryWidth;
            if (size.cy <= 0 && gallery->GetItems()) {
                const std::vector<CRect> cells = GalleryGrid::Cells(*gallery->GetItems(), {0, 0, rowWidth, 0});
                size.cy = cells.empty() ? RowHeight : cells.back().bottom;
            }
            height = size.cy;
        } else if (control->GetType() == ControlType::Label) {
            height = LabelHeight;
            rowWidth = std::max(control->GetWidth(), painter.TextWidth(graphics, caption.text) + 16);
        } else {
            int textWidth = painter.TextWidth(graphics, caption.text);
            if (descriptions)
                textWidth = std::max(textWidth + textWidth / 8, painter.TextWidth(graphics, control->GetDescription()));
            if (!caption.shortcut.empty())
                textWidth += painter.TextWidth(graphics, caption.shortcut) + 24;
            rowWidth = iconSize + 8 + 6 + textWidth + 8 + SplitArrowWidth;
        }
        // A gallery keeps its own width; other rows take the popup's.
        const bool gallery = control->GetType() == ControlType::Gallery;
        places.push_back({control, {Border, y, gallery ? Border + rowWidth : Border, y + height}, iconSize > 16});
        y += height;
        width = std::max(width, rowWidth);
    }
    for (ControlPlace& place : places)
        if (place.control->GetType() != ControlType::Gallery)
            place.rect.right = Border + width;
    m_size = {width + 2 * Border, y + Border};
    SetControlPlaces(std::move(places));
}

const ControlPlace* PopupBar::PlaceOf(const Control* control) const
{
    for (const ControlPlace& place : GetControlPlaces())
        if (place.control == control)
            return &place;
    return nullptr;
}

void PopupBar::OnUpdateCmdUI(CmdTarget& /*target*/)
{
    // The popup is a window of its own; its commands are the frame's.
    if (Wnd* target = GetChainTarget())
        GetControls().UpdateCommandUI(*target);
}

void PopupBar::SetHot(Control* control)
{
    if (control == m_hot)
        return;
    m_hot = control;
    Invalidate();
}

void PopupBar::MoveHot(int step)
{
    const std::vector<ControlPlace>& places = GetControlPlaces();
    const int count = static_cast<int>(places.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (places[static_cast<std::size_t>(i)].control == m_hot)
            at = i;
    if (at < 0 && step < 0)
        at = count;
    for (int tried = 0; tried < count; ++tried) {
        at = (at + step + count) % count;
        if (IsSelectable(*places[static_cast<std::size_t>(at)].control)) {
            SetHot(places[static_cast<std::size_t>(at)].control);
            return;
        }
    }
}

bool PopupBar::OpenChildOf(Control* control)
{
    PopupBar* child = OfControl(control);
    if (!child || !control->GetEnabled() || child == this)
        return false;
    if (m_childPopup == child)
        return true;
    if (m_childPopup)
        m_childPopup->ClosePopup();
    const ControlPlace* place = PlaceOf(control);
    if (!place)
        return false;
    // Beside the popup's edges, level with the item.
    CRect anchor{0, place->rect.top, GetClientRect().right, place->rect.bottom};
    ClientToScreen(anchor);
    return child->Open(this, control, anchor, this);
}

void PopupBar::Execute(Control* control)
{
    Wnd* target = GetChainTarget();
    const unsigned id = control->GetID();
    CloseChain();
    if (target && id != 0)
        target->PostMessage(WM_COMMAND, MakeWParam(id, 0), 0);
}

void PopupBar::ExecuteGallery(ControlGallery& gallery)
{
    Wnd* target = GetChainTarget();
    m_previewing = nullptr;
    CloseChain();
    if (!target)
        return;
    SendNotify(*target, gallery, kitNotifyPreviewApply);
    SendNotify(*target, gallery, kitNotifyExecute);
}

void PopupBar::SendNotify(Wnd& target, Control& control, int code)
{
    ControlNotifyHeader header;
    header.hwndFrom = GetSafeHwnd();
    header.idFrom = control.GetID();
    header.code = code;
    header.control = &control;
    target.SendMessage(WM_NOTIFY, control.GetID(), reinterpret_cast<LParam>(&header));
}

int PopupBar::HitTestGalleryItem(const ControlGallery& gallery, const CRect& rect, CPoint point) const
{
    if (!gallery.GetItems())
        return -1;
    const int index = GalleryGrid::HitTest(GalleryGrid::Cells(*gallery.GetItems(), rect), point);
    const GalleryItem* item = gallery.GetItems()->GetItem(index);
    return item && !item->IsLabel() && item->IsEnabled() ? index : -1;
}

void PopupBar::OnMouseMove(unsigned /*flags*/, CPoint point)
{
    Control* control = HitTestControl(point);
    if (auto* gallery = dynamic_cast<ControlGallery*>(control)) {
        const int item = HitTestGalleryItem(*gallery, PlaceOf(gallery)->rect, point);
        if (item != gallery->GetSelectedItem()) {
            gallery->SetSelectedItem(item);
            Invalidate();
            Wnd* target = GetChainTarget();
            if (item >= 0 && target) {
                m_previewing = gallery;
                SendNotify(*target, *gallery, kitNotifyPreviewChange);
            }
        }
    }
    if (!control || control == m_hot)
        return;
    SetHot(control);
    if (!OpenChildOf(control) && m_childPopup)
        m_childPopup->ClosePopup();
}

void PopupBar::OnMouseLeave()
{
    // The row of an open sub-menu stays lit while the mouse is in it.
    if (!m_childPopup)
        SetHot(nullptr);
}

void PopupBar::OnLButtonDown(unsigned /*flags*/, CPoint /*point*/)
{
    // Items act when the button comes up.
}

void PopupBar::OnLButtonUp(unsigned /*flags*/, CPoint point)
{
    Control* control = HitTestControl(point);
    if (!control || !control->GetEnabled())
        return;
    if (auto* gallery = dynamic_cast<ControlGallery*>(control)) {
        const int item = HitTestGalleryItem(*gallery, PlaceOf(gallery)->rect, point);
        if (item < 0)
            return;
        gallery->SetSelectedItem(item);
        gallery->OnExecute();
        if (IsOpen())
            Invalidate();
        return;
    }
    if (control->GetType() == ControlType::Label)
        return;
    const bool onSplitArrow = control->GetType() == ControlType::SplitButtonPopup &&
                              point.x >= PlaceOf(control)->rect.right - SplitArrowWidth;
    if (OpensOnClick(control->GetType()) || onSplitArrow)
        OpenChildOf(control);
    else
        Execute(control);
}

bool PopupBar::OnMouseEvent(unsigned message, CPoint screenPoint)
{
    if (!IsButtonPress(message) || ChainContains(screenPoint))
        return false;
    // A press on the control that opened the chain only closes it, so that
    // the control does not open it again at once.
    const bool onAnchor = m_anchor.PtInRect(screenPoint);
    CloseChain();
    return onAnchor;
}

bool PopupBar::OnKeyboardEvent(unsigned message, WParam key, LParam /*flags*/)
{
    PopupBar* innermost = Innermost();
    if (innermost->ForwardsKeys())
        return false;
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    if (down && (key == VK_LWIN || key == VK_RWIN || key == VK_APPS)) {
        CloseChain();
        return false;
    }
    if (!innermost->TakesKeyboard()) {
        // The window in the popup has the keys; Esc still closes it.
        if (!down || key != VK_ESCAPE)
            return false;
        innermost->ClosePopup();
        return true;
    }
    if (down)
        innermost->OnKey(static_cast<unsigned>(key));
    // The open chain takes the keyboard.
    return true;
}

bool PopupBar::OnKey(unsigned key)
{
    switch (key) {
    case VK_ESCAPE:
        ClosePopup();
        return true;
    case VK_DOWN:
    case VK_UP:
        MoveHot(key == VK_DOWN ? 1 : -1);
        return true;
    case VK_RIGHT:
        if (m_hot && OpenChildOf(m_hot) && m_childPopup)
            m_childPopup->MoveHot(1);
        return true;
    case VK_LEFT:
        if (m_parentPopup)
            ClosePopup();
        return true;
    case VK_RETURN:
    case VK_SPACE:
        if (m_hot && IsSelectable(*m_hot)) {
            if (OpensOnClick(m_hot->GetType()) && OpenChildOf(m_hot) && m_childPopup)
                m_childPopup->MoveHot(1);
            else if (!OpensOnClick(m_hot->GetType()))
                Execute(m_hot);
        }
        return true;
    default:
        break;
    }
    for (const ControlPlace& place : GetControlPlaces()) {
        if (!IsSelectable(*place.control) || static_cast<unsigned>(MenuCaption::Parse(place.control->GetCaption()).accessKey) != key)
            continue;
        SetHot(place.control);
        if (!OpensOnClick(place.control->GetType()))
            Execute(place.control);
        else if (OpenChildOf(place.control) && m_childPopup)
            m_childPopup->MoveHot(1);
        return true;
    }
    return false;
}

void PopupBar::OnPaint(Graphics& graphics)
{
    PaintManager& painter = PaintManager::Get();
    painter.FillPopupBar(graphics, GetClientRect());
    const int iconSize = GetItemIconSize();
    bool first = true;
    for (const ControlPlace& place : GetControlPlaces()) {
        Control* control = place.control;
        if (control->GetBeginGroup() && !first)
            painter.DrawPopupSeparator(graphics, {place.rect.left + iconSize + 8, place.rect.top - SeparatorHeight,
                                                  place.rect.right - 2, place.rect.top});
        first = false;
        if (auto* gallery = dynamic_cast<ControlGallery*>(control)) {
            DrawGallery(graphics, *gallery, place.rect);
            continue;
        }
        std::optional<ImageManager::IconImage> icon;
        if (GetCommandBars())
            icon = GetCommandBars()->GetImageManager().GetIconImage(static_cast<unsigned>(control->GetIconId()),
                                                                    iconSize);
        painter.DrawPopupItem(graphics, place, icon, iconSize, control == m_hot, ShowsDescriptions());
    }
}

void PopupBar::DrawGallery(Graphics& graphics, ControlGallery& gallery, const CRect& rect)
{
    if (!gallery.GetItems())
        return;
    PaintManager& painter = PaintManager::Get();
    const ControlGalleryItems& items = *gallery.GetItems();
    const std::vector<CRect> cells = GalleryGrid::Cells(items, rect);
    graphics.Save();
    graphics.IntersectClipRect(rect);
    for (int i = 0; i < items.GetItemCount(); ++i) {
        const GalleryItem& item = *items.GetItem(i);
        const CRect& cell = cells[static_cast<std::size_t>(i)];
        if (cell.top >= rect.bottom)
            break;
        const bool selected = i == gallery.GetSelectedItem();
        const bool checked = item.GetID() == gallery.GetCheckedItem();
        painter.DrawPopupGalleryItemBack(graphics, cell, selected, checked);
        graphics.SetFont(painter.GetPalette().font);
        graphics.SetTextColor(painter.GetPalette().controlText);
        item.Draw(graphics, cell, selected, checked);
    }
    graphics.Restore();
}
