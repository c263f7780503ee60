/*
 * Supplies the base dialog with the table of quote table options, all in one parameter group, and
 * adds no behaviour of its own.
 */
#include "moreoptions/MoreTableOptionsPopupDlg.h"

#include "platform/modules/table/StyleTable.h"

namespace {

using K = MoreOptionsControl::Kind;

constexpr int G = 6;
// The radio ids do not follow their values: parameter 5 is 0 for 1159, 1 for 1157 and 2 for 1150.
// Fields are filled by position, so 1172 and 1173 must spell out kSwatch to reach the two flags
// after it.
constexpr MoreOptionsControl kControls[] = {
    {1148, K::Check, G, 4},
    {1153, K::Check, G, 3},
    {1161, K::LineType, G, 12},
    {1164, K::Width, G, 14},
    {1168, K::Colour, G, 13},
    {1159, K::Radio, G, 5, 0},
    {1157, K::Radio, G, 5, 1},
    {1150, K::Radio, G, 5, 2},
    {1162, K::Check, G, 6},
    {1165, K::Check, G, 7},
    {1167, K::Check, G, 8},
    {1287, K::Colour, G, 9},
    {1172, K::Radio, G, 11, 0, MoreOptionsControl::kSwatch, true, true},
    {1173, K::Radio, G, 11, 1, MoreOptionsControl::kSwatch, true, true},
    {1289, K::Colour, G, 10},
};
constexpr unsigned kSeparators[] = {1145, 1146, 1147, 1281};

constexpr MoreOptionsLayout kLayout{kControls, kSeparators, {}};

} // namespace

MoreTableOptionsPopupDlg::MoreTableOptionsPopupDlg(Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                                                   std::unique_ptr<IMoreOptionsModule> module)
    : MoreOptionsPopupBarDlgBase(kTemplateId, parent, areaObserver, StyleTable::Type, kLayout, std::move(module))
{
}
