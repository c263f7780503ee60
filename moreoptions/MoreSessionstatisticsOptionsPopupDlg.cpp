/*
 * Describes the session statistics options as static tables and hands them to the base dialog,
 * which is given the style type and the module along with them. There is no behaviour of its own
 * here, so a change of options is a change of table rows.
 */
#include "moreoptions/MoreSessionstatisticsOptionsPopupDlg.h"

#include "sessionstatistics/StyleSessionStatistics.h"

namespace {

using K = MoreOptionsControl::Kind;

// The three Bit rows share parameter 4 and differ in their mask: a value of 5 is 4 + 1, so 1162
// and 1167 are on and 1165 is off. Groups 1 to 4 each use parameters 2 and 3.
constexpr MoreOptionsControl kControls[] = {
    {1148, K::Check, 0, 8},   {1153, K::Check, 0, 7},   {1161, K::LineType, 0, 16}, {1164, K::Width, 0, 18},
    {1168, K::Colour, 0, 17}, {1162, K::Bit, 0, 4, 4},  {1165, K::Bit, 0, 4, 2},    {1167, K::Bit, 0, 4, 1},
    {1287, K::Colour, 0, 5},  {1184, K::Colour, 1, 2},  {1199, K::Colour, 1, 3},    {1209, K::Colour, 2, 2},
    {1217, K::Colour, 2, 3},  {1229, K::Colour, 3, 2},  {1238, K::Colour, 3, 3},    {1251, K::Colour, 4, 2},
    {1260, K::Colour, 4, 3},  {1271, K::Colour, 0, 11}, {1273, K::Colour, 0, 12},   {1275, K::Colour, 0, 13},
    {1277, K::Colour, 0, 14}, {1279, K::Colour, 0, 10},
};
constexpr unsigned kSeparators[] = {1145, 1146, 1152, 1156, 1158, 1160, 1270, 1281};
// Ids 10, 1286 and 1284 have tooltips but no row in kControls.
constexpr std::pair<unsigned, unsigned> kTooltips[] = {
    {1148, 113},  {1153, 115},  {1161, 118},  {1164, 125},  {1168, 131},  {1162, 135},  {1165, 153},
    {1167, 220},  {1287, 1411}, {1184, 1412}, {1199, 1413}, {1209, 1414}, {1217, 1415}, {1229, 1416},
    {1238, 1417}, {1251, 1418}, {1260, 1419}, {1271, 1420}, {1273, 1422}, {1275, 1424}, {1277, 1421},
    {1279, 1423}, {10, 1425},   {1286, 88},   {1284, 111}};

constexpr MoreOptionsLayout kLayout{kControls, kSeparators, kTooltips};

} // namespace

MoreSessionstatisticsOptionsPopupDlg::MoreSessionstatisticsOptionsPopupDlg(
    Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver, std::unique_ptr<IMoreOptionsModule> module)
    : MoreOptionsPopupBarDlgBase(kTemplateId, parent, areaObserver, StyleSessionStatistics::Type, kLayout,
                                 std::move(module))
{
}
