/*
 * Lays out its items once, in the constructor, and runs mouse and keys through the same two steps:
 * SetHot marks an item and previews its colour, Pick commits it. An item's value decides what it
 * does: kColorInert is passed over, kColorMore opens the colour dialog, and other values go to the
 * observer as colours. OnColorPicked carries no colour, so a preview must reach the observer
 * before the commit. m_previewedColor records which preview is running, and the hot and current
 * bits of the items change independently of each other.
 */
#include "ribbon/ColorPickerPopupWindow.h"

#include "platform/kit/CellNavigation.h"
#include "platform/kit/ColorDialog.h"
#include "platform/kit/GalleryItemLabel.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "ribbon/ColorPalette.h"
#include "ribbon/GalleryItemFontColor.h"

#include <algorithm>

namespace {

constexpr int kMargin = 3;
constexpr int kRowWidth = 170;
constexpr int kRowHeight = 17;
constexpr int kCellPitch = 17;
constexpr int kCellSize = 13;
// Rows 1 to 5 of the theme colours sit this far below row 0.
constexpr int kShadesGap = 4;

CRect RowRect(int top, int height = kRowHeight)
{
    return {kMargin, top, kMargin + kRowWidth, top + height};
}

CRect CellRect(int top, int column)
{
    // Columns are 17 pixels apart and cells 13 wide, which leaves 4 between neighbours: column 2
    // spans 37 to 50.
    const int left = kCellPitch * column + kMargin;
    return {left, top, left + kCellSize, top + kCellSize};
}

} // namespace

void ColorPickerPopupWindow::ColorItem::Draw(Graphics& graphics) const
{
    GalleryItemFontColor::DrawCell(graphics, GetRect(), GetValue(), m_topEdge, m_bottomEdge, IsHot(), IsCurrent());
}

// The inert value is what keeps a heading out of previews, picks and key moves, which test for it.
ColorPickerPopupWindow::CaptionItem::CaptionItem(const CRect& rect, std::wstring text)
    : Item(rect, kColorInert), m_text(std::move(text))
{
}

void ColorPickerPopupWindow::CaptionItem::Draw(Graphics& graphics) const
{
    GalleryItemLabel::DrawLabel(graphics, GetRect(), m_text);
}

// Only the hot state shows here; a button marked current is drawn like one that is not.
void ColorPickerPopupWindow::ButtonItem::Draw(Graphics& graphics) const
{
    PaintManager& painter = PaintManager::Get();
    const KitPalette& palette = painter.GetPalette();
    if (IsHot()) {
        graphics.FillSolidRect(GetRect(), palette.controlHotBack);
        graphics.DrawRectangle(GetRect(), Pen{Pen::Solid, 1, palette.accent});
    }
    graphics.Save();
    graphics.SetFont(palette.font);
    CRect text{GetRect().left + 3, GetRect().top, GetRect().right - 3, GetRect().bottom};
    painter.DrawCaptionText(graphics, m_text, text, palette.controlText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    graphics.Restore();
}

ColorPickerPopupWindow::ColorPickerPopupWindow(IPickedColorObserver* observer,
                                               PopupBarBase::IPopupAreaObserver* areaObserver)
    : PopupBarBase(areaObserver), m_pObserver(observer), m_previewedColor(kColorInert)
{
    LayOutItems();
}

ColorPickerPopupWindow::~ColorPickerPopupWindow()
{
    // Destroyed here, while the members and this class's overrides still exist; in the base
    // destructor a virtual call would no longer reach them.
    DestroyWindow();
}

void ColorPickerPopupWindow::LayOutItems()
{
    int top = kMargin;
    // RowRect(top) in the calls below is evaluated before this body moves top on. The first row
    // spans 3 to 20, so the second starts at 23.
    const auto addRow = [&](std::shared_ptr<Item> item) {
        top = item->GetRect().bottom + kMargin;
        m_items.push_back(std::move(item));
    };
    addRow(std::make_shared<ButtonItem>(RowRect(top), kColorDefault, L"Domyślny"));
    addRow(std::make_shared<CaptionItem>(RowRect(top), L"Kolory motywu"));

    const int cellsTop = top;
    EnumThemeColors([&](COLORREF color, const std::wstring&, int row, int column) {
        // Rows are 13 pixels apart, so the shades touch and only row 0 stands off. With cellsTop
        // at 43, row 0 starts at 43, row 1 at 43 + 13 + 4 = 60 and row 2 at 73.
        const int cellTop = cellsTop + kCellSize * row + (row > 0 ? kShadesGap : 0);
        m_items.push_back(std::make_shared<ColorItem>(CellRect(cellTop, column), color, ThemeRowHasTopGap(row),
                                                      ThemeRowHasBottomGap(row)));
        // Each cell overwrites top and the last one enumerated decides where the next caption
        // goes, so the enumeration has to end in the lowest row.
        top = cellTop + kCellSize + kMargin;
    });

    addRow(std::make_shared<CaptionItem>(RowRect(top), L"Kolory standardowe"));
    const int fixedTop = top;
    EnumFixedColors([&](COLORREF color, const std::wstring&, int, int column) {
        m_items.push_back(std::make_shared<ColorItem>(CellRect(fixedTop, column), color, true, true));
        top = fixedTop + kCellSize + kMargin;
    });

    // An inert strip 2 pixels high, with a margin on either side, separates the fixed colours from
    // the last button.
    addRow(std::make_shared<CaptionItem>(RowRect(top, 2), L""));
    addRow(std::make_shared<ButtonItem>(RowRect(top), kColorMore, L"Więcej kolorów"));
    // top already includes the margin below the last button, so it is the full height. kWidth
    // likewise equals 3 + 170 + 3.
    m_size = {kWidth, top};
}

void ColorPickerPopupWindow::SetCurrentColor(COLORREF color)
{
    // Old marks go in the same pass, and a colour that occurs in several cells is marked in all of
    // them. The hot bit is left alone.
    for (const auto& item : m_items) {
        const unsigned state = item->GetState() & ~kStateCurrent;
        item->SetState(item->GetValue() == color ? state | kStateCurrent : state);
    }
    m_currentColor = color;
}

ColorPickerPopupWindow::Item* ColorPickerPopupWindow::ItemFromPoint(CPoint point) const
{
    for (const auto& item : m_items)
        if (item->GetRect().PtInRect(point))
            return item.get();
    return nullptr;
}

bool ColorPickerPopupWindow::CreatePopupWindow()
{
    return Wnd::Create(L"", WS_POPUP, {0, 0, m_size.cx, m_size.cy});
}

void ColorPickerPopupWindow::EndPreview()
{
    if (m_previewedColor == kColorInert)
        return;
    // Reset before the observer is told, so that a further call, even from inside OnHoverEnded,
    // returns at once and one preview is not ended twice.
    m_previewedColor = kColorInert;
    if (m_pObserver)
        m_pObserver->OnHoverEnded();
}

void ColorPickerPopupWindow::Preview(COLORREF color)
{
    if (color == m_previewedColor)
        return;
    m_previewedColor = color;
    if (m_pObserver)
        m_pObserver->OnColorHover(color);
}

void ColorPickerPopupWindow::OnOutsideMouseMessage(unsigned message)
{
    if (message != WM_MOUSEMOVE)
        return;
    // With the record cleared, coming back to the same cell counts as a new preview.
    EndPreview();
    Invalidate();
}

void ColorPickerPopupWindow::ClosePopup()
{
    EndPreview();
    for (const auto& item : m_items)
        item->SetState(item->GetState() & ~kStateHot);
}

void ColorPickerPopupWindow::SetHot(const Item* hot)
{
    for (const auto& item : m_items) {
        const unsigned state = item->GetState() & ~kStateHot;
        item->SetState(item.get() == hot ? state | kStateHot : state);
    }
    // The kColorMore button has no colour of its own, so hovering it previews the current one. A
    // heading can be marked hot, but its inert value ends the preview just as empty space does.
    const COLORREF value = !hot ? kColorInert : hot->GetValue() == kColorMore ? m_currentColor : hot->GetValue();
    if (value == kColorInert)
        EndPreview();
    else
        Preview(value);
    Invalidate();
}

void ColorPickerPopupWindow::OnMouseMove(unsigned, CPoint point)
{
    SetHot(ItemFromPoint(point));
}

void ColorPickerPopupWindow::OnMouseLeave()
{
    // Away from the cells nothing is previewed.
    OnMouseMove(0, {-1, -1});
}

void ColorPickerPopupWindow::OnLButtonDown(unsigned flags, CPoint point)
{
    // Headings and gaps are left to the base class. Nothing is previewed on the press itself; Pick
    // relies on SetHot having done that for this item.
    const Item* item = ItemFromPoint(point);
    if (!item || item->GetValue() == kColorInert) {
        PopupBarBase::OnLButtonDown(flags, point);
        return;
    }
    Pick(*item);
}

void ColorPickerPopupWindow::Pick(const Item& item)
{
    if (item.GetValue() == kColorMore) {
        PickFromColorDialog();
        return;
    }
    if (m_pObserver)
        m_pObserver->OnColorPicked();
    // The preview has become the choice. Clearing the record without OnHoverEnded keeps a later
    // EndPreview from telling the observer to drop it.
    m_previewedColor = kColorInert;
    DestroyWindow();
}

// Moves the hot mark by key. cells has the order of m_items, so an index from the navigation names
// the same item in both. The start is the hot item, else the first current one, else -1; with only
// a current cell marked, the first arrow key therefore moves from that cell. Headings are excluded
// as targets by the predicate.
void ColorPickerPopupWindow::MoveHot(unsigned key)
{
    std::vector<CRect> cells;
    for (const auto& item : m_items)
        cells.push_back(item->GetRect());
    const auto marked = [this](unsigned state) {
        const auto found = std::ranges::find_if(m_items, [state](const auto& item) { return item->GetState() & state; });
        return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
    };
    const int from = marked(kStateHot) >= 0 ? marked(kStateHot) : marked(kStateCurrent);
    const CellNavigation navigation(
        cells, [this](int index) { return m_items[static_cast<std::size_t>(index)]->GetValue() != kColorInert; },
        m_size.cy);
    // Past the first or last row the keys stay on the item they were on.
    if (const int to = navigation.Navigate(from, key); to >= 0)
        SetHot(m_items[static_cast<std::size_t>(to)].get());
}

bool ColorPickerPopupWindow::OnKeyboardEvent(unsigned message, WParam key, LParam flags)
{
    // The keys arrive wherever the focus is, so a hidden picker must leave them to the base class.
    if (message != WM_KEYDOWN || !IsWindowVisible())
        return PopupBarBase::OnKeyboardEvent(message, key, flags);
    if (CellNavigation::IsNavigationKey(static_cast<unsigned>(key))) {
        MoveHot(static_cast<unsigned>(key));
        return true;
    }
    switch (key) {
    case VK_RETURN:
    case VK_SPACE: {
        // Only the hot mark counts: with just a current mark, Enter closes the picker without
        // calling OnColorPicked.
        const auto hot = std::ranges::find_if(m_items, [](const auto& item) { return item->IsHot(); });
        // Nothing chosen yet: the colour stays as it was.
        if (hot == m_items.end())
            DestroyWindow();
        else
            Pick(**hot);
        return true;
    }
    case VK_TAB:
        // The keys go on in the window the picker hangs from.
        DestroyWindow();
        return false;
    default:
        return PopupBarBase::OnKeyboardEvent(message, key, flags);
    }
}

// The picker's window goes before the modal dialog runs, but the object must outlive the dialog,
// since its members are used afterwards. A cancelled dialog commits nothing. A chosen colour is
// sent as a preview first, because OnColorPicked commits whatever was previewed last.
void ColorPickerPopupWindow::PickFromColorDialog()
{
    DestroyWindow();
    ColorDialog dialog(m_currentColor, m_currentColor, nullptr);
    if (!dialog.DoModal())
        return;
    Preview(dialog.GetColor());
    if (m_pObserver)
        m_pObserver->OnColorPicked();
}

bool ColorPickerPopupWindow::OnEraseBkgnd(Graphics& graphics)
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    const CRect client = GetClientRect();
    // Background and border belong to the erase step, so OnPaint only has to add the items;
    // returning true reports the erase as done.
    graphics.FillSolidRect(client, palette.barBack);
    graphics.DrawRectangle(client, Pen{Pen::Solid, 1, palette.controlBorder});
    return true;
}

void ColorPickerPopupWindow::OnPaint(Graphics& graphics)
{
    for (const auto& item : m_items)
        item->Draw(graphics);
}
