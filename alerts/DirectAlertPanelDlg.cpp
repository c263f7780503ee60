/*
 * Edits one side of an alert definition by passing data between the controls and the model's rows
 * for that side. Refresh carries the model to the controls, while OnCommand and
 * OnCheckStateChanged carry the user's choices back. The number of rows decides the layout, and a
 * change reported by the row control lays the panel out again before the owner is told.
 */
#include "alerts/DirectAlertPanelDlg.h"

#include "alerts/AlertDefinitionModel.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>

namespace {

constexpr unsigned kGroupBox = 1390;
constexpr unsigned kReport = 985;
constexpr unsigned kJoinLabel = 980;
constexpr unsigned kAnyRadio = 987;
constexpr unsigned kAllRadio = 979;
constexpr unsigned kAddButton = 1389;
constexpr int kGap = 6;

} // namespace

DirectAlertPanelDlg::DirectAlertPanelDlg(AlertDefinitionModel& model, int side, std::function<void()> changed)
    : m_model(model), m_side(side), m_changed(std::move(changed)),
      m_report(model, side, [this] {
          // The layout comes first, so the owner's callback finds the controls already in their
          // new places.
          LayoutControls();
          m_changed();
      })
{
}

bool DirectAlertPanelDlg::CreateIn(Wnd& parent)
{
    return Create(kTemplate, &parent);
}

void DirectAlertPanelDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kReport, m_report);
    DDX_Control(exchange, kAddButton, m_addButton);
    // m_join is the index of the chosen button in the radio group that starts here, 0 being this
    // first one.
    DDX_Radio(exchange, kAnyRadio, m_join);
    Dialog::DoDataExchange(exchange);
}

bool DirectAlertPanelDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    // Taken before any layout moves the report: its top, left and width are the base for every
    // later LayoutControls and NeededHeight.
    m_reportPlace = m_report.GetWindowRect();
    ScreenToClient(m_reportPlace);
    m_check.Create(*this, kGroupBox);
    m_check.SetEventsHandler(this);
    m_report.Initialize();
    FitJoinChoices();
    // Comes last, as it fills the check box and the report set up above.
    Refresh();
    return true;
}

void DirectAlertPanelDlg::FitJoinChoices()
{
    auto* any = dynamic_cast<ButtonCtrl*>(GetDlgItem(kAnyRadio));
    auto* all = dynamic_cast<ButtonCtrl*>(GetDlgItem(kAllRadio));
    if (!any || !all)
        return;
    // The template's widths cut the texts in a wider font than it was made for.
    CRect anyPlace = any->GetWindowRect();
    CRect allPlace = all->GetWindowRect();
    ScreenToClient(anyPlace);
    ScreenToClient(allPlace);
    // Widths only grow. With the first choice at 10, 60 wide and its text needing 90, its right
    // edge becomes 100 and a second choice at 80 moves to 106.
    anyPlace.right = anyPlace.left + std::max(anyPlace.Width(), any->GetMarkedTextWidth());
    // Worked out before the left edge moves, since that would shrink Width().
    const int allWidth = std::max(allPlace.Width(), all->GetMarkedTextWidth());
    allPlace.left = std::max(allPlace.left, anyPlace.right + kGap);
    any->MoveWindow(anyPlace.left, anyPlace.top, anyPlace.Width(), anyPlace.Height(), true);
    all->MoveWindow(allPlace.left, allPlace.top, allWidth, allPlace.Height(), true);
}

// Does nothing before the window exists; OnInitDialog calls it once the controls are ready.
void DirectAlertPanelDlg::Refresh()
{
    const AlertSideRows& rows = m_model.Side(m_side);
    if (HasWindowHandle()) {
        m_check.SetText(m_side == AlertDefinitionModel::kBuySide ? L"Alert kupna" : L"Alert sprzedaży");
        m_check.GetCheckBox().SetCheck(rows.IsChecked() ? 1 : 0);
        m_join = rows.GetJoin();
        // Puts m_join, just read from the model, into the radio buttons.
        UpdateData(false);
        m_report.Populate();
        LayoutControls();
    }
}

bool DirectAlertPanelDlg::HasWindowHandle() const
{
    return GetSafeHwnd() != WndHandle{};
}

void DirectAlertPanelDlg::OnCheckStateChanged()
{
    m_model.Side(m_side).SetChecked(m_check.GetCheckBox().GetCheck() == 1);
}

bool DirectAlertPanelDlg::OnCommand(WParam wParam, LParam lParam)
{
    const unsigned id = LoWord(wParam);
    if (HiWord(wParam) == BN_CLICKED && id == kAddButton) {
        m_report.AddExpressionRow();
        return true;
    }
    if (HiWord(wParam) == BN_CLICKED && (id == kAnyRadio || id == kAllRadio)) {
        // Reads the radio buttons into m_join, which would otherwise still hold the former choice.
        UpdateData(true);
        m_model.Side(m_side).SetJoin(m_join);
        return true;
    }
    return Dialog::OnCommand(wParam, lParam);
}

// Must agree with the offsets in LayoutControls. With one row the button starts 4 below the report
// and 24 is allowed; with several the radio buttons start at 40, and 60 leaves them 20.
int DirectAlertPanelDlg::NeededHeight() const
{
    const int rows = static_cast<int>(m_model.Side(m_side).GetRows().size());
    const bool several = rows > 1;
    const int controls = several ? 3 * 20 : 24;
    return m_reportPlace.top + rows * AlertSubexpressionsReportControl::kRowHeight + 2 + controls + kGap;
}

void DirectAlertPanelDlg::LayoutControls()
{
    if (!HasWindowHandle())
        return;
    const int rows = static_cast<int>(m_model.Side(m_side).GetRows().size());
    const bool several = rows > 1;
    const int reportBottom = m_reportPlace.top + rows * AlertSubexpressionsReportControl::kRowHeight + 2;
    m_report.MoveWindow(m_reportPlace.left, m_reportPlace.top, m_reportPlace.Width(), reportBottom - m_reportPlace.top,
                        true);
    // Changes only the top, so the left edges and widths set by FitJoinChoices are kept.
    const auto place = [&](unsigned id, int top, bool show) {
        Wnd* control = GetDlgItem(id);
        if (!control)
            return;
        CRect rect = control->GetWindowRect();
        ScreenToClient(rect);
        control->MoveWindow(rect.left, top, rect.Width(), rect.Height(), true);
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    };
    place(kAddButton, reportBottom + 4, true);
    place(kJoinLabel, reportBottom + 22, several);
    place(kAnyRadio, reportBottom + 40, several);
    place(kAllRadio, reportBottom + 40, several);
    Invalidate();
}

void DirectAlertPanelDlg::OnSize(unsigned type, int cx, int cy)
{
    Dialog::OnSize(type, cx, cy);
    // The frame may not exist yet when a size arrives, and a panel smaller than the margins gives
    // it a size of 0, not a negative one.
    if (Wnd* frame = GetDlgItem(kGroupBox))
        frame->MoveWindow(3, 4, std::max(0, cx - 4), std::max(0, cy - 8), true);
}

void DirectAlertPanelDlg::OnPaint(Graphics& graphics)
{
    Dialog::OnPaint(graphics);
    // Painted after the base, so the frame is not covered by it.
    m_check.PaintFrame(graphics);
}
