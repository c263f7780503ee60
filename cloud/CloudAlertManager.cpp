/*
 * Holds the cloud alert definitions, turns them into grid rows and matches fired events to them. A
 * list answer replaces the definitions, refreshes the view and then retries the queued events; a
 * record from the feed's thread is just queued until ReorderNewCloudAlertsEvents runs. The
 * definitions and the queue are accessed under m_lock, which is released before the view or the
 * message manager is called. Commands on an alert change the held definition first and then send
 * the request. The view and the message manager may be null, so they are checked before use.
 */
#include "cloud/CloudAlertManager.h"

#include "alerts/AlertTexts.h"
#include "cloud/CloudAlertData.h"
#include "cloud/CloudAlertDefinitionDlg.h"
#include "cloud/CloudAlertEventListRow.h"
#include "cloud/CloudAlertsListRow.h"
#include "cloud/CloudMessageManager.h"
#include "cloud/CloudTexts.h"
#include "cloud/ICloudAlertsView.h"
#include "platform/core/Asset.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/threading/SafeAutoLock.h"
#include "platform/util/TextHelper.h"

#include <algorithm>

namespace {

// A definition with this status is still listed, but as inactive.
constexpr int kStatusInstrumentGone = -6;
// A definition with this status2 gets no row at all, though the lookups by id and name still find
// it.
constexpr int kHiddenStatus2 = 2;
// The message box values equal the Windows MB_YESNO, MB_ICONERROR and IDYES.
constexpr int kMessageBoxYesNo = 4;
constexpr int kMessageBoxError = 16;
constexpr int kAnswerYes = 6;

// Name, instrument and precision come from the definition, not from the event, so an event cannot
// become a row until its definition is known.
std::shared_ptr<IGeneratedAlertListRow> MakeEventRow(const CloudAlertEventData& event,
                                                    const CloudAlertData& definition)
{
    return std::make_shared<CloudAlertEventListRow>(event.alertId, definition.name, definition.instrument,
                                                    event.price, event.time, definition.precision, event.side);
}

} // namespace

CloudAlertManager::CloudAlertManager(std::shared_ptr<ICloudAlertsView> view)
    : m_view(std::move(view)), m_lock(L"CloudAlert_Lock")
{
}

CloudAlertManager::~CloudAlertManager()
{
    // The window goes first, while the manager it tells is still whole.
    std::shared_ptr<CloudAlertDefinitionDlg> dialog = std::move(m_dialog);
}

// The result shares the held definition, so changes made through it show in rows made later. It
// stays valid after a list answer replaces the definitions, but is then no longer the held one.
std::shared_ptr<CloudAlertData> CloudAlertManager::CheckIfAlertExist(int serverId) const
{
    SAFE_AUTO_LOCK(m_lock, L"CloudAlertManager::CheckIfAlertExist");
    for (const auto& definition : m_definitions) {
        if (definition->serverId == serverId)
            return definition;
    }
    return nullptr;
}

// Names are compared exactly, case included; if several definitions share a name, the first in the
// list is returned.
std::shared_ptr<CloudAlertData> CloudAlertManager::CheckIfAlertExist(const std::wstring& name) const
{
    SAFE_AUTO_LOCK(m_lock, L"CloudAlertManager::CheckIfAlertExist");
    for (const auto& definition : m_definitions) {
        if (definition->name == name)
            return definition;
    }
    return nullptr;
}

std::size_t CloudAlertManager::GetCloudAlertsCount() const
{
    SAFE_AUTO_LOCK(m_lock, L"CloudAlertManager::GetCloudAlertsCount");
    return m_definitions.size();
}

void CloudAlertManager::OnReceivedCloudAlerts(std::vector<std::shared_ptr<CloudAlertData>> definitions)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    ProviderBase* provider = mediator ? mediator->GetCurrentProvider() : nullptr;
    // Without a provider the instruments cannot be matched, so the whole answer is dropped and the
    // earlier definitions stay.
    if (!provider)
        return;
    std::vector<Asset> instruments;
    provider->GetAssets(instruments);
    std::vector<std::shared_ptr<IAlertListRow>> rows;
    {
        SAFE_AUTO_LOCK(m_lock, L"CloudAlertManager::OnReceivedCloudAlerts");
        m_definitions = std::move(definitions);
        // Runs before the rows are made, because they read each definition's instrument and
        // instrumentFound.
        for (const auto& definition : m_definitions)
            CloudAlertData::FindInstrument(*definition, instruments, provider);
        rows = MakeAlertRowsLocked();
    }
    if (m_view)
        m_view->RefreshCloudAlerts(rows);
    // Fired alerts that waited for their definition get another try.
    ReorderNewCloudAlertsEvents();
}

void CloudAlertManager::ShowReceivedEvents(const std::vector<CloudAlertEventData>& events)
{
    if (!m_view)
        return;
    m_view->ClearCloudAlertsEvents();
    // The list shows the newest first, whatever order the service sends.
    m_events = events;
    // Times 10, 30, 20 come out as 30, 20, 10; events with equal times keep the order they were
    // sent in.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const CloudAlertEventData& a, const CloudAlertEventData& b) { return a.time > b.time; });
    std::vector<std::shared_ptr<IGeneratedAlertListRow>> rows;
    for (const CloudAlertEventData& event : m_events) {
        // An event without a held definition is left out for good; unlike records from the feed,
        // it is not queued for another try.
        if (const auto definition = CheckIfAlertExist(event.alertId))
            rows.push_back(MakeEventRow(event, *definition));
    }
    m_view->RefreshCloudAlertsEvents(rows);
    m_events.clear();
}

void CloudAlertManager::AddNewCloudAlertEvent(const AlertEventGenerate& record)
{
    SAFE_AUTO_LOCK(m_lock, L"CloudAlertManager::AddNewCloudAlertEvent");
    // The arrival time is stamped here, on the feed's thread, and later decides when to give up. A
    // steady clock keeps that age right even if the system time is changed.
    m_newEvents.push_back({record, std::chrono::steady_clock::now()});
}

std::size_t CloudAlertManager::GetPendingEventCount() const
{
    SAFE_AUTO_LOCK(m_lock, L"CloudAlertManager::GetPendingEventCount");
    return m_newEvents.size();
}

// Gives each queued record one try: shown records leave the queue, records that are too old are
// logged and dropped, and the rest wait for the next call.
void CloudAlertManager::ReorderNewCloudAlertsEvents()
{
    std::deque<PendingEvent> pending;
    {
        SAFE_AUTO_LOCK(m_lock, L"CloudAlertManager::ReorderNewCloudAlertsEvents");
        // Taking the whole queue in one short locked step lets the feed's thread go on adding
        // records while the view is being notified.
        pending.swap(m_newEvents);
    }
    const auto now = std::chrono::steady_clock::now();
    std::deque<PendingEvent> stayed;
    std::vector<std::shared_ptr<IGeneratedAlertListRow>> rows;
    for (const PendingEvent& item : pending) {
        const CloudAlertEventData event = CloudAlertEventData::FromAlertEvent(item.record);
        const auto definition = CheckIfAlertExist(event.alertId);
        // Both conditions must hold for the record to be shown: its definition is known and the
        // view accepts the notification. If the view answers false, the record waits just as one
        // of an unknown alert does.
        if (definition && m_view && m_view->NotifyCloudAlertEvent(event.alertId, event.side, event.price)) {
            rows.push_back(MakeEventRow(event, *definition));
            continue;
        }
        // The age is tested only after the try has failed, so even an old record gets a last
        // chance. With the default of ten minutes, a record that came 11 minutes ago is dropped
        // and one that came 9 minutes ago stays.
        if (now - item.arrived > m_maxPendingAge) {
            PluginBase::LogInfo(CloudTexts::kLogSource, L"CloudAlertManager::ReorderNewCloudAlertsEvents", __LINE__,
                                L"Zdarzenie alertu w Chmurze pominięte: nieznany alert " +
                                    std::to_wstring(event.alertId) + L".");
            continue;
        }
        stayed.push_back(item);
    }
    {
        SAFE_AUTO_LOCK(m_lock, L"CloudAlertManager::ReorderNewCloudAlertsEvents");
        // Records that arrived meanwhile go after those that stayed.
        for (auto& item : m_newEvents)
            stayed.push_back(item);
        m_newEvents.swap(stayed);
    }
    if (!rows.empty() && m_view)
        m_view->RefreshCloudAlertsEvents(rows);
}

void CloudAlertManager::ClearAll()
{
    {
        SAFE_AUTO_LOCK(m_lock, L"CloudAlertManager::ClearAll");
        m_definitions.clear();
        m_events.clear();
        m_newEvents.clear();
    }
    if (m_view) {
        m_view->RefreshCloudAlerts({});
        m_view->ClearCloudAlertsEvents();
    }
}

void CloudAlertManager::ClearReceivedEvents()
{
    m_events.clear();
}

std::vector<std::shared_ptr<IAlertListRow>> CloudAlertManager::MakeAlertRows() const
{
    SAFE_AUTO_LOCK(m_lock, L"CloudAlertManager::MakeAlertRows");
    return MakeAlertRowsLocked();
}

// The caller must hold m_lock, as MakeAlertRows, OnReceivedCloudAlerts and RemoveAllAlerts do.
std::vector<std::shared_ptr<IAlertListRow>> CloudAlertManager::MakeAlertRowsLocked() const
{
    std::vector<std::shared_ptr<IAlertListRow>> rows;
    for (const auto& definition : m_definitions) {
        if (definition->status2 == kHiddenStatus2)
            continue;
        // Any one of the three conditions makes the row inactive but does not remove it: an alert
        // marked for deletion stays in the grid as inactive while its definition is held.
        const bool active = definition->status != kStatusInstrumentGone && !definition->markedForDeletion &&
                            definition->instrumentFound;
        rows.push_back(std::make_shared<CloudAlertsListRow>(
            definition->name, FormatArgumentNameText(definition->instrument, definition->instrumentFound), active,
            definition->serverId));
    }
    return rows;
}

void CloudAlertManager::ShowAlertDefinitionDialog(bool show, const std::shared_ptr<CloudAlertData>& definition)
{
    // The window is made on first show, so hiding one that does not exist does nothing.
    if (!m_dialog) {
        if (!show)
            return;
        IAppMediator* mediator = PluginBase::GetAppMediator();
        Wnd* parent = mediator ? mediator->GetActivePanelView() : nullptr;
        auto dialog = std::make_shared<CloudAlertDefinitionDlg>(*this);
        if (!dialog->CreateIn(parent)) {
            PluginBase::LogError(CloudTexts::kLogSource, L"CloudAlertManager::ShowAlertDefinitionDialog", __LINE__,
                                 L"Nie udało się utworzyć okna definicji alertu w Chmurze.");
            return;
        }
        // Set only once creation has succeeded; after a failure it stays null and the next call
        // tries again.
        m_dialog = dialog;
        // Kept as a handle so that closing can look the parent up again instead of relying on a
        // pointer to a window that may be gone.
        m_dialogParent = parent ? parent->GetSafeHwnd() : WndHandle{};
        CRect place = dialog->GetWindowRect();
        if (m_dialogRect) {
            // The remembered place moves with the parent: if the parent's client area now starts
            // at (200, 100), a kept corner of (50, 30) goes to (250, 130) on the screen.
            place = *m_dialogRect;
            if (parent)
                parent->ClientToScreen(place);
        } else {
            // With no remembered place the new window is shifted by 20 both ways and keeps its
            // size: (100, 100, 500, 400) becomes (120, 120, 520, 420).
            place = {place.left + 20, place.top + 20, place.right + 20, place.bottom + 20};
        }
        dialog->MoveWindow(place);
        dialog->UpdateLayout();
    }
    // This copy of the pointer keeps the window alive to the end of the method, even if one of the
    // calls below leads to m_dialog being reset.
    const auto dialog = m_dialog;
    if (!show) {
        dialog->Hide();
        return;
    }
    // Filled before it is shown, so the window does not appear with its earlier contents.
    dialog->SetAlertDefinition(definition);
    if (!dialog->IsWindowVisible()) {
        dialog->ShowWindow(SW_SHOW);
        dialog->BringWindowToTop();
    }
}

bool CloudAlertManager::IsAlertDefinitionDialogVisible() const
{
    return m_dialog && m_dialog->IsWindowVisible();
}

void CloudAlertManager::ResetAlertDefinitionDialog()
{
    m_dialog.reset();
}

void CloudAlertManager::CloseAlertDefinitionDialog(CloudAlertDefinitionDlg& dialog)
{
    // Only the held window may store its place and clear m_dialog; a call for another one is
    // ignored.
    if (m_dialog.get() != &dialog)
        return;
    // A window without a handle has no place to read, so the place remembered earlier is kept.
    if (dialog.GetSafeHwnd() != WndHandle{}) {
        CRect place = dialog.GetWindowRect();
        // The same window the next opening places it in.
        if (Wnd* parent = Wnd::FromHandle(m_dialogParent))
            parent->ScreenToClient(place);
        m_dialogRect = place;
    }
    // Must come last: it may release the last reference to the window, after which `dialog` can no
    // longer be used.
    ResetAlertDefinitionDialog();
}

std::shared_ptr<CloudAlertData> CloudAlertManager::SelectedAlert() const
{
    // An id of -1 means that nothing is selected, and a missing view counts as the same.
    const int serverId = m_view ? m_view->SelectedCloudAlertId() : -1;
    return serverId == -1 ? nullptr : CheckIfAlertExist(serverId);
}

bool CloudAlertManager::GetSelectedAlertName(std::wstring& name) const
{
    const auto selected = SelectedAlert();
    if (!selected)
        return false;
    name = selected->name;
    return true;
}

bool CloudAlertManager::RenameSelectedAlert(const std::wstring& newName, bool showMessage)
{
    const auto selected = SelectedAlert();
    if (!selected)
        return false;
    const auto holder = CheckIfAlertExist(newName);
    // A clash is another definition with this name; giving the selected alert the name it already
    // has is allowed.
    if (holder && holder != selected) {
        if (showMessage) {
            std::wstring text = CloudTexts::kAlertNameTaken;
            TextHelper::ReplaceFirst(text, L"%s", newName);
            PluginBase::ShowMessage(L"", text, kMessageBoxError);
        }
        return false;
    }
    // Changed before the request is built, because the request is made from the held definition
    // and has to carry the new name.
    selected->name = newName;
    if (m_messages) {
        m_messages->EditAlert(CloudAlertData::BuildRequestXml(*selected, true), selected->serverId);
        m_messages->RequestAllAlerts();
    }
    return true;
}

bool CloudAlertManager::SetSelectedAlertOption(int option, bool value)
{
    const auto selected = SelectedAlert();
    if (!selected)
        return false;
    // The option is changed locally first, so the request built below includes it. Unlike a
    // rename, this does not ask for the list again. The true result means that an alert was
    // selected, not that the service accepted the change.
    selected->SetOption(option, value);
    if (m_messages)
        m_messages->EditAlert(CloudAlertData::BuildRequestXml(*selected, true), selected->serverId);
    return true;
}

bool CloudAlertManager::RemoveAllAlerts()
{
    // Any answer other than Yes leaves the definitions untouched and sends nothing.
    if (PluginBase::ShowMessage(L"", CloudTexts::kRemoveAllQuestion, kMessageBoxYesNo) != kAnswerYes)
        return false;
    std::vector<int> ids;
    std::vector<std::shared_ptr<IAlertListRow>> rows;
    {
        SAFE_AUTO_LOCK(m_lock, L"CloudAlertManager::RemoveAllAlerts");
        for (const auto& definition : m_definitions) {
            // The definitions are marked, not erased: they remain held, with inactive rows, until
            // a list answer replaces them or ClearAll drops them.
            definition->markedForDeletion = true;
            ids.push_back(definition->serverId);
        }
        rows = MakeAlertRowsLocked();
    }
    if (m_view)
        m_view->RefreshCloudAlerts(rows);
    if (m_messages)
        m_messages->DeleteAlerts(ids);
    return true;
}

void CloudAlertManager::DeleteAlert(int serverId)
{
    const auto definition = CheckIfAlertExist(serverId);
    if (!definition)
        return;
    // The view is not refreshed here; the mark shows the next time rows are made.
    definition->markedForDeletion = true;
    if (m_messages)
        m_messages->DeleteAlerts({serverId});
}
