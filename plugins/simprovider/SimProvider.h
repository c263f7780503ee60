#pragma once
#include "plugins/simprovider/SimCloudLink.h"
#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/SimMarketEngine.h"
#include "plugins/simprovider/SimSessionRecord.h"
#include "platform/core/ProviderBase.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class SimBarRecorder;
class SimDriverThread;
class SimHistory;
class SimOrderBookFeed;
class SimQuoteFeed;
class SimSessionKeeper;
class SimStatisticsFeed;
class SimStatusMonitor;
class SimTradeTape;

// The data provider "Ortelan OnLine" as a simulation of a Warsaw session: the
// terminal gets live-looking quotes without any network. It starts when the
// application hands it its settings (node "Simulation": "Seed",
// "DemoOutsideHours", "UpdateRateScale", "VolatilityScale",
// "BatchesPerSecond"); a missing or invalid value keeps its default. Its node
// "Cloud" holds the account of the cloud alert service ("Address", "Login",
// and "Password", stored encrypted); with an address and a login it links the
// program's cloud alerts to the service (SimCloudLink).
class SimProvider : public ProviderBase {
public:
    static constexpr const wchar_t* kName = L"Ortelan OnLine";
    // The second simulated market, built as the plug-in "SimProviderDemo":
    // its own name, settings and seed, so that a user can switch the
    // program's current provider (and with it the tables' quotes and the
    // alerts on them) from the quick-add window or the chart wizard.
    static constexpr const wchar_t* kDemoName = L"Ortelan Demo";
    static constexpr std::uint64_t kDemoSeed = 2;
    static constexpr const wchar_t* kSettingsNode = L"Simulation";
    static constexpr const wchar_t* kCloudNode = L"Cloud";

    // Asset kinds (AssetParams bits).
    static constexpr unsigned kShareKind = 1;
    static constexpr unsigned kIndexKind = 2;
    static constexpr unsigned kFutureKind = 4;

    SimProvider();
    // A simulated market of another name whose seed, until the user sets
    // one, is `defaultSeed`.
    SimProvider(std::wstring name, std::uint64_t defaultSeed);
    ~SimProvider() override;

    std::wstring GetModuleName() const override { return m_name; }
    bool SetSettingsManager(ISettingsManager* settings) override;
    std::wstring GetDescription() const override;
    // The simulation's settings dialog; true when new settings were saved
    // (they take effect at the next start).
    bool ShowSettingsDialog(Wnd* parent) override;

    void GetAssetSeries(const Asset& asset, std::set<DSProp>& series) const override;
    void GetOwnSeries(std::set<DSProp>& series) const override;
    void GetAssets(std::vector<Asset>& assets) const override;
    bool GetCurrentState(const Asset& asset, CurrentState& state) const override;
    bool GetBars(const DataRequestParams& request, std::vector<PriceBar>& bars) const override;
    // Today's trades so far, or a past session's within the minute history.
    bool GetTransactions(const Asset& asset, const NDateTime& sessionDay,
                         std::vector<TradeRecord>& trades) const override;
    bool RegisterReceiver(IDataReceiver* receiver, const Asset& asset) override;
    void UnregisterReceiver(IDataReceiver* receiver, const Asset& asset) override;
    bool RegisterStatisticsReceiver(IStatisticsSessionReceiver* receiver) override;
    void UnregisterStatisticsReceiver(IStatisticsSessionReceiver* receiver) override;

    // The data service's login and password, for the cloud alert service.
    void GetUserSettings(UserSettings& settings) const override;

    NDateTime GetLastTime() const override;
    bool HasStatusPane() const override { return true; }
    int GetStatusState() const override;
    std::wstring GetStatusTooltip() const override;

    void StopWork() override;
    void Release() override;

    // A login as logs show it: its first letter only.
    static std::wstring MaskedLogin(const std::wstring& login);

private:
    struct Options {
        SimEngineConfig engine;
        std::chrono::milliseconds period{50};
    };

    Options ReadOptions(ISettingsManager* settings) const;
    SimCloudLink::Account ReadCloudAccount(ISettingsManager* settings) const;
    // A changed account restarts the cloud work.
    void RestartCloudOnChange(const SimCloudLink::Account& account);
    // The engine and its driver start on the calling thread, so that whether
    // the provider runs is known at once; the market (today's session so
    // far, the feeds) is built by the driver's thread before it drives it,
    // while the program goes on starting, and whatever reads the market
    // waits for the build (AwaitMarket).
    void Start(const Options& options);
    void BuildMarket(const SimEngineConfig& config);
    void EndBuild();
    void AwaitMarket() const;
    // The history runs back from the session the simulation starts in. A
    // session recorded earlier today goes on: its bars, then those of the
    // trading hours the market missed since; otherwise the lead-in.
    void StartHistory(SimTime start, std::uint64_t seed);
    // The engine goes on with the recorded day; the recorded instruments by
    // their place in the catalogue (null: not recorded).
    std::vector<const SimSessionRecord::Instrument*> ResumeSession(const std::optional<SimSessionRecord>& recorded);
    // The user's copy of today's session.
    std::wstring SessionRecordPath() const;

    ISettingsManager* m_settings = nullptr;
    std::wstring m_name;
    std::uint64_t m_defaultSeed;
    SimInstrumentCatalogue m_catalogue;
    std::unique_ptr<SimMarketEngine> m_engine;
    std::unique_ptr<SimHistory> m_history;
    std::unique_ptr<SimBarRecorder> m_recorder;
    std::unique_ptr<SimTradeTape> m_tape;
    std::unique_ptr<SimQuoteFeed> m_quotes;
    std::unique_ptr<SimOrderBookFeed> m_books;
    std::unique_ptr<SimStatisticsFeed> m_statistics;
    std::unique_ptr<SimStatusMonitor> m_status;
    std::unique_ptr<SimSessionKeeper> m_keeper;
    std::unique_ptr<SimDriverThread> m_driver;
    SimCloudLink::Account m_cloudAccount;
    SimCloudLink m_cloud;
    std::atomic<bool> m_building{false};
};

extern "C" ProviderBase* GetProvider();
