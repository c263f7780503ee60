#include "app/ChooseChartParamsPropertyPage.h"

#include "app/BLChooseAssetChartParams.h"
#include "platform/core/IntervalTranslator.h"
#include "platform/kit/ImageManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/WindowMessages.h"

namespace {
using Rules = ChooseChartParamsRules;
constexpr std::array<unsigned, 4> kChartIds = {Rules::IdChartLine, Rules::IdChartColumn, Rules::IdChartBar,
                                               Rules::IdChartCandle};
constexpr std::array<unsigned, 4> kScaleIds = {Rules::IdScaleTransaction, Rules::IdScaleLinear,
                                               Rules::IdScaleLinearFixed, Rules::IdScaleVolume};
// The images of the buttons in the order of kChartIds and kScaleIds.
constexpr std::array<unsigned, 4> kChartImages = {333, 335, 337, 339};
constexpr std::array<unsigned, 4> kScaleImages = {342, 340, 341, 343};

void Enable(Wnd* control, bool enable)
{
    if (control)
        control->EnableWindow(enable);
}

unsigned ButtonOf(const std::array<unsigned, 4>& ids, int value)
{
    return value >= 0 && value < 4 ? ids[value] : 0;
}
} // namespace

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
    DDX_Control(exchange, Rules::IdDateFrom, m_from);
    DDX_Control(exchange, Rules::IdDateTo, m_to);
    DDX_Control(exchange, Rules::IdSessions, m_sessions);
}

bool ChooseChartParamsPropertyPage::OnInitDialog()
{
    OMFCPropertyPage::OnInitDialog();
    m_from.SetFormat(L"dd-MM-yyyy");
    m_to.SetFormat(L"dd-MM-yyyy");
    LoadTypeImages();
    m_rules.Init();
    for (EInterval interval : m_rules.GetState().intervals) {
        const int index = m_intervals.AddString(IntervalTranslator::TranslateInterwalToLabel(interval));
        m_intervals.SetItemData(index, static_cast<std::uintptr_t>(interval));
    }
    ShowState();
    return true;
}

void ChooseChartParamsPropertyPage::LoadTypeImages()
{
    for (std::size_t i = 0; i < 4; ++i) {
        m_chartButtons[i].SetImage(ImageManager::LoadPng(kChartImages[i]));
        m_scaleButtons[i].SetImage(ImageManager::LoadPng(kScaleImages[i]));
    }
}

void ChooseChartParamsPropertyPage::ShowChecked(std::array<KitButton, 4>& buttons, const std::array<unsigned, 4>& ids,
                                                unsigned checked)
{
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i].SetCheck(ids[i] == checked ? BST_CHECKED : BST_UNCHECKED);
}

void ChooseChartParamsPropertyPage::ShowState()
{
    const Rules::State& state = m_rules.GetState();
    m_intervals.SetCurSel(state.selected);
    m_intervals.EnableWindow(state.intervalEnabled);
    m_multiplicity.SetCurrentInterval(state.multiplicityInterval);
    m_multiplicity.SetLimits(state.minMultiplicity, state.maxMultiplicity);
    if (m_multiplicity.GetValue() != state.multiplicity || m_multiplicity.GetWindowText().empty())
        m_multiplicity.SetValue(state.multiplicity);
    m_multiplicity.EnableWindow(state.multiplicityEnabled);
    for (ODateTimeCtrl* picker : {&m_from, &m_to}) {
        if (state.datesLimited)
            picker->SetRange(state.minDate, state.maxDate);
        else
            picker->ClearRange();
    }
    m_from.SetTime(state.from);
    m_to.SetTime(state.to);
    m_sessions.SetLimits(1, state.maxSessions);
    if (m_sessions.GetValue() != state.sessions)
        m_sessions.SetValue(state.sessions);
    for (unsigned id : {unsigned(Rules::IdRadioDates), unsigned(Rules::IdRadioSessions)}) {
        auto* radio = dynamic_cast<ButtonCtrl*>(GetDlgItem(id));
        if (radio) {
            radio->SetCheck(state.checkedRadio == id ? BST_CHECKED : BST_UNCHECKED);
            radio->EnableWindow(state.radiosEnabled);
        }
    }
    Enable(GetDlgItem(Rules::IdToLabel), state.toLabelEnabled);
    m_from.EnableWindow(state.fromEnabled);
    m_to.EnableWindow(state.toEnabled);
    m_sessions.EnableWindow(state.sessionsEnabled);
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
    if (id == Rules::IdIntervalCombo && code == CBN_SELCHANGE)
        m_rules.OnIntervalSelected(m_intervals.GetCurSel());
    else if ((id == Rules::IdRadioDates || id == Rules::IdRadioSessions) && code == BN_CLICKED)
        m_rules.OnRadio(id);
    else if (id == Rules::IdMultiplicity && code == EN_CHANGE)
        m_rules.OnMultiplicityChanged(m_multiplicity.GetValue());
    else if (id == Rules::IdSessions && code == EN_CHANGE)
        m_rules.OnSessionsChanged(m_sessions.GetValue());
    else if (id >= Rules::IdScaleLinear && id <= Rules::IdChartCandle && code == BN_CLICKED)
        m_rules.OnTypeButton(id);
    else
        return OMFCPropertyPage::OnCommand(wParam, lParam);
    ShowState();
    return true;
}

LResult ChooseChartParamsPropertyPage::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NotifyHeader*>(lParam);
        if (header && header->code == ODateTimeCtrl::kDateTimeChange &&
            (header->idFrom == Rules::IdDateFrom || header->idFrom == Rules::IdDateTo)) {
            const auto* change = static_cast<const ODateTimeCtrl::DateTimeChangeNotify*>(header);
            m_rules.OnDateChanged(header->idFrom,
                                  change->flags == ODateTimeCtrl::kValidTime ? change->time : NDateTime{});
            ShowState();
            return 0;
        }
    }
    return OMFCPropertyPage::WindowProc(message, wParam, lParam);
}

bool ChooseChartParamsPropertyPage::OnWizardFinish()
{
    const bool finished = m_rules.Finish();
    ShowState();
    return finished;
}
