/*
 * Shows the news page by fetching it on a worker thread and handing the result back to the UI
 * thread. Navigate sets a timer whose tick starts the worker; the worker puts its response into a
 * shared Fetch and posts a message, on which the window procedure shows the page or reports the
 * failure. Closing goes through a timer too, so the panel is not closed from inside a click or
 * fetch handler. m_fetch names the current fetch, which keeps the result of a replaced one from
 * being shown.
 */
#include "app/VersionInfoView.h"

#include "app/INewsPanelHost.h"
#include "app/NewsAddress.h"
#include "app/VersionInfoManager.h"
#include "platform/threading/Log.h"
#include "platform/ui/HtmlElementLinker.h"
#include "platform/ui/InputState.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/TextHelper.h"
#include "platform/util/UniqueMessage.h"

#include <mutex>
#include <optional>

namespace {

constexpr wchar_t kLogSource[] = L"Valmoro 4";
constexpr unsigned VK_HELP = 0x2F;

// Tells the view that its fetch ended.
const UniqueMessage kFetchDoneMessage(L"VersionInfoView_FetchDone");

bool IsKeyMessage(unsigned message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

// Alt held, as the key message says.
bool AltHeld(LParam lParam)
{
    // Bit 29 of a key message's lParam is set while Alt is down: 0x20000000 gives true, 0 gives
    // false.
    return (static_cast<std::uintptr_t>(lParam) & (1u << 29)) != 0;
}

// Keys of the browser's own commands: help, printing, favourites, history.
bool IsBrowserKey(unsigned key, LParam lParam)
{
    if (key == VK_ESCAPE || key == VK_HELP || (key >= VK_F1 && key <= VK_F12))
        return true;
    if ((key == 'P' || key == 'D') && InputState::IsKeyDown(VK_CONTROL))
        return true;
    return (key == VK_LEFT || key == VK_RIGHT) && AltHeld(lParam);
}

std::string WithoutByteOrderMark(const std::string& body)
{
    return body.starts_with("\xEF\xBB\xBF") ? body.substr(3) : body;
}

} // namespace

// Owned jointly by the view and the worker, so it lasts as long as either needs it. The response
// stays empty until the worker has stored it.
struct VersionInfoView::Fetch {
    std::mutex mutex;
    std::optional<HttpsResponse> response;
};

VersionInfoView::VersionInfoView(INewsPanelHost& host, HttpsClient client)
    : m_host(host), m_client(std::make_shared<const HttpsClient>(std::move(client)))
{
}

VersionInfoView::~VersionInfoView()
{
    // Done here, while this class's OnDestroy can still be reached; from a base destructor it no
    // longer could.
    DestroyWindow();
}

void VersionInfoView::NavigateNews(VersionInfoView& view)
{
    view.Navigate(BuildNewsUrl(true));
}

void VersionInfoView::Navigate(const std::wstring& url)
{
    m_url = url;
    SetTimer(kTimerNavigate, kShortDelayMs);
}

void VersionInfoView::OnActivateView(bool activate)
{
    // Set before the host is told, so the host already sees the new value.
    VersionInfoManager::Instance().newsViewActive = activate;
    if (activate)
        m_host.OnNewsViewActivated();
}

bool VersionInfoView::PreTranslateMessage(Msg& message)
{
    if (IsKeyMessage(message.message) && IsBrowserKey(static_cast<unsigned>(message.wParam), message.lParam))
        return true;
    return HtmlView::PreTranslateMessage(message);
}

// Assigning an empty jthread requests a stop and joins, so the UI thread waits here until the
// worker has returned.
void VersionInfoView::OnDestroy()
{
    // The fetch ends early; its result finds no window.
    m_worker = {};
    HtmlView::OnDestroy();
}

void VersionInfoView::OnTimer(unsigned id)
{
    if (id == kTimerNavigate) {
        // The timer would fire again if it were not killed.
        KillTimer(kTimerNavigate);
        StartFetch(m_url);
        m_url.clear();
    } else if (id == kTimerClose) {
        KillTimer(kTimerClose);
        m_host.CloseNewsPanel();
    } else {
        HtmlView::OnTimer(id);
    }
}

void VersionInfoView::OnLinkClicked(const std::wstring& href)
{
    if (href == kCloseLink)
        SetTimer(kTimerClose, kCloseDelayMs);
    else
        Log::WriteWarning(L"Łącze strony nowości nie zostanie otwarte: " + href, kLogSource,
                          L"VersionInfoView::OnLinkClicked", __LINE__);
}

LResult VersionInfoView::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == kFetchDoneMessage.GetId()) {
        FetchDone();
        return 0;
    }
    return HtmlView::WindowProc(message, wParam, lParam);
}

void VersionInfoView::StartFetch(const std::wstring& url)
{
    auto fetch = std::make_shared<Fetch>();
    m_fetch = fetch;
    // The worker holds copies and the window handle, not the view. It starts before the assignment
    // stops and joins an older worker, which still writes only to its own Fetch.
    m_worker = std::jthread([fetch, url, client = m_client, view = GetSafeHwnd()](std::stop_token stop) {
        HttpsResponse response = client->Get(url, stop);
        {
            std::lock_guard lock(fetch->mutex);
            fetch->response = std::move(response);
        }
        if (UILoop* loop = UILoop::Current())
            loop->PostMessage(view, kFetchDoneMessage.GetId(), 0, 0);
    });
}

// A late notice of a replaced fetch may come when the new response is already stored. It then
// delivers that response, and the notice that belongs to it finds m_fetch empty and returns.
void VersionInfoView::FetchDone()
{
    if (!m_fetch)
        return;
    std::optional<HttpsResponse> response;
    {
        std::lock_guard lock(m_fetch->mutex);
        response.swap(m_fetch->response);
    }
    // A notice of an earlier fetch, replaced since.
    if (!response)
        return;
    m_fetch.reset();
    if (response->Succeeded())
        OnNavigateComplete(response->body);
    else
        OnNavigateError(response->error);
}

void VersionInfoView::OnNavigateComplete(const std::string& body)
{
    std::wstring page = TextHelper::FromUtf8(WithoutByteOrderMark(body));
    HtmlElementLinker::LinkElementById(page, kCloseElementId, kCloseLink);
    SetHtml(std::move(page));
    ShowWindow(SW_SHOWNORMAL);
}

void VersionInfoView::OnNavigateError(const std::wstring& error)
{
    Log::WriteError(L"Nie udało się pobrać strony nowości: " + error, kLogSource,
                    L"VersionInfoView::OnNavigateError", __LINE__);
    ShowWindow(SW_HIDE);
    SetTimer(kTimerClose, kShortDelayMs);
    m_host.OnNewsFailed(error);
}
