#pragma once
#include <memory>

class IOrdersSheetChartPane;
class IOrdersSheetPaneOwner;
class IOrdersSheetSummaryPane;
class IOrdersSheetTableContainer;

// Makes the contents of a sheet window's panes: the sell table with the
// current-value strip, the buy table, the two summaries and the chart.
namespace OrdersSheetPaneContents {

std::shared_ptr<IOrdersSheetTableContainer> MakeComplexPane(IOrdersSheetPaneOwner& owner);
std::shared_ptr<IOrdersSheetTableContainer> MakeOrdersTablePane(IOrdersSheetPaneOwner& owner);
std::shared_ptr<IOrdersSheetSummaryPane> MakeSummaryPane(IOrdersSheetPaneOwner& owner, int side);
std::shared_ptr<IOrdersSheetChartPane> MakeChartPane(IOrdersSheetPaneOwner& owner);

} // namespace OrdersSheetPaneContents
