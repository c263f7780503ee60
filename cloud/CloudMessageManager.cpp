/*
 * Turns the user's cloud actions into queued requests for the worker thread and its answers into
 * changes of the user data, the alert manager and the messages shown. ProcessMessage takes an
 * answer by its serial, OnAnswer routes it by status and kind, and a handler applies it and
 * acknowledges it so that the worker can go on. Answers drive the start-up chain: the user answer
 * asks for a token, the first token for the definitions, and the first definitions for the events.
 * Worker() guards access to the thread object, which StartThread replaces and ReleaseThread takes
 * away.
 */
#include "cloud/CloudMessageManager.h"

#include "cloud/CloudAlertData.h"
#include "cloud/CloudAlertEventData.h"
#include "cloud/CloudAlertManager.h"
#include "cloud/CloudAlertReceiver.h"
#include "cloud/CloudHttpControlResults.h"
#include "cloud/CloudHttpStatus.h"
#include "cloud/CloudHttpThread.h"
#include "cloud/CloudMessages.h"
#include "cloud/CloudRequestKind.h"
#include "cloud/CloudSettings.h"
#include "cloud/CloudTexts.h"
#include "cloud/CloudXml.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/UpdateRibbonContext.h"
#include "platform/core/UserSettings.h"
#include "platform/net/HttpsExchange.h"
#include "platform/net/XmlDom.h"
#include "platform/util/TextHelper.h"

#include <cstring>
#include <ctime>
#include <utility>

namespace {

// The current time in seconds as decimal text. It goes into the address of the user, definition
// and event reads, so that reads made in different seconds have different addresses.
std::wstring TimeText()
{
    return std::to_wstring(static_cast<std::int32_t>(std::time(nullptr)));
}

// A text saying that a change failed, with the reason in place of "%s".
std::wstring NotSavedText(const wchar_t* format, int status)
{
    std::wstring text = format;
    // Status 500 gives the reason "HTTP 500"; kNoConnection has no HTTP code to show and gets a
    // text of its own.
    const std::wstring reason = status == HttpsExchange::kNoConnection ? std::wstring(CloudTexts::kNoConnectionReason)
                                                                       : L"HTTP " + std::to_wstring(status);
    TextHelper::ReplaceFirst(text, L"%s", reason);
    return text;
}

} // namespace

CloudMessageManager::CloudMessageManager(CloudSettings& settings, CloudAlertManager& alerts)
    : m_settings(settings), m_alerts(alerts)
{
}

// The worker holds a reference to this object, so it has to be stopped before the members go.
// After an earlier ReleaseThread this call finds no worker and does nothing.
CloudMessageManager::~CloudMessageManager()
{
    ReleaseThread();
}

// Returns a copy of the pointer taken under the lock. The caller's copy keeps the thread object
// alive even if ReleaseThread takes the member away in the meantime.
std::shared_ptr<CloudHttpThread> CloudMessageManager::Worker() const
{
    std::lock_guard lock(m_workerMutex);
    return m_worker;
}

bool CloudMessageManager::HasWorker() const
{
    return Worker() != nullptr;
}

// Replaces a running worker by a new one. The identity read for the old one is cleared first, so
// an empty userId makes the next user answer count as new and register the receiver again. When no
// thread can be made the user is told, and m_worker stays empty.
void CloudMessageManager::StartThread(WndHandle window)
{
    ReleaseThread();
    m_userData.userId.clear();
    m_userData.email.clear();
    m_userData.serverLogin.clear();
    m_userData.newEmail.clear();
    m_userData.phoneNo.clear();
    m_userData.newPhoneNo.clear();
    auto worker = CloudHttpThread::Create(*this, m_timings);
    if (!worker) {
        CloudHttpControlResults::ShowInfo(CloudTexts::kServiceUnavailable);
        return;
    }
    {
        std::lock_guard lock(m_workerMutex);
        // Stored before LoadUserLogData, which reaches the worker through Worker() and would
        // otherwise copy the login to nobody.
        m_worker = worker;
    }
    LoadUserLogData();
    m_window.store(window);
    worker->SetWindow(window);
    // Like the window and the user data, this is set while the thread is still suspended, so that
    // the worker's first answer finds everything in place.
    m_firstTokenPending = true;
    worker->ResumeThread();
}

// Takes the login and password from the application and passes them to the worker. Without a
// mediator they come from a default-made UserSettings, replacing the ones held.
void CloudMessageManager::LoadUserLogData()
{
    UserSettings user;
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->GetUserSettings(user);
    m_userData.login = user.login;
    m_userData.password = user.password;
    CopyUserDataToWorker();
}

void CloudMessageManager::CopyUserDataToWorker()
{
    if (const auto worker = Worker())
        worker->SetUserData(m_userData);
}

// Takes the pointer out under the lock but calls Shutdown outside it. Shutdown waits for the
// thread to end, and with the lock held every call of Worker() from another thread would block for
// that long. From the move on, new requests find no worker.
void CloudMessageManager::ReleaseThread()
{
    std::shared_ptr<CloudHttpThread> worker;
    {
        std::lock_guard lock(m_workerMutex);
        worker = std::move(m_worker);
    }
    if (worker)
        worker->Shutdown();
}

bool CloudMessageManager::HasUserId() const
{
    const auto worker = Worker();
    return worker && worker->HasUserId();
}

void CloudMessageManager::OnServerAddressChanged()
{
    if (const auto worker = Worker())
        worker->OnAddressChanged();
}

// False when there is no worker or the message could not be posted.
bool CloudMessageManager::PostToWorker(unsigned message)
{
    const auto worker = Worker();
    return worker && worker->PostThreadMessage(message);
}

std::shared_ptr<AlertReceiver> CloudMessageManager::MakeAlertReceiver()
{
    return std::make_shared<CloudAlertReceiver>(*this, m_alerts);
}

bool CloudMessageManager::ProcessMessage(const Msg& message)
{
    switch (message.message) {
    case CloudMessages::kAnswer: {
        const auto worker = Worker();
        // The high word of wParam is the serial, the low word the request kind, and lParam the
        // status: a wParam of 0x00050003 means serial 5, kind 3.
        const unsigned serial = HiWord(message.wParam);
        const auto text = worker ? worker->GetAnswer(serial) : std::nullopt;
        // The answer may have been released or its worker replaced before the message arrived. The
        // message still counts as handled, but no handler runs and nothing is acknowledged.
        if (!text) {
            PluginBase::LogInfo(CloudTexts::kLogSource, L"CloudMessageManager::ProcessMessage", __LINE__,
                                L"Odpowiedź Chmury pominięta: już nieaktualna.");
            return true;
        }
        // Acknowledge sends this number, so it must be set for as long as the handlers run. It
        // goes back to 0 afterwards, so that a later call does not name an old answer.
        m_answerSerial = serial;
        OnAnswer(*text, static_cast<int>(LoWord(message.wParam)), static_cast<int>(message.lParam));
        m_answerSerial = 0;
        return true;
    }
    case CloudMessages::kReadAllAlerts:
        RequestAllAlerts();
        return true;
    case CloudMessages::kReorderEvents:
        m_alerts.ReorderNewCloudAlertsEvents();
        return true;
    case CloudMessages::kNewToken:
        // Goes to the front because the worker sends nothing else until the token request is
        // there.
        RequestCloudToken(true);
        return true;
    case CloudMessages::kStart:
        StartThread(message.hwnd);
        return true;
    case CloudMessages::kClearAll:
        // The provider's account ended: its cloud work ends too, so that a
        // removed or changed login is not used any longer.
        ReleaseThread();
        m_alerts.ClearAll();
        return true;
    default:
        return false;
    }
}

// Read anew for each request, so a changed address applies to the requests made after it. The
// paths are joined to it directly, so it must end with its own separator.
std::wstring CloudMessageManager::Base() const
{
    return m_settings.GetServerRest();
}

// Queues a request at the back and wakes the worker if it was idle; a busy worker goes on to it by
// itself. Without a worker the request is logged and dropped, not kept for the next start.
void CloudMessageManager::AddRequest(const std::wstring& url, const std::wstring& body, int kind)
{
    const auto worker = Worker();
    if (!worker) {
        PluginBase::LogInfo(CloudTexts::kLogSource, L"CloudMessageManager::AddRequest", __LINE__,
                            L"Żądanie Chmury pominięte: usługa nie działa (" +
                                std::to_wstring(kind) + L").");
        return;
    }
    if (worker->AddRequest(url, body, kind, false))
        worker->PostThreadMessage(CloudMessages::kNextRequest);
}

void CloudMessageManager::AddPriorityRequest(const std::wstring& url, int kind)
{
    const auto worker = Worker();
    if (!worker) {
        PluginBase::LogInfo(CloudTexts::kLogSource, L"CloudMessageManager::AddPriorityRequest", __LINE__,
                            L"Żądanie Chmury pominięte: usługa nie działa (" +
                                std::to_wstring(kind) + L").");
        return;
    }
    if (worker->AddRequest(url, L"", kind, true))
        worker->PostThreadMessage(CloudMessages::kNextRequest);
}

// The same address serves four kinds of request, and the kind decides what the answer leads to.
// This one also brings a token request and, for a new user id, the receiver's registration;
// RequestUserCloudData only refreshes the data held.
void CloudMessageManager::RequestUser()
{
    AddRequest(Base() + L"user.xml?temp=" + TimeText(), L"", eGetUser);
}

void CloudMessageManager::RequestCloudToken(bool atFront)
{
    const std::wstring url = Base() + L"token/.xml";
    if (atFront)
        AddPriorityRequest(url, eGetCloudToken);
    else
        AddRequest(url, L"", eGetCloudToken);
}

void CloudMessageManager::RequestUserCloudData()
{
    AddRequest(Base() + L"user.xml?temp=" + TimeText(), L"", eGetUserCloudData);
}

void CloudMessageManager::RequestAllAlerts()
{
    // One page from offset 0, asking for at most 1000 definitions.
    AddRequest(Base() + L"alertdefinition.xml?offset=0&limit=1000&_ts=" + TimeText(), L"", eGetAllAlerts);
}

void CloudMessageManager::RequestAlertEvents()
{
    AddRequest(Base() + L"alertevent.xml?client=1&_ts=" + TimeText(), L"", eGetAlertEvents);
}

void CloudMessageManager::AddAlert(const std::wstring& requestXml)
{
    AddRequest(Base() + L"alertdefinition/", L"<?xml version=\"1.0\"?>" + requestXml, eAddAlert);
}

void CloudMessageManager::EditAlert(const std::wstring& requestXml, int serverId)
{
    // The id in the address names the definition to change; AddAlert sends to the same path
    // without an id.
    AddRequest(Base() + L"alertdefinition/" + std::to_wstring(serverId), L"<?xml version=\"1.0\"?>" + requestXml,
               eEditAlert);
}

void CloudMessageManager::DeleteAlerts(const std::vector<int>& ids)
{
    if (ids.empty())
        return;
    // Ids 4 and 7 give "4;7;", the form from which the worker makes one DELETE per id.
    std::wstring body;
    for (int id : ids)
        body += std::to_wstring(id) + L";";
    AddRequest(Base() + L"alertdefinition/", body, eDeleteAlerts);
}

// Does nothing when the address is already the one held. The user record is queued first, so its
// answer is handled before the change is sent. Clearing m_changeNotReached keeps an earlier
// failure from silencing the limit message of this change.
void CloudMessageManager::ChangeUserEmail(const std::wstring& address)
{
    if (address == m_userData.email)
        return;
    m_changeNotReached = false;
    RequestUser();
    AddRequest(Base() + L"user/new_email",
               L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><request><user><new_email>" + CloudXml::Escape(address) +
                   L"</new_email></user></request>",
               eChangeUserEmail);
}

// Works as ChangeUserEmail does. The comparison is with phoneNo alone, so a number held only as
// newPhoneNo can be sent again.
void CloudMessageManager::ChangeUserTelNumber(const std::wstring& number)
{
    if (number == m_userData.phoneNo)
        return;
    m_changeNotReached = false;
    RequestUser();
    // The number is escaped because it is typed text placed inside XML, where a character such as
    // "&" would break the document.
    AddRequest(Base() + L"user/new_phoneno",
               L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><request><user><new_phoneno>" + CloudXml::Escape(number) +
                   L"</new_phoneno></user></request>",
               eChangeUserTelNumber);
}

void CloudMessageManager::RequestChangeEmailError()
{
    AddRequest(Base() + L"user.xml?temp=" + TimeText(), L"", eGetChangeEmailError);
}

void CloudMessageManager::RequestChangeTelNumberError()
{
    AddRequest(Base() + L"user.xml?temp=" + TimeText(), L"", eGetChangeTelNumberError);
}

void CloudMessageManager::SendTelNumberToken(const std::wstring& code)
{
    AddRequest(Base() + L"user/new_phoneno_token",
               L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><request><user><new_phoneno_token>" +
                   CloudXml::Escape(code) + L"</new_phoneno_token></user></request>",
               eSendTelNumberToken);
}

// The choice is taken over locally and by the worker at once, before the service has answered. The
// user request queued behind the change then brings back what the service holds, whether it took
// the change or not.
void CloudMessageManager::ChangeCloudAlertNotifications(int bits, bool once)
{
    m_userData.defaultNotifications = bits;
    m_userData.newAlertDefaultOnce = once;
    CopyUserDataToWorker();
    AddRequest(Base() + L"user",
               L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><request><user><default_notifications>" +
                   std::to_wstring(bits) + L"</default_notifications><settings><NewAlertDefaultOnce>" +
                   (once ? L"1" : L"0") + L"</NewAlertDefaultOnce></settings></user></request>",
               eChangeCloudAlertNotifications);
    RequestUser();
}

// The serial ties the call to the answer in hand. Some paths acknowledge the same answer twice,
// for example an e-mail change answered with a text, so the number must stay that of the answer
// being handled.
void CloudMessageManager::Acknowledge()
{
    if (const auto worker = Worker())
        worker->Acknowledge(m_answerSerial);
}

// Sorts an answer in a fixed order: contact changes that never got through, other failed statuses,
// empty texts, then texts by kind. Handlers further down can therefore rely on the status having
// been checked, except those of contact changes, which get refusals such as 422 and judge the
// status themselves.
void CloudMessageManager::OnAnswer(const std::wstring& text, int kind, int status)
{
    try {
        // This range follows the order of the enum values. Moving a kind into or out of it changes
        // which failed statuses reach the handlers instead of OnFailedAnswer.
        const bool contactChange = kind >= eChangeUserEmail && kind <= eSendTelNumberToken;
        const bool unavailable = CloudHttpControlResults::IsUnavailable(status);
        const bool changeAsked = kind == eChangeUserEmail || kind == eChangeUserTelNumber || kind == eSendTelNumberToken;
        // A change the service never took (or refused with a fresh token)
        // is no refusal of the change itself.
        if (changeAsked && (unavailable || status == CloudHttpStatus::kUnauthorized)) {
            OnContactChangeNotReached(kind, status);
            return;
        }
        // A failed status carries no data: it is never read as an answer.
        if (!CloudHttpStatus::Succeeded(status) && (!contactChange || unavailable)) {
            OnFailedAnswer(kind, status);
            return;
        }
        // An empty text is normal for a change, since a 204 status carries no body. It has nothing
        // to parse, so these kinds are handled by the status alone.
        if (text.empty()) {
            if (kind == eDeleteAlerts)
                Acknowledge();
            else if (kind == eChangeUserEmail)
                OnChangeEmailAnswer(status);
            else if (kind == eChangeUserTelNumber)
                OnChangeTelNumberAnswer(status);
            else if (kind == eGetChangeEmailError || kind == eGetChangeTelNumberError)
                OnContactChangeErrorAnswer();
            else if (kind == eSendTelNumberToken)
                OnTelNumberTokenAnswer(status);
            return;
        }
        switch (kind) {
        case eGetUser:
            OnUserAnswer(text);
            RequestCloudToken(false);
            break;
        case eGetCloudToken:
            OnTokenAnswer(text);
            // Only the first token after StartThread starts the read of the definitions; a token
            // renewed later changes nothing but the token.
            if (m_firstTokenPending) {
                RequestAllAlerts();
                m_firstTokenPending = false;
            }
            break;
        case eGetUserCloudData:
            OnUserCloudDataAnswer(text);
            break;
        case eGetAllAlerts:
            OnAllAlertsAnswer(text);
            // exchange returns the old value, so only the answer that finds the flag unset asks
            // for the events. Lists read again later do not repeat the request.
            if (!m_eventsRequested.exchange(true))
                RequestAlertEvents();
            break;
        case eGetAlertEvents:
            OnAlertEventsAnswer(text);
            break;
        case eAddAlert:
        case eEditAlert:
        case eDeleteAlerts:
            Acknowledge();
            // Refused in the answer (a limit, a failed status; the check told
            // why): as after a failed status, the service's definitions come
            // back before a next change could carry the refused one along.
            if (CloudHttpControlResults::StatesRefusal(text, kind))
                RequestAllAlerts();
            // The ribbon is refreshed whether the text accepted or refused the change.
            if (IAppMediator* mediator = PluginBase::GetAppMediator())
                mediator->UpdateRibbonContext(true, UpdateRibbonContext());
            break;
        case eChangeUserEmail:
            Acknowledge();
            OnChangeEmailAnswer(status);
            break;
        case eChangeUserTelNumber:
            Acknowledge();
            OnChangeTelNumberAnswer(status);
            break;
        case eGetChangeEmailError:
        case eGetChangeTelNumberError:
            // The change-error request fetched the user record: its limit
            // code is the fresh one.
            OnUserCloudDataAnswer(text);
            OnContactChangeErrorAnswer();
            break;
        case eSendTelNumberToken:
            Acknowledge();
            OnTelNumberTokenAnswer(status);
            break;
        default:
            Acknowledge();
            break;
        }
    } catch (const std::exception& error) {
        // An exception ends here instead of leaving ProcessMessage. Whatever the handler changed
        // before it was thrown stays changed.
        PluginBase::LogInfo(CloudTexts::kLogSource, L"CloudMessageManager::OnAnswer", __LINE__,
                            L"Odpowiedź Chmury pominięta: " + std::wstring(error.what(), error.what() + std::strlen(error.what())));
    }
}

// Acknowledges first, so that the worker does not wait while a message is on screen. A failed read
// shows nothing here and leaves the data held as it was.
void CloudMessageManager::OnFailedAnswer(int kind, int status)
{
    Acknowledge();
    // Changes are not repeated by themselves: the user learns, once, that
    // this one was not saved. The list read again takes the local
    // definitions back to the service's, so that the refused change is
    // neither shown nor sent with the next one; the user request queued
    // after the defaults shows the service's values again.
    if (kind == eAddAlert || kind == eEditAlert || kind == eDeleteAlerts) {
        CloudHttpControlResults::ShowInfo(NotSavedText(CloudTexts::kChangeNotSaved, status));
        RequestAllAlerts();
    } else if (kind == eChangeCloudAlertNotifications)
        CloudHttpControlResults::ShowInfo(NotSavedText(CloudTexts::kNotificationDefaultsNotSaved, status));
}

void CloudMessageManager::OnUserAnswer(const std::wstring& text)
{
    const std::wstring knownId = m_userData.userId;
    OnUserCloudDataAnswer(text);
    // Registers the receiver only when the id has become known or has changed; repeated user reads
    // with the same id post nothing.
    if (!m_userData.userId.empty() && m_userData.userId != knownId)
        PostToWorker(CloudMessages::kRegisterReceiver);
}

void CloudMessageManager::OnTokenAnswer(const std::wstring& text)
{
    XmlDocument document;
    const XmlElement root = document.Load(text);
    std::wstring token;
    if (root && CloudXml::ReadText(root, L"token", token)) {
        // Must come before Acknowledge, which lets the worker send its next request: that one
        // would otherwise still go out with the old token. An answer without a token leaves the
        // old one in place.
        if (const auto worker = Worker())
            worker->SetToken(token);
    }
    Acknowledge();
}

void CloudMessageManager::OnUserCloudDataAnswer(const std::wstring& text)
{
    XmlDocument document;
    const XmlElement root = document.Load(text);
    // Without a user element the answer is no user record, and the data held stays untouched; it
    // is acknowledged all the same.
    if (root && root.Find(L"user")) {
        CloudXml::ReadText(root, L"email", m_userData.email);
        CloudXml::ReadText(root, L"new_email", m_userData.newEmail);
        CloudXml::ReadText(root, L"new_email_limit_code", m_userData.newEmailLimitCode);
        CloudXml::ReadText(root, L"phoneno", m_userData.phoneNo);
        CloudXml::ReadText(root, L"new_phoneno", m_userData.newPhoneNo);
        CloudXml::ReadText(root, L"id", m_userData.userId);
        CloudXml::ReadText(root, L"login", m_userData.serverLogin);
        int value = 0;
        if (CloudXml::ReadInt(root, L"default_notifications", value))
            m_userData.defaultNotifications = value;
        // A missing setting keeps the present choice. When it is there, 1 means true and any other
        // number false.
        if (const XmlElement settings = root.Find(L"settings"); settings &&
            CloudXml::ReadInt(settings, L"NewAlertDefaultOnce", value))
            m_userData.newAlertDefaultOnce = value == 1;
        // Copied before the acknowledgement, so that the worker's next request already sees the
        // new data.
        CopyUserDataToWorker();
    }
    Acknowledge();
}

// Replaces nothing unless the answer really holds a list. A list element without children still
// counts: it passes an empty vector on to the alert manager.
void CloudMessageManager::OnAllAlertsAnswer(const std::wstring& text)
{
    XmlDocument document;
    const XmlElement root = document.Load(text);
    const XmlElement list = root ? root.Find(L"alertdefinition") : XmlElement();
    // Not a list (an error page, a broken answer): the list held is kept.
    if (!list) {
        Acknowledge();
        return;
    }
    std::vector<std::shared_ptr<CloudAlertData>> kept;
    const std::size_t count = list.GetChildNodes().size();
    for (std::size_t index = 0; index < count; ++index) {
        auto definition = std::make_shared<CloudAlertData>();
        definition->ParseXml(list.ChildElement(index));
        // Only these three states are passed on. Of definitions with status2 of 1, 2 and 4, the
        // first and the last are kept.
        if (definition->status2 == 1 || definition->status2 == 3 || definition->status2 == 4)
            kept.push_back(std::move(definition));
    }
    m_alerts.OnReceivedCloudAlerts(kept);
    Acknowledge();
}

// An answer that cannot be parsed is only acknowledged, while a parsed one without an event list
// still calls ShowReceivedEvents with no events. Entries that ParseXml rejects are left out one by
// one.
void CloudMessageManager::OnAlertEventsAnswer(const std::wstring& text)
{
    XmlDocument document;
    const XmlElement root = document.Load(text);
    if (!root) {
        Acknowledge();
        return;
    }
    std::vector<CloudAlertEventData> events;
    if (const XmlElement list = root.Find(L"alertevent")) {
        const std::size_t count = list.GetChildNodes().size();
        for (std::size_t index = 0; index < count; ++index) {
            CloudAlertEventData event;
            if (event.ParseXml(list.ChildElement(index)))
                events.push_back(event);
        }
    }
    m_alerts.ShowReceivedEvents(events);
    Acknowledge();
}

// 204 means the change was taken. For any other status that gets here the reason is unknown yet,
// so the change-error read is queued first and the refresh of the user data behind it.
void CloudMessageManager::OnChangeEmailAnswer(int status)
{
    if (status == 204)
        CloudHttpControlResults::ShowInfo(CloudTexts::kEmailChannelSet);
    else
        RequestChangeEmailError();
    Acknowledge();
    RequestUserCloudData();
}

void CloudMessageManager::OnChangeTelNumberAnswer(int status)
{
    Acknowledge();
    // Unlike an e-mail change, a 422 is explained at once as a wrong number and needs no
    // change-error read.
    if (status == 204)
        CloudHttpControlResults::ShowInfo(CloudTexts::kSmsChannelSet);
    else if (status == 422)
        CloudHttpControlResults::ShowInfo(CloudTexts::kPhoneNumberError);
    else
        RequestChangeTelNumberError();
    RequestUserCloudData();
}

void CloudMessageManager::OnContactChangeNotReached(int kind, int status)
{
    Acknowledge();
    CloudHttpControlResults::ShowInfo(NotSavedText(CloudTexts::kContactChangeFailed, status));
    // The change-error request still follows, but its answer tells of no limit.
    m_changeNotReached = kind != eSendTelNumberToken;
    if (kind == eChangeUserEmail)
        RequestChangeEmailError();
    else if (kind == eChangeUserTelNumber)
        RequestChangeTelNumberError();
    RequestUserCloudData();
}

void CloudMessageManager::OnContactChangeErrorAnswer()
{
    // Reads and clears the flag in one step, so it silences one answer only. The user was already
    // told of the failure in OnContactChangeNotReached.
    if (std::exchange(m_changeNotReached, false)) {
        Acknowledge();
        RequestUserCloudData();
        return;
    }
    // The limit code comes from the last user record read. 0 and 1 share one text, 2 and 3 have
    // their own, and another number shows nothing.
    switch (CloudXml::ParseInt(m_userData.newEmailLimitCode)) {
    case 0:
    case 1: CloudHttpControlResults::ShowInfo(CloudTexts::kPendingChangesLimit); break;
    case 2: CloudHttpControlResults::ShowInfo(CloudTexts::kMonthlyChangesLimit); break;
    case 3: CloudHttpControlResults::ShowInfo(CloudTexts::kConfirmationsLimit); break;
    default: break;
    }
    Acknowledge();
    RequestUserCloudData();
}

// Whatever status other than 204 gets this far is told as the confirmations limit. Unavailable and
// unauthorized answers were already taken out by OnAnswer.
void CloudMessageManager::OnTelNumberTokenAnswer(int status)
{
    Acknowledge();
    CloudHttpControlResults::ShowInfo(status == 204 ? CloudTexts::kTokenAccepted : CloudTexts::kConfirmationsLimit);
    RequestUserCloudData();
}
