/*
 * Moves an alert's properties between the definition model and the dialog's controls. Refresh
 * copies model values into the member fields and from there into the controls; StoreIntoModel goes
 * the opposite way, and OnCommand runs it on a name edit or a box click. The associated argument
 * bypasses the fields, as the combo box and the model exchange it directly. OnPaint reads the
 * error marks from the model, so a change of marks needs an Invalidate to show.
 */
#include "alerts/AlertPropertiesDlg.h"

#include "alerts/AlertDefinitionModel.h"
#include "alerts/AlertTexts.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"

namespace {

constexpr unsigned kName = 965;
constexpr unsigned kAssociated = 975;
constexpr unsigned kOnlyOnce = 966;
constexpr unsigned kSynchronous = 968;
constexpr unsigned kSound = 970;
constexpr unsigned kWindow = 971;
constexpr unsigned kMail = 969;
constexpr COLORREF kError = RGB(220, 0, 0);

} // namespace

bool AlertPropertiesDlg::CreateIn(Wnd& parent)
{
    return Create(kTemplate, &parent);
}

bool AlertPropertiesDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    Refresh();
    return true;
}

void AlertPropertiesDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Check(exchange, kOnlyOnce, m_onlyOnce);
    DDX_Check(exchange, kSynchronous, m_synchronous);
    DDX_Check(exchange, kSound, m_sound);
    DDX_Check(exchange, kWindow, m_window);
    DDX_Check(exchange, kMail, m_mail);
    DDX_Text(exchange, kName, m_name);
    DDX_Control(exchange, kAssociated, m_associated);
    Dialog::DoDataExchange(exchange);
}

void AlertPropertiesDlg::Refresh()
{
    const AlertProps& props = m_model.Props();
    m_onlyOnce = props.OnlyOnce;
    m_synchronous = props.Synchronous;
    m_sound = props.Sound;
    m_window = props.Window;
    m_mail = props.Mail;
    m_name = props.Name;
    // Before the window exists just the fields are set; OnInitDialog calls Refresh again to fill
    // the controls.
    if (GetSafeHwnd() == WndHandle{})
        return;
    // Writing the name into the edit control can raise EN_CHANGE within this call. The flag keeps
    // OnCommand from answering it with a nested exchange and a name check.
    m_refreshing = true;
    UpdateData(false);
    m_refreshing = false;
    // Runs after UpdateData, whose exchange binds m_associated to its control; while that is
    // unbound, RefreshArguments returns at once.
    RefreshArguments();
}

void AlertPropertiesDlg::RefreshArguments()
{
    if (m_associated.GetSafeHwnd() == WndHandle{})
        return;
    m_associated.ResetContent();
    for (const std::wstring& line : m_model.GetArgumentLines())
        m_associated.AddString(line);
    // The choice is matched by text, so FormatArgumentText has to give the same wording as the
    // model's argument lines.
    m_associated.SelectByText(FormatArgumentText(m_model.GetAssociatedArg()));
    m_associated.EnableWindow(!m_model.GetArguments().empty());
    Invalidate();
}

void AlertPropertiesDlg::StoreIntoModel()
{
    if (GetSafeHwnd() == WndHandle{})
        return;
    UpdateData(true);
    AlertProps& props = m_model.Props();
    props.OnlyOnce = m_onlyOnce != 0;
    props.Synchronous = m_synchronous != 0;
    props.Sound = m_sound != 0;
    props.Window = m_window != 0;
    props.Mail = m_mail != 0;
    props.Name = m_name;
}

bool AlertPropertiesDlg::OnCommand(WParam wParam, LParam lParam)
{
    const unsigned id = LoWord(wParam);
    const unsigned code = HiWord(wParam);
    if (id == kName && code == EN_CHANGE && !m_refreshing) {
        // ValidateName takes no text, so the new name must be in the model before it is called.
        StoreIntoModel();
        m_model.ValidateName();
        Invalidate();
        return true;
    }
    // A box changed by the user is the model's at once: a refresh for the
    // rows (a row added, a value typed) shows it as it was left.
    if (code == BN_CLICKED && (id == kOnlyOnce || id == kSynchronous || id == kSound || id == kWindow || id == kMail)) {
        StoreIntoModel();
        return true;
    }
    if (id == kAssociated && code == CBN_SELCHANGE) {
        // The index is passed on as a line number, which relies on the combo box keeping the order
        // in which RefreshArguments added the lines. A negative index means no selection.
        if (m_associated.GetCurSel() >= 0)
            m_model.SelectAssociatedLine(m_associated.GetCurSel());
        Invalidate();
        return true;
    }
    return Dialog::OnCommand(wParam, lParam);
}

bool AlertPropertiesDlg::DropArgumentAt(CPoint point, const AlertExprArgDesc& argument)
{
    if (m_associated.GetSafeHwnd() == WndHandle{})
        return false;
    // The control's rectangle comes in screen coordinates and the point in client ones, so the
    // rectangle is converted first. The model is asked just when the point is inside, and may
    // still refuse the argument.
    CRect place = m_associated.GetWindowRect();
    ScreenToClient(place);
    if (!place.PtInRect(point) || !m_model.DropAssociatedArg(argument))
        return false;
    RefreshArguments();
    return true;
}

void AlertPropertiesDlg::OnPaint(Graphics& dc)
{
    Dialog::OnPaint(dc);
    const auto frame = [&](unsigned id, bool marked) {
        Wnd* control = GetDlgItem(id);
        if (!control || !marked)
            return;
        CRect place = control->GetWindowRect();
        ScreenToClient(place);
        // The frame lies around the control: one spanning 10 to 50 across gets a rectangle from 8
        // to 51.
        dc.DrawRectangle({place.left - 2, place.top - 2, place.right + 1, place.bottom + 1}, Pen{Pen::Solid, 2, kError});
    };
    frame(kName, m_model.IsNameMarked());
    frame(kAssociated, m_model.IsAssociatedArgMarked());
}
