/*
 * Gives the base dialog the static tables of the transactions monitor options, with its style type
 * and module, and adds no behaviour.
 */
#include "moreoptions/MoreTransactionsMonitorOptionsPopupDlg.h"

#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"

namespace {

using K = MoreOptionsControl::Kind;

constexpr int G = 2;
// Control ids recur in the sibling popups but parameter numbers belong to this style: 1148 is
// parameter 4 here and 8 in the transaction list, so rows cannot be copied across unchanged.
constexpr MoreOptionsControl kControls[] = {
    {1148, K::Check, G, 4},  {1153, K::Check, G, 3},    {1161, K::LineType, G, 6}, {1164, K::Width, G, 8},
    {1168, K::Colour, G, 7}, {1172, K::Radio, G, 5, 0}, {1173, K::Radio, G, 5, 1},
};
constexpr unsigned kSeparators[] = {1145, 1147, 1281};
constexpr std::pair<unsigned, unsigned> kTooltips[] = {{1148, 113}, {1153, 115}, {1161, 118}, {1164, 125}, {1168, 131},
                                                       {1172, 361}, {1173, 362}, {10, 388},   {1286, 88},  {1284, 111}};

constexpr MoreOptionsLayout kLayout{kControls, kSeparators, kTooltips};

} // namespace

MoreTransactionsMonitorOptionsPopupDlg::MoreTransactionsMonitorOptionsPopupDlg(
    Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver, std::unique_ptr<IMoreOptionsModule> module)
    : MoreOptionsPopupBarDlgBase(kTemplateId, parent, areaObserver, StyleTransactionsMonitor::Type, kLayout,
                                 std::move(module))
{
}
