/*
 * Runs a simulated market and presents it to the application as a data provider.
 * SetSettingsManager reads the options and calls Start, which creates the engine and the driver
 * thread; BuildMarket then makes the history, recorder and feeds, on the driver's thread or on the
 * caller's. Queries that need those parts pass through AwaitMarket, which holds them until the
 * build has ended. Past days come from generated history, today from what the recorder and tape
 * collected. StopWork halts the driver and saves the session, and Release then frees the parts in
 * order of dependence.
 */
#include "plugins/simprovider/SimProvider.h"

#include "plugins/simprovider/SimBarRecorder.h"
#include "plugins/simprovider/SimDriverThread.h"
#include "plugins/simprovider/SimHistory.h"
#include "plugins/simprovider/SimOrderBookFeed.h"
#include "plugins/simprovider/SimQuoteFeed.h"
#include "plugins/simprovider/SimSessionKeeper.h"
#include "plugins/simprovider/SimStatisticsFeed.h"
#include "plugins/simprovider/SimSeries.h"
#include "plugins/simprovider/SimSettingsDlg.h"
#include "plugins/simprovider/SimStatusMonitor.h"
#include "platform/core/AppProfile.h"
#include "plugins/simprovider/SimTradeTape.h"
#include "platform/core/Asset.h"
#include "platform/core/BarPeriod.h"
#include "platform/core/DSProp.h"
#include "platform/core/DataRequestParams.h"
#include "platform/core/ISettingsManager.h"
#include "platform/core/NDateTime.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsPaths.h"
#include "platform/core/UserSettings.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"
#include "platform/util/OPath.h"
#include "platform/util/Processors.h"
#include "platform/util/WarsawClock.h"

#include <algorithm>
#include <iterator>

namespace {

unsigned KindBits(SimInstrumentKind kind)
{
    // Shares leave the switch and return below, so every path yields a value.
    switch (kind) {
    case SimInstrumentKind::Index:
        return SimProvider::kIndexKind;
    case SimInstrumentKind::Future:
        return SimProvider::kFutureKind;
    case SimInstrumentKind::Share:
        break;
    }
    return SimProvider::kShareKind;
}

// Gives the calendar day of a time already in local terms; no time zone is applied.
std::chrono::local_days LocalDay(const NDateTime& time)
{
    constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
    const std::int64_t ms = time.GetMilliseconds();
    // Division truncates toward zero, so a negative remainder needs one day less: -1 ms belongs to
    // day -1, not day 0.
    return std::chrono::local_days{std::chrono::days{ms / kDayMs - (ms % kDayMs < 0 ? 1 : 0)}};
}

// A number from the node when present and within [low, high]; otherwise the
// default, with a warning for a value out of range.
double ReadNumber(const Settings& node, const wchar_t* key, double fallback, double low, double high)
{
    if (!node.Exists(key))
        return fallback;
    const double value = static_cast<double>(node[key]);
    // Both ends are allowed. A NaN fails both comparisons and so ends in the default too.
    if (value >= low && value <= high)
        return value;
    PluginBase::LogWarning(SimProvider::kName, L"SimProvider::ReadOptions", __LINE__,
                           std::wstring(L"Wartość ustawienia \"") + key + L"\" spoza zakresu: " +
                               std::to_wstring(value) + L"; przyjęto " + std::to_wstring(fallback) + L".");
    return fallback;
}

}   // namespace

SimProvider::SimProvider() : SimProvider(kName, SimEngineConfig{}.seed) {}

// Only the catalogue and the idle parts are made here; the market starts when SetSettingsManager
// is called.
SimProvider::SimProvider(std::wstring name, std::uint64_t defaultSeed)
    : m_name(std::move(name)), m_defaultSeed(defaultSeed),
      m_catalogue(SimInstrumentCatalogue::Warsaw(SimDriverThread::SystemNow())), m_cloud(AlertReceivers())
{
}

SimProvider::~SimProvider()
{
    // The driver's thread works on this object's members, so it has to be ended before they are
    // destroyed.
    Release();
}

bool SimProvider::SetSettingsManager(ISettingsManager* settings)
{
    m_settings = settings;
    // While the market runs, a further call only replaces the settings pointer. The account is
    // read before Start because Start hands it to the cloud link.
    if (!IsRunning()) {
        m_cloudAccount = ReadCloudAccount(settings);
        Start(ReadOptions(settings));
    }
    return true;
}

std::wstring SimProvider::GetDescription() const
{
    // A provider under another name is described as the second market.
    const std::wstring description =
        L"Symulowane notowania sesji warszawskiej giełdy: dane pokazowe bez połączenia z siecią.";
    return m_name == kName ? description : description + L" Drugi rynek symulacji, z własnym ziarnem.";
}

// Saves the dialog's values and applies a changed cloud account at once. The seed, hours and
// volatility do not touch the running engine; they are read at the next start. Returns false on
// cancel or when saving fails.
bool SimProvider::ShowSettingsDialog(Wnd* parent)
{
    if (!m_settings)
        return false;
    const Options options = ReadOptions(m_settings);
    const SimCloudLink::Account account = ReadCloudAccount(m_settings);
    SimSettingsDlg dialog(parent, m_name, {static_cast<int>(options.engine.seed), options.engine.demoOutsideHours,
                                   options.engine.volatilityScale, account.baseAddress, account.login,
                                   account.password});
    // Leaving without OK changes nothing in the settings.
    if (dialog.DoModal() != static_cast<int>(IDOK))
        return false;
    const SimSettingsDlg::Values& values = dialog.GetValues();
    Settings& node = m_settings->GetSettings(kSettingsNode, true);
    // The stored seed is unsigned, so a negative entry becomes 0.
    node[L"Seed"] = static_cast<unsigned long>(values.seed < 0 ? 0 : values.seed);
    node[L"DemoOutsideHours"] = values.demoOutsideHours;
    node[L"VolatilityScale"] = values.volatilityScale;
    Settings& cloud = m_settings->GetSettings(kCloudNode, true);
    cloud[L"Address"] = values.cloudAddress;
    cloud[L"Login"] = values.cloudLogin;
    // Stored encrypted with the user's key; never in clear.
    cloud[L"Password"] = Settings::CryptValue(values.cloudPassword);
    // Both nodes must be saved before success is reported; a failure of the first skips the
    // second.
    if (!m_settings->Save(std::wstring(kSettingsNode)) || !m_settings->Save(std::wstring(kCloudNode))) {
        LogError(m_name, L"SimProvider::ShowSettingsDialog", __LINE__, L"Nie udało się zapisać ustawień symulacji.");
        ShowMessage(m_name, L"Nie udało się zapisać ustawień symulacji.", MB_OK | MB_ICONERROR);
        return false;
    }
    LogInfo(m_name, L"SimProvider::ShowSettingsDialog", __LINE__,
            L"Zapisano ustawienia symulacji, ziarno " + std::to_wstring(values.seed) + L".");
    // The account is read back from the settings rather than taken from the dialog, so it passes
    // the same https check as at a start.
    RestartCloudOnChange(ReadCloudAccount(m_settings));
    return true;
}

SimProvider::Options SimProvider::ReadOptions(ISettingsManager* settings) const
{
    Options options;
    // Set before anything is read, so a provider without a stored seed uses its own default and
    // not the engine's.
    options.engine.seed = m_defaultSeed;
    if (!settings)
        return options;
    const Settings& node = settings->GetSettings(kSettingsNode, true);
    SimEngineConfig& engine = options.engine;
    if (node.Exists(L"Seed"))
        engine.seed = static_cast<unsigned long>(node[L"Seed"]);
    if (node.Exists(L"DemoOutsideHours"))
        engine.demoOutsideHours = static_cast<bool>(node[L"DemoOutsideHours"]);
    engine.rateScale = ReadNumber(node, L"UpdateRateScale", engine.rateScale, 0.001, 1000.0);
    engine.volatilityScale = ReadNumber(node, L"VolatilityScale", engine.volatilityScale, 0.0, 100.0);
    const double batches = ReadNumber(node, L"BatchesPerSecond", 20.0, 1.0, 1000.0);
    // 20 batches a second give a period of 50 ms. The limits of 1 and 1000 keep it between 1000 ms
    // and 1 ms, so it cannot truncate to zero.
    options.period = std::chrono::milliseconds{static_cast<int>(1000.0 / batches)};
    return options;
}

void SimProvider::Start(const Options& options)
{
    // Raised before a second thread can exist, so a query arriving during the build waits instead
    // of finding half the parts.
    m_building.store(true);
    // The driver takes a reference to the engine, so the engine has to exist first; it gets its
    // opening state in BuildMarket.
    m_engine = std::make_unique<SimMarketEngine>(m_catalogue, options.engine);
    // With a processor to spare the driver's own thread builds the market
    // before it drives it, while the program goes on starting; on one it
    // would only take turns with the start. Whether the provider runs is
    // known here either way. The builder's heap grows as it is written: its
    // pages filled ahead in one call would hold the process's memory map
    // meanwhile, and the start's thread creations and mappings wait for it.
    const bool beside = Processors::Usable() > 1;
    // The lambda below takes this copy by value, because the options may be gone by the time the
    // driver's thread runs it.
    const SimEngineConfig config = options.engine;
    SimDriverThread::Preparation build;
    if (beside)
        build = [this, config] { BuildMarket(config); };
    m_driver = std::make_unique<SimDriverThread>(*m_engine, options.period, std::move(build));
    // Without a thread the market is still built here. That releases waiting queries and lets them
    // answer from history, but the provider is not marked as running, so receivers are refused.
    if (!m_driver->Run()) {
        BuildMarket(config);
        LogError(m_name, L"SimProvider::Start", __LINE__, L"Nie udało się uruchomić wątku symulacji.");
        return;
    }
    SetRunning(true);
    // On a single processor the build finishes here, before the driver is let go, so the driver
    // finds its listeners attached.
    if (!beside)
        BuildMarket(config);
    m_driver->ResumeThread();
    m_cloud.Start(m_cloudAccount);
    LogInfo(m_name, L"SimProvider::Start", __LINE__,
            L"Symulacja rynku uruchomiona, ziarno " + std::to_wstring(config.seed) + L".");
}

// Gives the engine its opening state and makes the parts around it. The order matters:
// StartHistory may put back quotes of an earlier run, and the order-book feed copies the engine's
// quotes when constructed, so the feeds come after it.
void SimProvider::BuildMarket(const SimEngineConfig& config)
{
    try {
        // One reading of the clock serves both engine and history, so they agree on the minute and
        // the day.
        const SimTime now = SimDriverThread::SystemNow();
        m_engine->Start(now);
        // Also creates the tape and the recorder that are used below.
        StartHistory(now, config.seed);
        m_quotes = std::make_unique<SimQuoteFeed>(m_catalogue, *m_engine, config.demoOutsideHours);
        m_books = std::make_unique<SimOrderBookFeed>(m_catalogue, *m_engine, config.seed);
        m_statistics = std::make_unique<SimStatisticsFeed>(m_catalogue, *m_engine);
        m_status = std::make_unique<SimStatusMonitor>(*this, m_engine->Phase(), config.demoOutsideHours);
        m_keeper = std::make_unique<SimSessionKeeper>(SessionRecordPath(), m_name, config.seed, *m_engine, *m_recorder);
        // The engine gets plain pointers; this class owns the listeners. They must all be attached
        // before the driver begins to advance the market.
        m_engine->AddListener(m_recorder.get());
        m_engine->AddListener(m_tape.get());
        m_engine->AddListener(m_quotes.get());
        m_engine->AddListener(m_books.get());
        m_engine->AddListener(m_statistics.get());
        m_engine->AddListener(m_status.get());
        // Last: it records what the others made of the step.
        m_engine->AddListener(m_keeper.get());
    } catch (...) {
        // Whatever waits for the market goes on, with the part made.
        EndBuild();
        throw;
    }
    EndBuild();
}

void SimProvider::EndBuild()
{
    // The release store pairs with the acquire in AwaitMarket, so a thread that sees false also
    // sees the pointers set during the build. The store precedes the notify because a woken thread
    // checks the value again.
    m_building.store(false, std::memory_order_release);
    m_building.notify_all();
}

void SimProvider::AwaitMarket() const
{
    // Returns at once when no build is under way. The building thread must not come here, as it
    // would wait for itself.
    m_building.wait(true, std::memory_order_acquire);
}

// Joins today's earlier bars to the engine's state, from the record of a previous run where there
// is one and from generated bars otherwise, then hands them to the tape and the recorder.
void SimProvider::StartHistory(SimTime start, std::uint64_t seed)
{
    const auto local = std::chrono::floor<std::chrono::minutes>(WarsawClock::ToLocal(start));
    const auto today = std::chrono::floor<std::chrono::days>(local);
    // Name, seed and day are all passed, so that a record is matched to this market and this
    // session.
    const std::optional<SimSessionRecord> recorded = SimSessionKeeper::Load(SessionRecordPath(), m_name, seed, today);
    // The pointers lead into the record above, which must stay alive while they are used.
    const std::vector<const SimSessionRecord::Instrument*> kept = ResumeSession(recorded);
    std::vector<SimPrice> references;
    // Read after ResumeSession, so the history is built on the reference prices of the resumed
    // quotes.
    for (std::size_t i = 0; i < m_engine->InstrumentCount(); ++i)
        references.push_back(m_engine->Instrument(i).Quote().reference);
    m_history = std::make_unique<SimHistory>(m_catalogue, seed, today, std::move(references));
    // The minutes after the record's last one that the market missed.
    const auto missedFrom = recorded ? std::chrono::floor<std::chrono::minutes>(WarsawClock::ToLocal(recorded->time)) +
                                           std::chrono::minutes{1}
                                     : local;
    // One list of bars per instrument, oldest first, as ContinueSession needs them.
    std::vector<std::vector<PriceBar>> before;
    for (std::uint32_t i = 0; i < m_engine->InstrumentCount(); ++i) {
        const SimQuote& quote = m_engine->Instrument(i).Quote();
        // A recorded instrument keeps its own bars and only the gap is filled: with a record from
        // 11:42:30 and a start at 12:10, filling begins at 11:43. An instrument without a record
        // gets a generated lead-in up to its current last price.
        if (kept[i]) {
            before.push_back(kept[i]->bars);
            const std::vector<PriceBar> missed = m_history->Bridge(i, missedFrom, local, quote.last, quote.last,
                                                                   static_cast<double>(quote.openInterest));
            before.back().insert(before.back().end(), missed.begin(), missed.end());
        } else {
            before.push_back(m_history->LeadIn(i, local, quote.last));
        }
        // Done for both kinds, so that each quote's open and range match the bars stored for it.
        m_engine->ContinueSession(i, before.back());
    }
    // The tape must be made first, because the next line moves the bars into the recorder.
    m_tape = std::make_unique<SimTradeTape>(before, SimSeries::MarketTime(start));
    m_recorder = std::make_unique<SimBarRecorder>(m_catalogue, std::move(before));
}

std::vector<const SimSessionRecord::Instrument*> SimProvider::ResumeSession(const std::optional<SimSessionRecord>& recorded)
{
    // One entry per instrument of the engine, null where nothing was recorded. Records are matched
    // by ticker, not by position; a ticker the catalogue does not know is ignored.
    std::vector<const SimSessionRecord::Instrument*> kept(m_engine->InstrumentCount(), nullptr);
    if (recorded)
        for (const SimSessionRecord::Instrument& instrument : recorded->instruments)
            if (const auto index = m_catalogue.Find(instrument.ticker))
                kept[*index] = &instrument;
    // Same order as the engine's instruments. With no record at all the list is still full length,
    // with every entry empty.
    std::vector<std::optional<SimQuote>> quotes;
    for (const SimSessionRecord::Instrument* instrument : kept)
        quotes.push_back(instrument ? std::optional(instrument->quote) : std::nullopt);
    m_engine->ResumeSession(quotes);
    return kept;
}

std::wstring SimProvider::SessionRecordPath() const
{
    const std::wstring folder = MakeUserAppDataPath(m_name);
    // The folder depends on the provider's name, so two markets do not overwrite each other's
    // session. An empty folder gives an empty path.
    return folder.empty() ? folder : OPath::Combine(folder, SimSessionKeeper::kFileName);
}

// Appends one day's trades: today's from the tape, a past day's rebuilt from its minute bars.
// Trades already in the list stay.
bool SimProvider::GetTransactions(const Asset& asset, const NDateTime& sessionDay,
                                  std::vector<TradeRecord>& trades) const
{
    AwaitMarket();
    const auto index = m_catalogue.Find(asset.GetShortName());
    // The parts are tested as well as the index, since they are gone after Release.
    if (!index || !m_history || !m_tape || !sessionDay.IsValid())
        return false;
    const auto day = LocalDay(sessionDay);
    const auto anchor = m_history->Anchor();
    if (day == anchor) {
        m_tape->AppendTrades(*index, trades);
        return true;
    }
    // Days ahead of today, or further back than minute history reaches, are refused.
    if (day > anchor || day < anchor - std::chrono::days{SimHistory::kIntradayDays})
        return false;
    std::vector<PriceBar> bars;
    m_history->AppendMinuteBars(*index, day, day, bars);
    const std::vector<TradeRecord> past = SimTradeTape::FromMinuteBars(bars);
    trades.insert(trades.end(), past.begin(), past.end());
    return true;
}

// Collects fine-grained base bars, cuts them to the requested range and only then joins them into
// the requested period.
bool SimProvider::GetBars(const DataRequestParams& request, std::vector<PriceBar>& bars) const
{
    AwaitMarket();
    const auto index = m_catalogue.Find(request.GetAsset().GetShortName());
    if (!index || !m_history || !m_recorder)
        return false;
    const BarPeriod period(request.GetInterval(), request.GetMultiplicity());
    // The start moves back to the beginning of its period, so the first bar is built from all its
    // parts: 10:07 in 15-minute bars becomes 10:00.
    const NDateTime from = period.StartOf(request.GetFrom());
    const auto anchor = m_history->Anchor();
    std::vector<PriceBar> base;
    if (period.IsIntraday()) {
        // Without a valid start the range goes back as far as minute history does.
        const auto first = from.IsValid() ? LocalDay(from) : anchor - std::chrono::days{SimHistory::kIntradayDays};
        // Stops at the day before today, whose minutes come from the recorder; including today
        // would count them twice.
        m_history->AppendMinuteBars(*index, first, anchor - std::chrono::days{1}, base);
        m_recorder->AppendBars(*index, from, base);
    } else {
        base = m_history->DailyBars(*index);
        std::vector<PriceBar> recorded;
        // No start time is given, since today's bar needs the whole session.
        m_recorder->AppendBars(*index, {}, recorded);
        std::ranges::copy(BarPeriod(EInterval(5), 1).Aggregate(recorded), std::back_inserter(base));
    }
    // A range that ends before today stops there; one reaching today runs on live.
    const NDateTime to = request.GetTo();
    const bool endsInPast = to.IsValid() && LocalDay(to) < anchor;
    // A bar exactly at either end stays.
    std::erase_if(base, [&](const PriceBar& bar) { return bar.time < from || (endsInPast && to < bar.time); });
    // The result replaces what the caller passed in, unlike GetTransactions, which appends.
    bars = period.Aggregate(base);
    return true;
}

void SimProvider::GetAssetSeries(const Asset& asset, std::set<DSProp>& series) const
{
    // An unknown asset leaves the set as it was. The catalogue exists from construction on, so
    // there is no wait for the market.
    if (const auto index = m_catalogue.Find(asset.GetShortName()))
        SimSeries::GetForInstrument(m_catalogue.At(*index), series);
}

void SimProvider::GetOwnSeries(std::set<DSProp>& series) const
{
    SimSeries::GetAll(series);
}

void SimProvider::GetAssets(std::vector<Asset>& assets) const
{
    // An asset names its provider for the application's later calls.
    auto* self = const_cast<SimProvider*>(this);
    for (const SimInstrumentDef& def : m_catalogue.All()) {
        Asset& asset = assets.emplace_back(self, def.ticker, def.longName,
                                           AssetParams(KindBits(def.kind)));
        // Widening character by character is enough, as an ISIN has only ASCII letters and digits.
        asset.SetIsin(std::wstring(def.isin.begin(), def.isin.end()));
        asset.SetMarket(L"GPW");
    }
}

bool SimProvider::GetCurrentState(const Asset& asset, CurrentState& state) const
{
    AwaitMarket();
    // False also after Release, when the feed no longer exists.
    return m_quotes && m_quotes->GetCurrentState(asset, state);
}

bool SimProvider::RegisterReceiver(IDataReceiver* receiver, const Asset& asset)
{
    // The wait precedes the test of the feeds, which are still being set during the build. A
    // provider that is not running refuses receivers, as no driver would serve them.
    AwaitMarket();
    // Each feed takes the receivers of its own interface.
    return m_quotes && IsRunning() && (m_quotes->Register(receiver, asset) || m_books->Register(receiver, asset));
}

void SimProvider::UnregisterReceiver(IDataReceiver* receiver, const Asset& asset)
{
    // Both feeds are asked, because the caller does not say which one accepted the receiver. There
    // is no test for running, so receivers can still leave after a stop.
    AwaitMarket();
    if (m_quotes)
        m_quotes->Unregister(receiver, asset);
    if (m_books)
        m_books->Unregister(receiver, asset);
}

bool SimProvider::RegisterStatisticsReceiver(IStatisticsSessionReceiver* receiver)
{
    AwaitMarket();
    // Follows the same rule as RegisterReceiver: only a running provider accepts.
    return m_statistics && IsRunning() && m_statistics->Register(receiver);
}

void SimProvider::UnregisterStatisticsReceiver(IStatisticsSessionReceiver* receiver)
{
    AwaitMarket();
    // Also works on a stopped provider, as long as the feed exists.
    if (m_statistics)
        m_statistics->Unregister(receiver);
}

NDateTime SimProvider::GetLastTime() const
{
    AwaitMarket();
    // An empty time stands for no monitor, before a start or after Release.
    return m_status ? m_status->GetLastTime() : NDateTime{};
}

int SimProvider::GetStatusState() const
{
    AwaitMarket();
    // The monitor is told whether the provider runs; without a monitor the state is 0.
    return m_status ? m_status->GetState(IsRunning()) : 0;
}

std::wstring SimProvider::GetStatusTooltip() const
{
    AwaitMarket();
    // The stopped text needs no monitor, so a released provider can still show a tooltip.
    return m_status ? m_status->GetTooltip(IsRunning()) : SimStatusMonitor::StoppedTooltip(m_name);
}

// Ends the activity but keeps the parts, so queries still answer from them until Release.
void SimProvider::StopWork()
{
    m_cloud.Stop();
    // The driver's thread is let finish the market's build first.
    AwaitMarket();
    // Stopped before the save, so the engine and recorder do not move while the keeper writes
    // them.
    if (m_driver)
        m_driver->Stop();
    // Once, with the market standing: today goes on from here at a next start.
    if (m_keeper && IsRunning())
        m_keeper->Save();
    // Comes after the save, which is made only while the provider counts as running.
    ProviderBase::StopWork();
}

// Stops everything and frees the parts. A second call finds the pointers empty and does no harm to
// them.
void SimProvider::Release()
{
    StopWork();
    // Goes first, as its thread uses the engine and, through it, every listener.
    m_driver.reset();
    // Goes before the recorder and the engine, both of which it refers to.
    m_keeper.reset();
    m_status.reset();
    m_statistics.reset();
    m_quotes.reset();
    m_books.reset();
    m_recorder.reset();
    m_tape.reset();
    m_history.reset();
    // Goes last, since the parts above were made from it. It still holds their plain pointers, so
    // it must not be advanced any more.
    m_engine.reset();
}

void SimProvider::RestartCloudOnChange(const SimCloudLink::Account& account)
{
    const bool changed = account.baseAddress != m_cloudAccount.baseAddress || account.login != m_cloudAccount.login ||
                         account.password != m_cloudAccount.password;
    // Stored before the early return, so GetUserSettings reports the new account even when the
    // link is not restarted.
    m_cloudAccount = account;
    if (!changed || !IsRunning())
        return;
    // The link tells the program to drop the old account's work (1583) and,
    // with a complete account, to start it again (1582).
    LogInfo(m_name, L"SimProvider::RestartCloudOnChange", __LINE__,
            L"Zmieniono konto usługi Chmury (" + MaskedLogin(account.login) + L"); praca z Chmurą od nowa.");
    m_cloud.Start(m_cloudAccount);
}

std::wstring SimProvider::MaskedLogin(const std::wstring& login)
{
    // Writes a login for the log: "trader" becomes "t***". The number of stars does not follow the
    // length, so the length stays hidden; a single character is shown as it is.
    if (login.empty())
        return L"brak loginu";
    return login.substr(0, 1) + std::wstring(login.size() > 1 ? 3 : 0, L'*');
}

// Reads the stored account; a key that is absent leaves its field empty.
SimCloudLink::Account SimProvider::ReadCloudAccount(ISettingsManager* settings) const
{
    SimCloudLink::Account account;
    if (!settings)
        return account;
    const Settings& node = settings->GetSettings(kCloudNode, true);
    if (node.Exists(L"Address"))
        account.baseAddress = static_cast<std::wstring>(node[L"Address"]);
    if (node.Exists(L"Login"))
        account.login = static_cast<std::wstring>(node[L"Login"]);
    // Undoes the encryption applied when the dialog's values were saved.
    if (node.Exists(L"Password"))
        account.password = Settings::DecryptValue(static_cast<std::wstring>(node[L"Password"]));
    account.caBundle = AppProfile::GetProfileString(L"Cloud", L"CaBundle");
    if (!account.baseAddress.empty() && account.baseAddress.rfind(L"https://", 0) != 0) {
        LogWarning(m_name, L"SimProvider::ReadCloudAccount", __LINE__,
                   L"Adres usługi Chmury pominięty: dozwolony jest tylko adres https://.");
        // Only the address is cleared; login and password stay, so the dialog can still show them.
        account.baseAddress.clear();
    }
    return account;
}

void SimProvider::GetUserSettings(UserSettings& settings) const
{
    // Taken from the account in memory, not from the settings.
    settings.login = m_cloudAccount.login;
    settings.password = m_cloudAccount.password;
}

// Returns the one provider of this module. It is constructed at the first call and lives until the
// program or module ends, so the caller must not delete it.
ProviderBase* GetProvider()
{
#ifdef VALMORO_SIM_DEMO
    // The demo build has its own name and seed, and with the name its own folder for the session
    // record.
    static SimProvider provider(SimProvider::kDemoName, SimProvider::kDemoSeed);
#else
    static SimProvider provider;
#endif
    return &provider;
}
