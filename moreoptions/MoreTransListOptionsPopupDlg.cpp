/*
 * Lists the transaction list options in static tables and passes them, with the style type and the
 * module, to the base dialog. The constructor is the only code here; the rest is data.
 */
#include "moreoptions/MoreTransListOptionsPopupDlg.h"

#include "platform/modules/translist/StyleTransactionList.h"

namespace {

using K = MoreOptionsControl::Kind;

constexpr int G = 6;
// Parameter 9 holds one choice out of three: 0 selects 1172, 1 selects 1173 and 2 selects 1179, so
// the values of these rows must stay distinct.
constexpr MoreOptionsControl kControls[] = {
    {1148, K::Check, G, 8},   {1153, K::Check, G, 7},    {1161, K::LineType, G, 10}, {1164, K::Width, G, 12},
    {1168, K::Colour, G, 11}, {1172, K::Radio, G, 9, 0}, {1173, K::Radio, G, 9, 1},  {1179, K::Radio, G, 9, 2},
};
constexpr unsigned kSeparators[] = {1145, 1147, 1281};
constexpr std::pair<unsigned, unsigned> kTooltips[] = {{1148, 113}, {1153, 115}, {1161, 118}, {1164, 125},
                                                       {1168, 131}, {1172, 357}, {1173, 358}, {1179, 359},
                                                       {10, 360},   {1286, 88},  {1284, 111}};

// Static, so it outlives the dialogs built with it.
constexpr MoreOptionsLayout kLayout{kControls, kSeparators, kTooltips};

} // namespace

MoreTransListOptionsPopupDlg::MoreTransListOptionsPopupDlg(Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                                                           std::unique_ptr<IMoreOptionsModule> module)
    : MoreOptionsPopupBarDlgBase(kTemplateId, parent, areaObserver, StyleTransactionList::Type, kLayout,
                                 std::move(module))
{
}
