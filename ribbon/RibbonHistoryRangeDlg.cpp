/*
 * Runs the popup in which the user picks a range of days and starts or stops writing history to
 * files. The range comes from the generator in OnInitDialog; later picks arrive as notifications
 * in WindowProc and go through OnDateChanged back to the generator. Each date limits the other, so
 * a change to one has to be followed by a new range for the other. Button clicks arrive in
 * OnCommand, where the range is checked against the clock once more before a download starts.
 */
#include "ribbon/RibbonHistoryRangeDlg.h"

#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Pen.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"

namespace {

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
const NDateTime kEarliest(1900, 1, 1, 1, 1, 1);

NDateTime Midnight(const NDateTime& date)
{
    return NDateTime(date.GetYear(), date.GetMonth(), date.GetDay());
}

NDateTime AddDays(const NDateTime& date, int days)
{
    // kDayMs is 64-bit, so the product is too; -1 day gives -86400000 ms and the time of day is
    // kept.
    return date.AddMilliseconds(days * kDayMs);
}

}   // namespace

RibbonHistoryRangeDlg::RibbonHistoryRangeDlg(AppFilesGeneratorConsumer& generator, RibbonControlPopupEx* popup,
                                             Clock now)
    : BasePopupBarDlg(kTemplateId), m_generator(generator), m_popup(popup), m_now(std::move(now))
{
}

RibbonHistoryRangeDlg::~RibbonHistoryRangeDlg()
{
    // The window goes while the member controls still exist, since members are destroyed after
    // this body.
    DestroyWindow();
}

bool RibbonHistoryRangeDlg::CreateIn(Wnd* parent)
{
    return Create(kTemplateId, parent);
}

void RibbonHistoryRangeDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kFromId, m_from);
    DDX_Control(exchange, kToId, m_to);
    DDX_Control(exchange, kGetId, m_get);
    DDX_Control(exchange, kStopId, m_stop);
    DDX_Control(exchange, kCloseId, m_close);
    DDX_Control(exchange, kFromLabelId, m_fromLabel);
    DDX_Control(exchange, kToLabelId, m_toLabel);
    DDX_Control(exchange, kSeparatorId, m_separator);
}

bool RibbonHistoryRangeDlg::OnInitDialog()
{
    BasePopupBarDlg::OnInitDialog();
    NDateTime from;
    NDateTime to;
    m_generator.GetHistoryTimesRange(from, to);
    // "Do" is read by SetFromDate for its range, so it is there first.
    m_to.SetTime(to);
    SetFromDate(from);
    SetToDate(to);
    UpdateButtons();
    return true;
}

void RibbonHistoryRangeDlg::SetFromDate(const NDateTime& date)
{
    // The upper limit is read from "Do" as it stands, so "Do" must hold its new value before this
    // call.
    m_from.SetRange(kEarliest, AddDays(m_to.GetTime(), -1));
    m_from.SetTime(date);
}

void RibbonHistoryRangeDlg::SetToDate(const NDateTime& date)
{
    m_to.SetRange(AddDays(m_from.GetTime(), 1), m_now());
    m_to.SetTime(date);
}

bool RibbonHistoryRangeDlg::CorrectRange()
{
    NDateTime from = m_from.GetTime();
    NDateTime to = m_to.GetTime();
    const NDateTime now = m_now();
    bool corrected = false;
    // "Do" is corrected first because the limit for "Od" is counted from it. With now at 10 March
    // 12:00, "Do" at 12 March and "Od" at 11 March, "Do" becomes 10 March 12:00 and "Od" 9 March
    // 12:00. An "Od" exactly one day before "Do" stays.
    if (now < to) {
        to = now;
        SetToDate(to);
        m_generator.SetHistoryTimeTo(to);
        corrected = true;
    }
    if (AddDays(to, -1) < from) {
        from = AddDays(to, -1);
        SetFromDate(from);
        // "Do" is set again, unchanged, to renew its lower limit from the moved "Od".
        SetToDate(to);
        m_generator.SetHistoryTimeFrom(from);
        corrected = true;
    }
    return corrected;
}

void RibbonHistoryRangeDlg::UpdateButtons()
{
    // Without a window the button is skipped, so a call before the controls are bound does no
    // harm.
    if (IsWindow(m_get.GetSafeHwnd())) {
        m_get.ShowWindow(m_generator.IfGettingHistoryPossible() ? SW_SHOW : SW_HIDE);
        m_get.EnableWindow(true);
    }
    if (IsWindow(m_stop.GetSafeHwnd()))
        m_stop.ShowWindow(m_generator.IfStopGettingHistoryPossible() ? SW_SHOW : SW_HIDE);
}

void RibbonHistoryRangeDlg::OnDateChanged(unsigned id, const NDateTime& date)
{
    // The changed date is set first, then the other one is set to its own value just to renew its
    // range. "Od" picked as 5 March 14:30 is shown with its time, while the generator gets 5 March
    // 00:00.
    if (id == kFromId) {
        SetFromDate(date);
        m_generator.SetHistoryTimeFrom(Midnight(date));
        SetToDate(m_to.GetTime());
    } else {
        SetToDate(date);
        m_generator.SetHistoryTimeTo(Midnight(date));
        SetFromDate(m_from.GetTime());
    }
    UpdateButtons();
}

void RibbonHistoryRangeDlg::ClosePopup(bool ok)
{
    if (m_popup)
        m_popup->ClosePopupBar(ok);
}

bool RibbonHistoryRangeDlg::OnCommand(WParam wParam, LParam lParam)
{
    const unsigned id = LoWord(wParam);
    if (HiWord(wParam) != BN_CLICKED || (id != kGetId && id != kStopId && id != kCloseId))
        return BasePopupBarDlg::OnCommand(wParam, lParam);
    if (id == kGetId) {
        // Corrected dates are shown first, so that the user sees what will be used.
        if (CorrectRange()) {
            // The popup stays open and nothing is started; the user has to click again to accept
            // the corrected dates.
            SetFocus();
            return true;
        }
        // The popup closes before the generator is called, and m_generator is read after that, so
        // closing must not destroy this dialog.
        ClosePopup(true);
        m_generator.GetHistoryToFiles();
    } else if (id == kStopId) {
        ClosePopup(true);
        m_generator.StopGettingHistory();
    } else {
        ClosePopup(false);
    }
    return true;
}

LResult RibbonHistoryRangeDlg::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == kStateMessage) {
        UpdateButtons();
        return 0;
    }
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NotifyHeader*>(lParam);
        if (header && header->code == ODateTimeCtrl::kDateTimeChange &&
            (header->idFrom == kFromId || header->idFrom == kToId)) {
            const auto* change = static_cast<const ODateTimeCtrl::DateTimeChangeNotify*>(header);
            // A change without a valid time is dropped, yet still counts as handled and does not
            // reach the base class.
            if (change->flags == ODateTimeCtrl::kValidTime)
                OnDateChanged(static_cast<unsigned>(header->idFrom), change->time);
            return 0;
        }
    }
    return BasePopupBarDlg::WindowProc(message, wParam, lParam);
}
