/*
 * Lays out, paints and hit-tests one popup level and forwards its input to the tracker. The row
 * heights feed both MeasureSize, which gives the window's size before it is created, and
 * GetItemRect, which painting and hit testing share, so the rows drawn and the rows clicked agree.
 * The state that changes here is the hot index; opening, choosing and closing are decided in
 * MenuTracker. The entries are held by reference and must outlive the window.
 */
#include "platform/ui/MenuPopupWnd.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <array>

namespace {

constexpr COLORREF kBackground = RGB(250, 250, 250);
constexpr COLORREF kFrame = RGB(150, 150, 150);
constexpr COLORREF kHotFill = RGB(204, 228, 247);
constexpr COLORREF kHotFrame = RGB(153, 201, 239);
constexpr COLORREF kText = RGB(20, 20, 20);
constexpr COLORREF kGrayText = RGB(150, 150, 150);
constexpr COLORREF kSeparator = RGB(215, 215, 215);
// Room right of the texts: the gap before a shortcut, the sub-menu arrow.
constexpr int kShortcutGap = 28;
constexpr int kArrowArea = 22;
constexpr int kMinimumWidth = 120;

struct Caption {
    std::wstring text;
    std::wstring shortcut;
};

// Splits at the first tab: "Open", a tab and "Ctrl+O" give the text "Open" and the shortcut
// "Ctrl+O". Without a tab the shortcut is empty.
Caption SplitCaption(const std::wstring& caption)
{
    const std::size_t tab = caption.find(L'\t');
    if (tab == std::wstring::npos)
        return {caption, {}};
    return {caption.substr(0, tab), caption.substr(tab + 1)};
}

} // namespace

MenuPopupWnd::MenuPopupWnd(MenuTracker& tracker, const std::vector<MenuItem>& items)
    : m_tracker(tracker), m_items(items)
{
    const auto graphics = ScreenGraphics::Create();
    graphics->SetFont(MenuFont());
    // A text 16 pixels high gives rows of 16 + 8 = 24; below 14 the minimum of 22 applies.
    m_itemHeight = std::max(22, graphics->GetTextExtent(L"Ag").cy + 8);
}

const Font& MenuPopupWnd::MenuFont()
{
    static const Font font{L"Segoe UI", -12};
    return font;
}

int MenuPopupWnd::ItemHeight(const MenuItem& item) const
{
    return item.kind == MenuItem::Kind::Separator ? kSeparatorHeight : m_itemHeight;
}

CSize MenuPopupWnd::MeasureSize() const
{
    const auto graphics = ScreenGraphics::Create();
    graphics->SetFont(MenuFont());
    int textWidth = 0;
    int shortcutWidth = 0;
    int height = 0;
    for (const MenuItem& item : m_items) {
        height += ItemHeight(item);
        const Caption caption = SplitCaption(item.caption);
        std::wstring shown = caption.text;
        // The access-key mark is painted as an underline, so measuring it would make the column
        // too wide.
        std::erase(shown, L'&');
        textWidth = std::max(textWidth, graphics->GetTextExtent(shown).cx);
        if (!caption.shortcut.empty())
            shortcutWidth = std::max(shortcutWidth, graphics->GetTextExtent(caption.shortcut).cx + kShortcutGap);
    }
    // A text of 100 and a shortcut of 40 pixels need 26 + 100 + (40 + 28) + 22 = 216, and the two
    // borders make the window 220 wide.
    const int width = std::max(kMinimumWidth, kGutter + textWidth + shortcutWidth + kArrowArea);
    return {width + 2 * kBorder, height + 2 * kBorder};
}

// Adds up the heights above the entry, so `index` must be valid. The right edge comes from the
// client area, so the window must exist by then. With rows of 24, 24 and 7, the third runs from 50
// to 57.
CRect MenuPopupWnd::GetItemRect(int index) const
{
    int top = kBorder;
    for (int i = 0; i < index; ++i)
        top += ItemHeight(m_items[static_cast<std::size_t>(i)]);
    const int height = ItemHeight(m_items[static_cast<std::size_t>(index)]);
    return {kBorder, top, GetClientRect().right - kBorder, top + height};
}

// Can answer a separator too, which callers sort out with IsSelectable; a point on the border
// answers -1.
int MenuPopupWnd::HitTest(CPoint point) const
{
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        if (GetItemRect(i).PtInRect(point))
            return i;
    }
    return -1;
}

bool MenuPopupWnd::IsSelectable(int index) const
{
    // The range is tested before the entry is read, so -1 may be passed.
    return index >= 0 && index < static_cast<int>(m_items.size()) &&
           m_items[static_cast<std::size_t>(index)].kind != MenuItem::Kind::Separator;
}

bool MenuPopupWnd::IsEnabled(int index) const
{
    return IsSelectable(index) && !m_items[static_cast<std::size_t>(index)].grayed;
}

void MenuPopupWnd::SetHotItem(int index)
{
    if (!IsSelectable(index))
        index = -1;
    if (index == m_hot)
        return;
    m_hot = index;
    Invalidate();
}

LResult MenuPopupWnd::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN: {
        // The root popup holds the capture, so a point over a sub-menu can arrive in the root's
        // client coordinates. Screen coordinates let the tracker find the level under it.
        CPoint point = PointFromLParam(lParam);
        ClientToScreen(point);
        m_tracker.OnMouse(message, point);
        return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        m_tracker.OnKeyDown(static_cast<unsigned>(wParam));
        return 0;
    case WM_CHAR:
        m_tracker.OnChar(static_cast<unsigned>(wParam));
        return 0;
    case WM_CAPTURECHANGED:
    case WM_ACTIVATEAPP:
        // A lost capture cancels whatever wParam holds; WM_ACTIVATEAPP cancels only on
        // deactivation, where wParam is 0.
        if (message == WM_CAPTURECHANGED || wParam == 0)
            m_tracker.Cancel();
        return 0;
    default:
        return Wnd::WindowProc(message, wParam, lParam);
    }
}

void MenuPopupWnd::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    graphics.FillSolidRect(client, kBackground);
    graphics.DrawRectangle(client, Pen{Pen::Solid, 1, kFrame});
    graphics.SetFont(MenuFont());
    // Lets the hot fill show behind the texts.
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i)
        PaintItem(graphics, i);
}

void MenuPopupWnd::PaintItem(Graphics& graphics, int index)
{
    const MenuItem& item = m_items[static_cast<std::size_t>(index)];
    const CRect rect = GetItemRect(index);
    if (item.kind == MenuItem::Kind::Separator) {
        const int y = rect.top + rect.Height() / 2;
        graphics.DrawLine({rect.left + kGutter, y}, {rect.right - 2, y}, Pen{Pen::Solid, 1, kSeparator});
        return;
    }
    if (index == m_hot) {
        graphics.FillSolidRect(rect, kHotFill);
        graphics.DrawRectangle(rect, Pen{Pen::Solid, 1, kHotFrame});
    }
    const COLORREF color = item.grayed ? kGrayText : kText;
    graphics.SetTextColor(color);
    const Caption caption = SplitCaption(item.caption);
    // Text and shortcut share this rectangle, one aligned left and one right; MeasureSize reserves
    // the room that keeps them apart.
    CRect textRect{rect.left + kGutter, rect.top, rect.right - kArrowArea, rect.bottom};
    graphics.DrawText(caption.text, textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (!caption.shortcut.empty())
        graphics.DrawText(caption.shortcut, textRect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    const int middle = rect.top + rect.Height() / 2;
    if (item.image && !item.image->IsNull()) {
        // The side of a square that fits both row and gutter: a 32-pixel image in a 24-pixel row
        // gives min(32, 22, 22) = 22.
        const int size = std::min({item.image->GetHeight(), rect.Height() - 2, kGutter - 4});
        const CRect dest{rect.left + (kGutter - size) / 2, middle - size / 2, rect.left + (kGutter - size) / 2 + size,
                         middle - size / 2 + size};
        graphics.DrawImage(*item.image, dest, {0, 0, item.image->GetWidth(), item.image->GetHeight()},
                           item.grayed ? 128 : 255);
    }
    if (item.checked) {
        const int x = rect.left + kGutter / 2 - 4;
        const std::array<CPoint, 3> mark{CPoint{x, middle}, CPoint{x + 3, middle + 3}, CPoint{x + 9, middle - 3}};
        graphics.DrawPolyline(mark, Pen{Pen::Solid, 2, color});
    }
    if (item.kind == MenuItem::Kind::Popup) {
        // The arrow lies in the strip that textRect leaves free at the right.
        const int x = rect.right - kArrowArea / 2 - 2;
        const std::array<CPoint, 3> arrow{CPoint{x, middle - 4}, CPoint{x + 4, middle}, CPoint{x, middle + 4}};
        graphics.FillPolygon(arrow, color);
    }
}
