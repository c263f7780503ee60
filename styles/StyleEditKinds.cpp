/*
 * Builds the table that tells style-edit mode which ribbon tabs and which command target belong to
 * a style type. `StyleEditModeHandler` takes it once, in its constructor, and `EditStyle` walks it
 * to the first row whose type equals the style's. A second row for the same type would never be
 * reached, and a type without a row never enters the mode.
 */
#include "styles/StyleEditKinds.h"

#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/StyleTextField.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/modules/details/StyleDetails.h"
#include "platform/modules/offers/StyleOffers.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"
#include "platform/modules/translist/StyleTransactionList.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "styles/CmdTargetEditChartElementStyle.h"
#include "styles/CmdTargetEditChartWindowStyle.h"
#include "styles/CmdTargetEditDetailsStyle.h"
#include "styles/CmdTargetEditFormationStyle.h"
#include "styles/CmdTargetEditOffersStyle.h"
#include "styles/CmdTargetEditSessionStatisticsStyle.h"
#include "styles/CmdTargetEditTableStyle.h"
#include "styles/CmdTargetEditTextFieldStyle.h"
#include "styles/CmdTargetEditTransactionsMonitorStyle.h"
#include "styles/CmdTargetEditTransactionsStyle.h"
#include "styles/CmdTargetOrdersSheetStyle.h"

namespace {

// Nothing is built until the maker is called, and every call builds a new target, so no state
// carries over from one edit to the next. `Target` must derive from `CmdTarget` and be
// constructible from the style pointer alone; a row that breaks this does not compile.
template <class Target>
StyleEditModeHandler::TargetMaker Maker()
{
    return [](const std::shared_ptr<StyleBase>& style) -> std::shared_ptr<CmdTarget> {
        return std::make_shared<Target>(style);
    };
}

} // namespace

// The order of ids within a row does not survive `EditStyle`, which collects the tabs in a set of
// pointers: swapping 33806 and 33805 would show the same tabs.
std::vector<StyleEditModeHandler::StyleKind> StyleEditKinds::All()
{
    return {
        {StyleTextField::Type, {33084}, Maker<CmdTargetEditTextFieldStyle>()},
        {StyleTable::Type, {33141, 33142}, Maker<CmdTargetEditTableStyle>()},
        {StyleTransactionList::Type, {33227, 33228, 33229, 33230}, Maker<CmdTargetEditTransactionsStyle>()},
        {StyleTransactionsMonitor::Type, {33806, 33805}, Maker<CmdTargetEditTransactionsMonitorStyle>()},
        {StyleDetails::Type, {33143, 33144}, Maker<CmdTargetEditDetailsStyle>()},
        {StyleOffers::Type, {33179, 33180}, Maker<CmdTargetEditOffersStyle>()},
        {StyleChartWindow::Type, {33309, 33632}, Maker<CmdTargetEditChartWindowStyle>()},
        {StyleChartElement::Type, {33361}, Maker<CmdTargetEditChartElementStyle>()},
        {StyleSessionStatistics::Type, {33380, 33444, 33445, 33446, 33447, 33453},
         Maker<CmdTargetEditSessionStatisticsStyle>()},
        {StyleOrdersSheet::Type, {494, 495, 193, 183}, Maker<CmdTargetOrdersSheetStyle>()},
        {StyleFormation::Type, {33635}, Maker<CmdTargetEditFormationStyle>()},
    };
}
