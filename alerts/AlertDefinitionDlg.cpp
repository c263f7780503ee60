/*
 * Hosts the editing of one alert: two side panels and a properties panel sit inside a report
 * control and share the model owned here. Dropped arguments go into the model, and
 * RefreshFromModel then brings the panels back in line with it. The report tells the dialog when
 * its height changes, and the dialog resizes and moves its buttons. OK lets the model check and
 * store the alert, while hiding empties the model and keeps the window for the next alert.
 * Vanished arguments are queued, then applied on a posted message.
 */
#include "alerts/AlertDefinitionDlg.h"

#include "alerts/AlertModule.h"
#include "alerts/AlertTexts.h"
#include "platform/core/DDBaseDataObject.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/InputState.h"
#include "platform/ui/WindowStyles.h"

namespace {

constexpr unsigned kReport = 986;
constexpr unsigned kOk = 12;

// The lambdas hold the module by reference, so the module must outlive the model that keeps them.
AlertDefinitionModel::Services ServicesOf(AlertModule& module)
{
    return {[&module](const std::wstring& name) { return module.AlertNameAvailable(name); },
            [](const AlertExprArgDesc& argument) { return AlertModuleBase::IsArgumentSourceAvailable(argument); },
            [&module](const std::shared_ptr<BLAlert>& alert) { module.StoreAlert(alert); }};
}

} // namespace

// Members are built in the order of their declaration, which puts m_model before the panels that
// are given a reference to it; keep it there.
AlertDefinitionDlg::AlertDefinitionDlg(AlertModule& module)
    : m_module(module), m_model(ServicesOf(module)), m_report([this](int dy) { OnRelayout(dy); }),
      m_buyPanel(m_model, AlertDefinitionModel::kBuySide, [this] { RefreshFromModel(); }),
      m_sellPanel(m_model, AlertDefinitionModel::kSellSide, [this] { RefreshFromModel(); }), m_properties(m_model)
{
}

AlertDefinitionDlg::~AlertDefinitionDlg()
{
    if (HasWindow())
        DestroyWindow();
}

bool AlertDefinitionDlg::CreateIn(Wnd* parent)
{
    return Create(kTemplate, parent);
}

void AlertDefinitionDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kReport, m_report);
    Dialog::DoDataExchange(exchange);
}

bool AlertDefinitionDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    if (!m_buyPanel.CreateIn(m_report) || !m_sellPanel.CreateIn(m_report) || !m_properties.CreateIn(m_report))
        return false;
    // Initialize measures the properties window and shows all three panels, so they must exist by
    // now.
    m_report.Initialize(m_buyPanel, m_sellPanel, m_properties);
    m_dropTarget.Register(*this, *this);
    return true;
}

IGenericModule* AlertDefinitionDlg::GetModule() const
{
    return &m_module;
}

void AlertDefinitionDlg::SetAlert(std::shared_ptr<BLAlert> alert)
{
    m_model.SetAlert(std::move(alert));
    RefreshFromModel();
}

void AlertDefinitionDlg::RefreshFromModel()
{
    if (!HasWindow())
        return;
    // The report takes the side heights from the panels, so they are refreshed before it is
    // fitted.
    m_buyPanel.Refresh();
    m_sellPanel.Refresh();
    m_properties.Refresh();
    m_report.FitHeightToRows();
    m_report.Invalidate();
}

void AlertDefinitionDlg::Show()
{
    if (!HasWindow())
        return;
    m_shown = true;
    ShowWindow(SW_SHOW);
    BringWindowToTop();
    // The keys start on the buy side's rows (a number typed is the first
    // row's value), past the side's box; else at the first control.
    Wnd* rows = &m_buyPanel.GetReport();
    GotoDlgCtrl(rows->IsWindowVisible() ? rows : DialogNavigation::NextTabStop(*this, nullptr, false));
}

void AlertDefinitionDlg::Hide()
{
    ShowWindow(SW_HIDE);
    m_model.Reset();
    m_shown = false;
    RefreshFromModel();
}

void AlertDefinitionDlg::MoveToView(Wnd& /*view*/)
{
    // An owned window floats over whichever panel is current.
    if (m_shown)
        BringWindowToTop();
}

void AlertDefinitionDlg::OnOK()
{
    // The panel hands over its edits first, since Confirm checks the name held in the model.
    m_properties.StoreIntoModel();
    if (const auto message = m_model.Confirm()) {
        RefreshFromModel();
        ShowAlertError(*message);
        return;
    }
    Hide();
}

void AlertDefinitionDlg::OnCancel()
{
    Hide();
}

bool AlertDefinitionDlg::OnCommand(WParam wParam, LParam lParam)
{
    // The button's id is 12, not the standard IDOK, so its click is sent to OnOK by hand.
    if (LoWord(wParam) == kOk && HiWord(wParam) == BN_CLICKED) {
        OnOK();
        return true;
    }
    return Dialog::OnCommand(wParam, lParam);
}

void AlertDefinitionDlg::PostDeactivateArgUsageMsg(const AlertExprArgDesc& description)
{
    // Queued before posting: a message handled first would find the queue empty, and the argument
    // would wait for a later message.
    m_model.QueueVanishedArgument(description);
    PostMessage(kDeactivateArgUsage, 0, 0);
}

LResult AlertDefinitionDlg::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == kDeactivateArgUsage) {
        if (m_model.ApplyVanishedArgument())
            RefreshFromModel();
        return 0;
    }
    return Dialog::WindowProc(message, wParam, lParam);
}

bool AlertDefinitionDlg::DropArgumentAt(CPoint screenPoint, const AlertExprArgDesc& argument)
{
    // The first visible panel under the point decides alone, and a refusal there is final. A
    // collapsed side is hidden and so takes no drop.
    for (DirectAlertPanelDlg* panel : {&m_buyPanel, &m_sellPanel}) {
        AlertSubexpressionsReportControl& report = panel->GetReport();
        if (!report.IsWindowVisible() || !report.GetWindowRect().PtInRect(screenPoint))
            continue;
        CPoint point = screenPoint;
        report.ScreenToClient(point);
        const bool taken = report.DropArgumentAt(point, argument);
        RefreshFromModel();
        if (taken) {
            // The keys go on where the argument went: a number typed next is
            // that row's value.
            report.SelectRow(report.HitTest(point).row);
            report.SetFocus();
        }
        return taken;
    }
    if (m_properties.IsWindowVisible() && m_properties.GetWindowRect().PtInRect(screenPoint)) {
        CPoint point = screenPoint;
        m_properties.ScreenToClient(point);
        const bool taken = m_properties.DropArgumentAt(point, argument);
        if (taken)
            m_properties.GetAssociatedCombo().SetFocus();
        return taken;
    }
    return false;
}

AlertSubexpressionsReportControl& AlertDefinitionDlg::GetSideReport(int side)
{
    return (side == AlertDefinitionModel::kBuySide ? m_buyPanel : m_sellPanel).GetReport();
}

bool AlertDefinitionDlg::DragDropAllowed(CPoint /*point*/, const DDBaseDataObject& object)
{
    return object.GetAlertArgDescription().IsValid();
}

bool AlertDefinitionDlg::ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point)
{
    if (!object || !object->GetAlertArgDescription().IsValid())
        return false;
    ClientToScreen(point);
    if (!DropArgumentAt(point, object->GetAlertArgDescription()))
        return false;
    // The drag ended over another window, which the window system left
    // active: the filled window takes the keyboard.
    BringWindowToTop();
    InputState::Activate(*this);
    return true;
}

void AlertDefinitionDlg::OnRelayout(int dy)
{
    CRect place = GetWindowRect();
    if (GetParent())
        GetParent()->ScreenToClient(place);
    MoveWindow(place.left, place.top, place.Width(), place.Height() + dy, true);
    // The top edge stays put, so the buttons move by the full change: with dy = 24 the window ends
    // 24 pixels lower and so do they; a negative dy brings both up.
    for (const unsigned id : {kOk, static_cast<unsigned>(IDCANCEL)}) {
        Wnd* button = GetDlgItem(id);
        if (!button)
            continue;
        CRect rect = button->GetWindowRect();
        ScreenToClient(rect);
        button->MoveWindow(rect.left, rect.top + dy, rect.Width(), rect.Height(), true);
    }
}

void AlertDefinitionDlg::OnDestroy()
{
    // Holds the object until PostNcDestroy, since the module may drop its reference in the release
    // call below and Dialog::OnDestroy still has to run on it. When the destructor started the
    // destruction, lock gives null and nothing is held.
    m_keepAlive = weak_from_this().lock();
    m_dropTarget.Revoke();
    m_module.ReleaseAlertDefinitionDlg();
    Dialog::OnDestroy();
}

void AlertDefinitionDlg::PostNcDestroy()
{
    // Last: this may delete the window.
    std::shared_ptr<AlertDefinitionDlg> self = std::move(m_keepAlive);
}
