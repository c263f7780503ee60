/*
 * Runs the news view end to end without a display: a local HTTPS server serves a page, the view
 * fetches it and becomes visible inside a panel window, and a click on its close link destroys
 * that window through the host interface. The order of setup matters: the Qt platform is chosen
 * before the UI host exists, and the test certificate is trusted before the view navigates.
 */
#include "app/INewsPanelHost.h"
#include "app/NewsAddress.h"
#include "app/VersionInfoView.h"
#include "app/tests/OffscreenTestSupport.h"
#include "platform/net/CurlEasy.h"
#include "platform/net/testing/HttpsTestServer.h"
#include "platform/qt/QtUIHost.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Keeps only a reference to the panel, so the panel must be declared before this host and outlive
// it.
class ClosingHost : public INewsPanelHost {
public:
    explicit ClosingHost(Wnd& panel) : m_panel(panel) {}
    void CloseNewsPanel() override { m_panel.DestroyWindow(); }
    bool IsNewsPanelActive() const override { return true; }
    void OnNewsViewActivated() override {}

private:
    Wnd& m_panel;
};

const char kPage[] = R"(<html><body style="font-family: sans-serif">
<h2>Valmoro 4 ORBIS – nowości w wersji 4.2.211.0</h2>
<ul><li>Szybsze odświeżanie notowań ciągłych.</li><li>Nowe kolory alertów.</li><li>Poprawki w arkuszu zleceń.</li></ul>
<p><button id="btnCloseInfoView">Zamknij</button></p>
<script>document.write('skrypt');</script>
</body></html>)";

} // namespace

TEST(VersionInfoViewOffscreenTest, FetchedPageIsShownInThePanelAndItsCloseLinkClosesIt)
{
    // Qt reads this variable when its application object is constructed, so setting it after `ui`
    // would have no effect.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const fs::path folder = fs::temp_directory_path() / ("news-offscreen-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    HttpsTestServer server((folder / "ca.pem").string());
    CurlEasy::TrustTestAuthorityForLoopback(OPath::FromFsPath(folder / "ca.pem"));
    // The query must equal what BuildNewsUrl makes below from true and 1, namely addview=1 and
    // t=1.
    server.SetReply("/ShowChangesDetails.php?version=4.2.211.0&addview=1&t=1", {200, kPage, {}});

    int argc = 1;
    char name[] = "tests_app";
    char* argv[] = {name, nullptr};
    QtUIHost ui(argc, argv);
    {
        Wnd panel;
        ClosingHost host(panel);
        VersionInfoView view(host);
        ASSERT_TRUE(panel.Create(GetNewsPanelTitle(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, {40, 40, 680, 440}));
        ASSERT_TRUE(view.Create(L"", WS_CHILD, panel.GetClientRect(), &panel));
        view.Navigate(BuildNewsUrl(server.Url(""), true, 1));
        ASSERT_TRUE(ui.ProcessEventsUntil([&] { return view.IsWindowVisible(); }, std::chrono::seconds(20)));
        ASSERT_TRUE(OffscreenUI::DrainPosted(ui));

        EXPECT_TRUE(OffscreenUI::SaveScreenshot(panel, "version-info-view.png"));

        view.ClickLink(VersionInfoView::kCloseLink);
        // DestroyWindow ends the window but not the C++ object, so `panel` can still be asked for
        // its handle here.
        EXPECT_TRUE(ui.ProcessEventsUntil([&] { return !Wnd::IsWindow(panel.GetSafeHwnd()); }, std::chrono::seconds(20)))
            << "the close link closed the panel";
    }
    // The trust setting is static and would otherwise outlast this test; an empty path resets it
    // before the folder goes.
    CurlEasy::TrustTestAuthorityForLoopback({});
    fs::remove_all(folder);
}
