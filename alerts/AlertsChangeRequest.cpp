/*
 * Passes a change of argument source to the main window through a single pending slot and a posted
 * message. PostToMainWindow fills the slot, PreTranslateMessage empties and applies it, and
 * RepostPending posts again while a request waits. The owner's lock guards m_pending and
 * m_applying, but is released before posting and applying.
 */
#include "alerts/AlertsChangeRequest.h"

#include "alerts/AlertModule.h"
#include "alerts/AlertsListManager.h"
#include "alerts/AlertsModuleWorkerThread.h"
#include "alerts/BLAlert.h"
#include "platform/threading/SafeAutoLock.h"

#include <utility>

bool AlertsChangeRequest::Post() const
{
    AlertModule* module = m_owner.GetModule();
    return module && module->PostToMainFrame(kMessage);
}

bool AlertsChangeRequest::PostToMainWindow(std::shared_ptr<Request> request)
{
    {
        SAFE_AUTO_LOCK(m_owner.GetLock(), L"AlertsChangeRequest::PostToMainWindow");
        // A request still waiting is replaced, so only the latest is applied.
        m_pending = std::move(request);
    }
    return Post();
}

bool AlertsChangeRequest::RepostPending()
{
    {
        SAFE_AUTO_LOCK(m_owner.GetLock(), L"AlertsChangeRequest::RepostPending");
        if (m_applying)
            return true;
        if (!m_pending)
            return false;
    }
    Post();
    return true;
}

std::shared_ptr<AlertsChangeRequest::Request> AlertsChangeRequest::TakePending()
{
    SAFE_AUTO_LOCK(m_owner.GetLock(), L"AlertsChangeRequest::TakePending");
    // Set under the same lock that empties the slot, so RepostPending still reports a request that
    // is being applied.
    m_applying = m_pending != nullptr;
    return std::exchange(m_pending, nullptr);
}

bool AlertsChangeRequest::PreTranslateMessage(unsigned message)
{
    if (message != kMessage)
        return false;
    const auto request = TakePending();
    // After a repost, the second message can find the slot empty; it still counts as handled.
    if (!request)
        return true;
    Apply(*request);
    {
        SAFE_AUTO_LOCK(m_owner.GetLock(), L"AlertsChangeRequest::PreTranslateMessage");
        m_applying = false;
    }
    if (AlertModule* module = m_owner.GetModule())
        module->OnChangeRequestStored();
    return true;
}

// Each copy leaves the old source for the new one, replaces the stored alert
// of its name and enters the list as a new alert.
void AlertsChangeRequest::Apply(const Request& request) const
{
    AlertModule* module = m_owner.GetModule();
    if (!module)
        return;
    for (const auto& alert : request.alerts) {
        alert->ChangeArgumentSourceId(request.oldId, request.newId);
        module->RemoveAlertByName(alert->GetProps().Name);
        alert->SetId(-1);
        module->StoreAlert(alert);
    }
}
