/*
 * Shows an instrument's current values in a two-column table that is polled by a timer. Refresh
 * builds the lines, compares them with the shown ones and redraws the table only on a difference;
 * the table then pulls its texts through GetCellText, so m_lines is the one source of what is
 * seen. The consumer creates the window with new, and destruction runs from OnDestroy, which
 * unlists it, to PostNcDestroy, which frees it.
 */
#include "platform/modules/multidata/MultiDataWnd.h"

#include "platform/core/CurrentState.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/modules/multidata/MultiDataConsumer.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/PolishNumber.h"

namespace {

enum Column { Label, Value };

std::wstring ValueText(const DSProp& series, const ValueCS& value)
{
    // Text passes unchanged, and other numbers than times take the series' precision: 2.0 with
    // precision 2 becomes "2,00".
    if (!value.IsNumber())
        return value.GetText();
    // Times travel as OLE dates.
    if (series.GetSeriesID() == dsiTime)
        return NDateTime(COleDateTime(value.GetNumber())).FormatDateTime();
    return PolishNumber::Format(value.GetNumber(), series.GetPrecision());
}

}   // namespace

MultiDataWnd::MultiDataWnd(MultiDataConsumer& module, Asset asset, std::wstring name)
    : m_module(module), m_asset(std::move(asset)), m_name(std::move(name))
{
}

MultiDataWnd::~MultiDataWnd() = default;

bool MultiDataWnd::CreateIn(Wnd& panelView)
{
    return Create(m_name, WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_CLIPSIBLINGS, panelView.GetClientRect(), &panelView);
}

IGenericModule* MultiDataWnd::GetModule() const
{
    return &m_module;
}

int MultiDataWnd::OnCreate()
{
    if (!m_table.Create(1, this, true))
        return -1;
    m_table.AddColumn(L"Dane", ITableView::kFitContent);
    m_table.AddColumn(L"Wartość", ITableView::kFitContent);
    m_table.SetColumnWidth(Label, 220, false);
    m_table.SetColumnWidth(Value, 160, false);
    m_table.SetTableHandler(this);
    m_table.MoveWindow(GetClientRect());
    // Fills the table at once; the timer alone would leave it empty for the first half second.
    Refresh();
    SetTimer(kRefreshTimer, kRefreshMs);
    return Wnd::OnCreate();
}

void MultiDataWnd::Refresh()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // With no current instrument, or one without a provider, the window keeps the instrument it
    // has.
    if (const std::shared_ptr<Asset> current = mediator ? mediator->GetCurrentAsset() : nullptr;
        current && current->IsProviderSet() && !(*current == m_asset))
        m_asset = *current;
    std::vector<std::pair<std::wstring, std::wstring>> lines{{L"Instrument", m_asset.GetShortName()}};
    CurrentState state;
    if (ProviderBase* provider = m_asset.GetProvider(); provider && provider->GetCurrentState(m_asset, state)) {
        CurrentState::CConstIterator it(state);
        for (it.First(); it.IsNotEnd(); it.Next())
            if (it.Value().IsPresent())
                lines.emplace_back(it.Key().GetLabel(), ValueText(it.Key(), it.Value()));
    }
    if (lines == m_lines)
        return;
    m_lines = std::move(lines);
    if (!IsWindow(m_table.GetSafeHwnd()))
        return;
    // Rows carry only their index, so they are made again just when their number changes. If a
    // price moves and the count stays at 4, the redraw alone brings the new text.
    if (m_table.GetItemCount() != static_cast<int>(m_lines.size())) {
        m_table.DeleteAllItems();
        for (std::size_t row = 0; row < m_lines.size(); ++row)
            m_table.AddItem(static_cast<TableItemData>(row));
    }
    m_table.Redraw();
}

std::wstring MultiDataWnd::GetCellText(int row, int columnId)
{
    // Refresh replaces m_lines before it rebuilds the rows, so the table can briefly have more
    // rows than there are lines; such a row reads as empty.
    if (row < 0 || static_cast<std::size_t>(row) >= m_lines.size())
        return {};
    const auto& line = m_lines[static_cast<std::size_t>(row)];
    return columnId == Label ? line.first : line.second;
}

void MultiDataWnd::ForceActivate()
{
    // Module windows are maximised in their panel: the active one is the one seen.
    BringWindowToTop();
    if (IsWindow(m_table.GetSafeHwnd()))
        m_table.SetFocus();
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->SetModuleWndActive(this, true, false);
}

void MultiDataWnd::OnSize(unsigned type, int cx, int cy)
{
    Wnd::OnSize(type, cx, cy);
    if (IsWindow(m_table.GetSafeHwnd()))
        m_table.MoveWindow({0, 0, cx, cy});
}

void MultiDataWnd::OnTimer(unsigned id)
{
    if (id == kRefreshTimer)
        Refresh();
    else
        Wnd::OnTimer(id);
}

void MultiDataWnd::OnDestroy()
{
    KillTimer(kRefreshTimer);
    m_module.OnWindowDestroyed(this);
    Wnd::OnDestroy();
}

void MultiDataWnd::PostNcDestroy()
{
    // Nothing may touch the members after this. It also means the window must live on the heap and
    // that no one else may delete it once it was created.
    delete this;
}
