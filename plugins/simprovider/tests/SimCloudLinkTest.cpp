/*
 * Checks how lines of the alert feed become calls on a registered receiver, first by handing lines
 * straight to HandleLine, then with a running link and a test server. In the second test the
 * link's start and clear messages arrive at a window set as the loop's main window, while alerts
 * arrive at the receiver. The trusted authority, the window and the receiver are all in place
 * before the link starts.
 */
#include "plugins/simprovider/SimCloudLink.h"

#include "cloud/testing/CloudTestServer.h"
#include "platform/core/AlertReceiver.h"
#include "platform/core/AlertReceiverRegistry.h"
#include "platform/core/NDateTime.h"
#include "platform/net/CurlEasy.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/Wnd.h"
#include "platform/util/COleDateTime.h"
#include "platform/util/TextHelper.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The mutex is public so that a test can hold it while it looks at the events and the count
// together.
class RecordingReceiver : public AlertReceiver {
public:
    void OnNewAlertEvent(const AlertEventGenerate& record) override
    {
        std::lock_guard lock(mutex);
        events.push_back(record);
    }
    void OnAlertsModified() override
    {
        std::lock_guard lock(mutex);
        ++modified;
    }
    std::wstring GetReceiverName() const override { return {}; }

    std::mutex mutex;
    std::vector<AlertEventGenerate> events;
    int modified = 0;
};

// Notes only the link's two messages and hands every message on to Wnd, so the window's normal
// handling goes on.
class MessageWnd : public Wnd {
public:
    std::vector<unsigned> received;

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        if (message == SimCloudLink::kStartMessage || message == SimCloudLink::kClearMessage)
            received.push_back(message);
        return Wnd::WindowProc(message, wParam, lParam);
    }
};

TEST(SimCloudLinkTest, FeedLinesBecomeReceiverCalls)
{
    AlertReceiverRegistry registry;
    auto receiver = std::make_shared<RecordingReceiver>();
    registry.Set(receiver);
    // The result is the number that follows the word at the start, here 4. The rest of the line
    // gives the event, the alert, the side, the time and the price, as the checks below show.
    EXPECT_EQ(SimCloudLink::HandleLine("event 4 5001 17 S 1700000000 12.5000", registry), 4);
    EXPECT_EQ(SimCloudLink::HandleLine("modified 5", registry), 5);
    // Broken fields, an unknown word and an empty line each give -1 and reach no receiver, which
    // is why one event and one modification are all that is expected below.
    EXPECT_EQ(SimCloudLink::HandleLine("event 6 garbage", registry), -1);
    EXPECT_EQ(SimCloudLink::HandleLine("other 7", registry), -1);
    EXPECT_EQ(SimCloudLink::HandleLine("", registry), -1);
    ASSERT_EQ(receiver->events.size(), 1u);
    EXPECT_EQ(receiver->events[0].eventId, 5001);
    EXPECT_EQ(receiver->events[0].alertId, 17);
    EXPECT_EQ(receiver->events[0].side, 'S');
    EXPECT_FLOAT_EQ(receiver->events[0].price, 12.5f);
    // 1700000000 is a count of Unix seconds that falls on 14 November 2023 at 22:13:20 UTC.
    const NDateTime fired{COleDateTime(receiver->events[0].time)};
    EXPECT_EQ(fired, NDateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(receiver->modified, 1);
}

TEST(SimCloudLinkTest, TellsTheProgramToStartAndFollowsTheServiceFeed)
{
    const auto folder = UniqueTestFolder("simcloud");
    std::filesystem::create_directories(folder);
    const std::string authority = (folder / "authority.pem").string();
    CloudTestServer server(authority, "jan", "tajne");
    server.SetFeedWait(200ms);
    CurlEasy::TrustTestAuthorityForLoopback(TextHelper::FromUtf8(authority));
    UILoop loop;
    MessageWnd frame;
    ASSERT_TRUE(frame.Create(L"", 0, {}));
    loop.SetMainWindow(frame.GetSafeHwnd());
    AlertReceiverRegistry registry;
    auto receiver = std::make_shared<RecordingReceiver>();
    registry.Set(receiver);
    // Runs the loop in slices of 5 ms, 2000 at most, so something that never arrives fails the
    // test after about 10 s instead of hanging it.
    const auto pumpUntil = [&](const std::function<bool()>& condition) {
        for (int round = 0; round < 2000 && !condition(); ++round)
            loop.RunFor(5ms);
        return condition();
    };

    {
        SimCloudLink link(registry);
        link.Start({TextHelper::FromUtf8(server.BaseUrl()), L"jan", L"tajne", L""});
        // The start message is awaited before an alert is fired, which keeps the two steps apart
        // when one of them fails.
        ASSERT_TRUE(pumpUntil([&] { return frame.received.size() == 1; }));
        EXPECT_EQ(frame.received[0], SimCloudLink::kStartMessage);
        server.FireAlert(17, 10.25, 'B');
        server.NotifyModified();
        ASSERT_TRUE(pumpUntil([&] {
            // Held only while the condition is tested and released before the loop runs again, so
            // the receiver can record in between.
            std::lock_guard lock(receiver->mutex);
            return receiver->events.size() == 1 && receiver->modified == 1;
        }));
        EXPECT_EQ(receiver->events[0].alertId, 17);
        EXPECT_EQ(receiver->events[0].side, 'B');
        const auto before = std::chrono::steady_clock::now();
        link.Stop();
        EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms) << "a poll in progress is aborted";
    }
    // The link is already destroyed here; pumping on gives a clear message that is still queued
    // the time to arrive. A total of two means one start and one clear.
    ASSERT_TRUE(pumpUntil([&] { return frame.received.size() == 2; }));
    EXPECT_EQ(frame.received[1], SimCloudLink::kClearMessage);
    for (const auto& request : server.GetRequests())
        EXPECT_EQ(request.user, "jan");

    // No address or no login: nothing starts and nothing is posted.
    SimCloudLink idle(registry);
    idle.Start({L"", L"jan", L"tajne", L""});
    idle.Start({TextHelper::FromUtf8(server.BaseUrl()), L"", L"", L""});
    // Gives a message posted by mistake the time to show up. The count below must still be 2, the
    // messages of the first link.
    loop.RunFor(50ms);
    EXPECT_FALSE(idle.IsStartPosted());
    EXPECT_EQ(frame.received.size(), 2u);
    CurlEasy::TrustTestAuthorityForLoopback(L"");
    std::filesystem::remove_all(folder);
}

} // namespace
