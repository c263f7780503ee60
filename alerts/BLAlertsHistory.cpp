/*
 * Keeps the rows of fired alerts, the last added first, and shows them in a grid view that may
 * come and go. A row from AddRow goes to the front of the list and, while a view is set, also into
 * a queue that SyncView later empties into the view. Cloud events skip the queue and go straight
 * to the list and the view. One lock guards the list, the queue and the view pointer, and the
 * queue is filled only while a view is set.
 */
#include "alerts/BLAlertsHistory.h"

#include "alerts/AlertModule.h"
#include "alerts/AlertsListManager.h"
#include "alerts/BLGeneratedAlertDescription.h"
#include "platform/controls/ITableHandler.h"
#include "platform/controls/ITableView.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>
#include <set>

namespace {

constexpr wchar_t kSource[] = L"BLAlertsHistory";

TableItemData ItemData(const std::shared_ptr<IGeneratedAlertListRow>& row)
{
    // The view knows a row only by its address and takes no share in its lifetime; the shared
    // pointers in m_rows do that.
    return reinterpret_cast<TableItemData>(row.get());
}

} // namespace

BLAlertsHistory::BLAlertsHistory()
    : m_pool(std::make_shared<HistoryRowPool>()), m_lock(L"BLAlertsHistory::BLGeneratedAlertsGrid")
{
}

bool BLAlertsHistory::AddRow(int alertId, int precision, const NDateTime& time, int side, double value)
{
    std::wstring alertName;
    std::wstring argumentName;
    // The names are looked up before the other overload takes the history's lock, so the alert
    // list is not asked while it is held. Without a module both names stay empty.
    if (m_module) {
        const AlertsListManager& list = m_module->GetAlertsList();
        alertName = list.GetAlertStringParam(alertId, AlertsListManager::ParamName);
        argumentName = list.GetAlertStringParam(alertId, AlertsListManager::ParamAssociatedArgName);
    }
    return AddRow(alertId, std::make_shared<const std::wstring>(std::move(alertName)),
                  std::make_shared<const std::wstring>(std::move(argumentName)), precision, time, side, value);
}

bool BLAlertsHistory::AddRow(int alertId, std::shared_ptr<const std::wstring> alertName,
                             std::shared_ptr<const std::wstring> argumentName, int precision, const NDateTime& time,
                             int side, double value)
{
    std::shared_ptr<IGeneratedAlertListRow> row = std::allocate_shared<BLGeneratedAlertDescription>(
        HistoryRowPool::Allocator<BLGeneratedAlertDescription>(m_pool), std::move(argumentName), precision,
        std::move(alertName), time, side, alertId, value);
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsHistory::AddRow", 41);
    m_rows.push_front(row);
    if (!m_view)
        return false;
    m_pendingRows.push_back(row);
    // True only for the row that finds the queue empty, so one SyncView can serve a burst: of
    // three rows added before it, the first returns true and the others false.
    return m_pendingRows.size() == 1;
}

void BLAlertsHistory::SyncView()
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsHistory::SyncView", 52);
    if (!m_view || m_pendingRows.empty())
        return;
    const int selected = m_view->GetSelectedItem();
    MoveSelection(selected, ShowPendingRows());
    m_view->InvalidateView(false);
}

// Needs the lock and a view; the number of rows shown.
int BLAlertsHistory::ShowPendingRows()
{
    for (const auto& row : m_pendingRows)
        m_view->InsertItem(ItemData(row), 0);
    const int shown = static_cast<int>(m_pendingRows.size());
    m_pendingRows.clear();
    return shown;
}

// Needs the lock and a view.
void BLAlertsHistory::MoveSelection(int selectedBefore, int added)
{
    // Rows added on top push the selected one down: row 2 becomes row 5 after 3 insertions.
    // Nothing moves without a selection or when the grid lacks the focus.
    ITableHandler* handler = m_view->GetHandler();
    if (added <= 0 || selectedBefore == -1 || !handler || !handler->IsFocused())
        return;
    // The highlight and the handler's focus frame stay on the same row.
    m_view->SelectItem(selectedBefore + added, false);
    handler->SetCurrentRow(selectedBefore + added, false);
}

void BLAlertsHistory::SetAndInitGridView(ITableView* view)
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsHistory::SetAndInitGridView", 60);
    m_view = view;
    // Queued rows are in m_rows too, and the new view gets that whole list below; left in the
    // queue they would be shown twice.
    m_pendingRows.clear();
    if (!m_view)
        return;
    for (const wchar_t* title : {L"Nazwa", L"Walor", L"Wartość", L"Czas"})
        m_view->AddColumn(title, ITableView::kFitContent);
    for (const auto& row : m_rows)
        m_view->AddItem(ItemData(row));
}

void BLAlertsHistory::RemoveAllRows()
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsHistory::RemoveAllRows", 82);
    if (m_view)
        m_view->DeleteAllItems();
    m_rows.clear();
    m_pendingRows.clear();
    // Comes after both lists have let go of their rows, since AddRow takes the rows' memory from
    // this pool.
    m_pool->Trim();
}

void BLAlertsHistory::RemoveAlertRows(int alertId, bool cloud)
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsHistory::RemoveAlertRows", 96);
    // Id and cloud flag have to match together, so removing a local alert leaves a cloud row with
    // the same id in place.
    const auto matches = [alertId, cloud](const auto& row) {
        return row->GetAlertId() == alertId && row->IsCloudEvent() == cloud;
    };
    std::erase_if(m_pendingRows, matches);
    if (m_view) {
        std::set<TableItemData> shown;
        for (const auto& row : m_rows)
            if (matches(row))
                shown.insert(ItemData(row));
        for (const auto& row : m_pendingRows)
            shown.erase(ItemData(row));
        if (!shown.empty())
            m_view->DeleteItems(shown);
    }
    std::erase_if(m_rows, matches);
}

void BLAlertsHistory::ResetGridViewRef()
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsHistory::ResetGridViewRef", 137);
    m_view = nullptr;
    m_pendingRows.clear();
}

// Needs the lock and a view: the view shows every row.
void BLAlertsHistory::RebuildView()
{
    m_pendingRows.clear();
    m_view->DeleteAllItems();
    for (const auto& row : m_rows)
        m_view->AddItem(ItemData(row));
}

void BLAlertsHistory::ClearCloudAlertsEvents()
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsHistory::ClearCloudAlertsEvents", 155);
    std::erase_if(m_rows, [](const auto& row) { return row->IsCloudEvent(); });
    if (m_view)
        RebuildView();
}

void BLAlertsHistory::RefreshCloudAlertsEvents(const std::vector<std::shared_ptr<IGeneratedAlertListRow>>& events)
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsHistory::RefreshCloudAlertsEvents", 195);
    const int selected = m_view ? m_view->GetSelectedItem() : -1;
    // Queued rows go in first, as they entered m_rows before these events, which keeps the view in
    // the list's order. With 1 queued row and 3 events the selection moves down by 4.
    int added = m_view ? ShowPendingRows() : 0;
    // Walked backwards, each event going to the front, so that events[0] ends on top; null events
    // are skipped and not counted.
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (!*event)
            continue;
        m_rows.push_front(*event);
        ++added;
        if (m_view)
            m_view->InsertItem(ItemData(*event), 0);
    }
    if (!m_view)
        return;
    MoveSelection(selected, added);
    m_view->InvalidateView(false);
}

std::size_t BLAlertsHistory::GetRowCount() const
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsHistory::GetRowCount", 230);
    return m_rows.size();
}

std::shared_ptr<IGeneratedAlertListRow> BLAlertsHistory::GetRow(std::size_t index) const
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsHistory::GetRow", 236);
    // Index 0 is the row added last. The returned pointer keeps the row alive even if it is
    // removed after the lock is released.
    return index < m_rows.size() ? m_rows[index] : nullptr;
}

std::shared_ptr<IGeneratedAlertListRow> BLAlertsHistory::FindRowByItem(std::uintptr_t item) const
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsHistory::FindRowByItem", __LINE__);
    // The item is compared with the rows' addresses and not cast back to a pointer, so a number
    // that matches no row gives null.
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [item](const auto& row) { return ItemData(row) == item; });
    return found == m_rows.end() ? nullptr : *found;
}
