/*
 * Tests how the news address is read from the client file and built, and how the news view
 * fetches, shows and closes. The view tests share a fixture that joins a temporary folder, a local
 * HTTPS server, an event loop with a manual clock and a host that counts calls. Two clocks are at
 * work: fetches take real time and are waited for with steady_clock, while the view's timers
 * advance only as the loop is told to run. This lets a test check a close delay to the
 * millisecond.
 */
#include "app/INewsPanelHost.h"
#include "app/NewsAddress.h"
#include "app/VersionInfoManager.h"
#include "app/VersionInfoView.h"
#include "platform/net/CurlEasy.h"
#include "platform/net/testing/HttpsTestServer.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Points the user and program folders at a directory of its own for as long as it lives. The
// redirection goes through static setters, so two instances must not be alive at once.
class TempFolder {
public:
    // Process id and counter make the name unique: the second instance in process 41 uses
    // version-info-41-2. Parallel test processes therefore do not delete each other's files.
    TempFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("version-info-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count)))
    {
        std::filesystem::create_directories(m_path);
        OPath::SetTestRoot(OPath::FromFsPath(m_path / "user"));
        OPath::SetProgramFolderOverride(OPath::FromFsPath(m_path / "program"));
        std::filesystem::create_directories(m_path / "program");
    }
    ~TempFolder()
    {
        OPath::SetProgramFolderOverride({});
        std::filesystem::remove_all(m_path);
    }
    const std::filesystem::path& Path() const { return m_path; }

    void WriteClientDetails(const std::string& text) const
    {
        // The assertion leaves only this helper; the calling test records the failure but runs on.
        ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(m_path / "program" / "ClientDetails.ini"), text));
    }

private:
    static inline int s_count = 0;
    std::filesystem::path m_path;
};

// The match is exact and starts at the first column: a leading space, a leading x or lower-case
// url does not count. The first matching line wins even when its value is empty, and a missing
// file gives an empty string.
TEST(NewsAddressTest, BaseIsTheFirstLineStartingWithUrl)
{
    TempFolder folder;
    EXPECT_EQ(ReadNewsBaseUrl(), L"") << "no file";
    const std::vector<std::pair<std::string, std::wstring>> cases = {
        {"URL=https://news.example.pl\nURL=https://second.example.pl\n", L"https://news.example.pl"},
        {"[Client]\n URL=https://skipped\nxURL=https://skipped\nURL=https://third.example.pl", L"https://third.example.pl"},
        {"URL=https://a.example.pl/URL=x\r\nURL=y\r\n", L"https://a.example.pl/x"},
        {"URL=\n", L""},
        {"Name=Valmoro\nurl=https://lower.example.pl\n", L""},
        {"", L""},
    };
    for (const auto& [text, base] : cases) {
        // Each row overwrites the same file, so the reader has to read it anew on every call; a
        // cached address would fail from the second differing row on.
        folder.WriteClientDetails(text);
        EXPECT_EQ(ReadNewsBaseUrl(), base) << text;
    }
}

TEST(NewsAddressTest, AddressIsBuiltByteForByte)
{
    const std::wstring base = L"https://news.example.pl/v4";
    EXPECT_EQ(BuildNewsUrl(base, true, 1765700000),
              L"https://news.example.pl/v4/ShowChangesDetails.php?version=4.2.211.0&addview=1&t=1765700000");
    EXPECT_EQ(BuildNewsUrl(base, false, 1765700000),
              L"https://news.example.pl/v4/ShowChangesDetails.php?version=4.2.211.0&t=1765700000");
    // Only the low 32 bits, printed signed.
    EXPECT_EQ(BuildNewsUrl(base, false, (std::int64_t{1} << 32) + 5), base + L"/ShowChangesDetails.php?version=4.2.211.0&t=5");
    // 0x80000000 is 2147483648, one more than a signed 32-bit number can hold, so it prints as
    // -2147483648. In the line above, 2^32 + 5 loses its upper half and leaves 5.
    EXPECT_EQ(BuildNewsUrl(base, false, 0x80000000LL), base + L"/ShowChangesDetails.php?version=4.2.211.0&t=-2147483648");
    // Without a base there is no address at all, rather than a path with no server; the view
    // treats an empty address as a failed fetch.
    EXPECT_EQ(BuildNewsUrl(L"", true, 1765700000), L"");
    EXPECT_EQ(GetNewsPanelTitle(), L"Nowości");
}

TEST(NewsAddressTest, AddressesOfDifferentSecondsDifferOnlyInTheTime)
{
    const std::wstring first = BuildNewsUrl(L"https://n.example.pl", true, 1765700000);
    const std::wstring second = BuildNewsUrl(L"https://n.example.pl", true, 1765700001);
    const std::size_t time = first.find(L"&t=");
    // The text before the time is equal, so the inequality that follows can come only from the
    // time part.
    EXPECT_EQ(first.substr(0, time), second.substr(0, time));
    EXPECT_NE(first, second);
}

class FakeNewsHost : public INewsPanelHost {
public:
    int closes = 0;
    int activations = 0;
    bool newsPanelActive = false;

    void CloseNewsPanel() override { ++closes; }
    bool IsNewsPanelActive() const override { return newsPanelActive; }
    void OnNewsViewActivated() override { ++activations; }
};

// Member order is part of the design. The folder precedes the server, which is handed a
// certificate path inside it, and the host and frame precede the view. Destruction runs in
// reverse, so the view goes first and the folder last.
class VersionInfoViewTest : public ::testing::Test {
protected:
    VersionInfoViewTest() : m_server((m_folder.Path() / "ca.pem").string())
    {
        CurlEasy::TrustTestAuthorityForLoopback(OPath::FromFsPath(m_folder.Path() / "ca.pem"));
    }
    ~VersionInfoViewTest() override { CurlEasy::TrustTestAuthorityForLoopback({}); }

    void CreateView()
    {
        ASSERT_TRUE(m_frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 640, 480}));
        // Created without WS_VISIBLE, so the view starts hidden and its becoming visible can serve
        // as the sign that a page has arrived.
        ASSERT_TRUE(m_view.Create(L"", WS_CHILD, {0, 0, 640, 480}, &m_frame));
    }

    // Navigates and pumps the manual loop until the fetch ended: the view is
    // shown or the close timer runs.
    void NavigateAndWait(const std::wstring& url)
    {
        m_view.Navigate(url);
        m_loop.RunFor(10ms);
        // The loop's own clock is manual and would never reach a limit by itself, so the 20
        // seconds are real time. The caller must still check the outcome, as running out of time
        // is not reported here.
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (!m_view.IsWindowVisible() && m_host.closes == 0 && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(2ms);
            m_loop.PumpUntilIdle();
        }
    }

    TempFolder m_folder;
    HttpsTestServer m_server;
    UILoop m_loop{UILoop::TimeSource::Manual};
    FakeNewsHost m_host;
    Wnd m_frame;
    VersionInfoView m_view{m_host};
};

TEST_F(VersionInfoViewTest, PageIsShownWithItsCloseElementAsALinkThatClosesThePanelAfter300Ms)
{
    // The body begins with a UTF-8 byte order mark, which must be missing from the HTML read back
    // below.
    m_server.SetReply("/ShowChangesDetails.php?version=4.2.211.0&addview=1&t=5",
                      {200, "\xEF\xBB\xBF<h1>Nowości</h1><span id=\"btnCloseInfoView\">Zamknij</span>", {}});
    CreateView();
    NavigateAndWait(BuildNewsUrl(m_server.Url(""), true, 5));
    ASSERT_TRUE(m_view.IsWindowVisible());
    // The text of the element with the id btnCloseInfoView is wrapped in a link, so that a click
    // on it arrives as a link address the view can recognise.
    EXPECT_EQ(m_view.GetHtml(),
              L"<h1>Nowości</h1><span id=\"btnCloseInfoView\"><a href=\"valmoro-news:btnCloseInfoView\">Zamknij</a></span>");

    // An ordinary address is clicked first; the count of exactly 1 at the end shows that it adds
    // no close of its own.
    m_view.ClickLink(L"https://example.pl/inna");
    m_view.ClickLink(VersionInfoView::kCloseLink);
    // 299 ms and then 1 ms bracket the delay: nothing may happen before 300 ms, and the close must
    // come at 300.
    m_loop.RunFor(299ms);
    EXPECT_EQ(m_host.closes, 0);
    m_loop.RunFor(1ms);
    EXPECT_EQ(m_host.closes, 1);
    m_loop.RunFor(1000ms);
    EXPECT_EQ(m_host.closes, 1) << "the close timer runs once";
}

TEST_F(VersionInfoViewTest, FailedFetchHidesTheViewAndClosesThePanelAfter10Ms)
{
    m_server.SetReply("/gone", {404, "missing", {}});
    CreateView();
    // Three kinds of failure must end alike: an HTTP error status, an empty address, and a port
    // where this test runs no server.
    for (const std::wstring& url : {m_server.Url("/gone"), std::wstring(), std::wstring(L"http://127.0.0.1:1/")}) {
        m_host.closes = 0;
        // Shown by hand, because a view that is already hidden would end the wait below at once
        // and prove nothing.
        m_view.ShowWindow(SW_SHOW);
        m_view.Navigate(url);
        m_loop.RunFor(10ms);
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        // NavigateAndWait does not fit here: it stops as soon as the view is visible, whereas this
        // test starts visible and waits for it to hide.
        while (m_view.IsWindowVisible() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(2ms);
            m_loop.PumpUntilIdle();
        }
        EXPECT_FALSE(m_view.IsWindowVisible()) << TextHelper::ToUtf8(url);
        // Hiding and closing are separate steps: once the view is hidden the close is still
        // pending, and it comes after 10 ms more of loop time.
        EXPECT_EQ(m_host.closes, 0);
        m_loop.RunFor(10ms);
        EXPECT_EQ(m_host.closes, 1) << TextHelper::ToUtf8(url);
    }
}

TEST_F(VersionInfoViewTest, SwallowsTheBrowsersOwnKeys)
{
    CreateView();
    // Bit 29 of lParam is the Windows context code, set when Alt is down during the key message.
    constexpr LParam altHeld = LParam{1} << 29;
    struct KeyCase {
        unsigned message;
        unsigned key;
        LParam lParam;
        bool control;
        bool swallowed;
    };
    // The modifier decides for some keys: P is swallowed with Control but passes alone, and Left
    // is swallowed with Alt but passes alone. Control with C, Page Down and the character message
    // for Escape pass through.
    const std::vector<KeyCase> cases = {
        {WM_KEYDOWN, VK_ESCAPE, 0, false, true},   {WM_KEYUP, VK_F1, 0, false, true},
        {WM_SYSKEYDOWN, VK_F12, altHeld, false, true}, {WM_KEYDOWN, 0x2F /* help */, 0, false, true},
        {WM_KEYDOWN, 'P', 0, true, true},          {WM_KEYUP, 'D', 0, true, true},
        {WM_SYSKEYDOWN, VK_LEFT, altHeld, false, true}, {WM_SYSKEYUP, VK_RIGHT, altHeld, false, true},
        {WM_KEYDOWN, 'P', 0, false, false},        {WM_KEYDOWN, VK_LEFT, 0, false, false},
        {WM_KEYDOWN, VK_NEXT, 0, false, false},    {WM_KEYDOWN, 'C', 0, true, false},
        {WM_CHAR, VK_ESCAPE, 0, false, false},
    };
    for (const KeyCase& c : cases) {
        // The key state comes from the key messages routed through the loop.
        m_loop.Dispatch({m_view.GetSafeHwnd(), c.control ? WM_KEYDOWN : WM_KEYUP, VK_CONTROL, 0});
        Msg message{m_view.GetSafeHwnd(), c.message, c.key, c.lParam};
        EXPECT_EQ(m_view.PreTranslateMessage(message), c.swallowed) << c.message << " " << c.key << " " << c.control;
    }
}

// The flag follows activation both ways, but the host is called on activation only, so its count
// stays at 1 after the view is deactivated. The flag lives in a singleton, and the test ends with
// it false.
TEST_F(VersionInfoViewTest, ActivationSetsTheFlagAndAsksTheFrameForTheMainTabs)
{
    CreateView();
    m_view.OnActivateView(true);
    EXPECT_TRUE(VersionInfoManager::Instance().newsViewActive);
    EXPECT_EQ(m_host.activations, 1);
    m_view.OnActivateView(false);
    EXPECT_FALSE(VersionInfoManager::Instance().newsViewActive);
    EXPECT_EQ(m_host.activations, 1);
}

} // namespace
