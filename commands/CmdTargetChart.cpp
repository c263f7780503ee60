/*
 * Connects the chart ribbon to the active chart. Most handlers are thin calls to the static
 * functions of ActiveObjectsContainer, which find the active chart themselves, so this class holds
 * no pointer to it. Values typed in drop-down windows are read from the popup's manager through
 * ManagerOf once the control reports execution. Styles, fonts and colours go through
 * m_displayOptions, which works on the chart through the ChartDisplay adapter. Command ids are
 * turned into a part and a parameter by small tables and id arithmetic, so the numeric order of
 * the ids matters.
 */
#include "commands/CmdTargetChart.h"

#include "charttools/ChangeChartMarginsDlg.h"
#include "charttools/ChartAxisMinMaxDlg.h"
#include "charttools/ChartDayBeginEndDlg.h"
#include "charttools/ChartSeriesBaseSettingsDlg.h"
#include "commands/CmdTargetChartProcessor.h"
#include "commands/IDisplayOptionsModule.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageBox.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"

#include <array>
#include <vector>

namespace {

using AOC = ActiveObjectsContainer;

// These numbers serve both as the part of a display parameter and as the style kind given to the
// display options; ChartDisplay translates the latter into the chart's own kinds.
constexpr int kWindowPart = 0;
constexpr int kPanePart = 1;
constexpr int kSeriesPart = 2;
constexpr int kFormationPart = 3;
// Font size and font style are sent as a pair by OnFontSize, so a change of size always addresses
// both parameters of the same part.
constexpr int kFontSizeParam = 33;
constexpr int kFontStyleParam = 32;

// (command, part, parameter) of the colour galleries.
struct ColourRow {
    unsigned id;
    int part;
    int param;
};
// The map sends the whole range 1332 to 1352 to the colour handlers, but not every id in it is a
// colour gallery. Those without a row, such as 1334 or 1340, are ignored there. A new colour
// gallery needs a row here and an id inside that range.
constexpr std::array<ColourRow, 13> kColours = {{
    {1332, kWindowPart, 6}, {1333, kWindowPart, 16}, {1335, kWindowPart, 11},
    {1341, kPanePart, 6}, {1342, kPanePart, 16}, {1343, kPanePart, 11},
    {1346, kSeriesPart, 2}, {1347, kSeriesPart, 3}, {1348, kSeriesPart, 4}, {1349, kSeriesPart, 6},
    {1350, kSeriesPart, 7}, {1351, kFormationPart, 11}, {1352, kFormationPart, 14},
}};

// Gives a pointer into the constant table, or null for an id without a row. The colour handlers
// depend on the null to pass over the gaps in their range.
const ColourRow* ColourOf(unsigned id)
{
    for (const ColourRow& row : kColours)
        if (row.id == id)
            return &row;
    return nullptr;
}

// The active chart's display parameters and styles as the shared display
// options see them. A pane takes a named style of the window kind.
class ChartDisplay : public IDisplayOptionsModule {
public:
    // The adapter keeps no state of its own: each parameter call acts on whatever chart is active
    // at that moment, so a preview and its later apply or cancel are joined only by the container.
    void ChangeParam(int part, int param, int value) override { AOC::ChangeCbsParams(part, param, value); }
    int GetParam(int part, int param) const override { return AOC::GetCbsParams(part, param); }
    void ApplyParams() override { AOC::ApplyCbsParams(); }
    void CancelParams() override { AOC::CancelCbsParams(); }
    void Restore(int part) override { AOC::CbsRestore(part); }
    void RestoreAll() override { AOC::CbsRestoreAll(); }
    // The style calls convert the kind first, while the parameter calls above pass the part number
    // unchanged.
    int GetStyleId(int kind) const override { return AOC::GetActiveStyleId(StyleKind(kind)); }
    bool PreviewStyle(int kind, int styleId) override { return AOC::PreviewActiveStyle(StyleKind(kind), styleId); }
    void CancelPreviewStyle(int kind) override { AOC::CancelActivePreviewStyle(StyleKind(kind)); }
    void ApplyPreviewStyle(int kind) override { AOC::ApplyActivePreviewStyle(StyleKind(kind)); }
    // A series gets the automatic series style. The window and the pane share the chart consumer's
    // default style, and without a consumer the result is null.
    std::shared_ptr<StyleBase> GetDefaultStyle(int kind) const override
    {
        if (StyleKind(kind) == ChartWnd::kSeriesStyleKind)
            return AOC::GetAutoStyle(ChartWnd::kSeriesStyleKind);
        ChartConsumer* consumer = GetChartConsumer();
        return consumer ? consumer->DefaultStyle() : nullptr;
    }
    void Redraw(int part) override { AOC::RedrawDialogAfterStyleChanged(part); }

private:
    // Everything that is neither series nor pane maps to the window kind, the formation part
    // included.
    static int StyleKind(int kind)
    {
        return kind == kSeriesPart ? ChartWnd::kSeriesStyleKind
               : kind == kPanePart ? ChartWnd::kPaneStyleKind
                                   : ChartWnd::kWindowStyleKind;
    }
};

// The popup window manager of a control of a group, as its own class.
template <class Manager>
Manager* ManagerOf(unsigned groupId, unsigned controlId)
{
    // Two checked casts: the control must be an extended popup and its manager must be of the
    // asked class. A missing control or a different class gives null, so callers test the result
    // before reading values from it.
    auto* popup = dynamic_cast<RibbonControlPopupEx*>(FindRibbonControl(groupId, controlId));
    return popup ? dynamic_cast<Manager*>(popup->GetPopupWindowManager()) : nullptr;
}

// A control that is not available is never shown checked: enabled false with checked true gives a
// disabled, unchecked button.
void EnableAndCheck(CmdUI* ui, bool enabled, bool checked)
{
    ui->Enable(enabled);
    ui->SetCheck(enabled && checked ? 1 : 0);
}

// Anything but the window and pane galleries counts as the series gallery, so an id added for
// another part needs its own case here.
int StyleKindOf(unsigned id)
{
    switch (id) {
    case CmdTargetChart::kWindowStyleGallery: return kWindowPart;
    case CmdTargetChart::kPaneStyleGallery: return kPanePart;
    default: return kSeriesPart;
    }
}

}   // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetChart, CmdTargetBase)
    E::Notify<&ThisClass::OnTimeScaleExecute>(kNotifyExecute, kTimeScale),
    E::UpdateCommandUI<&ThisClass::OnUpdateTimeScale>(kTimeScale),
    E::Command<&ThisClass::OnZoomMode>(kZoomMode),
    E::UpdateCommandUI<&ThisClass::OnUpdateZoomMode>(kZoomMode),
    E::Command<&ThisClass::OnZoomIn>(kZoomIn),
    E::Command<&ThisClass::OnZoomOut>(kZoomOut),
    E::Command<&ThisClass::OnShowAll>(kShowAll),
    E::UpdateCommandUI<&ThisClass::OnUpdateShowAll>(kShowAll),
    E::UpdateCommandUI<&ThisClass::OnUpdateRevertSeries>(kRevertSeries),
    E::UpdateCommandUI<&ThisClass::EnableWhenTableOpen>(kConnect),
    E::Command<&ThisClass::DoNothing>(kInterval),
    E::Notify<&ThisClass::OnIntervalExecute>(kNotifyExecute, kInterval),
    E::Command<&ThisClass::OnSynchronize>(kSynchronize),
    E::Command<&ThisClass::OnDataRange>(kDataRange),
    E::Command<&ThisClass::OnSplits>(kSplits),
    E::UpdateCommandUI<&ThisClass::OnUpdateSplits>(kSplits),
    E::Command<&ThisClass::OnRecords>(kRecords),
    E::UpdateCommandUI<&ThisClass::OnUpdateRecords>(kRecords),
    E::UpdateCommandUI<&ThisClass::OnUpdateRecordsAsset>(kRecordsAsset),
    E::UpdateCommandUI<&ThisClass::OnUpdateRecordsSeries>(kRecordsSeries),
    E::Command<&ThisClass::OnOpenInterest>(kOpenInterest),
    E::UpdateCommandUI<&ThisClass::OnUpdateOpenInterest>(kOpenInterest),
    E::Notify<&ThisClass::OnDayBeginEndExecute>(kNotifyExecute, kDayBeginEnd),
    E::UpdateCommandUI<&ThisClass::OnUpdateDayBeginEnd>(kDayBeginEnd),
    E::Command<&ThisClass::DoNothing>(kMargins),
    E::Notify<&ThisClass::OnMarginsExecute>(kNotifyExecute, kMargins),
    E::Command<&ThisClass::DoNothing>(kReference),
    E::Command<&ThisClass::OnAddPane>(kAddPane),
    E::UpdateCommandUI<&ThisClass::OnUpdateAddPane>(kAddPane),
    E::Command<&ThisClass::OnRemovePane>(kRemovePane),
    E::UpdateCommandUI<&ThisClass::OnUpdateRemovePane>(kRemovePane),
    E::Command<&ThisClass::OnTimeAxis>(kTimeAxis),
    E::UpdateCommandUI<&ThisClass::OnUpdateTimeAxis>(kTimeAxis),
    E::Notify<&ThisClass::OnAxisRangeExecute>(kNotifyExecute, kAxisRange),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kAxisRange),
    E::Command<&ThisClass::OnResetAxis>(kResetAxis),
    E::UpdateCommandUI<&ThisClass::OnUpdateResetAxis>(kResetAxis),
    E::UpdateCommandUI<&ThisClass::OnUpdateConnectedSeries>(kConnectedSeries),
    E::Command<&ThisClass::OnLogarithmic>(kLogarithmic),
    E::UpdateCommandUI<&ThisClass::OnUpdateLogarithmic>(kLogarithmic),
    E::Command<&ThisClass::OnPercent>(kPercent),
    E::UpdateCommandUI<&ThisClass::OnUpdatePercent>(kPercent),
    E::Command<&ThisClass::OnPercentStart>(kPercentStart),
    E::UpdateCommandUI<&ThisClass::OnUpdatePercentStart>(kPercentStart),
    E::CommandRange<&ThisClass::OnChartType>(kLineChart, kCandleChart),
    E::UpdateCommandUI<&ThisClass::OnUpdateLineChart>(kLineChart),
    E::UpdateCommandUI<&ThisClass::OnUpdateColumnChart>(kColumnChart),
    E::UpdateCommandUI<&ThisClass::OnUpdateBarChart>(kBarChart),
    E::UpdateCommandUI<&ThisClass::OnUpdateCandleChart>(kCandleChart),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kLineGallery),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kColumnGallery),
    E::Command<&ThisClass::OnConnectBreaks>(kConnectBreaks),
    E::UpdateCommandUI<&ThisClass::OnUpdateConnectBreaks>(kConnectBreaks),
    E::Notify<&ThisClass::OnBaseLevelExecute>(kNotifyExecute, kBaseLevel),
    E::UpdateCommandUI<&ThisClass::OnUpdateBaseLevel>(kBaseLevel),
    E::Command<&ThisClass::OnRemoveSeries>(kRemoveSeries),
    E::UpdateCommandUI<&ThisClass::OnUpdateRemoveSeries>(kRemoveSeries),
    E::Command<&ThisClass::OnPinToAxis>(kPinToAxis),
    E::UpdateCommandUI<&ThisClass::OnUpdatePinToAxis>(kPinToAxis),
    E::Command<&ThisClass::DoNothing>(kSeriesAdd),
    E::Command<&ThisClass::DoNothing>(kSeriesEdit),
    E::Command<&ThisClass::OnPointerParams>(kPointerParams),
    E::UpdateCommandUI<&ThisClass::OnUpdatePointerParams>(kPointerParams),
    E::Command<&ThisClass::OnEditFormula>(kEditFormula),
    E::UpdateCommandUI<&ThisClass::OnUpdateEditFormula>(kEditFormula),
    // The gallery popups only drop down; their galleries do the work.
    E::Command<&ThisClass::DoNothing>(kStandardPointers),
    E::UpdateCommandUI<&ThisClass::OnUpdateIndicatorPopup>(kStandardPointers),
    E::Command<&ThisClass::DoNothing>(kAveragePointers),
    E::UpdateCommandUI<&ThisClass::OnUpdateIndicatorPopup>(kAveragePointers),
    E::Command<&ThisClass::DoNothing>(kOscillatorPointers),
    E::UpdateCommandUI<&ThisClass::OnUpdateIndicatorPopup>(kOscillatorPointers),
    E::Command<&ThisClass::DoNothing>(kUserPointers),
    E::UpdateCommandUI<&ThisClass::OnUpdateIndicatorPopup>(kUserPointers),
    E::Command<&ThisClass::OnDefaultParams>(kDefaultParams),
    E::UpdateCommandUI<&ThisClass::OnUpdateDefaultParams>(kDefaultParams),
    // Styles.
    E::Command<&ThisClass::OnWindowStyle>(kWindowStyle),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kWindowStyle),
    E::UpdateCommandUI<&ThisClass::OnUpdatePaneStyle>(kPaneStyle),
    E::Command<&ThisClass::OnSeriesStyle>(kSeriesStyle),
    E::UpdateCommandUI<&ThisClass::OnUpdateStyleGallery>(kWindowStyleGallery),
    E::UpdateCommandUI<&ThisClass::OnUpdateStyleGallery>(kPaneStyleGallery),
    E::UpdateCommandUI<&ThisClass::OnUpdateStyleGallery>(kSeriesStyleGallery),
    E::NotifyRange<&ThisClass::OnStyleFill>(kNotifyStyleFill, kSeriesStyleGallery, kSeriesStyleGallery),
    E::NotifyRange<&ThisClass::OnStyleFill>(kNotifyStyleFill, kWindowStyleGallery, kWindowStyleGallery),
    E::NotifyRange<&ThisClass::OnStyleFill>(kNotifyStyleFill, kPaneStyleGallery, kPaneStyleGallery),
    E::NotifyRange<&ThisClass::OnStylePreviewChange>(kNotifyPreviewChange, kSeriesStyleGallery, kSeriesStyleGallery),
    E::NotifyRange<&ThisClass::OnStylePreviewChange>(kNotifyPreviewChange, kWindowStyleGallery, kPaneStyleGallery),
    E::NotifyRange<&ThisClass::OnStylePreviewCancel>(kNotifyPreviewCancel, kSeriesStyleGallery, kSeriesStyleGallery),
    E::NotifyRange<&ThisClass::OnStylePreviewCancel>(kNotifyPreviewCancel, kWindowStyleGallery, kPaneStyleGallery),
    E::NotifyRange<&ThisClass::OnStylePreviewApply>(kNotifyPreviewApply, kSeriesStyleGallery, kSeriesStyleGallery),
    E::NotifyRange<&ThisClass::OnStylePreviewApply>(kNotifyPreviewApply, kWindowStyleGallery, kPaneStyleGallery),
    // Display options of the window (1329-1337), the pane (1338-1345), the
    // series (1346-1353) and the drawing (1351, 1352, 1356).
    E::CommandRange<&ThisClass::OnFontSize>(1329, 1331),
    E::CommandRange<&ThisClass::OnFontSize>(1338, 1340),
    E::NotifyRange<&ThisClass::OnColourPreviewChange>(kNotifyPreviewChange, 1332, 1352),
    E::NotifyRange<&ThisClass::OnColourPreviewCancel>(kNotifyPreviewCancel, 1332, 1352),
    E::NotifyRange<&ThisClass::OnColourPreviewApply>(kNotifyPreviewApply, 1332, 1352),
    E::NotifyRange<&ThisClass::OnColourQuery>(kNotifyColourQuery, 1332, 1352),
    E::CommandRange<&ThisClass::OnRestore>(1337, 1337),
    E::CommandRange<&ThisClass::OnRestore>(1345, 1345),
    E::CommandRange<&ThisClass::OnRestore>(1354, 1354),
    E::CommandRange<&ThisClass::OnRestore>(1356, 1356),
    E::Command<&ThisClass::OnRestoreAll>(33926),
    E::Command<&ThisClass::DoNothing>(1336),
    E::Command<&ThisClass::DoNothing>(1344),
    E::Command<&ThisClass::DoNothing>(1353),
    E::UpdateCommandUIRange<&ThisClass::EnableAlways>(1329, 1337),
    E::UpdateCommandUIRange<&ThisClass::OnUpdateSelectedView>(1338, 1350),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(33926),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(1353),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(1354),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(1356),
END_MESSAGE_MAP()
// clang-format on

CmdTargetChart::CmdTargetChart(ChartConsumer* consumer, std::shared_ptr<CmdTargetChartProcessor> processor,
                               DisplayOptions::ColourDialog colourDialog)
    : m_consumer(consumer), m_processor(std::move(processor)), m_display(std::make_unique<ChartDisplay>()),
      m_displayOptions(std::move(colourDialog), {})
{
}

// Defined in this file because destroying the unique pointer to the display adapter needs a
// complete type, and ChartDisplay is known only here.
CmdTargetChart::~CmdTargetChart() = default;

void CmdTargetChart::OnTimeScaleExecute(NotifyHeader* header, LResult* result)
{
    const auto* notify = static_cast<ControlNotifyHeader*>(header);
    const auto* gallery = notify ? dynamic_cast<const ControlGallery*>(notify->control) : nullptr;
    // Any missing link, be it the header, the gallery or its item list, leads to a null item, and
    // the time scale then stays as it is.
    const GalleryItem* item = gallery && gallery->GetItems() ? gallery->GetItems()->GetItem(gallery->GetSelectedItem()) : nullptr;
    if (item)
        AOC::ChangeAxisTimeType(item->GetID());
    // The result is set to 1 whether or not an item was found, but only when the caller passed a
    // place for it.
    if (result)
        *result = 1;
}

// Updates the shared item list once and then the check mark of each gallery. Which scales may be
// picked depends on the intervals of the assets on the active chart.
void CmdTargetChart::OnUpdateTimeScale(CmdUI* ui)
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    // The gallery in the group and its two-row copy in the drop-down share
    // their items; each shows the current scale checked.
    const std::vector<ControlGallery*> galleries =
        factory ? factory->FindGalleries(kTimeScale) : std::vector<ControlGallery*>{};
    // Without a ribbon or a matching gallery the control is left untouched. The check also
    // protects the front() call below, which needs a list that is not empty.
    if (galleries.empty())
        return;
    ui->Enable(true);
    const int current = AOC::GetAxisTimeType();
    // The first gallery is enough for the enabled states, since the galleries share their items; a
    // null list just skips the loop.
    const auto& items = galleries.front()->GetItems();
    for (int i = 0; items && i < items->GetItemCount(); ++i) {
        GalleryItem* item = items->GetItem(i);
        const int id = item->GetID();
        bool enabled = false;
        // The current scale stays enabled even if its own condition no longer holds. The
        // transaction scale needs equal intervals on all assets, the two linear ones need no
        // tick-interval asset, and an item with another id ends up disabled.
        if (id == current)
            enabled = true;
        else if (id == etatTransaction)
            enabled = AOC::AllAssetsHasTheSameInterval() && !AOC::AreAtTwoOneAssetsWithNTickInterval();
        else if (id == etatLinear || id == etatLinearFixed)
            enabled = !AOC::IsAtLestOneAssetWithNTickInterval();
        item->SetEnabled(enabled);
    }
    // The check mark is set on each gallery separately, unlike the enabled state, which belongs to
    // the shared items.
    for (ControlGallery* gallery : galleries)
        gallery->SetCheckedItem(current);
}

// Reads the mode and sets its opposite, so the check mark in OnUpdateZoomMode follows on the next
// update. Without a consumer the command does nothing and the button is shown unchecked.
void CmdTargetChart::OnZoomMode()
{
    if (m_consumer)
        m_consumer->TurnOnZoomMode(!m_consumer->IsZommModeTurnOn());
}

void CmdTargetChart::OnUpdateZoomMode(CmdUI* ui)
{
    ui->SetCheck(m_consumer && m_consumer->IsZommModeTurnOn() ? 1 : 0);
}

// The argument is the direction: 1 zooms in and 0 zooms out.
void CmdTargetChart::OnZoomIn() { AOC::ZoomPercentChart(1); }
void CmdTargetChart::OnZoomOut() { AOC::ZoomPercentChart(0); }
void CmdTargetChart::OnShowAll() { AOC::AddOperationResetZoomDate(); }
void CmdTargetChart::OnUpdateShowAll(CmdUI* ui) { ui->Enable(AOC::IsActiveChartZoom()); }
void CmdTargetChart::OnUpdateRevertSeries(CmdUI* ui) { ui->Enable(AOC::GetHiddenSeriesCount() != 0); }

// The interval button has two entries in the map. Its plain command does nothing, so the button
// only drops down, and the choice made inside arrives here as an execute notification for the
// processor.
void CmdTargetChart::OnIntervalExecute(NotifyHeader*, LResult*)
{
    if (m_processor)
        m_processor->OnIntervalExecute();
}

void CmdTargetChart::OnSynchronize() { AOC::SynchronizeAllData(); }

void CmdTargetChart::OnDataRange() { AOC::ChangeActiveChartDataRange(); }

void CmdTargetChart::OnSplits() { AOC::TurnOnOffOperationsOnData(); }

// Enabled when the data has operations to apply and checked while they are switched on, so the
// command acts as a toggle.
void CmdTargetChart::OnUpdateSplits(CmdUI* ui)
{
    EnableAndCheck(ui, AOC::AreOperationOnData(), AOC::AreOperationOnDataTurnOn());
}

void CmdTargetChart::OnRecords() { AOC::ShowHideRecordsView(); }

void CmdTargetChart::OnOpenInterest() { AOC::ShowHideOpenInterest(); }

void CmdTargetChart::OnUpdateOpenInterest(CmdUI* ui)
{
    EnableAndCheck(ui, AOC::IsOpenInterestAvailable(), AOC::IsOpenInterestShown());
}

// Needs a selected chart with at least one asset. The asset count is asked only after the chart
// test has passed.
void CmdTargetChart::OnUpdateRecords(CmdUI* ui)
{
    EnableAndCheck(ui, AOC::IsSelectedChart() && AOC::GetActiveChartAssetCount() != 0, AOC::IsShowedRecordsView());
}

// The asset choice needs two assets while the series choice needs one: with a single asset shown
// in the records view, this control is disabled and the series control is enabled.
void CmdTargetChart::OnUpdateRecordsAsset(CmdUI* ui)
{
    ui->Enable(AOC::IsShowedRecordsView() && AOC::GetActiveChartAssetCount() > 1);
}

void CmdTargetChart::OnUpdateRecordsSeries(CmdUI* ui)
{
    ui->Enable(AOC::IsShowedRecordsView() && AOC::GetActiveChartAssetCount() > 0);
}

// Takes both day limits from the popup's manager in one step and sets them together. If the popup
// cannot be found, the scale keeps its present limits.
void CmdTargetChart::OnDayBeginEndExecute(NotifyHeader*, LResult*)
{
    if (auto* manager = ManagerOf<ChartDayBeginEndManager>(kTimeScaleGroup, kDayBeginEnd)) {
        const auto [begin, end] = manager->GetDayBeginEnd();
        AOC::SetLinearScaleDayBeginEnd(begin, end);
    }
}

// Day limits can be set only on the fixed linear scale, the same scale type that
// SetLinearScaleDayBeginEnd serves.
void CmdTargetChart::OnUpdateDayBeginEnd(CmdUI* ui) { ui->Enable(AOC::GetAxisTimeType() == etatLinearFixed); }

void CmdTargetChart::OnMarginsExecute(NotifyHeader*, LResult*)
{
    auto* manager = ManagerOf<ChangeMarginsWindowsManager>(kDisplayGroup, kMargins);
    // Both a missing manager and a manager without margins give null here, and the chart's margins
    // are then left alone.
    if (auto margins = manager ? manager->GetChartMargins() : nullptr)
        AOC::SetNewMargins(margins);
}

void CmdTargetChart::OnAddPane() { AOC::AddNewView(); }
void CmdTargetChart::OnUpdateAddPane(CmdUI* ui) { ui->Enable(AOC::IsSelectedChart()); }
void CmdTargetChart::OnRemovePane() { AOC::RemoveSelectedView(); }
void CmdTargetChart::OnUpdateRemovePane(CmdUI* ui) { ui->Enable(AOC::CanRemoveView()); }
void CmdTargetChart::OnTimeAxis() { AOC::ShowHideAxisTime(); }

// Follows the selected view: without one the button is disabled and unchecked, whatever state the
// axis had.
void CmdTargetChart::OnUpdateTimeAxis(CmdUI* ui)
{
    EnableAndCheck(ui, AOC::IsSelectedView(), AOC::IsTimeAxisShowedOnActiveView());
}

void CmdTargetChart::OnAxisRangeExecute(NotifyHeader*, LResult*)
{
    auto* manager = ManagerOf<ChartMinMaxWindowManager>(kAxisRangeGroup, kAxisRange);
    // The manager may have no range to give, for which the optional is empty. The axis is changed
    // only when both limits are present, first the minimum and then the maximum.
    if (const auto range = manager ? manager->GetMinMax() : std::nullopt)
        AOC::SetMinMaxAxisValue(range->first, range->second);
}

void CmdTargetChart::OnResetAxis() { AOC::RevertAxicValueChanges(); }
void CmdTargetChart::OnUpdateResetAxis(CmdUI* ui) { ui->Enable(AOC::MinOrMaxActiveValueScaleWasChanged()); }
// Called without arguments, ValueScaleProp serves as a plain test whether there is a value scale;
// the scale button updates also pass pointers to read its settings.
void CmdTargetChart::OnUpdateConnectedSeries(CmdUI* ui) { ui->Enable(AOC::ValueScaleProp()); }

void CmdTargetChart::OnLogarithmic()
{
    MessageBox(nullptr, L"Nie wspierane", L"", MB_OK);
}

void CmdTargetChart::OnUpdateLogarithmic(CmdUI* ui)
{
    int logType = 0;
    const bool exists = AOC::ValueScaleProp(&logType, nullptr);
    EnableAndCheck(ui, exists, logType == 0);
}

void CmdTargetChart::OnPercent() { AOC::ChangeGivenScaleValueTypeToLinear(); }

// The local value starts at 0, so the button is unchecked unless the call reports a percent
// setting. With no value scale it is disabled as well.
void CmdTargetChart::OnUpdatePercent(CmdUI* ui)
{
    int percent = 0;
    const bool exists = AOC::ValueScaleProp(nullptr, &percent);
    EnableAndCheck(ui, exists, percent != 0);
}

void CmdTargetChart::OnPercentStart() { AOC::TurnOnOffOperationBeginningPercentScaleValueForActiveScaleValue(); }

// Enabling and checking are set independently here, so a disabled button can still show that the
// reference is on. EnableAndCheck would clear that mark.
void CmdTargetChart::OnUpdatePercentStart(CmdUI* ui)
{
    ui->Enable(AOC::CanSetReferencePercenAxisValue());
    ui->SetCheck(AOC::IsTurnOnReferencePercentScaleValueForActiveScaleValue() ? 1 : 0);
}

// The type is the distance from the first id: kLineChart gives 0 and the next id gives 1. The ids
// from kLineChart to kCandleChart must therefore stay in the order of the chart type numbers, and
// one inserted in between would shift those after it.
void CmdTargetChart::OnChartType(unsigned id)
{
    AOC::SetChartType(static_cast<int>(id - kLineChart));
}

// One button stands for a family of types: a plain line, points and a step line all show it
// checked. The exact variant is not visible on this button.
void CmdTargetChart::OnUpdateLineChart(CmdUI* ui)
{
    const int type = AOC::GetChartType();
    ui->SetCheck(type == ectLine || type == ectPoints || type == ectStepLine ? 1 : 0);
}

// Works like the line button: the plain, the base level and the coloured column types all show
// this button checked.
void CmdTargetChart::OnUpdateColumnChart(CmdUI* ui)
{
    const int type = AOC::GetChartType();
    ui->SetCheck(type == ectColumn || type == ectColumnBase || type == ectColumnColored ? 1 : 0);
}

// Bars are offered only when the active series is the chart's main aggregated series; the candle
// button follows the same rule. For other series both are disabled and unchecked.
void CmdTargetChart::OnUpdateBarChart(CmdUI* ui)
{
    EnableAndCheck(ui, AOC::IsActiveSeriesMainAggregationSereis(), AOC::GetChartType() == ectBar);
}

void CmdTargetChart::OnUpdateCandleChart(CmdUI* ui)
{
    EnableAndCheck(ui, AOC::IsActiveSeriesMainAggregationSereis(), AOC::GetChartType() == ectCandle);
}

void CmdTargetChart::OnConnectBreaks() { AOC::ConnectBreaksBetweenTransactions(); }

// Support and state are reported separately, so the check mark remains visible even when the
// active chart does not support the setting.
void CmdTargetChart::OnUpdateConnectBreaks(CmdUI* ui)
{
    ui->Enable(AOC::IsConnectingBreaksBetweenTransactionsDaysSupported());
    ui->SetCheck(AOC::GetInfoIfConnectBreaksBetweenTransactions() ? 1 : 0);
}

void CmdTargetChart::OnBaseLevelExecute(NotifyHeader*, LResult*)
{
    if (auto* dialog = ManagerOf<ChartSeriesBaseSettingsDlg>(kChartTypeGroup, kBaseLevel))
        AOC::SetBaseValueActiveSeries(dialog->GetBaseValue());
}

// The base level applies to two of the column types. A plain column chart keeps the column button
// checked but leaves this control disabled.
void CmdTargetChart::OnUpdateBaseLevel(CmdUI* ui)
{
    const int type = AOC::GetChartType();
    ui->Enable(type == ectColumnBase || type == ectColumnColored);
}

void CmdTargetChart::OnRemoveSeries() { AOC::RemoveSelectedSeries(); }
void CmdTargetChart::OnUpdateRemoveSeries(CmdUI* ui) { ui->Enable(AOC::IsSelectedSeries()); }
void CmdTargetChart::OnPinToAxis() { AOC::ConnectActiveSeriesWithRightScaleValueActiveView(); }

// The container returns two answers at once, whether pinning is possible and whether the series is
// pinned now. The second counts only if the first is true.
void CmdTargetChart::OnUpdatePinToAxis(CmdUI* ui)
{
    const auto [available, connected] = AOC::IsActiveSeriesConnectedWithRightAxisValue();
    EnableAndCheck(ui, available, connected);
}

void CmdTargetChart::OnPointerParams() { AOC::EditActivePointer(); }

void CmdTargetChart::OnUpdatePointerParams(CmdUI* ui)
{
    ui->Enable(AOC::HasActivePointerParams());
}

void CmdTargetChart::OnEditFormula()
{
    // The call below both tests the active series and fills in the alias of its formula. The
    // editor opens only when there is also an active chart, whose parent window it is given.
    std::wstring alias;
    if (AOC::IsActiveSerieSflExpr(&alias))
        if (ChartWnd* chart = AOC::GetActiveChart())
            OFLFasade::Instance().EditScript(alias, chart->GetParent());
}

void CmdTargetChart::OnUpdateEditFormula(CmdUI* ui) { ui->Enable(AOC::IsActiveSerieSflExpr()); }

void CmdTargetChart::OnUpdateIndicatorPopup(CmdUI* ui)
{
    // A group the indicator library describes nothing for has no gallery.
    auto* popup = dynamic_cast<ControlPopup*>(FindRibbonControl(kIndicatorsGroup, ui->GetID()));
    // The popup is enabled when its command bar holds exactly one control. If the popup or its bar
    // cannot be found, there is nothing to judge by and the button stays enabled.
    if (popup && popup->GetCommandBar() && popup->GetCommandBar()->GetControls().GetCount() != 1)
        ui->Enable(false);
    else
        ui->Enable(true);
}

// The same consumer function reads the setting when called without an argument and writes it when
// given one; the inner call reads, the outer one writes the opposite.
void CmdTargetChart::OnDefaultParams()
{
    if (m_consumer)
        m_consumer->UseDefaultParamsForTAPointers(!m_consumer->UseDefaultParamsForTAPointers());
}

void CmdTargetChart::OnUpdateDefaultParams(CmdUI* ui)
{
    ui->SetCheck(m_consumer && m_consumer->UseDefaultParamsForTAPointers() ? 1 : 0);
}

// The window and the series have a command that opens the style editor. The pane's style button
// only has an update handler and depends on a selected view.
void CmdTargetChart::OnWindowStyle() { m_displayOptions.EditStyle(m_display.get(), kWindowPart, L"okna wykresu"); }
void CmdTargetChart::OnSeriesStyle() { m_displayOptions.EditStyle(m_display.get(), kSeriesPart, L"elementu wykresu"); }
void CmdTargetChart::OnUpdatePaneStyle(CmdUI* ui) { ui->Enable(AOC::IsSelectedView()); }

void CmdTargetChart::OnUpdateStyleGallery(CmdUI* ui)
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    // The gallery is looked up anew on each update and is passed on as null when the ribbon or the
    // gallery does not exist.
    m_displayOptions.UpdateStyleGallery(m_display.get(), StyleKindOf(ui->GetID()),
                                        factory ? factory->FindGallery(ui->GetID()) : nullptr, ui);
}

// Lets the display options fill the gallery that sent the request, and passes the caller's result
// pointer on to them.
void CmdTargetChart::OnStyleFill(unsigned id, NotifyHeader*, LResult* result)
{
    const bool series = id == kSeriesStyleGallery;
    // Window styles can be edited here, pane styles cannot, and series styles can unless the
    // active series belongs to an indicator. The background passed below is a real colour for
    // series only; -1 marks its absence, and the wide signed type keeps that apart from any 32-bit
    // colour value.
    const bool editable = id != kPaneStyleGallery && !(series && AOC::IsActivePointerSerie());
    // Series previews are drawn over the chart's own background.
    const long long background = series ? static_cast<long long>(AOC::GetActiveViewBackgroundColor()) : -1;
    m_displayOptions.FillStyleGallery(m_display.get(), StyleKindOf(id), editable, result, background);
}

// The number from StyleKindOf is passed twice, as style kind and as display part, because both use
// the same numbering; the pane gallery, for instance, passes 1 and 1. The sender is used only if
// it really is a gallery, otherwise null is handed on.
void CmdTargetChart::OnStylePreviewChange(unsigned id, NotifyHeader* header, LResult*)
{
    const auto* notify = static_cast<ControlNotifyHeader*>(header);
    m_displayOptions.StylePreviewChanged(m_display.get(), StyleKindOf(id), StyleKindOf(id),
                                         notify ? dynamic_cast<const ControlGallery*>(notify->control) : nullptr);
}

// Cancelling and applying need no gallery, only the kind and part. These must be the same as in
// the preview before, which holds because all three handlers derive them from the id in the same
// way.
void CmdTargetChart::OnStylePreviewCancel(unsigned id, NotifyHeader*, LResult*)
{
    m_displayOptions.StylePreviewCancelled(m_display.get(), StyleKindOf(id), StyleKindOf(id));
}

void CmdTargetChart::OnStylePreviewApply(unsigned id, NotifyHeader*, LResult*)
{
    m_displayOptions.StylePreviewApplied(m_display.get(), StyleKindOf(id), StyleKindOf(id));
}

// Turns an id into a part and a step counted from the first id of its group of three. Id 1339 is
// 1339 - 1338 = 1 on the pane, a smaller font; id 1331 is step 2 on the window, which goes back to
// the style's value.
void CmdTargetChart::OnFontSize(unsigned id)
{
    // Depends on the two id groups, 1329 to 1331 and 1338 to 1340, the only ones the map sends
    // here.
    const int part = id >= 1338 ? kPanePart : kWindowPart;
    const unsigned step = id - (part == kPanePart ? 1338 : 1329);
    const int value = step == 0   ? IDisplayOptionsModule::kFontLarger
                      : step == 1 ? IDisplayOptionsModule::kFontSmaller
                                  : IDisplayOptionsModule::kStyleValue;
    const DisplayOptions::FontParam params[] = {{part, kFontSizeParam}, {part, kFontStyleParam}};
    DisplayOptions::ChangeFontSize(m_display.get(), params, value);
}

// Finds the part and parameter for the gallery and previews its hot colour. Id 1341, for example,
// means parameter 6 of the pane. An id without a row does nothing, even if its control sends the
// notification.
void CmdTargetChart::OnColourPreviewChange(unsigned id, NotifyHeader* header, LResult*)
{
    const ColourRow* row = ColourOf(id);
    const auto* notify = static_cast<ControlNotifyHeader*>(header);
    if (row)
        m_displayOptions.ColourPreviewChanged(m_display.get(), row->part, row->param,
                                              notify ? dynamic_cast<const ControlGallery*>(notify->control) : nullptr);
}

void CmdTargetChart::OnColourPreviewCancel(unsigned id, NotifyHeader*, LResult*)
{
    if (ColourOf(id))
        m_displayOptions.ColourPreviewCancelled(m_display.get(), kWindowPart);
}

void CmdTargetChart::OnColourPreviewApply(unsigned id, NotifyHeader*, LResult*)
{
    // Applying needs neither part nor parameter, as it acts on the display's pending changes as a
    // whole; the row is looked up only to pass over ids that are no colour gallery.
    if (ColourOf(id))
        m_displayOptions.ColourPreviewApplied(m_display.get());
}

// Answers a gallery asking for the colour now in use. The answer goes through the result pointer,
// which stays untouched for an id without a row.
void CmdTargetChart::OnColourQuery(unsigned id, NotifyHeader*, LResult* result)
{
    if (const ColourRow* row = ColourOf(id))
        DisplayOptions::ColourQuery(m_display.get(), row->part, row->param, result);
}

// Picks the part whose settings are restored. The last case takes every other id, in practice 1356
// for the drawing, so a new restore command needs its own test before it.
void CmdTargetChart::OnRestore(unsigned id)
{
    const int part = id == 1337 ? kWindowPart : id == 1345 ? kPanePart : id == 1354 ? kSeriesPart : kFormationPart;
    DisplayOptions::Restore(m_display.get(), part);
}

void CmdTargetChart::OnRestoreAll() { DisplayOptions::RestoreAll(m_display.get(), kWindowPart); }

// Used for the pane and series options from 1338 to 1350, which need a selected view. The window
// options from 1329 to 1337 are enabled at all times instead.
void CmdTargetChart::OnUpdateSelectedView(CmdUI* ui) { ui->Enable(AOC::IsSelectedView()); }
