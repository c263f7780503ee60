#pragma once
#include "platform/net/HttpsClient.h"
#include "platform/ui/HtmlView.h"

#include <memory>
#include <string>
#include <thread>

class INewsPanelHost;

// The what's-new page in a panel. The page is fetched off the UI thread over
// HTTPS and shown once it arrived; a fetch that fails closes the panel. The
// page's element "btnCloseInfoView" (whatever its tag) becomes a link whose
// click closes the panel. Keys the browser would use for printing, history
// or help never reach it. UI thread only.
class VersionInfoView : public HtmlView {
public:
    static constexpr unsigned kTimerClose = 10022;
    static constexpr unsigned kTimerNavigate = 10023;
    static constexpr unsigned kCloseDelayMs = 300;
    static constexpr unsigned kShortDelayMs = 10;
    static constexpr wchar_t kCloseElementId[] = L"btnCloseInfoView";
    // The target the close element's link gets.
    static constexpr wchar_t kCloseLink[] = L"valmoro-news:btnCloseInfoView";

    explicit VersionInfoView(INewsPanelHost& host, HttpsClient client = {});
    ~VersionInfoView() override;

    // Loads the news page (the address with the view marker) into `view`.
    static void NavigateNews(VersionInfoView& view);
    // Loads `url` soon (timer kTimerNavigate); an empty address fails.
    void Navigate(const std::wstring& url);

    // The panel frame activated or deactivated the view.
    void OnActivateView(bool activate);

    bool PreTranslateMessage(Msg& message) override;

protected:
    void OnDestroy() override;
    void OnTimer(unsigned id) override;
    void OnLinkClicked(const std::wstring& href) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;

private:
    struct Fetch;

    void StartFetch(const std::wstring& url);
    void FetchDone();
    void OnNavigateComplete(const std::string& body);
    void OnNavigateError(const std::wstring& error);

    INewsPanelHost& m_host;
    const std::shared_ptr<const HttpsClient> m_client;
    std::wstring m_url;
    std::shared_ptr<Fetch> m_fetch;
    std::jthread m_worker;
};
