/*
 * Keeps the rows of the defined-alerts grid in a deque and repeats additions and removals in the
 * attached table view. The view holds only the address of a row as its item data, and
 * FindRowByItem turns that address back into a row. Rows added while no view is attached stay in
 * the deque, and SetAndInitGridView hands them over later. The deque and the view pointer are read
 * and changed under one lock.
 */
#include "alerts/BLAlertsListGrid.h"

#include "alerts/AlertModule.h"
#include "alerts/BLAlertsListRow.h"
#include "platform/controls/ITableView.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>

namespace {

constexpr wchar_t kSource[] = L"BLAlertsListGrid";

// The address belongs to the row object, not to its place in the deque, so it stays the same when
// rows ahead are removed.
TableItemData ItemData(const std::shared_ptr<IAlertListRow>& row)
{
    return reinterpret_cast<TableItemData>(row.get());
}

} // namespace

BLAlertsListGrid::BLAlertsListGrid() : m_lock(L"BLAlertsListGrid::BLAlertsListGrid") {}

// Reads the deque without locking, so the caller must already hold the lock. With 3 rows, 0 to 2
// pass while -1 and 3 fail.
bool BLAlertsListGrid::IsRowIndex(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < m_rows.size();
}

void BLAlertsListGrid::AddRow(int alertId)
{
    auto row = std::make_shared<BLAlertsListRow>(m_module, alertId);
    // Filled before the lock is taken, so the look-ups in the alert list do not run under it and
    // the view never receives a row without its texts.
    row->Refresh();
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::AddRow", 37);
    m_rows.push_back(row);
    if (m_view)
        m_view->AddItem(ItemData(m_rows.back()));
}

void BLAlertsListGrid::RemoveAllRows()
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::RemoveAllRows", 53);
    // The view is emptied first because its items are addresses of rows that the clear may free.
    if (m_view)
        m_view->DeleteAllItems();
    m_rows.clear();
}

void BLAlertsListGrid::RefreshAllRows()
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::RefreshAllRows", 67);
    // Only the texts and flags in the rows are read again; the view is not told to repaint here.
    for (const auto& row : m_rows)
        row->Refresh();
}

void BLAlertsListGrid::RefreshCloudAlerts(const std::vector<std::shared_ptr<IAlertListRow>>& cloudRows)
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::RefreshCloudAlerts", 91);
    // Without a view the old cloud rows stay and the given ones are not taken over.
    if (!m_view)
        return;
    // The selection as the manager window's handler holds it; its kind only
    // while the defined alerts are shown.
    const std::wstring selectedName = m_module ? m_module->GetSelectedRowAlertName() : std::wstring();
    const int selectedKind = m_module && m_module->IsDefinedAlertsTabActive() ? m_module->GetSelectedRowKind() : 0;
    // Local rows keep their order and the new cloud rows go behind them. Rows L1, C1, L2 with new
    // cloud rows C2 and C3 become L1, L2, C2, C3.
    std::erase_if(m_rows, [](const auto& row) { return row->GetKind() == IAlertListRow::kCloud; });
    for (const auto& row : m_rows)
        row->Refresh();
    m_view->DeleteAllItems();
    for (const auto& row : m_rows)
        m_view->AddItem(ItemData(row));
    for (const auto& row : cloudRows) {
        // A null row must not get into the deque: the loops and searches here call its methods
        // without a test.
        if (!row)
            continue;
        m_rows.push_back(row);
        m_view->AddItem(ItemData(row));
    }
    // Looked up by name and kind, as the index may have changed: in the example above L2 moves
    // from 2 to 1.
    if (m_module)
        m_module->SelectDefinedAlertRow(selectedName, selectedKind);
    m_view->InvalidateView(false);
}

void BLAlertsListGrid::RemoveRow(int index)
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::RemoveRow", 150);
    if (!IsRowIndex(index))
        return;
    const auto position = m_rows.begin() + index;
    // The view drops its item while the deque still owns the row. After the erase the iterator is
    // invalid and the rows behind have moved up by one, so indexes taken earlier no longer fit.
    if (m_view)
        m_view->DeleteItem(ItemData(*position));
    m_rows.erase(position);
}

void BLAlertsListGrid::RefreshRow(int index)
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::RefreshRow", 165);
    if (IsRowIndex(index))
        m_rows[static_cast<std::size_t>(index)]->Refresh();
}

int BLAlertsListGrid::RowSourceAlertId(int index) const
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::RowSourceAlertId", 178);
    if (!m_view || !IsRowIndex(index))
        return -1;
    return m_rows[static_cast<std::size_t>(index)]->GetAlertId();
}

std::shared_ptr<IAlertListRow> BLAlertsListGrid::GetRow(int index) const
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::GetRow", 186);
    // The copied pointer keeps the row alive for the caller even if it is removed after the lock
    // is released.
    return IsRowIndex(index) ? m_rows[static_cast<std::size_t>(index)] : nullptr;
}

std::shared_ptr<IAlertListRow> BLAlertsListGrid::FindRowByItem(std::uintptr_t item) const
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::FindRowByItem", __LINE__);
    // The item is only compared, never dereferenced, so the address of a removed row can be asked
    // for.
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [item](const auto& row) { return ItemData(row) == item; });
    return found == m_rows.end() ? nullptr : *found;
}

int BLAlertsListGrid::GetRowIdxForAlert(int kind, const std::wstring& name) const
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::GetRowIdxForAlert", 196);
    // When several rows of the kind share the name, the first one wins.
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& row) {
        return row->GetKind() == kind && row->GetCellText(0) == name;
    });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

int BLAlertsListGrid::GetRowIdxForAlert(int alertId) const
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::GetRowIdxForAlert", 218);
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& row) {
        // The kind is tested too, so that a cloud row with an equal id number is not taken for the
        // local alert.
        return row->GetKind() == IAlertListRow::kLocal && row->GetAlertId() == alertId;
    });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

std::size_t BLAlertsListGrid::GetRowCount() const
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::GetRowCount", 230);
    return m_rows.size();
}

void BLAlertsListGrid::SetAndInitGridView(ITableView* view)
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::SetAndInitGridView", 239);
    m_view = view;
    if (!m_view)
        return;
    // The order must match the column numbers of GetCellText: 0 is the name, 1 the argument.
    // Columns are added at each attach, so the view should come without them.
    m_view->AddColumn(L"Nazwa", ITableView::kFitContent);
    m_view->AddColumn(L"Walor", ITableView::kFitContent);
    for (const auto& row : m_rows)
        m_view->AddItem(ItemData(row));
}

void BLAlertsListGrid::ResetGridViewRef()
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::ResetGridViewRef", 259);
    // Later changes reach the model only. The pointer does not own the view, so it has to be
    // dropped before the view is destroyed.
    m_view = nullptr;
}

ITableHandler* BLAlertsListGrid::GetViewHandler() const
{
    SafeAutoLock lock(m_lock, kSource, L"BLAlertsListGrid::GetViewHandler", 265);
    return m_view ? m_view->GetHandler() : nullptr;
}
