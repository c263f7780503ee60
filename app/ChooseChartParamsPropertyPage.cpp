/*
 * Edits a chart's interval, multiplicity, range, type and scale as a view over a rules object.
 * Handlers report the user's input to the rules and then call ShowState, which rewrites the
 * controls from the rules' state, because one choice can change the limits or availability of
 * others. The range controls take their messages first, in WindowProc; the remaining input is
 * handled in OnCommand. Finishing asks the rules for a verdict and shows the values they end up
 * with.
 */
#include "app/ChooseChartParamsPropertyPage.h"

#include "app/BLChooseAssetChartParams.h"
#include "platform/core/IntervalTranslator.h"
#include "platform/kit/ImageManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/WindowMessages.h"

namespace {
using Rules = ChooseChartParamsRules;
// The position is the numeric value of the chart type, as ButtonOf uses the type as an index.
// ShowState also counts on bar and candle being at 2 and 3.
constexpr std::array<unsigned, 4> kChartIds = {Rules::IdChartLine, Rules::IdChartColumn, Rules::IdChartBar,
                                               Rules::IdChartCandle};
// Indexed by the scale type in the same way; ShowState enables positions 1 and 2 together as the
// linear scales.
constexpr std::array<unsigned, 4> kScaleIds = {Rules::IdScaleTransaction, Rules::IdScaleLinear,
                                               Rules::IdScaleLinearFixed, Rules::IdScaleVolume};
// The images of the buttons in the order of kChartIds and kScaleIds.
constexpr std::array<unsigned, 4> kChartImages = {333, 335, 337, 339};
constexpr std::array<unsigned, 4> kScaleImages = {342, 340, 341, 343};

// Type 2 in kChartIds gives IdChartBar. A value outside 0 to 3 gives 0 instead of reading past the
// array.
unsigned ButtonOf(const std::array<unsigned, 4>& ids, int value)
{
    return value >= 0 && value < 4 ? ids[value] : 0;
}
} // namespace

// The pointer is dereferenced at once, so `model` must not be null.
ChooseChartParamsPropertyPage::ChooseChartParamsPropertyPage(BLChooseAssetChartParams* model)
    : OMFCPropertyPage(kTemplateId), m_rules(*model)
{
}

ChooseChartParamsPropertyPage::~ChooseChartParamsPropertyPage()
{
    DestroyWindow();
}

void ChooseChartParamsPropertyPage::DoDataExchange(DataExchange& exchange)
{
    for (std::size_t i = 0; i < 4; ++i) {
        DDX_Control(exchange, kChartIds[i], m_chartButtons[i]);
        DDX_Control(exchange, kScaleIds[i], m_scaleButtons[i]);
    }
    DDX_Control(exchange, Rules::IdIntervalCombo, m_intervals);
    DDX_Control(exchange, Rules::IdMultiplicity, m_multiplicity);
    m_range.Bind(exchange);
}

bool ChooseChartParamsPropertyPage::OnInitDialog()
{
    OMFCPropertyPage::OnInitDialog();
    m_range.Init();
    SetUpTypeButtons();
    // The rules must be initialised before the loop, which reads their intervals, and the combo
    // filled before ShowState selects an entry in it.
    m_rules.Init();
    for (EInterval interval : m_rules.GetState().intervals) {
        // The entries must keep the order of the state's intervals: the selection travels as a
        // bare index, both to the rules in OnCommand and back in ShowState.
        const int index = m_intervals.AddString(IntervalTranslator::TranslateInterwalToLabel(interval));
        m_intervals.SetItemData(index, static_cast<std::uintptr_t>(interval));
    }
    ShowState();
    return true;
}

void ChooseChartParamsPropertyPage::SetUpTypeButtons()
{
    for (std::size_t i = 0; i < 4; ++i) {
        m_chartButtons[i].SetImage(ImageManager::LoadPng(kChartImages[i]));
        m_scaleButtons[i].SetImage(ImageManager::LoadPng(kScaleImages[i]));
        m_chartButtons[i].SetToggleStyle(true);
        m_scaleButtons[i].SetToggleStyle(true);
    }
}

void ChooseChartParamsPropertyPage::ShowChecked(std::array<KitButton, 4>& buttons, const std::array<unsigned, 4>& ids,
                                                unsigned checked)
{
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i].SetCheck(ids[i] == checked ? BST_CHECKED : BST_UNCHECKED);
}

void ChooseChartParamsPropertyPage::ShowState(bool typedMultiplicity)
{
    const Rules::State& state = m_rules.GetState();
    m_intervals.SetCurSel(state.selected);
    m_intervals.EnableWindow(state.intervalEnabled);
    // The interval and limits are set ahead of the value, so that the number written below meets
    // the limits that belong to it.
    m_multiplicity.SetCurrentInterval(state.multiplicityInterval);
    m_multiplicity.SetLimits(state.minMultiplicity, state.maxMultiplicity);
    // What the user is typing stays as typed (an emptied field too); the
    // finish mends it.
    if (!typedMultiplicity &&
        (m_multiplicity.GetValue() != state.multiplicity || m_multiplicity.GetWindowText().empty()))
        m_multiplicity.SetValue(state.multiplicity);
    m_multiplicity.EnableWindow(state.multiplicityEnabled);
    m_range.Show(*this, state);
    ShowChecked(m_chartButtons, kChartIds, ButtonOf(kChartIds, state.chartType));
    ShowChecked(m_scaleButtons, kScaleIds, ButtonOf(kScaleIds, state.scaleType));
    m_chartButtons[2].EnableWindow(state.candleAndBarEnabled);
    m_chartButtons[3].EnableWindow(state.candleAndBarEnabled);
    m_scaleButtons[1].EnableWindow(state.linearScalesEnabled);
    m_scaleButtons[2].EnableWindow(state.linearScalesEnabled);
}

bool ChooseChartParamsPropertyPage::OnCommand(WParam wParam, LParam lParam)
{
    const unsigned id = LoWord(wParam);
    const unsigned code = HiWord(wParam);
    // Type buttons are recognised by a span of ids, not one by one, so a new button numbered
    // inside that span would be sent to OnTypeButton too.
    if (id == Rules::IdIntervalCombo && code == CBN_SELCHANGE)
        m_rules.OnIntervalSelected(m_intervals.GetCurSel());
    else if (id == Rules::IdMultiplicity && code == EN_CHANGE) {
        // Returns on its own path because the common ShowState below would overwrite a half-typed
        // number. Leaving the text alone also avoids raising another EN_CHANGE from here.
        m_rules.OnMultiplicityChanged(m_multiplicity.GetValue());
        ShowState(true);
        return true;
    } else if (id >= Rules::IdScaleLinear && id <= Rules::IdChartCandle && code == BN_CLICKED)
        m_rules.OnTypeButton(id);
    else
        return OMFCPropertyPage::OnCommand(wParam, lParam);
    ShowState();
    return true;
}

LResult ChooseChartParamsPropertyPage::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    // Must run before the base class, which would otherwise handle the range controls'
    // notifications without the rules learning of them.
    if (m_range.OnMessage(*this, m_rules, message, wParam, lParam))
        return 0;
    return OMFCPropertyPage::WindowProc(message, wParam, lParam);
}

bool ChooseChartParamsPropertyPage::OnWizardFinish()
{
    const bool finished = m_rules.Finish();
    // Called without the typing flag, so an emptied or corrected multiplicity is now replaced by
    // the rules' value, whether or not the finish succeeded.
    ShowState();
    ChartRangeControls::ShowRefusal(*this, m_rules.GetState());
    // False keeps the wizard open for another try.
    return finished;
}
