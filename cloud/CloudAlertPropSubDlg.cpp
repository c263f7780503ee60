/*
 * Moves an alert's properties between the dialog's controls and plain values. Fill sets the boxes
 * from a definition's notification bits or from the defaults, and GetNotificationChoices reads
 * them back as flags that Bits packs again. The start side box depends on the once box and on the
 * state of both sides, which the owner supplies through a callback, so a click on the once box
 * re-evaluates it.
 */
#include "cloud/CloudAlertPropSubDlg.h"

#include "cloud/CloudAlertData.h"
#include "cloud/CloudAlertsGeneralSettingsBase.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DialogStyles.h"

// Push and mail alone give kPush | kMail, and no choice gives 0. The once flag has no bit here and
// must be read separately.
std::uint8_t CloudAlertPropSubDlg::NotificationChoices::Bits() const
{
    std::uint8_t bits = 0;
    if (push)
        bits |= CloudNotify::kPush;
    if (mail)
        bits |= CloudNotify::kMail;
    if (sms)
        bits |= CloudNotify::kSms;
    if (sound)
        bits |= CloudNotify::kSound;
    if (window)
        bits |= CloudNotify::kWindow;
    return bits;
}

bool CloudAlertPropSubDlg::OnInitDialog()
{
    CloudAlertDefSubDlgBase::OnInitDialog();
    m_startSide.Fill();
    return true;
}

void CloudAlertPropSubDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kStartSide, m_startSide);
    CloudAlertDefSubDlgBase::DoDataExchange(exchange);
}

bool CloudAlertPropSubDlg::IsChecked(unsigned id) const
{
    // A control that is missing or is not a button reads as unchecked instead of failing.
    const auto* box = dynamic_cast<const ButtonCtrl*>(GetDlgItem(id));
    return box && box->GetCheck() == 1;
}

void CloudAlertPropSubDlg::SetChecked(unsigned id, bool checked)
{
    if (auto* box = dynamic_cast<ButtonCtrl*>(GetDlgItem(id)))
        box->SetCheck(checked ? 1 : 0);
}

std::wstring CloudAlertPropSubDlg::GetAlertName() const
{
    const Wnd* name = GetDlgItem(kName);
    return name ? name->GetWindowText() : std::wstring();
}

CloudAlertPropSubDlg::NotificationChoices CloudAlertPropSubDlg::GetNotificationChoices() const
{
    // The order must follow the fields of NotificationChoices. All are bool, so swapped entries
    // would still compile and silently mix up the channels.
    return {IsChecked(kSound), IsChecked(kWindow), IsChecked(kMail), IsChecked(kOnce), IsChecked(kPush), IsChecked(kSms)};
}

void CloudAlertPropSubDlg::UpdateStartSideEnabled(bool bothSidesChecked)
{
    // With both sides checked and once cleared the box is enabled; ticking once or unchecking a
    // side disables it.
    m_startSide.EnableWindow(bothSidesChecked && !IsChecked(kOnce));
    m_startSide.Invalidate();
}

void CloudAlertPropSubDlg::Fill(const CloudAlertData* definition, const std::wstring& newName,
                                const CloudAlertsGeneralSettingsBase& defaults)
{
    // Neither branch touches the start side or its enabled state, so the caller has to set these
    // itself.
    if (definition) {
        SetChecked(kOnce, definition->once);
        SetChecked(kWindow, (definition->notifications & CloudNotify::kWindow) != 0);
        SetChecked(kMail, (definition->notifications & CloudNotify::kMail) != 0);
        SetChecked(kSms, (definition->notifications & CloudNotify::kSms) != 0);
        SetChecked(kSound, (definition->notifications & CloudNotify::kSound) != 0);
        SetChecked(kPush, (definition->notifications & CloudNotify::kPush) != 0);
    } else {
        SetChecked(kOnce, defaults.once);
        SetChecked(kWindow, defaults.window);
        SetChecked(kMail, defaults.mail);
        SetChecked(kSms, defaults.sms);
        SetChecked(kSound, defaults.sound);
        SetChecked(kPush, defaults.push);
    }
    if (Wnd* name = GetDlgItem(kName))
        name->SetWindowText(definition ? definition->name : newName);
}

bool CloudAlertPropSubDlg::OnCommand(WParam wParam, LParam lParam)
{
    // The low word holds the control's id and the high word the notification code; other commands
    // go on to the base class.
    if (LoWord(wParam) == kOnce && HiWord(wParam) == BN_CLICKED) {
        // An empty callback counts as not both sides checked; calling it unguarded would throw.
        UpdateStartSideEnabled(m_bothSidesChecked && m_bothSidesChecked());
        return true;
    }
    return CloudAlertDefSubDlgBase::OnCommand(wParam, lParam);
}
