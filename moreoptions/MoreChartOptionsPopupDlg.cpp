/*
 * Describes the chart options popup as constant tables of controls, separators and tooltips, and
 * hands them to the shared dialog base together with the chart module. The base gets the whole
 * layout from here; this class adds only a typed pointer to the module.
 */
#include "moreoptions/MoreChartOptionsPopupDlg.h"

#include "platform/modules/chart/StyleChartWindow.h"

namespace {

using K = MoreOptionsControl::Kind;
constexpr int kLarger = IMoreOptionsModule::kFontLarger;
constexpr int kSmaller = IMoreOptionsModule::kFontSmaller;
constexpr int kReset = IMoreOptionsModule::kAutomatic;

// Font steps hold at once: they are not applied.
constexpr MoreOptionsControl kControls[] = {
    {1148, K::Check, 0, 5},
    {1153, K::Check, 0, 4},
    {1161, K::LineType, 0, 34},
    {1164, K::Width, 0, 36},
    {1168, K::Colour, 0, 35},
    {1183, K::Colour, 0, 1},
    {1201, K::Colour, 0, 8, 0, 0},
    {1204, K::Colour, 0, 9, 0, 1},
    {1206, K::Colour, 0, 10, 0, 2},
    {1208, K::Check, 0, 7},
    {1213, K::FontStep, 0, 33, kLarger, 6, false},
    {1216, K::FontStep, 0, 33, kSmaller, 7, false},
    {1219, K::FontStep, 0, 33, kReset, 8, false},
    {1210, K::Colour, 0, 11, 0, 0},
    {1225, K::Colour, 0, 12, 0, 1},
    {1228, K::Colour, 0, 13, 0, 2},
    {1244, K::Colour, 0, 14, 0, 4},
    {1241, K::Colour, 0, 15, 0, 5},
    {1231, K::FontStep, 0, 32, kLarger, 6, false},
    {1234, K::FontStep, 0, 32, kSmaller, 7, false},
    {1237, K::FontStep, 0, 32, kReset, 8, false},
    {1247, K::Colour, 0, 20},
    {1250, K::Colour, 0, 17},
};
constexpr unsigned kSeparators[] = {1145, 1198, 1155, 1147, 1281};
// Each pair starts with a control id. The first 23 repeat the ids of kControls in the same order,
// so a control added there needs its pair here; 10, 1286 and 1284 have no row in kControls.
constexpr std::pair<unsigned, unsigned> kTooltips[] = {
    {1148, 113}, {1153, 115}, {1161, 118}, {1164, 125}, {1168, 131}, {1183, 235}, {1201, 244}, {1204, 246}, {1206, 258},
    {1208, 278}, {1213, 282}, {1216, 284}, {1219, 286}, {1210, 318}, {1225, 320}, {1228, 322}, {1244, 324}, {1241, 327},
    {1231, 329}, {1234, 331}, {1237, 333}, {1247, 335}, {1250, 337}, {10, 399},   {1286, 88},  {1284, 1372}};

constexpr MoreOptionsLayout kLayout{kControls, kSeparators, kTooltips};

} // namespace

// The base is initialised first and takes ownership of the module, which leaves the parameter
// null. That is why m_chart is read back through Module(). The cast holds because the parameter's
// type admits only a ChartOptionsModule.
MoreChartOptionsPopupDlg::MoreChartOptionsPopupDlg(Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                                                   std::unique_ptr<ChartOptionsModule> module)
    : MoreOptionsPopupBarDlgBase(kTemplateId, parent, areaObserver, StyleChartWindow::Type, kLayout, std::move(module)),
      m_chart(static_cast<ChartOptionsModule*>(&Module()))
{
}
