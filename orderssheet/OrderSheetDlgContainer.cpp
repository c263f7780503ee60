/*
 * Hosts one side's summary dialog in a pane and fits it to the pane's height. OnInitDialog creates
 * the summary inside the host control, and every resize runs Layout, which shows two groups, one
 * or none. UpdateSummary turns a part's values into texts through MakeTexts, with
 * FormatSummaryNumber as the number format. The summary may be missing or have no window, so the
 * methods that use it test for that first.
 */
#include "orderssheet/OrderSheetDlgContainer.h"

#include "orderssheet/IOrdersSheetPaneOwner.h"
#include "orderssheet/OSSheetPaneInput.h"
#include "orderssheet/OSSummaryStyle.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "orderssheet/SummaryInfoDlg.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/util/Number2String.h"
#include "platform/util/PolishNumber.h"

#include <algorithm>
#include <stdexcept>

namespace {

// A precision outside 0 to 6 falls back to 0.
int ValidPrecision(int precision) { return precision >= 0 && precision <= 6 ? precision : 0; }

// An empty group averages to 0 instead of dividing by zero.
double Average(double value, int count) { return count == 0 ? 0.0 : value / count; }

} // namespace

// The owner is kept as a plain pointer and used later without a test, so it must outlive the pane.
OrderSheetDlgContainer::OrderSheetDlgContainer(int side, IOrdersSheetPaneOwner* owner)
    : Dialog(kTemplateId), m_side(side), m_owner(owner)
{
    if (!owner)
        throw std::invalid_argument("Invalid argument!");
}

OrderSheetDlgContainer::~OrderSheetDlgContainer()
{
    // The window goes here, while m_summary and m_host still exist; as members they are destroyed
    // only after this body.
    DestroyWindow();
}

bool OrderSheetDlgContainer::CreateInParent(Wnd& parent)
{
    return Create(kTemplateId, &parent);
}

void OrderSheetDlgContainer::DoDataExchange(DataExchange& exchange)
{
    Dialog::DoDataExchange(exchange);
    DDX_Control(exchange, kHostId, m_host);
}

bool OrderSheetDlgContainer::OnInitDialog()
{
    // The base call comes first because CreateSummary needs m_host attached as the parent. Its
    // result is ignored: the pane goes on without a summary.
    Dialog::OnInitDialog();
    CreateSummary();
    return true;
}

bool OrderSheetDlgContainer::CreateSummary()
{
    m_summary = std::make_unique<SummaryInfoDlg>(m_side, m_owner->GetSheetWindow(), &m_owner->GetSheetSettings());
    if (!m_summary->Create(SummaryInfoDlg::kTemplateId, &m_host)) {
        m_summary.reset();
        return false;
    }
    m_summary->ShowWindow(SW_SHOWNORMAL);
    // The full height of both groups, measured once before Layout clips the host; Layout derives
    // the height of a single group from it.
    m_summaryHeight = m_summary->GetClientRect().Height();
    Layout();
    return true;
}

void OrderSheetDlgContainer::OnSize(unsigned type, int cx, int cy)
{
    Dialog::OnSize(type, cx, cy);
    Layout();
}

void OrderSheetDlgContainer::Layout()
{
    // OnSize can come before the summary exists, and an initial height of 0 would be a divisor
    // below.
    if (!m_summary || m_summary->GetSafeHwnd() == WndHandle{} || m_summary->GetInitHeight() == 0 ||
        m_host.GetSafeHwnd() == WndHandle{})
        return;
    const CRect client = GetClientRect();
    // Half the initial height makes one group. With an initial height of 200, a client of 99 shows
    // none, 150 shows one, and 200 or more shows both.
    const int groups = std::min(2, static_cast<int>(client.Height() / (m_summary->GetInitHeight() * 0.5)));
    if (groups == 0) {
        m_host.ShowWindow(SW_HIDE);
        return;
    }
    if ((m_host.GetStyle() & WS_VISIBLE) == 0)
        m_host.ShowWindow(SW_SHOWNORMAL);
    const int d = m_summaryHeight;
    // One group takes slightly more than half: a summary 200 high gives a host of 102. On the sell
    // side the summary then moves to 102 - 200 = -98, so its lower 102 stay in view; the buy side
    // keeps the top part.
    const int shown = groups == 2 ? d : static_cast<int>(d * 0.51);
    const CRect host = m_host.GetWindowRect();
    // Both edges are screen coordinates, so their difference keeps the host's horizontal offset
    // inside the pane.
    const int left = host.left - GetWindowRect().left;
    const int top = m_side == 0 ? client.bottom - shown : client.top;
    m_host.MoveWindow(left, top, host.Width(), shown);
    // The sell summary is bottom-aligned, so that one group shows its totals.
    if (m_side == 0)
        m_summary->MoveWindow(0, shown - d, host.Width(), d);
    if (groups != m_shownGroups) {
        Invalidate(true);
        m_shownGroups = groups;
    }
}

bool OrderSheetDlgContainer::OnEraseBkgnd(Graphics& graphics)
{
    graphics.FillSolidRect(GetClientRect(), SummaryStyleColor(&m_owner->GetSheetSettings(), OSSummaryColor::PanelBkg,
                                                              RGB(100, 100, 100)));
    return true;
}

bool OrderSheetDlgContainer::PreTranslateMessage(Msg& message)
{
    KeepSheetFrameActive(message, m_owner->GetSheetWindow());
    return Dialog::PreTranslateMessage(message);
}

void OrderSheetDlgContainer::RedrawSummary()
{
    if (m_summary && m_summary->GetSafeHwnd() != WndHandle{})
        m_summary->ApplyColours();
    if (GetSafeHwnd() != WndHandle{})
        Invalidate(true);
}

std::wstring OrderSheetDlgContainer::FormatSummaryNumber(int kind, double value) const
{
    const auto precisions = m_owner->GetSheetSettings().GetTableSettings().GetPrecisions(
        kind, OrdersSheetTableSettings::kOrdersMode);
    const int first = ValidPrecision(precisions.first);
    const int second = ValidPrecision(precisions.second);
    // Without a summary window there is no font or width to fit to, so the number is written with
    // 6 for both precisions.
    if (!m_summary || m_summary->GetSafeHwnd() == WndHandle{})
        return PolishNumber::FromPointText(Number2String(L"%s", value, 6, 6).GetText());
    auto graphics = ScreenGraphics::Create();
    Font bold = m_summary->GetDialogFont();
    // Widths are measured in the bold form of the dialog's font, against the summary's client
    // width.
    bold.weight = Font::Bold;
    graphics->SetFont(bold);
    const auto measure = [&graphics](const std::wstring& text) { return graphics->GetTextExtent(text).cx; };
    return PolishNumber::FromPointText(
        Number2String(L"%s", measure, m_summary->GetClientRect().Width(), value, second, first).GetText());
}

// Static and free of windows: numbers get their text only through `format`. The real part with 2
// market orders, 5 orders in the band and a band value of 1000 gives a count of 7 but an average
// of 1000 / 5 = 200. A border fraction of 0.05 puts 5 before the percent sign in the caption.
OrderSheetDlgContainer::Texts OrderSheetDlgContainer::MakeTexts(int side, int part,
                                                                const TableDataSetOrdersSheet::SummaryValues& values,
                                                                const OSBorderSettings& border,
                                                                const NumberFormat& format)
{
    const bool sell = side == 0;
    Texts texts;
    double count = 0.0;
    double value = 0.0;
    double average = 0.0;
    if (part == kTotalsPart) {
        texts.caption = sell ? L"Podaż" : L"Popyt";
        count = static_cast<unsigned>(values.orderCount);
        value = values.totalValue;
        average = Average(values.totalValue, values.orderCount);
    } else {
        // Market orders count in the number but have no value for the average.
        count = static_cast<double>(static_cast<unsigned>(values.marketCount)) + static_cast<unsigned>(values.inBandCount);
        value = values.inBandValue;
        average = Average(values.inBandValue, values.inBandCount);
        if (border.kind == OSBorderSettings::kStaticLimits)
            texts.caption = (sell ? L"Podaż do " : L"Popyt do ") + format(kValueKind, values.bandLimit);
        else
            texts.caption = (sell ? L"Podaż " : L"Popyt ") + PolishNumber::Format(border.fraction * 100.0, 2) + L"%";
    }
    texts.count = format(kCountKind, count);
    texts.value = format(kValueKind, value);
    texts.average = format(kValueKind, average);
    return texts;
}

void OrderSheetDlgContainer::UpdateSummary(int part, const TableDataSetOrdersSheet::SummaryValues& values)
{
    if (!m_summary || m_summary->GetSafeHwnd() == WndHandle{})
        return;
    // The real group is switched on whichever part is updated, before the texts are set.
    m_summary->SetShowRealGroup(true);
    m_summary->UpdateGroupVisibility();
    const auto format = [this](int kind, double value) { return FormatSummaryNumber(kind, value); };
    const Texts texts = MakeTexts(m_side, part, values, m_owner->GetSheetSettings().border, format);
    m_summary->SetSummaryTexts(part, texts.caption, texts.count, texts.value, texts.average);
}
