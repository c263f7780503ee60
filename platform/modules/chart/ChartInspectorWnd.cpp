/*
 * Creates a small captioned child window and paints one price bar in it as rows of label and
 * value. The bar is not kept here: each paint asks the consumer for the inspected chart, and
 * RowsOf builds the rows afresh from that chart's model. When the window is destroyed, the
 * consumer is told first and the object deletes itself last, so it has to be allocated with new.
 */
#include "platform/modules/chart/ChartInspectorWnd.h"

#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartPainter.h"
#include "platform/modules/chart/ChartScale.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/ui/DialogControl.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WndFrame.h"

#include <algorithm>

namespace {
constexpr int kMargin = 6;
constexpr int kRowHeight = 18;
constexpr int kLabelWidth = 78;
constexpr int kClientWidth = 190;
constexpr int kRowCount = 7;
}   // namespace

bool ChartInspectorWnd::CreateIn(Wnd& panelView)
{
    const CRect area = panelView.GetClientRect();
    // 2 * 6 + 7 * 18 = 138 pixels. The row count must match what RowsOf returns, or the bottom
    // rows are cut off.
    const int height = 2 * kMargin + kRowCount * kRowHeight;
    const CRect frame = WndFrame::FrameFromClient({0, 0, kClientWidth, height});
    const int left = std::max(0, static_cast<int>(area.right) - frame.Width() - kMargin);
    // Moves the client area so that the outer corner of the frame, not of the client area, lands
    // at `left` and kMargin. Taking off the frame's own left and top makes up for the border and
    // the caption.
    const CRect client{left - frame.left, kMargin - frame.top, left - frame.left + kClientWidth,
                       kMargin - frame.top + height};
    SetKeptInFront(true);
    if (!Create(kCaption, WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_CLIPSIBLINGS, client, &panelView))
        return false;
    BringWindowToTop();
    return true;
}

void ChartInspectorWnd::MoveToView(Wnd& panelView)
{
    if (GetParent() == &panelView || !SetParent(&panelView))
        return;
    // Panels may differ in size.
    WndFrame::PullInsideParent(*this);
    BringWindowToTop();
}

std::vector<ChartInspectorWnd::Row> ChartInspectorWnd::RowsOf(const ChartWnd* chart)
{
    // No chart and no inspected bar end the same way, in an empty list that OnPaint turns into a
    // centred message.
    const std::optional<std::size_t> index = chart ? chart->InspectedBar() : std::nullopt;
    if (!index)
        return {};
    const ChartModel& model = chart->GetModel();
    const PriceBar& bar = model.Bars()[*index];
    const int decimals = ChartPainter::PriceDecimals(model, ChartPainter::PriceScaleOf(chart->GetClientRect(), model));
    const ChartPainter::Look look = chart->GetPaintLook();
    const COLORREF text = DialogControl::Look::Text;
    // A bar that closes exactly where it opened gets the colour of a rising one.
    const COLORREF change = bar.close >= bar.open ? look.titleUp : look.titleDown;
    return {{L"Instrument", chart->GetAsset().GetShortName(), text},
            {L"Data", ChartScale::FormatBarTime(bar.time, model.Period()), text},
            {L"Otwarcie", ChartScale::FormatValue(bar.open, decimals), text},
            {L"Maksimum", ChartScale::FormatValue(bar.high, decimals), text},
            {L"Minimum", ChartScale::FormatValue(bar.low, decimals), text},
            {L"Zamknięcie", ChartScale::FormatValue(bar.close, decimals), change},
            {L"Wolumen", ChartScale::FormatVolume(bar.volume), text}};
}

void ChartInspectorWnd::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    graphics.FillSolidRect(client, DialogControl::Look::Window);
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    const std::vector<Row> rows = RowsOf(m_consumer.InspectedChart());
    if (rows.empty()) {
        graphics.SetTextColor(DialogControl::Look::GrayText);
        CRect text = client;
        graphics.DrawText(L"Brak wykresu", text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        return;
    }
    int y = kMargin;
    for (const Row& row : rows) {
        CRect label{kMargin, y, kMargin + kLabelWidth, y + kRowHeight};
        graphics.SetTextColor(DialogControl::Look::GrayText);
        graphics.DrawText(row.label, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // The value gets what the label leaves: in a client area 190 wide it runs from 84 to 184,
        // and longer text ends in an ellipsis.
        CRect value{label.right, y, client.right - kMargin, y + kRowHeight};
        graphics.SetTextColor(row.colour);
        graphics.DrawText(row.value, value, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        y += kRowHeight;
    }
}

void ChartInspectorWnd::OnDestroy()
{
    // Told before the base class runs, while this object still exists; a pointer kept past
    // PostNcDestroy would dangle.
    m_consumer.OnInspectorDestroyed(this);
    Wnd::OnDestroy();
}

void ChartInspectorWnd::PostNcDestroy()
{
    delete this;
}
