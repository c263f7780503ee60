/*
 * Puts fired alerts on screen as small windows that slide in, wait and go, each holding one slot
 * in the column of its side. ShowLatestNotification drains the caller's queue until a notification
 * finds no free slot; Show builds each window, and timers then drive its slide and display time.
 * The open popups and the last queue are file-wide state: FreeSlot reads the list, and
 * PostNcDestroy returns to the queue once a window is gone. That queue must therefore outlive the
 * popups, unless CloseAllPopups has dropped it first.
 */
#include "alerts/CloudAlertNotificationPopup.h"

#include "alerts/AlertGridPainting.h"
#include "alerts/NotificationPopupLayout.h"
#include "platform/kit/MultiMonitor.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputState.h"
#include "platform/ui/NoticePlaces.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

using Layout = NotificationPopupLayout;

constexpr int kAlpha = 200;
constexpr COLORREF kBackground = RGB(11, 11, 11);
constexpr COLORREF kFrame = RGB(210, 210, 210);
constexpr COLORREF kEdge = RGB(250, 250, 250);
constexpr COLORREF kRule = RGB(78, 78, 78);
constexpr COLORREF kText = RGB(254, 254, 254);
// The side icons, local and cloud, and the small mark.
constexpr unsigned kBuyIcon = 1461;
constexpr unsigned kSellIcon = 1462;
constexpr unsigned kCloudBuyIcon = 1447;
constexpr unsigned kCloudSellIcon = 1448;
constexpr unsigned kMark = 1459;
constexpr int kBandMargin = 15;
// OnPaint takes this off the client height, so the frame, the rule and the text bands all end
// above it.
constexpr int kBottomMargin = 10;
// The queue and display time of the last request, for the notifications
// that wait for room.
LatestAlertNotification* waitingQueue = nullptr;
int waitingDisplayTimeMs = 0;

// The pointers do not own their popups: each popup deletes itself in PostNcDestroy, so it must be
// off this list by then.
std::vector<CloudAlertNotificationPopup*>& OpenPopups()
{
    static std::vector<CloudAlertNotificationPopup*> popups;
    return popups;
}

Font LargeFont()
{
    Font font;
    font.faceName = L"Arial";
    font.height = 21;
    font.weight = Font::Bold;
    return font;
}

Font SmallFont()
{
    Font font;
    font.faceName = L"Arial";
    font.height = 14;
    font.weight = 600;
    return font;
}

// The place of the primary screen's task bar and its work area.
CRect PrimaryWorkArea()
{
    return MultiMonitor::GetWorkArea(CRect{});
}

// The lowest stack place of a side that no open popup holds; -1 when the
// side's column is full.
int FreeSlot(int side, int slots)
{
    for (int slot = 0; slot < slots; ++slot) {
        const bool taken = std::any_of(OpenPopups().begin(), OpenPopups().end(), [&](const auto* popup) {
            return popup->GetData().side == side && popup->GetSlot() == slot;
        });
        if (!taken)
            return slot;
    }
    return -1;
}

// Draws the lines from the band's top downwards without checking its bottom; WrapText has already
// limited their number. The format needs DT_SINGLELINE for the vertical centring, and DT_NOPREFIX
// keeps an ampersand in an alert's name visible.
void DrawBand(Graphics& dc, const std::vector<std::wstring>& lines, const std::wstring& whole, CRect band)
{
    const unsigned format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
    // WrapText gives no lines only for a text without words.
    if (lines.empty()) {
        dc.DrawText(whole, band, format);
        return;
    }
    int top = band.top;
    for (const std::wstring& line : lines) {
        // Each line gets a third more than its text height, so a height of 21 makes a strip of 27
        // (27.93 cut).
        const int strip = static_cast<int>(1.33 * dc.GetTextExtent(line.empty() ? L"A" : line).cy);
        CRect rect{band.left, top, band.right, top + strip};
        dc.DrawText(line, rect, format);
        top += strip;
    }
}

} // namespace

CloudAlertNotificationPopup::CloudAlertNotificationPopup(LatestAlertNotification::Notification data, int displayTimeMs,
                                                         CPoint anchor, const CRect& workArea, int slot)
    : m_data(std::move(data)), m_displayTimeMs(displayTimeMs), m_anchor(anchor), m_workArea(workArea), m_slot(slot),
      m_slideStepsLeft(Layout::kSlideSteps)
{
}

// This is the live list, so an iterator into it does not survive a popup opening or closing.
const std::vector<CloudAlertNotificationPopup*>& CloudAlertNotificationPopup::GetOpenPopups()
{
    return OpenPopups();
}

// Remembers the queue before the loop, so that a popup closing later can carry on from it. The
// loop stops at the first notification without room, even when the other side's column still has a
// free slot.
void CloudAlertNotificationPopup::ShowLatestNotification(LatestAlertNotification& queue, int displayTimeMs)
{
    waitingQueue = &queue;
    waitingDisplayTimeMs = displayTimeMs;
    while (auto next = queue.TakeNext()) {
        if (!Show(*next, displayTimeMs)) {
            // No room in its column: it waits for a popup to close. Others
            // wait behind it, so the order stays.
            queue.PutBack(std::move(*next));
            return;
        }
    }
}

// False means only that the column is full and the caller should keep the notification; true means
// it is dealt with, shown or dropped.
bool CloudAlertNotificationPopup::Show(const LatestAlertNotification::Notification& data, int displayTimeMs)
{
    const CRect work = PrimaryWorkArea();
    const CPoint anchor = Layout::Anchor(Layout::TaskBarRect(MultiMonitor::GetScreenRect(CRect{}), work), work);
    const int slot = FreeSlot(data.side, Layout::SlotsPerColumn(anchor, work));
    if (slot < 0)
        return false;
    auto* popup = new CloudAlertNotificationPopup(data, displayTimeMs, anchor, work, slot);
    if (!popup->CreatePopupWindow()) {
        // The place was claimed before the window was created, so it has to be given back here.
        NoticePlaces::Release(popup);
        delete popup;
        return true;   // dropped: a window that cannot be made would never come
    }
    OpenPopups().push_back(popup);
    return true;
}

void CloudAlertNotificationPopup::CloseAllPopups()
{
    // Cleared first, or each closing popup would bring up the next waiting notification from
    // PostNcDestroy and the loop below would go on until the queue ran dry.
    waitingQueue = nullptr;
    // Close takes the popup off the list, which is what ends this loop.
    while (!OpenPopups().empty())
        OpenPopups().back()->Close();
}

void CloudAlertNotificationPopup::ClaimRestingPlace()
{
    const CPoint rest = Layout::Place(m_anchor, m_workArea, m_data.side, m_slot, Layout::kSlideSteps);
    const CRect wanted{rest.x, rest.y, rest.x + Layout::kWidth, rest.y + Layout::kHeight};
    // Over a notice it would cover, its whole way goes up by as much.
    m_anchor.y += NoticePlaces::Claim(this, wanted).top - wanted.top;
}

bool CloudAlertNotificationPopup::CreatePopupWindow()
{
    // The claim may move the anchor, so it comes before the start place is worked out from it;
    // otherwise the slide would start from the wrong height.
    ClaimRestingPlace();
    const CPoint start = Layout::Place(m_anchor, m_workArea, m_data.side, m_slot, 0);
    SetAlpha(kAlpha);
    if (!Create(L"", WS_POPUP, {start.x, start.y, start.x + Layout::kWidth, start.y + Layout::kHeight}))
        return false;
    ShowWindow(SW_SHOWNOACTIVATE);
    SlideStep();
    return true;
}

// Makes one move and sets the timer for the next. With ten steps the first call leaves 9 and moves
// to step 1, and the tenth leaves 0 and moves to step 10. The tick after that finds 0 and starts
// the display time, which thus counts from the end of the slide; a display time of 0 sets no
// timer, and the popup stays.
void CloudAlertNotificationPopup::SlideStep()
{
    if (m_slideStepsLeft == 0) {
        if (m_displayTimeMs > 0)
            SetTimer(kDisplayTimer, static_cast<unsigned>(m_displayTimeMs));
        return;
    }
    SetTimer(kSlideTimer, Layout::kStepMs);
    --m_slideStepsLeft;
    const CPoint place = Layout::Place(m_anchor, m_workArea, m_data.side, m_slot, Layout::kSlideSteps - m_slideStepsLeft);
    MoveWindow(place.x, place.y, Layout::kWidth, Layout::kHeight, true);
}

void CloudAlertNotificationPopup::OnTimer(unsigned id)
{
    // Makes every timer fire once. It has to come before SlideStep, which sets the same timer
    // again for the next step.
    KillTimer(id);
    if (id == kSlideTimer) {
        SlideStep();
        return;
    }
    if (id != kDisplayTimer)
        return;
    // With the mouse over the popup a whole new display time begins, so it can stay up to that
    // long after the mouse has left.
    if (GetWindowRect().PtInRect(InputState::GetCursorPos()))
        SetTimer(kDisplayTimer, static_cast<unsigned>(m_displayTimeMs));
    else
        Close();
}

void CloudAlertNotificationPopup::OnLButtonUp(unsigned /*flags*/, CPoint /*point*/)
{
    Close();
}

void CloudAlertNotificationPopup::Close()
{
    // Off the list before the window goes, so the slot counts as free when PostNcDestroy looks for
    // the next notification.
    std::erase(OpenPopups(), this);
    DestroyWindow();
}

void CloudAlertNotificationPopup::OnDestroy()
{
    // Covers a window destroyed by some other way than Close; after Close there is nothing left to
    // erase.
    std::erase(OpenPopups(), this);
    NoticePlaces::Release(this);
    Wnd::OnDestroy();
}

void CloudAlertNotificationPopup::PostNcDestroy()
{
    // After the delete no member may be touched, so the rest works on these locals and a static
    // method.
    LatestAlertNotification* queue = waitingQueue;
    const int displayTimeMs = waitingDisplayTimeMs;
    delete this;
    // A place came free: the next waiting notification may take it.
    if (queue)
        ShowLatestNotification(*queue, displayTimeMs);
}

void CloudAlertNotificationPopup::OnPaint(Graphics& dc)
{
    const CRect client = GetClientRect();
    const int w = client.Width();
    const int h = client.Height() - kBottomMargin;
    dc.FillSolidRect({0, 0, w, h}, kBackground);
    dc.DrawRectangle({0, 0, w - 1, h}, Pen{Pen::Solid, 1, kFrame});
    const bool buy = m_data.side == 1;
    // The bright edge marks the side: left for a buy, right otherwise.
    const int edgeX = buy ? 0 : w - 1;
    dc.DrawLine({edgeX, 0}, {edgeX, h}, Pen{Pen::Solid, 1, kEdge});
    const bool cloud = m_data.source == LatestAlertNotification::Cloud;
    dc.DrawImage(AlertGridPainting::Picture(buy ? (cloud ? kCloudBuyIcon : kBuyIcon) : (cloud ? kCloudSellIcon : kSellIcon)),
                 CPoint{13, 13});
    const Image& mark = AlertGridPainting::Picture(kMark);
    dc.DrawImage(mark, {105, 11, 119, 25}, {0, 0, mark.GetWidth(), mark.GetHeight()});
    dc.DrawLine({10, h - 57}, {w - 10, h - 57}, Pen{Pen::Solid, 2, kRule});

    dc.SetBkMode(Graphics::BkMode::Transparent);
    dc.SetTextColor(kText);
    // Bands are fractions of the painted height, cut to whole pixels: with h at 190 the first runs
    // from 66 (66.5 cut) to 95.
    const auto band = [&](double top, double bottom) {
        return CRect{kBandMargin, static_cast<int>(top * h), w - kBandMargin, static_cast<int>(bottom * h)};
    };
    const struct {
        const std::wstring& text;
        CRect band;
        Font font;
    } texts[] = {{m_data.secondText, band(0.35, 0.5), LargeFont()},
                 {m_data.valueText, band(0.51, 0.63), LargeFont()},
                 {m_data.alertName, band(0.73, 1.0), SmallFont()}};
    for (const auto& text : texts) {
        // The font must be set before WrapText, which measures with whatever font the dc holds.
        dc.SetFont(text.font);
        DrawBand(dc, WrapText(dc, text.text, text.band.Width(), text.band.Height()), text.text, text.band);
    }
}

// Fills lines greedily, word by word, and breaks when the next word would pass the width. Runs of
// white space become single spaces, except in the rest taken over by the last line.
std::vector<std::wstring> CloudAlertNotificationPopup::WrapText(Graphics& dc, const std::wstring& text, int width,
                                                                int height)
{
    std::vector<std::wstring> lines;
    std::wistringstream words(text);
    std::wstring word;
    std::wstring line;
    int used = 0;
    while (words >> word) {
        const int wordWidth = dc.GetTextExtent(word).cx;
        if (wordWidth > width - 16 && wordWidth > 0) {
            // Keeps the share of letters that fits in the width less 16, minus two for the dots.
            // At width 100, a word of 20 letters measuring 200 gives 8 (8.4 cut) less 2, so six
            // letters and "...". A result of 0 or less leaves the word whole.
            const int keep = static_cast<int>(std::floor(double(width - 16) / wordWidth * word.size())) - 2;
            if (keep > 0)
                word = word.substr(0, static_cast<std::size_t>(keep)) + L"...";
        }
        const CSize measured = dc.GetTextExtent(line + word);
        if (measured.cx > width) {
            // Counts the height used by the lines so far, 2 pixels apart, and asks whether one
            // more fits. With text 14 high and a height of 52, the first two breaks pass (16 + 14,
            // 32 + 14) and the third does not (48 + 14), so the third line takes the rest.
            used += measured.cy + 2;
            if (used + measured.cy > height) {
                // The last line takes the rest, cut with "..." as it is drawn:
                // "BANK NADWIŚ...", never a bare "BANK".
                std::wstring rest;
                std::getline(words, rest);
                lines.push_back(line + word + rest);
                return lines;
            }
            if (!line.empty())
                lines.push_back(line);
            line.clear();
        }
        line += word + L" ";
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}
