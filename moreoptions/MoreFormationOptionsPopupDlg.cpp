/*
 * Supplies the table that drives a popup for line, font and colour parameters, all in group 0. The
 * base class makes the controls from it, sends what the user chooses to the module and reads the
 * module back to refresh them.
 */
#include "moreoptions/MoreFormationOptionsPopupDlg.h"

#include "platform/modules/chart/StyleFormation.h"

namespace {

using K = MoreOptionsControl::Kind;

// The three font steps share parameter 10 and turn `apply` off, so a click on one changes and
// redraws without calling Apply.
constexpr MoreOptionsControl kControls[] = {
    {1246, K::LineType, 0, 13},
    {1249, K::Width, 0, 12},
    {1252, K::Colour, 0, 11},
    {1163, K::LineType, 0, 16},
    {1166, K::Width, 0, 15},
    {1170, K::Colour, 0, 14},
    {1227, K::FontStep, 0, 10, IMoreOptionsModule::kFontLarger, 6, false},
    {1230, K::FontStep, 0, 10, IMoreOptionsModule::kFontSmaller, 7, false},
    {1233, K::FontStep, 0, 10, IMoreOptionsModule::kAutomatic, 8, false},
    {1243, K::Colour, 0, 3},
    {1181, K::Colour, 0, 8},
    {1185, K::Colour, 0, 5},
    {1188, K::Colour, 0, 4},
    {1192, K::Colour, 0, 6},
    {1196, K::Colour, 0, 7},
};
constexpr unsigned kSeparators[] = {1224, 1240, 1263, 1281};
// A non-empty list replaces the base's tooltips as a whole, so the footer buttons 10, 1286 and
// 1284 are repeated here.
constexpr std::pair<unsigned, unsigned> kTooltips[] = {
    {1246, 1373}, {1249, 1374}, {1252, 1375}, {1163, 1376}, {1166, 1377}, {1170, 1378},
    {1227, 1379}, {1230, 1380}, {1233, 1381}, {1243, 1382}, {1181, 1383}, {1185, 1384},
    {1188, 1385}, {1192, 1386}, {1196, 1387}, {10, 353},    {1286, 354},  {1284, 111}};

// The base keeps a reference to this object, not a copy, so it needs static storage.
constexpr MoreOptionsLayout kLayout{kControls, kSeparators, kTooltips};

} // namespace

MoreFormationOptionsPopupDlg::MoreFormationOptionsPopupDlg(Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                                                           std::unique_ptr<IMoreOptionsModule> module)
    : MoreOptionsPopupBarDlgBase(kTemplateId, parent, areaObserver, StyleFormation::Type, kLayout, std::move(module))
{
}
