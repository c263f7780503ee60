#pragma once
#include "platform/core/AlertReceiverRegistry.h"
#include "platform/core/IGenericModule.h"
#include "platform/core/NDateTime.h"
#include "platform/core/PluginBase.h"
#include "platform/core/PriceBar.h"
#include "platform/core/TradeRecord.h"

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class AlertReceiver;
class Asset;
class CurrentState;
class DataRequestParams;
class DSProp;
class IDataReceiver;
class ISettingsManager;
class IStatisticsSessionReceiver;
class Wnd;
struct UserSettings;

// Base of a data-provider plug-in; the library's export "GetProvider" answers
// its one object. The provider runs its own data thread(s); the application
// calls it from the threads named at each operation, and the provider pushes
// data to registered receivers from its data thread. A provider reports to the
// application through PluginBase::GetAppMediator (IAppMediator slots 20, 58
// and 59 may be called from its data thread).
//
// Its name is its module name (IGenericModule slot 3), matched without regard
// to case; it also names the provider's settings file.
class ProviderBase : public IGenericModule, public PluginBase {
public:
    std::wstring GetName() const { return GetModuleName(); }

    // Slot 17, Release, is PluginBase's.

    // Hands over the provider's settings store, made for its name; the object
    // outlives the provider. False rejects the provider and its library is
    // unloaded. UI thread, once, while plug-ins load.
    virtual bool SetSettingsManager(ISettingsManager* settings) = 0;

    // Whether the provider offers a page of its own on the providers page of
    // the application menu. UI thread.
    virtual bool HasProvidersPageEntry() const { return true; }                // slot 22
    // One line about the provider for the providers page. UI thread.
    virtual std::wstring GetDescription() const { return {}; }                 // slot 23

    // Fills `series` with the data series the provider offers for one
    // instrument. UI thread.
    virtual void GetAssetSeries(const Asset& asset, std::set<DSProp>& series) const = 0; // slot 31
    // Fills `series` with all the series the provider offers, for the
    // application's catalogue. UI thread.
    virtual void GetOwnSeries(std::set<DSProp>& series) const = 0;             // slot 32
    // Appends the provider's instruments. Any thread: the provider guards its
    // list; when the list changes it calls IAppMediator slot 20.
    virtual void GetAssets(std::vector<Asset>& assets) const = 0;              // slot 33
    // Copies the instrument's whole current state; false when the instrument
    // is unknown. Any thread.
    virtual bool GetCurrentState(const Asset& /*asset*/, CurrentState& /*state*/) const { return false; }

    // Fills `bars` with the request's instrument in its interval and
    // multiplicity (BarPeriod) from GetFrom to GetTo, oldest first; the
    // current session's bars are built from its trades so far. The last bar
    // then moves with the trades pushed through RegisterReceiver. False when
    // the provider keeps no history for the instrument. Any thread.
    virtual bool GetBars(const DataRequestParams& /*request*/, std::vector<PriceBar>& /*bars*/) const { return false; }

    // Fills `trades` with the instrument's trades of the session held on the
    // day of `sessionDay` (its time is ignored), oldest first; today's are
    // those so far, and later ones arrive through RegisterReceiver. False
    // when the provider keeps no trades of that session. Any thread.
    virtual bool GetTransactions(const Asset& /*asset*/, const NDateTime& /*sessionDay*/,
                                 std::vector<TradeRecord>& /*trades*/) const
    {
        return false;
    }

    // Starts pushing the instrument's data into the receiver, on the
    // provider's data thread, until it is unregistered. The provider serves
    // the receiver interfaces it knows (IQuotesReceiver, ...) and answers
    // false for others or for an unknown instrument. UI thread.
    virtual bool RegisterReceiver(IDataReceiver* receiver, const Asset& asset) = 0; // slot 47
    // Stops the pushes. When it returns no callback into the receiver is
    // running or will run, so the receiver may be destroyed. Any thread but
    // the provider's data thread (never from inside a callback).
    virtual void UnregisterReceiver(IDataReceiver* receiver, const Asset& asset) = 0; // slot 48

    // A value the application hands on from IAppMediator slot 77. UI thread.
    virtual void OnAppValue(long /*value*/) {}                                 // slot 51
    // Fills the user's data-service login; leaves it empty when the provider
    // has none. UI thread.
    virtual void GetUserSettings(UserSettings& /*settings*/) const {}          // slot 52
    // The number handed to the news viewer; 0 when the provider has no news. UI thread.
    virtual int GetNewsProgram() const { return 0; }                           // slot 55

    // The session statistics feed of the whole market, pushed on the data
    // thread like RegisterReceiver; false when the provider has none. UI thread.
    virtual bool RegisterStatisticsReceiver(IStatisticsSessionReceiver* /*receiver*/) { return false; }
    virtual void UnregisterStatisticsReceiver(IStatisticsSessionReceiver* /*receiver*/) {}

    // The market time of the provider's latest data; empty when it has none.
    // UI thread.
    virtual NDateTime GetLastTime() const { return {}; }
    // True when the provider becomes the application's time source, false
    // when it stops being one. While it is, it calls IAppMediator slot 58 when
    // its last time changes. UI thread. Overrides call this first.
    virtual void NotifyLastTimeChanged(bool isTimeSource) { m_isTimeSource.store(isTimeSource); }
    bool IsTimeSource() const { return m_isTimeSource.load(); }

    // Path of the provider's 32 x 32 icon; empty for none. UI thread.
    virtual std::wstring GetIcon() const { return {}; }
    // Configured and able to serve data. UI thread.
    virtual bool IsReady() const { return IsRunning(); }
    // Shows the provider's settings dialog over `parent`; true when the user
    // changed something. UI thread.
    virtual bool ShowSettingsDialog(Wnd* /*parent*/) { return false; }

    // The provider's status-bar pane, all on the UI thread. The state is 0, 1
    // or 2 (each drawn with its own image); the provider asks IAppMediator
    // slot 25 to repaint when it changes.
    virtual bool HasStatusPane() const { return false; }
    virtual int GetStatusState() const { return 0; }
    virtual std::wstring GetStatusTooltip() const { return {}; }
    // The user right-clicked the pane; `statusBar` owns the pane, for a menu.
    virtual void OnStatusPaneRightClick(Wnd* /*statusBar*/) {}

    // The cloud alert receiver: fired cloud alerts and changes of the user's
    // alert definitions reach it on the provider's own thread. Null
    // unregisters; when it returns no call into the old receiver runs or
    // will run. Any thread but the one the provider calls receivers on.
    virtual void RegisterAlertReceiver(std::shared_ptr<AlertReceiver> receiver)
    {
        m_alertReceivers.Set(std::move(receiver));
    }

protected:
    AlertReceiverRegistry& AlertReceivers() { return m_alertReceivers; }

private:
    std::atomic<bool> m_isTimeSource{false};
    AlertReceiverRegistry m_alertReceivers;
};
