/*
 * Creates the calendar window on demand, loads it with the date manager's date and range, and
 * reports a picked day to the command target. CreateWindowObj has to succeed before
 * UpdateWindowObjData has a calendar to fill. The day itself is not in the notification; the
 * receiver can read it from GetCurrentSelection.
 */
#include "ribbon/DatePickerPopupWindowManager.h"

#include "platform/controls/IDateManager.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/ui/WindowMessages.h"
#include "ribbon/DatePickerWnd.h"

DatePickerPopupWindowManager::DatePickerPopupWindowManager(std::shared_ptr<IDateManager> dates)
    : m_dates(std::move(dates))
{
}

DatePickerPopupWindowManager::~DatePickerPopupWindowManager() = default;

bool DatePickerPopupWindowManager::CreateWindowObj(Wnd* parent)
{
    // A window that still exists is reused. A new one is stored only once created, so a failure
    // leaves m_popupWindow as it was.
    if (m_popupWindow && Wnd::IsWindow(m_popupWindow->GetSafeHwnd()))
        return true;
    auto window = std::make_shared<DatePickerWnd>([this](const NDateTime& day) { OnPicked(day); });
    if (!parent || !window->CreateIn(parent))
        return false;
    m_popupWindow = std::move(window);
    return true;
}

void DatePickerPopupWindowManager::UpdateWindowObjData()
{
    // Forgets the last pick, so GetCurrentSelection falls back to the manager's date until a new
    // day is chosen.
    m_picked = {};
    auto* calendar = dynamic_cast<DatePickerWnd*>(m_popupWindow.get());
    if (!calendar)
        return;
    if (m_dates)
        calendar->SetDates(m_dates->GetDate(), m_dates->GetFirstAllowed(), m_dates->GetLastAllowed());
    // The calendar takes the keys as it drops down.
    calendar->SetFocus();
}

NDateTime DatePickerPopupWindowManager::GetCurrentSelection() const
{
    if (m_picked.IsValid())
        return m_picked;
    return m_dates ? m_dates->GetDate() : NDateTime();
}

void DatePickerPopupWindowManager::OnPicked(const NDateTime& day)
{
    // Stored before the message goes out, so that its handler already sees the new day.
    m_picked = day;
    // Target and control are looked up before CloseChain, since closing the popup may break the
    // path to them.
    auto* bar = m_popupWindow ? dynamic_cast<PopupBar*>(m_popupWindow->GetParent()) : nullptr;
    Wnd* target = bar ? bar->GetCommandTarget() : nullptr;
    RibbonControlPopupEx* control = GetPopupControl();
    if (bar)
        bar->CloseChain();
    if (!target || !control)
        return;
    ControlNotifyHeader header;
    header.idFrom = control->GetID();
    header.code = kNotifyDatePicked;
    header.control = control;
    // SendMessage returns only after the handler has run, so the header can live on the stack; the
    // handler must not keep its address.
    target->SendMessage(WM_NOTIFY, control->GetID(), reinterpret_cast<LParam>(&header));
}
