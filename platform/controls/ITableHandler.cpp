/*
 * Supplies the neutral behaviour a handler gets for each operation it does not override. Three
 * defaults forward to another operation, so overriding that one changes both; the rest do nothing
 * or answer a fixed value. Among the yes-or-no answers only CanSelectRow says yes, so other
 * features stay off until a handler turns them on.
 */
#include "platform/controls/ITableHandler.h"

ITableHandler::~ITableHandler() = default;

void ITableHandler::OnLayout() {}
void ITableHandler::OnPaintEnd(Graphics&, const CRect&) {}
// A handler that tells Ctrl or Shift combinations apart must override this, since OnKey never
// learns of the modifiers.
int ITableHandler::OnKeyWithModifiers(int key, unsigned) { return OnKey(key); }
int ITableHandler::GetSelectedRow() { return GetCurrentRow(); }
void ITableHandler::OnColumnResizeEnd() {}
void ITableHandler::OnColumnResize(int, int) {}
bool ITableHandler::IsFocused() { return false; }
void ITableHandler::SetCurrentCell(int, int) {}
// Column 0, row 0 is a real cell, not a mark for "none" like the -1 used for rows.
TableCell ITableHandler::GetCurrentCell() { return TableCell{0, 0}; }
TableCell ITableHandler::GetCursorCell() { return GetCurrentCell(); }
void ITableHandler::OnHeaderClick(int) {}
void ITableHandler::OnHeaderDoubleClick(int) {}
bool ITableHandler::DrawsHeader() { return false; }
void ITableHandler::OnScroll() {}
int ITableHandler::GetCellIndent(int, int) { return 0; }
int ITableHandler::GetRowGroup(int) { return -1; }
bool ITableHandler::IsMultiSelect() { return false; }
void ITableHandler::OnMouseWheel(int) {}
bool ITableHandler::OnRightClick(int, CPoint) { return false; }
int ITableHandler::GetCellImage(int, int) { return 0; }
int ITableHandler::GetRowCount() { return -1; }
// With no row before another, all rows count as equal, which is still a consistent order for a
// sort.
bool ITableHandler::IsLess(int, int, int) { return false; }
void ITableHandler::OnSortChanged(int) {}
void ITableHandler::OnMouseLeave() {}
bool ITableHandler::HasToolTips() { return false; }
bool ITableHandler::CanDrag(int) { return false; }
void ITableHandler::OnDoubleClick() {}
void ITableHandler::SetArrowCursor() {}
TableCell ITableHandler::HitTest(int, int) { return TableCell{0, 0}; }
bool ITableHandler::CanSelectRow(int) { return true; }
void ITableHandler::BeginDrag() {}
void ITableHandler::GetFrozenArea(int& columns, int& rows)
{
    // Both outputs are written, so a caller may pass uninitialised variables.
    columns = 0;
    rows = 0;
}
bool ITableHandler::WantsGridLines() { return false; }
void ITableHandler::OnSelectionChanged(int) {}
std::wstring ITableHandler::GetToolTipText(int, int) { return std::wstring(); }
// The menu is not kept: the reference passed in is released on return.
void ITableHandler::SetRowContextMenu(int, std::shared_ptr<ITableContextMenu>) {}
void ITableHandler::OnSelectionCleared() {}
bool ITableHandler::IsDragging() { return false; }
int ITableHandler::FindRow(int, std::wstring_view) { return -1; }
int ITableHandler::GetUniformRowHeight() { return 0; }
unsigned ITableHandler::GetColumnsNeedStamp() { return 0; }
