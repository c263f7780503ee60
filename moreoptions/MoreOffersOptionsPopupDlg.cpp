/*
 * Describes a popup that edits two parameter groups of one module, and underlines three of its
 * headings. The base class does the work from the table: it makes the controls, routes their
 * commands and refreshes them. The code here adds one step after the base's initialisation.
 */
#include "moreoptions/MoreOffersOptionsPopupDlg.h"

#include "platform/controls/Separator.h"
#include "platform/modules/offers/StyleOffers.h"

namespace {

using K = MoreOptionsControl::Kind;

constexpr int Grid = 3;
constexpr int Price = 2;
// The two radio buttons share group 3, parameter 6 and differ in the value sent, 0 or 1. The price
// colours give icons 0 to 5, so they are made as icon buttons instead of swatches.
constexpr MoreOptionsControl kControls[] = {
    {1148, K::Check, Grid, 5},
    {1153, K::Check, Grid, 4},
    {1161, K::LineType, Grid, 7},
    {1164, K::Width, Grid, 9},
    {1168, K::Colour, Grid, 8},
    {1172, K::Radio, Grid, 6, 0},
    {1173, K::Radio, Grid, 6, 1},
    {1285, K::Colour, Price, 2, 0, 0},
    {1288, K::Colour, Price, 4, 0, 1},
    {1171, K::Colour, Price, 6, 0, 2},
    {1177, K::Colour, Price, 3, 0, 3},
    {1187, K::Colour, Price, 5, 0, 4},
    {1193, K::Colour, Price, 7, 0, 5},
    {1197, K::FontStep, Price, 12, IMoreOptionsModule::kFontLarger, 6},
    {1200, K::FontStep, Price, 12, IMoreOptionsModule::kFontSmaller, 7},
    {1203, K::FontStep, Price, 12, IMoreOptionsModule::kAutomatic, 8},
};
// Each id here must also stand in kSeparators: OnInitDialog uses the result of SeparatorControl
// without a null check. 1281 is a plain line and stays out.
constexpr unsigned kHeadings[] = {1145, 1147, 1151};
constexpr unsigned kSeparators[] = {1145, 1147, 1151, 1281};
constexpr std::pair<unsigned, unsigned> kTooltips[] = {
    {1148, 113},  {1153, 115},  {1161, 118},  {1164, 125},  {1168, 131},  {1172, 1399}, {1173, 1400},
    {1285, 1401}, {1288, 1402}, {1171, 1403}, {1177, 1404}, {1187, 1405}, {1193, 1406}, {1197, 1407},
    {1200, 1408}, {1203, 1409}, {10, 1410},   {1286, 88},   {1284, 111}};

constexpr MoreOptionsLayout kLayout{kControls, kSeparators, kTooltips};

} // namespace

MoreOffersOptionsPopupDlg::MoreOffersOptionsPopupDlg(Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                                                     std::unique_ptr<IMoreOptionsModule> module)
    : MoreOptionsPopupBarDlgBase(kTemplateId, parent, areaObserver, StyleOffers::Type, kLayout, std::move(module))
{
}

bool MoreOffersOptionsPopupDlg::OnInitDialog()
{
    // The base goes first; its own initialisation already works on the made controls, so they
    // exist once it returns.
    MoreOptionsPopupBarDlgBase::OnInitDialog();
    for (unsigned id : kHeadings)
        SeparatorControl(id)->SetLinePos(Separator::kLineBottom);
    return true;
}
