/*
 * Carries out a transactions monitor's ribbon commands on the object m_monitor returns, which
 * handlers ask for anew at each call and which may be null. The map's own rows are searched first,
 * then those of DisplayOptionRows, which bring the style, colour and font messages to the handlers
 * here. A gallery sends a change for the hovered item, then a cancel or an apply; previewed values
 * live in the monitor. Only a pending "Więcej kolorów" choice, m_moreColours, is carried here from
 * the change to the apply.
 */
#include "commands/CmdTargetTransactionsMonitor.h"

#include "commands/IDisplayOptionsModule.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/GalleryItem.h"
#include "platform/modules/tmonitor/TMActiveObject.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/ui/CmdUI.h"

namespace {

constexpr int kFontSize = 12;

// The value arrives as a double and the cast drops any fraction, so 7.0 gives style id 7. The
// gallery's check mark and the fill answer both use this, so they agree.
int StyleIdOf(const TMActiveObject& monitor)
{
    return static_cast<int>(monitor.GetValue(TMActiveObject::ctxStyleId).AsDouble());
}

} // namespace

// In each row the queried parameter is the first of the changed ones. Buttons 33905 and 33904
// write parameters 3, 5 and 7 of their part, so a pick there also overwrites what the single
// buttons for 5 and 7 set (33914 and 33913 in part 0, 33912 and 33903 in part 1).
const std::vector<CmdTargetTransactionsMonitor::MonitorColour>& CmdTargetTransactionsMonitor::Colours()
{
    // Built once, on the first call, and constant from then on: FindColour returns pointers into
    // it and m_moreColours keeps one between messages.
    static const std::vector<MonitorColour> colours{
        {33899, 0, {2}, 2}, {33916, 0, {4}, 4}, {33915, 0, {6}, 6}, {33905, 0, {3, 5, 7}, 3},
        {33914, 0, {5}, 5}, {33913, 0, {7}, 7}, {33900, 1, {2}, 2}, {33901, 1, {4}, 4},
        {33902, 1, {6}, 6}, {33904, 1, {3, 5, 7}, 3}, {33912, 1, {5}, 5}, {33903, 1, {7}, 7}};
    return colours;
}

// Null for an id that is no colour button. The range rows run from 33899 to 33916 and so also span
// other ids, such as 33906 of the larger-font button; the colour handlers return false for those.
const CmdTargetTransactionsMonitor::MonitorColour* CmdTargetTransactionsMonitor::FindColour(unsigned id)
{
    for (const MonitorColour& colour : Colours())
        if (colour.id == id)
            return &colour;
    return nullptr;
}

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetTransactionsMonitor, DisplayOptionRows<CmdTargetTransactionsMonitor>)
    E::Command<&ThisClass::OnLockColumns>(kLockColumns),
    E::UpdateCommandUI<&ThisClass::OnUpdateLockColumns>(kLockColumns),
    E::Command<&ThisClass::OnHideScroll>(kHideScroll),
    E::UpdateCommandUI<&ThisClass::OnUpdateHideScroll>(kHideScroll),
    E::Command<&ThisClass::DoNothing>(kShowColumns),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kShowColumns),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kColumnsGallery),
    E::Command<&ThisClass::OnManage>(kManage),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kManage),
    E::Command<&ThisClass::OnManage>(kManageMenu),
    E::Command<&ThisClass::DoNothing>(kStyle),
    E::UpdateCommandUI<&ThisClass::DoNothingOneArg>(kStyle),
    E::Command<&ThisClass::OnRestore>(kRestoreAll),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kRestoreAll),
END_MESSAGE_MAP()
// clang-format on

CmdTargetTransactionsMonitor::CmdTargetTransactionsMonitor(MonitorGetter monitor,
                                                           DisplayOptions::ColourDialog colourDialog)
    : m_monitor(monitor ? monitor : &TransactionsMonitorActiveObject), m_colourDialog(std::move(colourDialog))
{
}

CmdTargetTransactionsMonitor::~CmdTargetTransactionsMonitor() = default;

// Passes the context without a value; OnUpdateLockColumns reads the button's check back from the
// same context.
void CmdTargetTransactionsMonitor::OnLockColumns()
{
    if (TMActiveObject* monitor = m_monitor())
        monitor->SetValue(TMActiveObject::ctxColumnsLocked);
}

void CmdTargetTransactionsMonitor::OnUpdateLockColumns(CmdUI* ui)
{
    const TMActiveObject* monitor = m_monitor();
    ui->Enable(true);
    ui->SetCheck(monitor && monitor->GetValue(TMActiveObject::ctxColumnsLocked).AsBool() ? 1 : 0);
}

void CmdTargetTransactionsMonitor::OnHideScroll()
{
    if (TMActiveObject* monitor = m_monitor())
        monitor->SetValue(TMActiveObject::ctxScrollVisible);
}

void CmdTargetTransactionsMonitor::OnUpdateHideScroll(CmdUI* ui)
{
    const TMActiveObject* monitor = m_monitor();
    ui->Enable(true);
    // The button says "hide" while the context says "visible", hence the negation: a visible
    // scroll bar gives 0, a hidden one 1. The negation covers the value alone, so a missing
    // monitor still gives 0.
    ui->SetCheck(monitor && !monitor->GetValue(TMActiveObject::ctxScrollVisible).AsBool() ? 1 : 0);
}

void CmdTargetTransactionsMonitor::OnManage()
{
    if (TMActiveObject* monitor = m_monitor())
        monitor->ManageAssets();
}

void CmdTargetTransactionsMonitor::OnUpdateStyleGallery(CmdUI* ui)
{
    const TMActiveObject* monitor = m_monitor();
    if (ControlGallery* gallery = FindRibbonGallery(kStyleGallery); gallery && monitor)
        gallery->SetCheckedItem(StyleIdOf(*monitor));
    ui->Enable(true);
}

// Without a monitor the result is left as it was. The record handed out is kept in m_fillAnswer,
// since it has to outlive this call.
void CmdTargetTransactionsMonitor::OnStyleFill(NotifyHeader*, LResult* result)
{
    const TMActiveObject* monitor = m_monitor();
    if (!monitor)
        return;
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    info.defaultStyle = GetTransactionsMonitorConsumer()->DefaultStyle();
    info.checkedStyleId = StyleIdOf(*monitor);
    info.editDefaultAllowed = true;
    StylePreviewGalleryHelper::AnswerFillRequest(std::move(info), m_fillAnswer, result);
}

// Only the hovered item's id is sent. The cancel and the apply carry no id, so the monitor itself
// has to remember which style is being previewed.
void CmdTargetTransactionsMonitor::OnStylePreviewChange(NotifyHeader* header, LResult*)
{
    TMActiveObject* monitor = m_monitor();
    if (const GalleryItem* item = HotItemOf(header); monitor && item)
        monitor->SetValue(TMActiveObject::ctxPreviewStyle, item->GetID());
}

void CmdTargetTransactionsMonitor::OnStylePreviewCancel(NotifyHeader*, LResult*)
{
    if (TMActiveObject* monitor = m_monitor())
        monitor->SetValue(TMActiveObject::ctxCancelPreview);
}

void CmdTargetTransactionsMonitor::OnStylePreviewApply(NotifyHeader*, LResult*)
{
    if (TMActiveObject* monitor = m_monitor())
        monitor->SetValue(TMActiveObject::ctxApplyPreview);
}

// The return value tells whether the id is a colour button, not whether anything changed: a
// missing monitor or hovered item still gives true.
bool CmdTargetTransactionsMonitor::OnColourChange(unsigned id, NotifyHeader* header, LResult*)
{
    const MonitorColour* colour = FindColour(id);
    if (!colour)
        return false;
    // Cleared before the checks below, so that moving from "Więcej kolorów" to a plain colour does
    // not leave a dialog waiting for the apply.
    m_moreColours = nullptr;
    TMActiveObject* monitor = m_monitor();
    const GalleryItem* item = HotItemOf(header);
    if (!monitor || !item)
        return true;
    if (item->GetID() == DisplayOptions::kMoreColoursItem) {
        // The dialog opens on the apply; until then the monitor shows its own colours.
        m_moreColours = colour;
        monitor->CancelDSParam();
        return true;
    }
    // Apart from the two special items, an item's id is the colour itself: id 255 is passed on as
    // 255, the COLORREF of pure red. The default item, -2, becomes kStyleValue instead.
    const int value =
        item->GetID() == DisplayOptions::kDefaultColourItem ? IDisplayOptionsModule::kStyleValue : item->GetID();
    for (int param : colour->changed)
        monitor->ChangeDSParam(colour->part, param, value);
    return true;
}

// The cancel names no part or parameter; the id only decides whether the message belongs to a
// colour button.
bool CmdTargetTransactionsMonitor::OnColourCancel(unsigned id, NotifyHeader*, LResult*)
{
    if (!FindColour(id))
        return false;
    if (TMActiveObject* monitor = m_monitor())
        monitor->CancelDSParam();
    return true;
}

// A plain colour was already sent to the monitor by OnColourChange, so here it only needs the
// commit. A pending "Więcej kolorów" is taken and cleared before the dialog opens, so one choice
// opens it once.
bool CmdTargetTransactionsMonitor::OnColourApply(unsigned id, NotifyHeader*, LResult*)
{
    if (!FindColour(id))
        return false;
    TMActiveObject* monitor = m_monitor();
    if (!monitor)
        return true;
    // The chosen colour reaches every parameter of the button, as a pick does.
    if (const MonitorColour* pending = std::exchange(m_moreColours, nullptr); pending && m_colourDialog) {
        // Button 33905, for example, opens the dialog on the colour of parameter 3 and writes the
        // chosen one to 3, 5 and 7.
        const auto current = static_cast<COLORREF>(monitor->GetDSParam(pending->part, pending->queried));
        if (const std::optional<COLORREF> chosen = m_colourDialog(current))
            for (int param : pending->changed)
                monitor->ChangeDSParam(pending->part, param, static_cast<int>(*chosen));
    }
    // Reached after a cancelled dialog too, so changes made before it are still committed.
    monitor->ApplyDSParam();
    return true;
}

bool CmdTargetTransactionsMonitor::OnColourQuery(unsigned id, NotifyHeader*, LResult* result)
{
    const MonitorColour* colour = FindColour(id);
    if (!colour)
        return false;
    if (const TMActiveObject* monitor = m_monitor(); monitor && result)
        *result = monitor->GetDSParam(colour->part, colour->queried);
    return true;
}

// The value is one of the codes kFontLarger, kFontSmaller and kStyleValue, not a size in points.
void CmdTargetTransactionsMonitor::ChangeFont(int value)
{
    // The even rows first, then the odd rows.
    if (TMActiveObject* monitor = m_monitor()) {
        monitor->ChangeDSParam(1, kFontSize, value);
        monitor->ChangeDSParam(0, kFontSize, value);
    }
}

void CmdTargetTransactionsMonitor::OnFontLarger() { ChangeFont(IDisplayOptionsModule::kFontLarger); }

void CmdTargetTransactionsMonitor::OnFontSmaller() { ChangeFont(IDisplayOptionsModule::kFontSmaller); }

void CmdTargetTransactionsMonitor::OnFontRestore() { ChangeFont(IDisplayOptionsModule::kStyleValue); }

// Serves two buttons: kRestoreAll through this class's map and kRestore through the shared rows.
void CmdTargetTransactionsMonitor::OnRestore()
{
    if (TMActiveObject* monitor = m_monitor())
        monitor->RestoreDSParam();
}
