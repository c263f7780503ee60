/*
 * Checks the defaults a provider inherits from ProviderBase and the path a price takes from a
 * provider to its receivers. A small provider keeps a map from receiver to asset: registering
 * fills it, Push wraps a price in a change set and hands it to each entry, and unregistering
 * removes the entry. A recording receiver remembers the last price it got, so a test can tell a
 * delivered push from one that reached nobody.
 */
#include "platform/core/Asset.h"
#include "platform/core/CurrentState.h"
#include "platform/core/DSProp.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/IQuotesReceiver.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/TradeRecord.h"
#include "platform/core/UserSettings.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A provider that pushes synchronously, enough to exercise the contract.
class TestProvider : public ProviderBase {
public:
    // Running from the start, because the defaults test expects IsReady to hold before StopWork
    // and to fail after it.
    TestProvider() { SetRunning(true); }
    std::wstring GetModuleName() const override { return L"Test Provider"; }
    void Release() override { ++releases; }
    bool SetSettingsManager(ISettingsManager*) override { return true; }
    void GetAssetSeries(const Asset&, std::set<DSProp>& series) const override
    {
        series.insert(DSProp(dsiPrice, L"Kurs", 2));
    }
    void GetOwnSeries(std::set<DSProp>& series) const override { series.insert(DSProp(60, L"Własna")); }
    void GetAssets(std::vector<Asset>& assets) const override
    {
        assets.emplace_back(const_cast<TestProvider*>(this), L"PKNORLEN", L"PKN Orlen");
    }
    bool RegisterReceiver(IDataReceiver* receiver, const Asset& asset) override
    {
        // The cast decides which feeds are accepted: a receiver of another kind, or a null
        // pointer, gives nullptr here and is refused before the map is touched.
        auto* quotes = dynamic_cast<IQuotesReceiver*>(receiver);
        if (quotes == nullptr)
            return false;
        // The receiver is the key, so registering it again for another asset replaces the first
        // asset rather than adding a second entry.
        receivers[quotes] = asset;
        return true;
    }
    void UnregisterReceiver(IDataReceiver* receiver, const Asset&) override
    {
        // static_cast makes no check at run time, so the pointer must really be an
        // IQuotesReceiver. Erasing one that was not registered does nothing.
        receivers.erase(static_cast<IQuotesReceiver*>(receiver));
    }
    void Push(double price)
    {
        // Receivers are called before Push returns, so a test can check the result on the next
        // line. A receiver must not unregister itself inside the callback, as that would erase the
        // map entry the loop stands on.
        CurrentState changes;
        changes.Set(DSProp(dsiPrice, L"Kurs"), ValueCS(price));
        for (auto& [receiver, asset] : receivers)
            receiver->OnCurrentState(asset, changes);
    }

    std::map<IQuotesReceiver*, Asset> receivers;
    int releases = 0;
};

class RecordingReceiver : public IQuotesReceiver {
public:
    void OnCurrentState(const Asset&, const CurrentState& changes) override
    {
        // Changes without a price leave lastPrice as it was.
        if (const ValueCS* price = changes.Find(dsiPrice))
            lastPrice = price->GetNumber();
    }
    void OnTrade(const Asset&, const TradeRecord&) override {}
    double lastPrice = -1.0;
};

// Derives from IDataReceiver alone, so the dynamic_cast in RegisterReceiver fails for it.
class OtherFeedReceiver : public IDataReceiver {};

TEST(ProviderBaseTest, DefaultsDescribeAProviderWithoutOptionalFeatures)
{
    TestProvider provider;
    UserSettings login;
    provider.GetUserSettings(login);
    EXPECT_TRUE(login.IsEmpty());
    EXPECT_EQ(provider.GetNewsProgram(), 0);
    EXPECT_FALSE(provider.GetLastTime().IsValid());
    EXPECT_FALSE(provider.HasStatusPane());
    EXPECT_FALSE(provider.RegisterStatisticsReceiver(nullptr));
    EXPECT_EQ(provider.GetName(), L"Test Provider");
    EXPECT_TRUE(provider.IsReady());

    provider.StopWork();
    EXPECT_FALSE(provider.IsRunning());
    EXPECT_FALSE(provider.IsReady());
}

TEST(ProviderBaseTest, TimeSourceFlagFollowsNotifications)
{
    TestProvider provider;
    EXPECT_FALSE(provider.IsTimeSource());
    provider.NotifyLastTimeChanged(true);
    EXPECT_TRUE(provider.IsTimeSource());
    provider.NotifyLastTimeChanged(false);
    EXPECT_FALSE(provider.IsTimeSource());
}

TEST(ProviderBaseTest, ReceiversGetPushesUntilUnregisteredAndUnknownFeedsAreRefused)
{
    TestProvider provider;
    std::vector<Asset> assets;
    provider.GetAssets(assets);
    ASSERT_EQ(assets.size(), 1u);

    RecordingReceiver quotes;
    OtherFeedReceiver other;
    EXPECT_TRUE(provider.RegisterReceiver(&quotes, assets[0]));
    EXPECT_FALSE(provider.RegisterReceiver(&other, assets[0]));

    provider.Push(61.5);
    EXPECT_EQ(quotes.lastPrice, 61.5);
    provider.UnregisterReceiver(&quotes, assets[0]);
    // The map is empty by now, so 70.0 goes nowhere and lastPrice stays at 61.5.
    provider.Push(70.0);
    EXPECT_EQ(quotes.lastPrice, 61.5);
}

}  // namespace
