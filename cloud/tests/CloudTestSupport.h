/*
 * Gives the cloud tests surroundings to run in: a fake provider, a recording alerts view, a main
 * window, a recording mediator and a fixture that joins them to a local server. A message posted
 * to the frame reaches the CloudMessageManager, its worker sends requests to the server, and the
 * answers are handled on the UI loop, so a test must pump the loop to see their effect. The
 * doubles keep what they were told in lists for the test to read. SetUp() builds the parts in the
 * order they depend on each other, and TearDown() stops the worker before taking them apart.
 */
#pragma once
#include "cloud/CloudAlertManager.h"
#include "cloud/CloudManager.h"
#include "cloud/CloudMessageManager.h"
#include "cloud/CloudSettings.h"
#include "cloud/ICloudAlertsView.h"
#include "cloud/testing/CloudTestServer.h"
#include "alerts/IAlertListRow.h"
#include "alerts/IGeneratedAlertListRow.h"
#include "platform/core/AlertReceiver.h"
#include "platform/core/Asset.h"
#include "platform/core/DSProp.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/UserSettings.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/net/CurlEasy.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/Wnd.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// The online provider as the cloud sees it: instruments, the price series'
// precision and the alert-receiver registration, with a way to call the
// registered receiver as the provider's feed would.
class FakeOnlineProvider : public ProviderBase {
public:
    FakeOnlineProvider() { SetRunning(true); }
    std::wstring GetModuleName() const override { return L"Ortelan OnLine"; }
    bool SetSettingsManager(ISettingsManager*) override { return true; }
    // The 3 is the precision of the price series; with it the workflow test sees 12.5 shown as
    // "12,500".
    void GetAssetSeries(const Asset&, std::set<DSProp>& series) const override { series.insert(DSProp(2, L"Kurs", 3)); }
    void GetOwnSeries(std::set<DSProp>&) const override {}
    void GetAssets(std::vector<Asset>& assets) const override
    {
        for (const auto& [isin, name] : instruments) {
            // Asset is given a non-const provider, but this method is const, hence the cast. The
            // second argument is the first three characters of the name, "KRW" for "KRW SA"; a
            // shorter name is taken whole.
            Asset asset(const_cast<FakeOnlineProvider*>(this), name.substr(0, 3), name);
            asset.SetIsin(isin);
            assets.push_back(asset);
        }
    }
    bool RegisterReceiver(IDataReceiver*, const Asset&) override { return false; }
    void UnregisterReceiver(IDataReceiver*, const Asset&) override {}
    void Release() override {}
    void RegisterAlertReceiver(std::shared_ptr<AlertReceiver> receiver) override
    {
        (receiver ? registrations : unregistrations)++;
        // The base call has to stay: Fire() and Modified() reach the receiver through
        // AlertReceivers(), so counting alone would leave them nobody to notify. A null receiver
        // counts as an unregistration and is passed on too.
        ProviderBase::RegisterAlertReceiver(std::move(receiver));
    }

    // Delivers an event on the caller's thread, as if the feed had sent it. The result is the one
    // from the receivers, and tests assert it to be sure that a receiver took the event before
    // they wait for its effect.
    bool Fire(int eventId, int alertId, char side, float price)
    {
        AlertEventGenerate record;
        record.eventId = eventId;
        record.alertId = alertId;
        record.side = side;
        record.price = price;
        record.time = 45000.5;
        return AlertReceivers().NotifyNewAlertEvent(record);
    }
    bool Modified() { return AlertReceivers().NotifyAlertsModified(); }

    std::vector<std::pair<std::wstring, std::wstring>> instruments;
    // Atomic, so a registration made on another thread can be counted and read without a lock.
    std::atomic<int> registrations{0};
    std::atomic<int> unregistrations{0};
};

// The alerts module's side, recorded.
class RecordingView : public ICloudAlertsView {
public:
    bool NotifyCloudAlertEvent(int serverId, int side, double price) override
    {
        // Recorded before knownIds is asked, so a test also sees the events that the view then
        // refuses.
        notified.push_back({serverId, side, price});
        return knownIds(serverId);
    }
    void RefreshCloudAlerts(const std::vector<std::shared_ptr<IAlertListRow>>& rows) override
    {
        // A refresh replaces the rows, since it brings the complete list. Event rows, in contrast,
        // pile up until they are cleared.
        alertRows = rows;
        ++alertRefreshes;
    }
    void ClearCloudAlertsEvents() override { eventRows.clear(); }
    void RefreshCloudAlertsEvents(const std::vector<std::shared_ptr<IGeneratedAlertListRow>>& rows) override
    {
        // New rows go in front and keep their own order: c and d added to a and b give c, d, a, b.
        eventRows.insert(eventRows.begin(), rows.begin(), rows.end());
    }
    int SelectedCloudAlertId() const override { return selected; }

    struct Notified {
        int serverId;
        int side;
        double price;
    };
    std::function<bool(int)> knownIds = [](int) { return true; };
    std::vector<Notified> notified;
    std::vector<std::shared_ptr<IAlertListRow>> alertRows;
    std::vector<std::shared_ptr<IGeneratedAlertListRow>> eventRows;
    int alertRefreshes = 0;
    // A test puts a definition's server id here before it changes an option of the selected alert.
    int selected = -1;
};

// The main window: hands the cloud messages to the message manager, as the
// frame's pre-translation does.
class CloudFrameWnd : public Wnd {
public:
    explicit CloudFrameWnd(CloudMessageManager& messages) : m_messages(messages) {}
    bool PreTranslateMessage(Msg& message) override { return m_messages.ProcessMessage(message); }

private:
    // Held by reference, so the frame has to be destroyed before the cloud manager; TearDown()
    // does it in that order.
    CloudMessageManager& m_messages;
};

// The application's services the cloud uses, with the user's login, the
// running provider, and every text shown to the user kept.
class CloudTestMediator : public MockAppMediator {
public:
    // The defaults read the members at the time of the call. A test can therefore change login,
    // password, provider or answer midway, and the next call sees the new value. As they are
    // ON_CALL defaults, a test that never triggers them does not fail.
    CloudTestMediator()
    {
        using testing::_;
        ON_CALL(*this, GetUserSettings(_)).WillByDefault([this](UserSettings& settings) {
            settings.login = login;
            settings.password = password;
        });
        ON_CALL(*this, GetRunningProvider(_)).WillByDefault([this](const std::wstring& name) -> ProviderBase* {
            return name == L"Ortelan OnLine" ? provider : nullptr;
        });
        ON_CALL(*this, GetCurrentProvider()).WillByDefault([this] { return provider; });
        ON_CALL(*this, ShowInfo(_, _)).WillByDefault([this](const std::wstring&, const std::wstring& text) {
            // Texts may arrive from another thread while the test reads the list, so both sides
            // take the mutex.
            std::lock_guard lock(mutex);
            shown.push_back(text);
        });
        ON_CALL(*this, ShowMessage(_, _, _)).WillByDefault([this](const std::wstring&, const std::wstring& text, int) {
            std::lock_guard lock(mutex);
            // The question is kept and answered at once with the preset answer, so no test waits
            // for a user.
            questions.push_back(text);
            return answer;
        });
        ON_CALL(*this, LogInfo(_, _, _, _))
            .WillByDefault([this](const std::wstring&, const std::wstring&, int, const std::wstring& text) {
                std::lock_guard lock(mutex);
                logged.push_back(text);
            });
        // The id is taken once, here, so the thread that builds the mediator counts as the main
        // thread.
        ON_CALL(*this, GetMainThreadId()).WillByDefault(testing::Return(std::this_thread::get_id()));
    }

    void ShowQuickAddInstrumentForOrdersSheet(CPoint, int, Wnd* window) override { quickAddFor = window; }
    void GetQuickAddSelectedAsset(Asset& asset) const override { asset = quickAddChoice; }

    // Returns a copy made under the lock, so the caller can go through it while further texts come
    // in.
    std::vector<std::wstring> Shown()
    {
        std::lock_guard lock(mutex);
        return shown;
    }
    void ClearShown()
    {
        std::lock_guard lock(mutex);
        shown.clear();
    }
    int CountShown(const std::wstring& text)
    {
        // Works on the copy from Shown() and takes no lock itself: std::mutex is not recursive,
        // and locking it twice on one thread would hang. A line counts if it contains the text
        // anywhere, so the start of a message is enough.
        const auto all = Shown();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const std::wstring& line) {
            return line.find(text) != std::wstring::npos;
        }));
    }
    int CountLogged(const std::wstring& part)
    {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count_if(logged.begin(), logged.end(), [&](const std::wstring& line) {
            return line.find(part) != std::wstring::npos;
        }));
    }

    std::wstring login = L"jan";
    std::wstring password = L"tajne";
    ProviderBase* provider = nullptr;
    // The dialog code for Yes; 7 is No. RemoveAllAlerts() goes on with 6 and gives up with 7.
    int answer = 6;
    // The window the quick-add window was last shown for, and its choice.
    Wnd* quickAddFor = nullptr;
    Asset quickAddChoice;
    std::mutex mutex;
    std::vector<std::wstring> shown;
    std::vector<std::wstring> questions;
    std::vector<std::wstring> logged;
};

// A cloud manager talking to a local server, with a main window on a UI loop
// pumped by the test; timings short enough for tests.
class CloudFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = UniqueTestFolder("cloud");
        std::filesystem::create_directories(folder);
        // Set before the cloud manager is made, so paths taken from OPath lie in this test's
        // folder.
        OPath::SetTestRoot(OPath::FromFsPath(folder / "user"));
        authority = (folder / "authority.pem").string();
        // The folder is new and holds no authority file yet. The server gets the path first, and
        // CurlEasy is told to trust that file afterwards.
        server = std::make_unique<CloudTestServer>(authority, "jan", "tajne");
        server->SetFeedWait(std::chrono::milliseconds(200));
        CurlEasy::TrustTestAuthorityForLoopback(TextHelper::FromUtf8(authority));
        // The instruments the provider knows. A definition with another ISIN, such as
        // PLXXXXXXXXXX, counts as no longer listed.
        provider.instruments = {{L"PL0000000001", L"KRW SA"}, {L"PL0000000002", L"BNW SA"}};
        mediator.provider = &provider;
        PluginBase::Init(&mediator);
        view = std::make_shared<RecordingView>();
        // The virtual call works here because the object is complete. In the fixture's constructor
        // it would reach this class's version, not the derived one.
        cloud = std::make_unique<CloudManager>(ShowInAlertModule() ? nullptr : view);
        // The struct is kept as a member so that a test can alter a value and pass it to
        // SetTimings() again; altering the member alone changes nothing in the manager.
        timings.pollAddressSet = std::chrono::milliseconds(50);
        timings.pollAddressNotSet = std::chrono::milliseconds(100);
        timings.notice = std::chrono::milliseconds(300);
        timings.acknowledge = std::chrono::milliseconds(400);
        timings.retryBase = std::chrono::milliseconds(40);
        timings.connectTimeout = std::chrono::milliseconds(500);
        timings.transferTimeout = std::chrono::milliseconds(1500);
        cloud->GetMessageManager().SetTimings(timings);
        // Set before the start message is posted; otherwise the requests would go to the default
        // address and not to the local server.
        cloud->GetSettings().SetServerNewIp(TextHelper::FromUtf8(server->BaseUrl()));
        frame = std::make_unique<CloudFrameWnd>(cloud->GetMessageManager());
        ASSERT_TRUE(frame->Create(L"", 0, {}));
    }

    void TearDown() override
    {
        // The worker goes first, while the frame, the manager and the server it works with still
        // exist. The frame follows because it refers to the message manager, then the manager,
        // then the server.
        cloud->GetMessageManager().ReleaseThread();
        frame.reset();
        cloud.reset();
        server.reset();
        PluginBase::NullifyAppMediator();
        // The trusted authority and the path root are shared by the process, so they are taken
        // back for the tests that follow.
        CurlEasy::TrustTestAuthorityForLoopback(L"");
        OPath::SetTestRoot(L"");
        std::filesystem::remove_all(folder);
    }

    // The cloud alerts show in the process's alerts module instead of the
    // recording view.
    virtual bool ShowInAlertModule() const { return false; }

    // Pumps the UI loop until `condition` holds; false after `limit`.
    bool PumpUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds limit = std::chrono::milliseconds(10000))
    {
        // The steady clock does not jump when the system time is set. The condition is tried
        // before any pumping, so one that already holds returns true at once, and it is tried
        // again after each turn of the loop.
        const auto giveUp = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            loop.RunFor(std::chrono::milliseconds(5));
        }
        return true;
    }
    // Keeps the loop running for a fixed time. Tests use it to show that nothing more happens,
    // which a plain sleep could not, as late messages would stay undelivered.
    void PumpFor(std::chrono::milliseconds duration)
    {
        const auto end = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < end)
            loop.RunFor(std::chrono::milliseconds(5));
    }

    void Start() { PostStart(); }
    // 1582 is the message that starts the cloud work, and it goes through the frame's
    // PreTranslateMessage(). A failed ASSERT ends this helper but not the test that called it.
    void PostStart() { ASSERT_TRUE(frame->PostMessage(1582)); }
    // Starts the cloud work and waits until the events were asked for.
    void StartAndSettle()
    {
        Start();
        // The events are the last of the four requests of a start, after the user, the token and
        // the list, so seeing that one means the others went out. The count is exactly 1, so this
        // helper suits the first start of a test.
        ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/alertevent.xml") == 1; }));
        // The server has counted the request, but its answer still has to be handled on this loop.
        PumpFor(std::chrono::milliseconds(50));
    }
    std::vector<std::string> Targets() const
    {
        std::vector<std::string> targets;
        for (const auto& request : server->GetRequests()) {
            std::string target = request.target;
            const std::size_t query = target.find('?');
            // The query is cut off because it carries the send time, which differs from run to
            // run; "/rest/user.xml?temp=5" becomes "/rest/user.xml".
            if (query != std::string::npos)
                target = target.substr(0, query);
            targets.push_back(request.method + " " + target);
        }
        return targets;
    }

    std::filesystem::path folder;
    std::string authority;
    UILoop loop;
    testing::NiceMock<CloudTestMediator> mediator;
    FakeOnlineProvider provider;
    std::unique_ptr<CloudTestServer> server;
    std::shared_ptr<RecordingView> view;
    std::unique_ptr<CloudManager> cloud;
    CloudTimings timings;
    std::unique_ptr<CloudFrameWnd> frame;
};
