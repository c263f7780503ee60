/*
 * Turns the drawing tab's commands into changes of the chart library's tool, mode, labels and
 * styles, and paints the controls from that same state on update. Commands carry only a control
 * id, which ToolOf and ModeOf translate both when a command runs and when its check mark is
 * computed, so the two cannot disagree. Picked symbols go to the shared symbols container, and
 * removal goes through ActiveObjectsContainer.
 */
#include "commands/CmdTargetFormationMainTab.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/GalleryItem.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/FormationSymbolsContainer.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/res/ResourceManager.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"
#include "ribbon/RibbonsFactory.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Self = CmdTargetFormationMainTab;
using Mode = ICoordinatesConverter::DrawingMode;

// The first 25 rows run without a gap from 33521 to 33545, the range the message map routes to
// OnTool, and 33614 stands apart. A new tool needs a row here, the array size raised and a place
// in the message map; without a row, ToolOf answers NoFormation.
constexpr std::array<std::pair<unsigned, FormationType>, 26> kTools = {{
    {33521, Eraser},           {33522, Segment},         {33523, Ray},           {33524, StraightLine},
    {33525, VerticalLine},     {33526, HorizontalLine},  {33527, AngleLine},     {33528, ParallelChannel},
    {33529, AndrewsPitchfork}, {33530, Triangle},        {33531, Rectangle},     {33532, Ellipse},
    {33533, FiboRetracement},  {33534, FiboProjection},  {33535, FiboTimeRange}, {33536, CycleLines},
    {33537, Fan},              {33538, TextLabel},       {33539, Symbol},        {33540, FiboArcs},
    {33541, FiboFan},          {33542, FiboTimeZones},   {33543, GannFan},       {33544, GannLine},
    {33545, GannGrid},         {33614, RegressionChannel},
}};

// kFreeMode has no case of its own and comes out of the default, as would an id that is not a
// mode.
Mode ModeOf(unsigned id)
{
    switch (id) {
    case Self::kSnapMode: return ICoordinatesConverter::Snapping;
    case Self::kAutomaticMode: return ICoordinatesConverter::Automatic;
    default: return ICoordinatesConverter::Free;
    }
}

// The frame's bars show the state the commands just changed before a
// question covers them.
void RefreshCommandBars()
{
    // This can be reached before a ribbon or its site exists, so each link is checked; the site is
    // dereferenced for each bar below.
    const RibbonsFactory* factory = GetGlobalRibbonsFactory();
    CommandBars* bars = factory ? factory->GetCommandBars() : nullptr;
    if (!bars || !bars->GetSite())
        return;
    for (int i = 0; i < bars->GetCount(); ++i)
        bars->GetAt(i)->OnUpdateCmdUI(*bars->GetSite());
}

// Without a mediator the question cannot be asked and the answer is no, so nothing is removed
// unconfirmed.
bool AskRemoveAll()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    const std::wstring question = ResourceManager::Instance().LoadString(Self::kRemoveAllQuestion);
    return mediator && mediator->ShowMessage(L"", question, MB_YESNO) == static_cast<int>(IDYES);
}

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationMainTab, CmdTargetBase)
    E::CommandRange<&ThisClass::OnTool>(kEraser, kLastToolInRow),
    E::CommandRange<&ThisClass::OnTool>(kRegressionChannel, kRegressionChannel),
    E::UpdateCommandUIRange<&ThisClass::OnUpdateTool>(kEraser, kLastToolInRow),
    E::UpdateCommandUIRange<&ThisClass::OnUpdateTool>(kRegressionChannel, kRegressionChannel),
    E::CommandRange<&ThisClass::OnDrawingMode>(kSnapMode, kSnapMode),
    E::CommandRange<&ThisClass::OnDrawingMode>(kAutomaticMode, kAutomaticMode),
    E::CommandRange<&ThisClass::OnDrawingMode>(kFreeMode, kFreeMode),
    E::UpdateCommandUI<&ThisClass::OnUpdateDrawingMode>(kSnapMode),
    E::UpdateCommandUI<&ThisClass::OnUpdateDrawingMode>(kAutomaticMode),
    E::UpdateCommandUI<&ThisClass::OnUpdateDrawingMode>(kFreeMode),
    E::Command<&ThisClass::OnShowLabels>(kShowLabels),
    E::UpdateCommandUI<&ThisClass::OnUpdateShowLabels>(kShowLabels),
    E::UpdateCommandUI<&ThisClass::OnUpdateSymbols>(kSymbolsGallery),
    E::Notify<&ThisClass::OnSymbolPicked>(kNotifyPreviewApply, kSymbolsGallery),
    E::UpdateCommandUI<&ThisClass::OnUpdateDefaultStyle>(kDefaultStyleGallery),
    E::Notify<&ThisClass::OnDefaultStyleExecute>(kNotifyExecute, kDefaultStyleGallery),
    E::Notify<&ThisClass::OnDefaultStyleFill>(kNotifyStyleFill, kDefaultStyleGallery),
    E::Command<&ThisClass::OnRemoveAll>(kRemoveAll),
    E::UpdateCommandUI<&ThisClass::OnUpdateRemoveAll>(kRemoveAll),
    E::Command<&ThisClass::DoNothing>(kPaste),
    E::UpdateCommandUI<&ThisClass::OnUpdateEnabledWithCommands>(kPaste),
END_MESSAGE_MAP()
// clang-format on

FormationType CmdTargetFormationMainTab::ToolOf(unsigned id)
{
    // A linear search by control id: 33523 finds Ray, while 33546 is in no row and gives
    // NoFormation.
    const auto found = std::ranges::find(kTools, id, &std::pair<unsigned, FormationType>::first);
    return found == kTools.end() ? NoFormation : found->second;
}

// A null argument falls back to the global consumer. The pointer is taken once here and may still
// be null, which is why the handlers check it before use.
CmdTargetFormationMainTab::CmdTargetFormationMainTab(ChartConsumer* consumer)
    : m_chartConsumer(consumer ? consumer : GetChartConsumer())
{
}

bool CmdTargetFormationMainTab::CommandsEnabled() const
{
    return m_chartConsumer && m_chartConsumer->FormationCommandEnabled();
}

void CmdTargetFormationMainTab::OnTool(unsigned id)
{
    if (!m_chartConsumer)
        return;
    const FormationType tool = ToolOf(id);
    // Pressing the active tool again turns it off. With Fan on, 33537 sets NoFormation, while
    // 33523 replaces Fan with Ray in one step.
    m_chartConsumer->FormationToTurnOn(m_chartConsumer->FormationToTurnOn() == tool ? NoFormation : tool);
}

// Disabled controls keep showing the chart library's state.
void CmdTargetFormationMainTab::OnUpdateTool(CmdUI* ui)
{
    ui->Enable(CommandsEnabled());
    // The comparison binds tighter than the conditional, so the check is set only when a consumer
    // exists and its tool matches this control.
    ui->SetCheck(m_chartConsumer && m_chartConsumer->FormationToTurnOn() == ToolOf(ui->GetID()) ? 1 : 0);
}

void CmdTargetFormationMainTab::OnDrawingMode(unsigned id)
{
    if (m_chartConsumer)
        m_chartConsumer->DrawingMode(ModeOf(id));
}

void CmdTargetFormationMainTab::OnUpdateDrawingMode(CmdUI* ui)
{
    ui->Enable(CommandsEnabled());
    // The three mode buttons are compared with one stored mode, so at most one of them shows as
    // chosen.
    ui->SetRadio(m_chartConsumer && m_chartConsumer->DrawingMode() == ModeOf(ui->GetID()));
}

void CmdTargetFormationMainTab::OnShowLabels()
{
    if (!m_chartConsumer)
        return;
    // The new value is stored before the notification, so whoever reacts to it reads the switched
    // state.
    m_chartConsumer->ShowLabelsOnFormations(m_chartConsumer->ShowLabelsOnFormations() ? 0 : 1);
    m_chartConsumer->NotifyStylesChanged();
}

void CmdTargetFormationMainTab::OnUpdateShowLabels(CmdUI* ui)
{
    ui->Enable(CommandsEnabled());
    ui->SetCheck(m_chartConsumer && m_chartConsumer->ShowLabelsOnFormations() ? 1 : 0);
}

// Unlike the tool buttons, the gallery stays enabled even when formation commands are not, because
// the current symbol is kept outside the chart consumer.
void CmdTargetFormationMainTab::OnUpdateSymbols(CmdUI* ui)
{
    if (ControlGallery* gallery = FindRibbonGallery(kSymbolsGallery))
        gallery->SetCheckedItem(GetFormationSymbolsContainerInstance()->CurrentSymbolId());
    ui->Enable(true);
}

// A picked symbol always switches the symbol tool on.
void CmdTargetFormationMainTab::OnSymbolPicked(NotifyHeader* header, LResult*)
{
    const GalleryItem* item = HotItemOf(header);
    if (!item)
        return;
    // The symbol is stored before the tool goes on, so the tool never starts with the previous
    // symbol. It is stored even without a consumer.
    GetFormationSymbolsContainerInstance()->CurrentSymbolId(
        static_cast<FormationSymbolsContainer::ESymbolId>(item->GetID()));
    if (m_chartConsumer)
        m_chartConsumer->FormationToTurnOn(Symbol);
}

void CmdTargetFormationMainTab::OnUpdateDefaultStyle(CmdUI* ui)
{
    ui->Enable(CommandsEnabled());
    // The checked item comes from the consumer, so without one the gallery keeps the mark it had.
    if (ControlGallery* gallery = FindRibbonGallery(kDefaultStyleGallery); gallery && m_chartConsumer)
        gallery->SetCheckedItem(m_chartConsumer->DefaultFormationStyle());
}

void CmdTargetFormationMainTab::OnDefaultStyleExecute(NotifyHeader* header, LResult*)
{
    // The item's id is the style id, the same value OnUpdateDefaultStyle gives back to the gallery
    // as the checked item.
    if (const GalleryItem* item = HotItemOf(header); item && m_chartConsumer)
        m_chartConsumer->DefaultFormationStyle(item->GetID());
}

void CmdTargetFormationMainTab::OnDefaultStyleFill(NotifyHeader*, LResult* result)
{
    // The request is answered from a fresh description each time. Without a consumer the checked
    // style id is 0. The answer is held in m_stylesInfo because the gallery reads it after this
    // handler has returned.
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    info.defaultStyle = StyleFormation::CreateInstance();
    info.checkedStyleId = m_chartConsumer ? m_chartConsumer->DefaultFormationStyle() : 0;
    info.backgroundColour = ActiveObjectsContainer::GetActiveViewBackgroundColor();
    info.editDefaultAllowed = false;
    StylePreviewGalleryHelper::AnswerFillRequest(std::move(info), m_stylesInfo, result);
}

// The tool goes off first, and the buttons show it before the question.
void CmdTargetFormationMainTab::OnRemoveAll()
{
    if (m_chartConsumer)
        m_chartConsumer->FormationToTurnOn(NoFormation);
    RefreshCommandBars();
    // Answering no keeps the drawings, but the tool stays off, since it was cleared before the
    // question.
    if (AskRemoveAll())
        ActiveObjectsContainer::RemoveAllFormations();
}

void CmdTargetFormationMainTab::OnUpdateRemoveAll(CmdUI* ui) { ui->Enable(ActiveObjectsContainer::HasFormations()); }

void CmdTargetFormationMainTab::OnUpdateEnabledWithCommands(CmdUI* ui) { ui->Enable(CommandsEnabled()); }
