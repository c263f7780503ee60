/*
 * Shows popups of items and galleries and runs them as a chain, linked through m_parentPopup and
 * m_childPopup from the root held in s_chain. Open creates the window, lays out its rows, places
 * it and shows it, while OnCreate and OnDestroy join and leave the chain. Only the root observes
 * mouse and keyboard events: a press outside closes the chain, and keys go to the innermost popup.
 * Commands and gallery previews go to the root's target window, and a preview left without a pick
 * is withdrawn on closing.
 */
#include "platform/kit/PopupBar.h"
#include "platform/kit/ControlsUpdate.h"

#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlComboBox.h"
#include "platform/kit/CellNavigation.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryPaintManager.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryGrid.h"
#include "platform/kit/GalleryView.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/MenuCaption.h"
#include "platform/kit/MultiMonitor.h"
#include "platform/kit/PopupPlacement.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MenuPopupWnd.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The window with the keys (or, for an editable combo's edit, the combo
// around it) wants the key for itself: a drop-down of it is open.
bool FocusWantsAllKeys(unsigned key)
{
    // The key travels as wParam, so a window can answer for this key alone. A null window, as for
    // a focus without a parent, wants nothing.
    const auto wants = [key](Wnd* window) {
        return window && (window->SendMessage(WM_GETDLGCODE, key) & DLGC_WANTALLKEYS) != 0;
    };
    Wnd* focus = Wnd::GetFocus();
    return focus && (wants(focus) || wants(focus->GetParent()));
}

constexpr int Border = 1;
// The least width of the rows; with a border on each side a popup is at least 120 + 2 = 122 wide.
constexpr int MinWidth = 120;
constexpr int RowHeight = 22;
constexpr int LabelHeight = 24;
// A caption over a description line.
constexpr int DescribedRowHeight = 40;
constexpr int SeparatorHeight = 7;
constexpr int DefaultGalleryWidth = 160;
// The part of a split button's row that opens its popup.
constexpr int SplitArrowWidth = 16;

// The non-client presses are listed too, so a press on a title bar or frame outside the chain
// closes it like one in a client area.
bool IsButtonPress(unsigned message)
{
    static constexpr std::array<unsigned, 6> presses = {WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN,
                                                        WM_LBUTTONDOWN,   WM_RBUTTONDOWN,   WM_MBUTTONDOWN};
    return std::find(presses.begin(), presses.end(), message) != presses.end();
}

// SplitButtonPopup is not among them: OnLButtonUp opens its popup only from the arrow part, and
// Return executes it.
bool OpensOnClick(ControlType type) { return type == ControlType::Popup || type == ControlType::ButtonPopup; }

bool InTrackedMenu(CPoint screenPoint)
{
    for (const MenuPopupWnd* level : MenuTracker::OpenLevels())
        if (level->GetWindowRect().PtInRect(screenPoint))
            return true;
    return false;
}

// What the keyboard may stop on; MoveHot and OnKey pass over the rest. A gallery with no item
// list, or an empty one, has nothing to select and is left out.
bool IsSelectable(const Control& control)
{
    if (!control.IsVisible() || !control.GetEnabled() || control.GetType() == ControlType::Label)
        return false;
    const auto* gallery = dynamic_cast<const ControlGallery*>(&control);
    return !gallery || (gallery->GetItems() && gallery->GetItems()->GetItemCount() > 0);
}

} // namespace

// The window goes here, while the object is still a PopupBar: from the base destructor a virtual
// OnDestroy would no longer reach this class, and s_chain and the observer lists would keep a dead
// pointer.
PopupBar::~PopupBar()
{
    // Its OnDestroy leaves the chain and the watchers.
    DestroyWindow();
}

// A null control, a control of another type and a bar that is no PopupBar all end in null, because
// dynamic_cast of a null pointer is null.
PopupBar* PopupBar::OfControl(const Control* control)
{
    CommandBar* bar = nullptr;
    if (const auto* popup = dynamic_cast<const ControlPopup*>(control))
        bar = popup->GetCommandBar();
    else if (const auto* combo = dynamic_cast<const ControlComboBox*>(control))
        bar = combo->GetCommandBar();
    else if (const auto* gallery = dynamic_cast<const ControlGallery*>(control))
        bar = gallery->GetCommandBar();
    return dynamic_cast<PopupBar*>(bar);
}

// Compares the address of the control's collection with that of each open popup, so a control is
// found only while its popup is in the chain.
PopupBar* PopupBar::Holding(const Control* control)
{
    for (PopupBar* open = s_chain; open && control; open = open->m_childPopup)
        if (control->GetParentControls() == &open->GetControls())
            return open;
    return nullptr;
}

// s_chain is the root, and its OnDestroy takes the child popups down first, so one call closes
// every level.
void PopupBar::CloseOpenChain()
{
    if (s_chain)
        s_chain->ClosePopup();
}

// Opens this popup as the root of a new chain. The old chain goes first, because OnCreate
// overwrites s_chain. Open sets m_opener to the anchor; a non-empty `opener` then replaces it as
// the area where a press only closes the chain.
bool PopupBar::PopupBelow(CommandBar* from, Control* owner, const CRect& anchor, const CRect& opener)
{
    CloseOpenChain();
    if (!Open(from, owner, anchor, nullptr))
        return false;
    if (!opener.IsRectEmpty())
        m_opener = opener;
    return true;
}

// The order matters: on an open popup ClosePopup runs OnDestroy, which clears m_owner,
// m_parentPopup and m_hot, so the new values are set after it. They are set before Create, because
// OnCreate reads m_parentPopup to tell a child from a root.
bool PopupBar::Open(CommandBar* from, Control* owner, const CRect& anchor, PopupBar* parentPopup)
{
    ClosePopup();
    if (!GetCommandBars() && from)
        SetCommandBars(from->GetCommandBars());
    Wnd* target = parentPopup ? parentPopup->GetChainTarget() : (from ? from->GetCommandTarget() : nullptr);
    m_target = target ? target->GetSafeHwnd() : WndHandle{};
    m_owner = owner;
    m_anchor = anchor;
    m_opener = anchor;
    m_parentPopup = parentPopup;
    m_hot = nullptr;
    Wnd* ownerWindow = target ? target->GetTopLevelParent() : nullptr;
    // Needed before PrepareContent, since Layout shortens a tall gallery to fit this height.
    m_maxHeight = MultiMonitor::GetWorkArea(anchor).Height();
    // Created empty at the anchor's lower left corner: the size is known only after the layout,
    // and MoveWindow sets it before the window is shown.
    if (!Create(L"", WS_POPUP, {anchor.left, anchor.bottom, anchor.left, anchor.bottom}, ownerWindow)) {
        // Cleared by hand so that Root does not climb to a popup this one never joined.
        m_parentPopup = nullptr;
        return false;
    }
    const std::optional<CSize> size = PrepareContent();
    if (!size) {
        DestroyWindow();
        return false;
    }
    // A new popup starts with nothing under the keyboard; a combo's list
    // starts on the entry its field shows, so the arrows move on from it.
    const bool comboList = dynamic_cast<const ControlComboBox*>(owner) != nullptr;
    for (const ControlPlace& place : GetControlPlaces()) {
        if (auto* gallery = dynamic_cast<ControlGallery*>(place.control)) {
            // Set directly and not through SelectGalleryItem, so that opening a popup sends the
            // target no preview.
            gallery->SetSelectedItem(-1);
            ScrollToChecked(*gallery);
            if (const int checked = CheckedIndex(*gallery); comboList && checked >= 0) {
                SetHot(gallery);
                gallery->SetSelectedItem(checked);
            }
        }
    }
    const CRect workArea = MultiMonitor::GetWorkArea(anchor);
    const CPoint at = parentPopup ? PopupPlacement::Beside(anchor, *size, workArea)
                                  : PopupPlacement::Below(anchor, *size, workArea);
    MoveWindow({at.x, at.y, at.x + size->cx, at.y + size->cy});
    // Shown without being activated, so the active window stays active; the keys come through the
    // keyboard observer.
    ShowWindow(SW_SHOWNA);
    OnPopupShown();
    // A popup that was closed during OnPopupShown is reported as not opened.
    return IsOpen();
}

// Open destroys the window and fails when this gives no size; the version here always gives one.
std::optional<CSize> PopupBar::PrepareContent() { return CalcPopupSize(); }

// A child hangs itself on its parent; only a root registers as an observer, so each event enters
// the chain once. The gallery handlers capture `this`, which is why OnDestroy has to take them off
// again.
int PopupBar::OnCreate()
{
    if (m_parentPopup) {
        m_parentPopup->m_childPopup = this;
    } else {
        s_chain = this;
        MouseManager::Instance().AddObserver(this);
        KeyboardManager::Instance().AddObserver(this);
    }
    for (int i = 0; i < GetControls().GetCount(); ++i) {
        if (auto* gallery = dynamic_cast<ControlGallery*>(GetControls().GetAt(i))) {
            gallery->SetExecuteHandler([this](ControlGallery& picked) { ExecuteGallery(picked); });
            gallery->SetSite([this](ControlGallery& asking, int code) { return QuerySite(asking, code); });
        }
    }
    return CommandBar::OnCreate();
}

// The child goes first, because it finds the target by climbing through its parent links. For the
// same reason the preview is withdrawn before m_parentPopup is cleared.
void PopupBar::OnDestroy()
{
    if (m_childPopup)
        m_childPopup->DestroyWindow();
    // A preview the user left without a pick is taken back.
    if (Wnd* target = GetChainTarget(); m_previewing && target) {
        // m_previewing is emptied before anything is sent, so a preview is not ended twice. A
        // gallery that reports the hover's end sends its preview code with the selection at -1;
        // others send kitNotifyPreviewCancel.
        ControlGallery& left = *std::exchange(m_previewing, nullptr);
        if (left.ReportsHoverEnd()) {
            left.SetSelectedItem(-1);
            SendNotify(*target, left, left.GetPreviewCode());
        } else {
            SendNotify(*target, left, kitNotifyPreviewCancel);
        }
    }
    for (int i = 0; i < GetControls().GetCount(); ++i) {
        if (auto* gallery = dynamic_cast<ControlGallery*>(GetControls().GetAt(i))) {
            gallery->SetExecuteHandler(nullptr);
            gallery->SetSite(nullptr);
        }
    }
    if (m_scrollPressed != kGalleryHitNone && GetCapture() == this)
        ReleaseCapture();
    m_scrollGallery = nullptr;
    m_scrollHot = m_scrollPressed = kGalleryHitNone;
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

// The root's m_target counts, whichever level asks. It is kept as a handle and looked up on each
// call, and callers check the result for null, as a chain can be opened without a target.
Wnd* PopupBar::GetChainTarget() { return Wnd::FromHandle(Root()->m_target); }

// Looks from this popup inwards, so it covers the whole chain when OnMouseEvent calls it on the
// root.
bool PopupBar::ChainContains(CPoint screenPoint) const
{
    for (const PopupBar* popup = this; popup; popup = popup->m_childPopup)
        if (popup->IsOpen() && popup->HitTestArea(screenPoint))
            return true;
    return false;
}

bool PopupBar::HitTestArea(CPoint screenPoint) const { return GetWindowRect().PtInRect(screenPoint); }

// Measures on screen graphics, as no paint is under way when a popup opens, and returns the m_size
// that Layout leaves.
CSize PopupBar::CalcPopupSize()
{
    const std::unique_ptr<Graphics> graphics = ScreenGraphics::Create();
    Layout(*graphics);
    return m_size;
}

// Stacks the visible controls from top to bottom while keeping the widest row, then stretches the
// rows that are not galleries to that width. With 16-pixel icons and no descriptions a row is
// max(22, 16 + 8) = 24 high; with descriptions it is 40.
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
        // The first visible row gets no gap even when it begins a group. OnPaint makes the same
        // test, so its line falls into the gap left here.
        if (control->GetBeginGroup() && !places.empty())
            y += SeparatorHeight;
        const MenuCaption caption = MenuCaption::Parse(control->GetCaption());
        int rowWidth = 0;
        int height = itemHeight;
        if (auto* gallery = dynamic_cast<ControlGallery*>(control)) {
            CSize size = gallery->CalcDynamicSize();
            rowWidth = size.cx > 0 ? size.cx : DefaultGalleryWidth;
            // A gallery without a height of its own is as high as its cells: they are laid out
            // from 0 in the width beside the scroll bar, and the last one's bottom is the height.
            // An empty list gets one RowHeight.
            if (size.cy <= 0 && gallery->GetItems()) {
                const int itemsWidth = rowWidth - (gallery->IsShowScrollBar() ? GalleryScrollBar::kWidth : 0);
                const std::vector<CRect> cells = GalleryGrid::Cells(*gallery->GetItems(), {0, 0, itemsWidth, 0});
                size.cy = cells.empty() ? RowHeight : cells.back().bottom;
            }
            height = size.cy;
        } else if (control->GetType() == ControlType::Label) {
            height = LabelHeight;
            rowWidth = std::max(control->GetWidth(), painter.TextWidth(graphics, caption.text) + 16);
        } else {
            int textWidth = painter.TextWidth(graphics, caption.text);
            // The caption above a description is bold, which is allowed for with an eighth more
            // width: 80 becomes 90. The wider of the two lines counts.
            if (descriptions)
                textWidth = std::max(textWidth + textWidth / 8, painter.TextWidth(graphics, control->GetDescription()));
            if (!caption.shortcut.empty())
                textWidth += painter.TextWidth(graphics, caption.shortcut) + 24;
            // With a 16-pixel icon and a text 100 wide this is 16 + 8 + 6 + 100 + 8 + 16 = 154.
            // The arrow's room is kept in rows without a popup too.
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
    // y already counts the top border, so only the bottom one is added. FitToMaxHeight may move
    // the rows, so it has to run before they are stored.
    m_size = {width + 2 * Border, FitToMaxHeight(places, y + Border)};
    SetControlPlaces(std::move(places));
}

int PopupBar::GetGallerySide() const { return GalleryView::kScrollBarSide; }

// Takes the excess out of the tallest gallery alone. With 900 needed, 700 allowed and a gallery of
// 400, the cut is min(200, 378) = 200 and the result 700. The gallery keeps at least RowHeight:
// one of 100 gives up only 78, and the popup stays 822 high.
int PopupBar::FitToMaxHeight(std::vector<ControlPlace>& places, int height) const
{
    ControlPlace* tallest = nullptr;
    for (ControlPlace& place : places)
        if (place.control->GetType() == ControlType::Gallery && (!tallest || place.rect.Height() > tallest->rect.Height()))
            tallest = &place;
    if (m_maxHeight <= 0 || !tallest || height <= m_maxHeight)
        return height;
    const int cut = std::min(height - m_maxHeight, tallest->rect.Height() - RowHeight);
    if (cut <= 0)
        return height;
    // Kept from before the cut, because the rows to move up are recognised by the gallery's old
    // bottom edge.
    const int below = tallest->rect.bottom;
    tallest->rect.bottom -= cut;
    for (ControlPlace& place : places) {
        if (place.rect.top >= below) {
            place.rect.top -= cut;
            place.rect.bottom -= cut;
        }
    }
    return height - cut;
}

// Null for a control without a row, such as an invisible one. The result points into the stored
// places, so it must not be kept across a new Layout.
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
    if (Wnd* target = GetChainTarget(); target && UpdateControlsCommandUI(GetControls(), *target))
        Invalidate();
}

void PopupBar::SetHot(Control* control)
{
    if (control == m_hot)
        return;
    m_hot = control;
    Invalidate();
}

// Moves by `step`, 1 or -1, past rows that cannot be selected and round the ends. With nothing
// lit, five rows give (-1 + 1 + 5) % 5 = 0 going down and (5 - 1 + 5) % 5 = 4 going up. At most
// `count` rows are tried, so it ends when none is selectable.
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
        Control* control = places[static_cast<std::size_t>(at)].control;
        if (!IsSelectable(*control))
            continue;
        // Leaving a gallery takes its selection off, which ends a preview that follows the hover.
        // Coming round to the same gallery keeps it.
        if (auto* left = dynamic_cast<ControlGallery*>(m_hot); left && left != control)
            SelectGalleryItem(*left, -1);
        SetHot(control);
        // Entering a gallery selects its first item going down, its last going up.
        if (auto* gallery = dynamic_cast<ControlGallery*>(control))
            OnGalleryKey(*gallery, step > 0 ? VK_HOME : VK_END);
        return;
    }
}

// Labels are passed over, so a heading with the checked id is not taken for the item. Without a
// list or a match the result is -1.
int PopupBar::CheckedIndex(const ControlGallery& gallery)
{
    const ControlGalleryItems* items = gallery.GetItems().get();
    for (int i = 0; items && i < items->GetItemCount(); ++i)
        if (items->GetItem(i)->GetID() == gallery.GetCheckedItem() && !items->GetItem(i)->IsLabel())
            return i;
    return -1;
}

// Needs the places from Layout, as the view works on the gallery's rect. The scroll position is
// reset first, so a gallery with nothing checked opens at its top.
void PopupBar::ScrollToChecked(ControlGallery& gallery)
{
    const ControlPlace* place = PlaceOf(&gallery);
    if (!place)
        return;
    gallery.SetScrollPos(0);
    if (const int checked = CheckedIndex(gallery); checked >= 0)
        GalleryView(gallery, place->rect).EnsureVisible(checked);
}

// Tells OnKey whether the gallery used the key. When Navigate finds no item, false lets an arrow
// go on to the popup's own handling, such as MoveHot. Return and space count as used even with
// nothing selected.
bool PopupBar::OnGalleryKey(ControlGallery& gallery, unsigned key)
{
    const ControlPlace* place = PlaceOf(&gallery);
    if (!place)
        return false;
    if (key == VK_RETURN || key == VK_SPACE) {
        if (gallery.GetSelectedItem() >= 0)
            gallery.OnExecute();
        // OnExecute can lead to ExecuteGallery, which closes the chain, so the window may be gone
        // by now.
        if (IsOpen())
            Invalidate();
        return true;
    }
    if (!CellNavigation::IsNavigationKey(key))
        return false;
    GalleryView view(gallery, place->rect);
    const int item = view.Navigate(gallery.GetSelectedItem(), key);
    if (item < 0)
        return false;
    view.EnsureVisible(item);
    SelectGalleryItem(gallery, item);
    Invalidate();
    return true;
}

// The selection is set before the notice goes out, because the notice carries the gallery but no
// item number. With -1 only a gallery that reports the hover's end sends anything; for another
// m_previewing stays set, and OnDestroy sends the cancel.
void PopupBar::SelectGalleryItem(ControlGallery& gallery, int item)
{
    if (item == gallery.GetSelectedItem())
        return;
    gallery.SetSelectedItem(item);
    Invalidate();
    Wnd* target = GetChainTarget();
    if (!target)
        return;
    if (item >= 0) {
        m_previewing = &gallery;
        SendNotify(*target, gallery, gallery.GetPreviewCode());
    } else if (m_previewing == &gallery && gallery.ReportsHoverEnd()) {
        m_previewing = nullptr;
        SendNotify(*target, gallery, gallery.GetPreviewCode());
    }
}

// True when the control's popup is open afterwards, also when it already was. OfControl catches a
// null control, and `child == this` keeps a popup from opening inside itself. Another open child
// is closed first, as a popup has room for one.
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

// Target and id are read before CloseChain, which unlinks this popup from the root. The command is
// posted, so it runs from the message loop once the popups are gone. Id 0 only closes the chain.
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
    // Cleared before the chain closes, or OnDestroy would withdraw the very preview that was
    // picked.
    m_previewing = nullptr;
    CloseChain();
    if (!target)
        return;
    SendNotify(*target, gallery, kitNotifyPreviewApply);
    SendNotify(*target, gallery, kitNotifyExecute);
}

void PopupBar::CloseChainExecuted(Control& control)
{
    // The target reads the values from the popup's window, which goes with
    // the chain: tell it first.
    if (Wnd* target = GetChainTarget())
        SendNotify(*target, control, kitNotifyExecute);
    CloseChain();
}

// Asks the target through its command routing and returns what the handler wrote into `result`. No
// target or no handler gives nullopt, which keeps an unanswered question apart from an answer of
// 0.
std::optional<LResult> PopupBar::QuerySite(ControlGallery& gallery, int code)
{
    Wnd* target = GetChainTarget();
    if (!target)
        return std::nullopt;
    ControlNotifyHeader header;
    header.hwndFrom = GetSafeHwnd();
    header.idFrom = gallery.GetID();
    header.code = code;
    header.control = &gallery;
    LResult result = 0;
    NotifyExtra extra{&header, &result};
    if (!target->OnCmdMsg(gallery.GetID(), NotifyCode(code), &extra, nullptr))
        return std::nullopt;
    return result;
}

// SendMessage returns only when the notice has been handled, so the header can live on the stack;
// the receiver must not keep its address.
void PopupBar::SendNotify(Wnd& target, Control& control, int code)
{
    ControlNotifyHeader header;
    header.hwndFrom = GetSafeHwnd();
    header.idFrom = control.GetID();
    header.code = code;
    header.control = &control;
    target.SendMessage(WM_NOTIFY, control.GetID(), reinterpret_cast<LParam>(&header));
}

int PopupBar::HitTestGalleryItem(ControlGallery& gallery, CPoint point) const
{
    const ControlPlace* place = PlaceOf(&gallery);
    return place ? GalleryView(gallery, place->rect).HitTestItem(point) : -1;
}

void PopupBar::OnMouseMove(unsigned flags, CPoint point)
{
    if (m_scrollGallery && m_scrollPressed == kGalleryHitThumb) {
        // m_thumbGrab is how far below the thumb's top the press was, so the thumb does not jump.
        // Pressed at 58 with the top at 50 it is 8; with the mouse at 78 the top is asked to go to
        // 70.
        GalleryView view(*m_scrollGallery, PlaceOf(m_scrollGallery)->rect);
        if (view.ScrollTo(view.GetScrollBar().PosForThumbTop(point.y - m_thumbGrab)))
            Invalidate();
        return;
    }
    Control* control = HitTestControl(point);
    auto* gallery = dynamic_cast<ControlGallery*>(control);
    const int scrollHot = gallery && gallery->IsShowScrollBar()
                              ? GalleryView(*gallery, PlaceOf(gallery)->rect).GetScrollBar().HitTest(point)
                              : kGalleryHitNone;
    ControlGallery* scrollGallery = scrollHot != kGalleryHitNone ? gallery : nullptr;
    // While a part is pressed, m_scrollGallery stays as PressScrollBar set it, even when the mouse
    // crosses another gallery.
    if (m_scrollPressed == kGalleryHitNone && (scrollHot != m_scrollHot || scrollGallery != m_scrollGallery)) {
        m_scrollGallery = scrollGallery;
        m_scrollHot = scrollHot;
        Invalidate();
    }
    if (gallery && (flags & MK_LBUTTON) && m_scrollPressed == kGalleryHitNone) {
        CPoint screen = point;
        ClientToScreen(screen);
        gallery->OnPressedMove(screen);
    }
    if (gallery)
        SelectGalleryItem(*gallery, HitTestGalleryItem(*gallery, point));
    // A style-edit preview ends with the hover, also off its gallery.
    if (m_previewing && m_previewing != gallery && m_previewing->ReportsHoverEnd())
        SelectGalleryItem(*m_previewing, -1);
    // Sub-menus open and close only when the mouse reaches another row, not on each move within
    // one.
    if (!control || control == m_hot)
        return;
    SetHot(control);
    if (!OpenChildOf(control) && m_childPopup)
        m_childPopup->ClosePopup();
}

void PopupBar::OnMouseLeave()
{
    // During a press the scroll state is left alone, because the captured mouse can go on dragging
    // outside the window.
    if (m_scrollPressed == kGalleryHitNone && m_scrollGallery) {
        m_scrollGallery = nullptr;
        m_scrollHot = kGalleryHitNone;
        Invalidate();
    }
    // A style-edit preview ends with the hover.
    if (m_previewing && m_previewing->ReportsHoverEnd())
        SelectGalleryItem(*m_previewing, -1);
    // The row of an open sub-menu stays lit while the mouse is in it.
    if (!m_childPopup)
        SetHot(nullptr);
}

void PopupBar::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    // Items act when the button comes up; a gallery's scroll bar at once.
    auto* gallery = dynamic_cast<ControlGallery*>(HitTestControl(point));
    // The order of the tests counts: PressScrollBar already acts on the bar as it tests, and only
    // a point it does not take is looked up among the items.
    if (!gallery || !gallery->GetEnabled() || PressScrollBar(*gallery, point) ||
        HitTestGalleryItem(*gallery, point) < 0)
        return;
    CPoint screen = point;
    ClientToScreen(screen);
    gallery->OnItemPressed(screen);
}

void PopupBar::OnRButtonDown(unsigned /*flags*/, CPoint point)
{
    if (ControlGallery* gallery = SelectGalleryItemAt(point))
        gallery->OnRButtonDown(ScreenPointOf(point));
}

void PopupBar::OnRButtonUp(unsigned /*flags*/, CPoint point)
{
    if (ControlGallery* gallery = SelectGalleryItemAt(point))
        gallery->OnRButtonUp(ScreenPointOf(point));
}

// Null for a miss, a disabled gallery or a point on no item, and the right-button handlers then do
// nothing.
ControlGallery* PopupBar::SelectGalleryItemAt(CPoint point)
{
    auto* gallery = dynamic_cast<ControlGallery*>(HitTestControl(point));
    const int item = gallery && gallery->GetEnabled() ? HitTestGalleryItem(*gallery, point) : -1;
    if (item < 0)
        return nullptr;
    // As a hover would: what the item's menu then applies is this item.
    SelectGalleryItem(*gallery, item);
    return gallery;
}

CPoint PopupBar::ScreenPointOf(CPoint point) const
{
    ClientToScreen(point);
    return point;
}

// A disabled bar does not take the press, which then goes on to the items. Line and page parts
// scroll once, at the press; for the thumb only the grab is noted and OnMouseMove scrolls.
// m_scrollPressed stays set until the button comes up or the popup closes.
bool PopupBar::PressScrollBar(ControlGallery& gallery, CPoint point)
{
    if (!gallery.IsShowScrollBar())
        return false;
    GalleryView view(gallery, PlaceOf(&gallery)->rect);
    const GalleryScrollBar bar = view.GetScrollBar();
    const int part = bar.IsEnabled() ? bar.HitTest(point) : kGalleryHitNone;
    if (part == kGalleryHitNone)
        return false;
    m_scrollGallery = &gallery;
    m_scrollPressed = part;
    m_scrollHot = kGalleryHitNone;
    switch (part) {
    case kGalleryHitLineUp:
    case kGalleryHitLineDown:
        view.ScrollRows(part == kGalleryHitLineUp ? -1 : 1);
        break;
    case kGalleryHitPageUp:
    case kGalleryHitPageDown:
        view.ScrollPages(part == kGalleryHitPageUp ? -1 : 1);
        break;
    default:
        m_thumbGrab = point.y - bar.GetThumbRect().top;
        break;
    }
    // The release comes here even off the bar.
    SetCapture();
    Invalidate();
    return true;
}

void PopupBar::OnLButtonUp(unsigned /*flags*/, CPoint point)
{
    // The release that ends a scroll bar press picks nothing, wherever the pointer is by then.
    if (m_scrollPressed != kGalleryHitNone) {
        m_scrollPressed = kGalleryHitNone;
        if (GetCapture() == this)
            ReleaseCapture();
        Invalidate();
        return;
    }
    Control* control = HitTestControl(point);
    if (!control || !control->GetEnabled())
        return;
    if (auto* gallery = dynamic_cast<ControlGallery*>(control)) {
        const int item = HitTestGalleryItem(*gallery, point);
        if (item < 0)
            return;
        // A click with no hover before it (the popup opened under a still
        // pointer) previews the item first, so that what is applied is it.
        SelectGalleryItem(*gallery, item);
        gallery->OnExecute();
        if (IsOpen())
            Invalidate();
        return;
    }
    if (control->GetType() == ControlType::Label)
        return;
    // In a row whose right edge is 155 the arrow part starts at 155 - 16 = 139: a click at 139
    // opens the popup, one at 138 executes the button.
    const bool onSplitArrow = control->GetType() == ControlType::SplitButtonPopup &&
                              point.x >= PlaceOf(control)->rect.right - SplitArrowWidth;
    if (OpensOnClick(control->GetType()) || onSplitArrow)
        OpenChildOf(control);
    else
        Execute(control);
}

bool PopupBar::OnMouseWheel(unsigned /*flags*/, short delta, CPoint point)
{
    ScreenToClient(point);
    ControlGallery* gallery = GalleryForWheel(point);
    if (!gallery || delta == 0)
        return gallery != nullptr;
    // A notch a row; a finer wheel still moves one.
    const int notches = delta / WHEEL_DELTA;
    // Turning the wheel up gives a positive delta and scrolls towards the first row, hence the
    // minus: 120 gives -1, -240 gives 2, and 30, less than a notch, gives -1.
    const int rows = notches != 0 ? -notches : (delta > 0 ? -1 : 1);
    if (GalleryView(*gallery, PlaceOf(gallery)->rect).ScrollRows(rows))
        Invalidate();
    return true;
}

// The gallery under the pointer comes first, then the lit one, then the first in the popup, so the
// wheel also works with the pointer on another row.
ControlGallery* PopupBar::GalleryForWheel(CPoint point) const
{
    if (auto* gallery = dynamic_cast<ControlGallery*>(HitTestControl(point)))
        return gallery;
    if (auto* gallery = dynamic_cast<ControlGallery*>(m_hot))
        return gallery;
    for (const ControlPlace& place : GetControlPlaces())
        if (auto* gallery = dynamic_cast<ControlGallery*>(place.control))
            return gallery;
    return nullptr;
}

bool PopupBar::OnMouseEvent(unsigned message, CPoint screenPoint)
{
    // A context menu opened from the chain (a gallery item's menu) counts
    // as part of it while it is tracked: a click in it chooses its command.
    if (!IsButtonPress(message) || ChainContains(screenPoint) || InTrackedMenu(screenPoint))
        return false;
    // A press on the control that opened the chain only closes it, so that
    // the control does not open it again at once.
    const bool onOpener = m_opener.PtInRect(screenPoint);
    CloseChain();
    return onOpener;
}

bool PopupBar::OnKeyboardEvent(unsigned message, WParam key, LParam /*flags*/)
{
    // A context menu tracked over the chain has the keys (Esc closes it alone).
    if (!MenuTracker::OpenLevels().empty())
        return false;
    PopupBar* innermost = Innermost();
    if (innermost->ForwardsKeys())
        return false;
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    // The Windows and menu keys close the chain and are not taken, so they keep their usual
    // effect.
    if (down && (key == VK_LWIN || key == VK_RWIN || key == VK_APPS)) {
        CloseChain();
        return false;
    }
    if (!innermost->TakesKeyboard()) {
        // The window in the popup has the keys; Esc still closes it, unless
        // its control has a drop-down open (a combo's list), which Esc
        // closes alone.
        if (!down || key != VK_ESCAPE || FocusWantsAllKeys(static_cast<unsigned>(key)))
            return false;
        innermost->ClosePopup();
        return true;
    }
    // A release does nothing but is taken as well, so that the window with the focus does not get
    // the end of a keystroke without its start.
    if (down)
        innermost->OnKey(static_cast<unsigned>(key));
    // The open chain takes the keyboard.
    return true;
}

bool PopupBar::OnKey(unsigned key)
{
    // A lit gallery gets the key first, so arrows move between its items, and only a key it does
    // not use reaches the popup's own handling.
    if (auto* gallery = dynamic_cast<ControlGallery*>(m_hot); gallery && OnGalleryKey(*gallery, key))
        return true;
    switch (key) {
    case VK_ESCAPE:
        ClosePopup();
        return true;
    case VK_DOWN:
    case VK_UP:
        MoveHot(key == VK_DOWN ? 1 : -1);
        return true;
    case VK_RIGHT:
        // MoveHot then lights the first selectable row of a newly opened child, so the keyboard
        // can go straight on there.
        if (m_hot && OpenChildOf(m_hot) && m_childPopup)
            m_childPopup->MoveHot(1);
        return true;
    case VK_LEFT:
        // Left goes back one level; in the root the key is taken without effect.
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
    // A row matches when its accessKey equals the virtual-key code, as upper-case letters and
    // digits do: 'S' is 0x53 in both. If two rows share a key, the first selectable one wins.
    for (const ControlPlace& place : GetControlPlaces()) {
        if (!IsSelectable(*place.control) || place.control->GetType() == ControlType::Gallery ||
            static_cast<unsigned>(MenuCaption::Parse(place.control->GetCaption()).accessKey) != key)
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
        // The line fills the gap that Layout left above the row: for a top of 50 it spans 43 to
        // 50. With 16-pixel icons it starts at 1 + 16 + 8 = 25, past the icon column.
        if (control->GetBeginGroup() && !first)
            painter.DrawPopupSeparator(graphics, {place.rect.left + iconSize + 8, place.rect.top - SeparatorHeight,
                                                  place.rect.right - 2, place.rect.top});
        first = false;
        if (auto* gallery = dynamic_cast<ControlGallery*>(control)) {
            DrawGallery(graphics, *gallery, place.rect);
            continue;
        }
        std::optional<ImageManager::IconImage> icon;
        // Without command bars there is no image manager to ask, and the row is drawn with an
        // empty icon.
        if (GetCommandBars())
            icon = GetCommandBars()->GetImageManager().GetIconImage(static_cast<unsigned>(control->GetIconId()),
                                                                    iconSize);
        painter.DrawPopupItem(graphics, place, icon, iconSize, control == m_hot, ShowsDescriptions());
    }
}

// Background, items and scroll bar are drawn in this order, as each lies over the one before.
// Without an item list nothing is drawn.
void PopupBar::DrawGallery(Graphics& graphics, ControlGallery& gallery, const CRect& rect)
{
    if (!gallery.GetItems())
        return;
    PaintManager& painter = PaintManager::Get();
    ControlGalleryPaintManager& galleryPainter = painter.GetGalleryPaintManager();
    galleryPainter.FillControl(graphics, gallery, rect, true);
    const GalleryView view(gallery, rect);
    view.DrawItems(graphics);
    if (!gallery.IsShowScrollBar())
        return;
    GalleryScrollBar bar = view.GetScrollBar();
    // One gallery at a time holds the hot or pressed part; the bars of the others are drawn in the
    // state GetScrollBar gives them.
    if (&gallery == m_scrollGallery)
        bar.SetState(m_scrollHot, m_scrollPressed);
    galleryPainter.DrawScrollBar(graphics, bar);
}
