/*
 * Shows the consumer's rows in a table that fills the window and passes input on to the module.
 * The table holds only row indexes: RefreshRows rebuilds its lines after the rows change, and the
 * cell handler reads the texts from the consumer. Download progress arrives as a window message,
 * so the consumer handles it in this window's message handling and not on the download thread.
 */
#include "platform/modules/filesgen/FilesGeneratorWnd.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowStyles.h"

namespace {

constexpr int kColumnWidths[FilesGeneratorTableHandler::ColumnCount] = {110, 260, 130, 260};

}   // namespace

FilesGeneratorWnd::FilesGeneratorWnd(AppFilesGeneratorConsumer& module)
    : m_module(module), m_cells(module.GetRows())
{
}

FilesGeneratorWnd::~FilesGeneratorWnd() = default;

bool FilesGeneratorWnd::CreateIn(Wnd& panelView)
{
    return Create(kWindowName, WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_CLIPSIBLINGS, panelView.GetClientRect(),
                  &panelView);
}

IGenericModule* FilesGeneratorWnd::GetModule() const
{
    return &m_module;
}

CmdTarget* FilesGeneratorWnd::GetCmdTarger() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? mediator->GetConsumerCmdTarget(&m_module) : nullptr;
}

int FilesGeneratorWnd::OnCreate()
{
    // The table must exist before anything below touches it; -1 makes the window's creation fail.
    if (!m_table.Create(kTableId, this, true))
        return -1;
    for (int column = 0; column < FilesGeneratorTableHandler::ColumnCount; ++column) {
        m_table.AddColumn(FilesGeneratorTableHandler::ColumnTitle(column), ITableView::kFitContent);
        m_table.SetColumnWidth(column, kColumnWidths[column], false);
    }
    m_table.SetTableHandler(&m_cells);
    m_table.MoveWindow(GetClientRect());
    LockColumns(m_module.GetState().columnsLocked);
    // The rows may have been filled before the window was opened, so they are loaded once here,
    // after the handler is set.
    RefreshRows();
    return Wnd::OnCreate();
}

void FilesGeneratorWnd::RefreshRows()
{
    // The rows can change while there is no table window; OnCreate loads them later.
    if (!IsWindow(m_table.GetSafeHwnd()))
        return;
    // The selection is kept by position, not by instrument. With row 4 selected and 3 rows left,
    // min(4, 2) selects row 2, the new last one; with no rows left nothing is selected.
    const int selected = GetSelectedRow();
    m_table.DeleteAllItems();
    const int count = static_cast<int>(m_module.GetRows().size());
    for (int row = 0; row < count; ++row)
        m_table.AddItem(static_cast<TableItemData>(row));
    if (count > 0 && selected >= 0)
        m_table.SelectItem(std::min(selected, count - 1), true);
    m_table.Redraw();
}

void FilesGeneratorWnd::LockColumns(bool lock)
{
    if (IsWindow(m_table.GetSafeHwnd()))
        m_table.LockColumns(lock);
}

int FilesGeneratorWnd::GetSelectedRow() const
{
    if (!IsWindow(m_table.GetSafeHwnd()))
        return -1;
    const int line = m_table.GetSelectedItem();
    // The item data is the index RefreshRows stored, which is what the consumer's rows are indexed
    // by, not the line's number in the table.
    return line < 0 ? -1 : static_cast<int>(m_table.GetItemData(line));
}

void FilesGeneratorWnd::ForceActivate()
{
    // Module windows are maximised in their panel: the active one is the one seen.
    BringWindowToTop();
    if (IsWindow(m_table.GetSafeHwnd()))
        m_table.SetFocus();
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->SetModuleWndActive(this, true, false);
}

void FilesGeneratorWnd::OnSetFocus(Wnd* other)
{
    Wnd::OnSetFocus(other);
    if (IsWindow(m_table.GetSafeHwnd()))
        m_table.SetFocus();
}

bool FilesGeneratorWnd::PreTranslateMessage(Msg& message)
{
    // Insert adds an instrument through the quick-add window, as in a quote table.
    if (message.message == WM_KEYDOWN && message.wParam == VK_INSERT) {
        if (IAppMediator* mediator = PluginBase::GetAppMediator())
            mediator->ShowQuickAddInstrumentAtCursor(&m_module, this);
        // The key is used up here even without a mediator, so the table never gets it.
        return true;
    }
    // A press anywhere in the window makes it the active module window.
    if (message.message == WM_LBUTTONDOWN || message.message == WM_RBUTTONDOWN) {
        IAppMediator* mediator = PluginBase::GetAppMediator();
        // Only a change of the active window needs this; the press itself still goes on to the
        // base, so the table can select the line.
        if (mediator && mediator->GetActiveModuleWnd() != this)
            ForceActivate();
    }
    return Wnd::PreTranslateMessage(message);
}

void FilesGeneratorWnd::OnSize(unsigned type, int cx, int cy)
{
    Wnd::OnSize(type, cx, cy);
    if (IsWindow(m_table.GetSafeHwnd()))
        m_table.MoveWindow({0, 0, cx, cy});
}

LResult FilesGeneratorWnd::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == kDownloadMessage) {
        m_module.OnDownloadProgress();
        return 0;
    }
    return Wnd::WindowProc(message, wParam, lParam);
}

void FilesGeneratorWnd::OnDestroy()
{
    // The module is told while this object is still whole; PostNcDestroy deletes it afterwards.
    m_module.OnWindowDestroyed(this);
    Wnd::OnDestroy();
}

void FilesGeneratorWnd::PostNcDestroy()
{
    // The window must therefore be created with new, and no member may be used after this.
    delete this;
}
