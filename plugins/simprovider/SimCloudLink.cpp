/*
 * Runs a background thread that posts the start message to the main window and then long-polls the
 * feed, passing what it parses to the receiver registry. Start replaces a running thread, and Stop
 * joins it before posting the clear message. The highest sequence number handled goes into the
 * next request, so the feed is followed from there.
 */
#include "plugins/simprovider/SimCloudLink.h"

#include "platform/core/AlertEventGenerate.h"
#include "platform/core/AlertReceiverRegistry.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/NDateTime.h"
#include "platform/core/PluginBase.h"
#include "platform/net/HttpsExchange.h"
#include "platform/ui/UILoop.h"
#include "platform/util/COleDateTime.h"
#include "platform/util/TextHelper.h"

#include <condition_variable>
#include <mutex>
#include <sstream>

namespace {

constexpr wchar_t kSource[] = L"Ortelan OnLine";
constexpr std::chrono::milliseconds kMainWindowPoll{200};
constexpr std::chrono::seconds kFeedTimeout{60};

// Waits for `duration` or a stop request; false when stopped.
bool Pause(std::stop_token stop, std::chrono::milliseconds duration)
{
    // Mutex and condition are local, so nothing notifies them: only the timeout or the stop token
    // ends the wait, and the constant false predicate sends spurious wake-ups back to sleep.
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    return !wake.wait_for(lock, stop, duration, [] { return false; }) && !stop.stop_requested();
}

} // namespace

SimCloudLink::SimCloudLink(AlertReceiverRegistry& receivers) : m_receivers(receivers) {}

SimCloudLink::~SimCloudLink()
{
    Stop();
}

void SimCloudLink::Start(const Account& account)
{
    // A running thread is ended even when the new account turns out to be incomplete, so Start
    // with an empty login acts as a Stop.
    Stop();
    if (!account.IsComplete())
        return;
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->SetCloudServerNewIp(TextHelper::ToUtf8(account.baseAddress));
    m_thread = std::jthread([this, account](std::stop_token stop) { Run(stop, account); });
}

void SimCloudLink::Stop()
{
    if (m_thread.joinable()) {
        m_thread.request_stop();
        m_thread.join();
    }
    // Read after the join, when Run can no longer set the flag; the exchange keeps a second Stop
    // from posting the clear message again.
    if (m_startPosted.exchange(false))
        UILoop::PostToMainWindow(kClearMessage, 0, 0);
}

int SimCloudLink::HandleLine(const std::string& line, AlertReceiverRegistry& receivers)
{
    std::istringstream fields(line);
    std::string kind;
    int seq = -1;
    if (!(fields >> kind >> seq))
        return -1;
    if (kind == "modified") {
        receivers.NotifyAlertsModified();
        return seq;
    }
    if (kind != "event")
        return -1;
    AlertEventGenerate record;
    std::string side;
    long long time = 0;
    double price = 0.0;
    // The order is event id, alert id, side, time in seconds, price. A missing field drops the
    // line with -1 before the receiver sees anything of it.
    if (!(fields >> record.eventId >> record.alertId >> side >> time >> price) || side.empty())
        return -1;
    record.side = side[0];
    record.price = static_cast<float>(price);
    record.time = NDateTime::FromMilliseconds(time * 1000).ToOleDateTime().GetDays();
    receivers.NotifyNewAlertEvent(record);
    return seq;
}

void SimCloudLink::Run(std::stop_token stop, Account account)
{
    // The program's main window exists only once the start is under way.
    while (!UILoop::PostToMainWindow(kStartMessage, 0, 0)) {
        if (!Pause(stop, kMainWindowPoll))
            return;
    }
    m_startPosted.store(true);

    HttpsExchange exchange;
    HttpsExchange::Options options;
    options.timeout = kFeedTimeout;
    options.caBundle = account.caBundle;
    exchange.SetOptions(options);
    HttpsExchange::Request request;
    request.user = account.login;
    request.password = account.password;
    int after = 0;
    std::chrono::milliseconds pause{500};
    while (!stop.stop_requested()) {
        request.url = account.baseAddress + L"feed?after=" + std::to_wstring(after);
        const HttpsExchange::Result result = exchange.Perform(request, stop);
        if (result.aborted || stop.stop_requested())
            return;
        if (result.status != 200) {
            PluginBase::LogWarning(kSource, L"SimCloudLink::Run", __LINE__,
                                   L"Kanał zdarzeń Chmury niedostępny (HTTP " + std::to_wstring(result.status) +
                                       L"); kolejna próba za " + std::to_wstring(pause.count()) + L" ms.");
            if (!Pause(stop, pause))
                return;
            // The waits run 500, 1000, 2000 ms and so on up to m_maxPause; an answer with status
            // 200 brings them back to 500.
            pause = std::min(pause * 2, m_maxPause);
            continue;
        }
        pause = std::chrono::milliseconds(500);
        std::istringstream lines(result.text);
        std::string line;
        while (std::getline(lines, line)) {
            const int seq = HandleLine(line, m_receivers);
            // Lines that gave -1 leave the position alone, and a lower number does not move it
            // back.
            if (seq > after)
                after = seq;
        }
    }
}
