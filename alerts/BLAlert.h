#pragma once
#include "alerts/AlertProps.h"
#include "alerts/BLDirectAlert.h"
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/DSProp.h"
#include "platform/core/NDateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AlertModule;
class AlertsListManager;
class Argument;
class ArgumentsListManager;
class Asset;
class GeneratedAlertInfo;
class Settings;

// A local alert: a sell side and a buy side, its notification properties, the
// user's on/off switch, whether it may be evaluated, its id and the argument
// whose value it reports when it fires.
//
// With both sides enabled the alert alternates between buy and sell signals;
// with one side it fires when the side's result changes from false to true.
// Aligned to a cache line: what an update reads (the sides, the switches and
// the properties' flags, first in the object) then takes two lines.
class alignas(64) BLAlert {
public:
    BLAlert();
    // A copy takes its own uses of every argument; it remembers no updates.
    BLAlert(const BLAlert& other);
    BLAlert& operator=(const BLAlert&) = delete;
    ~BLAlert();

    // Whether the update (an argument and its time) may run the alert.
    bool ShouldExecute(const AlertExprArgDesc& description, const NDateTime& timestamp);
    // A value of the argument arrived: marks it updated on the sell and then
    // the buy side, then runs the alert when the update may run it. Every
    // linked alert runs this for every value: it is inlined into the walk of
    // the links, with ShouldExecute's first rule (an alert that never fired
    // admits every update) and the evaluation.
    [[gnu::always_inline]] void ApplyUpdate(const AlertExprArgDesc& description, const NDateTime& timestamp)
    {
        m_sell.MarkArgumentUpdated(description);
        m_buy.MarkArgumentUpdated(description);
        if (m_props.LastGenerated != AlertCommon::edatNone && !ShouldExecute(description, timestamp))
            return;
        Execute();
    }
    // Execute and the one-sided test run for every value of every linked
    // alert: they are kept here to be inlined into ApplyUpdate.
    [[gnu::always_inline]] void Execute()
    {
        if (!m_executeAllowed || !m_active || !HasValidArgumentNames())
            return;
        if (m_sell.IsEnabled() && m_buy.IsEnabled())
            ExecuteTwoSided();
        else if (m_sell.IsEnabled())
            ExecuteOneSided(AlertCommon::edatSell);
        else if (m_buy.IsEnabled())
            ExecuteOneSided(AlertCommon::edatBuy);
    }
    void ExecuteTwoSided();
    // A single side fires only when its result changes from false to true.
    [[gnu::always_inline]] void ExecuteOneSided(AlertCommon::EDirectAlertType sideType)
    {
        if (m_props.OnlyOnce && m_props.LastGenerated == static_cast<unsigned>(sideType))
            return;
        BLDirectAlert& side = GetSide(sideType);
        const bool previous = side.GetLastExecutionResult();
        if (side.Passes(m_props.Synchronous) && !previous)
            Fire(sideType);
    }
    void ClearUpdatedFlags();

    // What a run may change in an alert whose runs depend on one argument's
    // value only through one comparison with a constant: one side enabled,
    // with one expression, and never fired (ShouldExecute, which reads the
    // update's time, then never runs). The other side's flags are taken
    // with the enabled side's (at most 31 expressions), as an update marks
    // both.
    struct RunState {
        int lastEvaluatedIndex;
        bool lastResult;
        std::uint64_t updatedFlags;
        bool operator==(const RunState&) const = default;
    };
    // The state of an alert of that shape; none for any other.
    std::optional<RunState> GateState() const;
    // For an alert of that shape, its comparison as "value `op` limit" of
    // `argument`'s value, when its expression reads the argument from
    // `entry` and compares it with a constant.
    bool GateLimit(const AlertExprArgDesc& argument, const Argument* entry, double& limit, unsigned& op) const;
    // An update's linked alerts are spread over memory: a walk asks for all
    // of them first (the object's lines that an update reads, then its
    // expressions) so that their cache misses overlap instead of following
    // one another.
    void PrefetchObject() const
    {
        const char* object = reinterpret_cast<const char*>(this);
        for (const char* line = object; line < reinterpret_cast<const char*>(&m_props.Name); line += 64)
            __builtin_prefetch(line);
    }
    void PrefetchExpressions() const
    {
        m_sell.PrefetchExpressions();
        m_buy.PrefetchExpressions();
    }
    // The argument vanished: drops it from both sides and from the associated
    // argument; the alert is not evaluated any more.
    void DeactivateArgUsage(const AlertExprArgDesc& description);
    void SetAssociatedArg(const AlertExprArgDesc& description);
    // Re-points the alert from source `oldId` to `newId` (after a source
    // changed its id): every argument takes a use of its new description and
    // gives back the old one. The alert may be evaluated again afterwards.
    void ChangeArgumentSourceId(unsigned oldId, unsigned newId);

    void SetId(int id);
    int GetId() const { return m_id; }
    BLDirectAlert& GetSide(AlertCommon::EDirectAlertType side) { return side == AlertCommon::edatBuy ? m_buy : m_sell; }
    const BLDirectAlert& GetSide(AlertCommon::EDirectAlertType side) const
    {
        return side == AlertCommon::edatBuy ? m_buy : m_sell;
    }
    BLDirectAlert& GetSellSide() { return m_sell; }
    BLDirectAlert& GetBuySide() { return m_buy; }
    const BLDirectAlert& GetSellSide() const { return m_sell; }
    const BLDirectAlert& GetBuySide() const { return m_buy; }
    AlertProps& GetProps() { return m_props; }
    const AlertProps& GetProps() const { return m_props; }
    const AlertExprArgDesc& GetAssociatedArg() const { return m_associatedArg; }
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    bool IsExecuteAllowed() const { return m_executeAllowed; }
    void SetExecuteAllowed(bool allowed) { m_executeAllowed = allowed; }
    // Both sides hold only arguments whose instruments are still listed.
    bool HasValidArgumentNames() const { return m_sell.HasValidArgumentNames() && m_buy.HasValidArgumentNames(); }
    std::size_t GetSeenUpdatesCount() const { return m_seenUpdates.size(); }

    // Short: the firing's line (name, time, side and the deciding
    // expression); long: the whole definition.
    std::wstring Describe(bool shortForm, int side, const std::optional<NDateTime>& time);
    void UpdateLinks(AlertsListManager& list) const;
    void InsertSnapshots(GeneratedAlertInfo& info);
    // The alert's name and its argument's name as its history rows keep
    // them: shared by the rows, made anew only when the name changed.
    const std::shared_ptr<const std::wstring>& HistoryName();
    const std::shared_ptr<const std::wstring>& HistoryArgumentName();
    void LogAlertsState(std::wstring& out) const;

    void Serialize(Settings& node) const;
    // What of its condition did not read, each with its place for the user;
    // the alert is then switched off, so that it never fires on a condition
    // the user did not give. Empty when all of it read.
    std::vector<std::wstring> Unserialize(const Settings& node, const Asset& asset,
                                          const std::vector<Asset>& sortedAssets);

private:
    // The extended source id (a series, equal by its id) and the time.
    struct SeenUpdate {
        int seriesId;
        NDateTime timestamp;
    };

    // The side passes its tests: valid expressions, fresh values, result.
    bool Passes(BLDirectAlert& side) { return side.Passes(m_props.Synchronous); }
    void Fire(AlertCommon::EDirectAlertType side);
    std::size_t ExpressionsCount() const;
    void GiveBackAssociatedArg();
    // The module's registry while the module exists.
    ArgumentsListManager* Registry() const;
    static const std::shared_ptr<const std::wstring>& Shared(std::shared_ptr<const std::wstring>& kept,
                                                             const std::wstring& text);

    BLDirectAlert m_sell;
    BLDirectAlert m_buy;
    bool m_active = true;
    bool m_executeAllowed = true;
    AlertProps m_props;
    int m_id = -1;
    AlertModule* m_module;
    AlertExprArgDesc m_associatedArg;
    // Oldest first; one per expression at most, so dropping the oldest moves
    // a few entries, and a fired alert's updates allocate nothing.
    std::vector<SeenUpdate> m_seenUpdates;
    std::shared_ptr<const std::wstring> m_historyName;
    std::shared_ptr<const std::wstring> m_historyArgumentName;

public:
    // Set by the new-alert command, cleared in a copy made for editing.
    bool IsNew = false;
};
