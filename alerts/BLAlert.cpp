/*
 * Runs one alert: decides whether an update is worth evaluating, fires the side whose condition
 * passes, and saves, loads and describes the whole. Once the alert has fired, an update has to get
 * past ShouldExecute first. Fire hands the alert to the module and records the side in
 * LastGenerated, which steers both that filter and the next two-sided run. The associated argument
 * is a counted use in the module's registry, so code that sets, moves or drops it has to take and
 * give back uses in pairs.
 */
#include "alerts/BLAlert.h"

#include "alerts/AlertLog.h"
#include "alerts/AlertModule.h"
#include "alerts/AlertTexts.h"
#include "alerts/ArgumentsListManager.h"
#include "alerts/AlertsListManager.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"

#include <algorithm>

namespace {

constexpr wchar_t kInvalidNode[] = L"Alert: niepoprawny obiekt ustawień";

void LogUnserialiseError(int line, const wchar_t* text)
{
    PluginBase::LogError(kAlertsLogSource, L"BLAlert::Unserialize", line, text);
}

std::wstring Flag(bool value)
{
    return value ? L"1" : L"0";
}

} // namespace

BLAlert::BLAlert() : m_sell(AlertCommon::edatSell), m_buy(AlertCommon::edatBuy), m_module(AlertModule::Instance()) {}

BLAlert::BLAlert(const BLAlert& other)
    : m_sell(other.m_sell),
      m_buy(other.m_buy),
      m_active(other.m_active),
      m_executeAllowed(other.m_executeAllowed),
      m_props(other.m_props),
      m_id(other.m_id),
      m_module(other.m_module),
      m_associatedArg(other.m_associatedArg),
      IsNew(other.IsNew)
{
    // The copy holds the same associated argument and its destructor gives a use back, so it takes
    // one of its own.
    if (ArgumentsListManager* registry = Registry(); registry && m_associatedArg.IsValid())
        registry->IncrementArgumentInstanceCount(m_associatedArg);
}

BLAlert::~BLAlert()
{
    GiveBackAssociatedArg();
}

void BLAlert::GiveBackAssociatedArg()
{
    if (ArgumentsListManager* registry = Registry(); registry && m_associatedArg.IsValid())
        registry->DecrementArgumentInstanceCount(m_associatedArg);
    // Reset even without a registry, so that a later call, such as the destructor's, does not give
    // the same use back twice.
    m_associatedArg.Reset();
}

ArgumentsListManager* BLAlert::Registry() const
{
    AlertModule* module = AlertModule::Live(m_module);
    return module ? &module->GetArgumentsList() : nullptr;
}

void BLAlert::SetId(int id)
{
    m_id = id;
    m_sell.SetAlertId(id);
    m_buy.SetAlertId(id);
}

std::size_t BLAlert::ExpressionsCount() const
{
    return m_sell.GetExpressionsCount() + m_buy.GetExpressionsCount();
}

// After the first firing only the side that may fire next is of interest,
// and an update seen already (same series, same time) is not run again.
bool BLAlert::ShouldExecute(const AlertExprArgDesc& description, const NDateTime& timestamp)
{
    if (m_props.LastGenerated == AlertCommon::edatNone)
        return true;
    if (m_sell.IsEnabled() && m_buy.IsEnabled()) {
        if (m_props.LastGenerated == AlertCommon::edatSell && !m_buy.UsesArgument(description))
            return false;
        if (m_props.LastGenerated == AlertCommon::edatBuy && !m_sell.UsesArgument(description))
            return false;
    }
    const int seriesId = description.GetExtendedSeriesId();
    const bool seen = std::any_of(m_seenUpdates.begin(), m_seenUpdates.end(), [&](const SeenUpdate& update) {
        return update.seriesId == seriesId && update.timestamp == timestamp;
    });
    if (seen)
        return false;
    m_seenUpdates.push_back({seriesId, timestamp});
    // Keeps at most one entry per expression: with 2 expressions, a third new update pushes out
    // the first, which would then be admitted if it came again.
    if (m_seenUpdates.size() > ExpressionsCount())
        m_seenUpdates.erase(m_seenUpdates.begin());
    return true;
}

void BLAlert::Fire(AlertCommon::EDirectAlertType side)
{
    // The module is called before LastGenerated changes, so during this call the alert still shows
    // the side that fired before.
    if (AlertModule* module = AlertModule::Live(m_module))
        module->GenerateAlert(*this, side);
    m_props.LastGenerated = side;
    // Both sides' flags are cleared, so that values which led to this firing do not count as fresh
    // for the next one.
    if (m_props.Synchronous)
        ClearUpdatedFlags();
}

void BLAlert::ExecuteTwoSided()
{
    if (m_props.OnlyOnce && m_props.LastGenerated != AlertCommon::edatNone)
        return;
    switch (m_props.LastGenerated) {
    case AlertCommon::edatSell:
        if (Passes(m_buy))
            Fire(AlertCommon::edatBuy);
        break;
    case AlertCommon::edatBuy:
        if (Passes(m_sell))
            Fire(AlertCommon::edatSell);
        break;
    case AlertCommon::edatNone:
        // The first signal prefers buy: if both sides pass, only the buy fires now, and the sell
        // may fire on the next run, unless OnlyOnce ends it here.
        if (Passes(m_buy))
            Fire(AlertCommon::edatBuy);
        else if (Passes(m_sell))
            Fire(AlertCommon::edatSell);
        break;
    default:
        break;
    }
}

std::optional<BLAlert::RunState> BLAlert::GateState() const
{
    const bool sell = m_sell.IsEnabled();
    if (m_props.LastGenerated != AlertCommon::edatNone || sell == m_buy.IsEnabled())
        return std::nullopt;
    const BLDirectAlert& side = sell ? m_sell : m_buy;
    const BLDirectAlert& other = sell ? m_buy : m_sell;
    if (side.GetExpressionsCount() != 1 || other.GetExpressionsCount() > 31)
        return std::nullopt;
    // The enabled side's single expression keeps the low two bits and the other side's flags are
    // moved above them. This is why the other side may have at most 31 expressions: at two bits
    // each they take 62, and 2 more fill the 64.
    return RunState{side.GetLastEvaluatedIndex(), side.GetLastExecutionResult(),
                    side.UpdatedFlags() | other.UpdatedFlags() << 2};
}

bool BLAlert::GateLimit(const AlertExprArgDesc& argument, const Argument* entry, double& limit, unsigned& op) const
{
    const BLDirectAlert& side = m_sell.IsEnabled() ? m_sell : m_buy;
    // GateState has to have accepted the alert first: here only the number of expressions is
    // tested, which keeps GetExpression(0) in range.
    return side.GetExpressionsCount() == 1 && side.GetExpression(0).AsLimit(argument, entry, limit, op);
}

void BLAlert::ClearUpdatedFlags()
{
    m_sell.ClearUpdatedFlags();
    m_buy.ClearUpdatedFlags();
}

void BLAlert::DeactivateArgUsage(const AlertExprArgDesc& description)
{
    // Both calls are made before either result is tested; joined directly by ||, a drop on the
    // sell side would leave the argument in use on the buy side.
    const bool sellDropped = m_sell.DeactivateArgUsage(description);
    const bool buyDropped = m_buy.DeactivateArgUsage(description);
    if (m_associatedArg.IsValid() && m_associatedArg == description) {
        GiveBackAssociatedArg();
        m_executeAllowed = false;
    } else if (sellDropped || buyDropped) {
        m_executeAllowed = false;
    }
}

void BLAlert::SetAssociatedArg(const AlertExprArgDesc& description)
{
    // The same argument again is left alone: giving back its only use and taking it anew would
    // make the source unregister and register it for nothing.
    if (!description.IsValid() || description == m_associatedArg)
        return;
    GiveBackAssociatedArg();
    // The old argument is given back by now, so a refusal of the new one leaves the alert without
    // an associated argument.
    if (ArgumentsListManager* registry = Registry(); registry && registry->IncrementArgumentInstanceCount(description))
        m_associatedArg = description;
}

// The associated argument follows only when it belongs to the old source;
// the new use is taken before the old one is given back.
void BLAlert::ChangeArgumentSourceId(unsigned oldId, unsigned newId)
{
    m_sell.ChangeArgumentSourceId(oldId, newId);
    m_buy.ChangeArgumentSourceId(oldId, newId);
    ArgumentsListManager* registry = Registry();
    if (registry && m_associatedArg.IsValid() && m_associatedArg.GetBaseArgumentSourceID() == oldId) {
        const AlertExprArgDesc previous = m_associatedArg;
        AlertExprArgDesc moved = previous;
        moved.SetSeriesBasedArgumentSourceID(newId, previous.GetExtendedArgumentSourceID());
        // A refusal leaves no associated argument, yet the old use is still given back below.
        // Taking first matters when both descriptions are equal: a count of 1 goes to 2 and back
        // to 1, never reaching 0, so the source is not told to unregister it.
        m_associatedArg = registry->IncrementArgumentInstanceCount(moved) ? moved : AlertExprArgDesc();
        registry->DecrementArgumentInstanceCount(previous);
    }
    // Set even when nothing here belonged to oldId; it lifts the stop that DeactivateArgUsage puts
    // on an alert.
    m_executeAllowed = true;
}

std::wstring BLAlert::Describe(bool shortForm, int side, const std::optional<NDateTime>& time)
{
    if (shortForm) {
        std::wstring text = m_props.Name + L"   ";
        if (time)
            text += FormatTimeText(*time) + L"   ";
        if (side == AlertCommon::edatBuy)
            text += L" kupno  -  " + m_buy.Describe(true);
        else if (side == AlertCommon::edatSell)
            text += L" sprzedaż  -  " + m_sell.Describe(true);
        return text;
    }
    return m_props.Name + L"   jednorazowy: " + (m_props.OnlyOnce ? L"tak" : L"nie") + L"\n  kupno:" +
           m_buy.Describe(false) + L"\n  sprzedaż:" + m_sell.Describe(false) + L"\n  Właściwości: aktywny-" +
           Flag(m_active) + L" okno-" + Flag(m_props.Window) + L" dźwięk-" + Flag(m_props.Sound) + L" mail-" +
           Flag(m_props.Mail) + L" synchroniczny-" + Flag(m_props.Synchronous);
}

void BLAlert::UpdateLinks(AlertsListManager& list) const
{
    // Linked besides the expressions' arguments, so that the alert is also found by an argument
    // that only its report uses.
    if (m_associatedArg.IsValid())
        list.UpdateLink(m_associatedArg, m_id);
    m_sell.UpdateLinks(list);
    m_buy.UpdateLinks(list);
}

void BLAlert::InsertSnapshots(GeneratedAlertInfo& info)
{
    m_sell.InsertSnapshots(info);
    m_buy.InsertSnapshots(info);
}

const std::shared_ptr<const std::wstring>& BLAlert::HistoryName()
{
    return Shared(m_historyName, m_props.Name);
}

const std::shared_ptr<const std::wstring>& BLAlert::HistoryArgumentName()
{
    return Shared(m_historyArgumentName, m_associatedArg.GetArgumentName());
}

const std::shared_ptr<const std::wstring>& BLAlert::Shared(std::shared_ptr<const std::wstring>& kept,
                                                           const std::wstring& text)
{
    // Rows holding the old string keep it after a rename, because a new string is made and the
    // shared one is not changed.
    if (!kept || *kept != text)
        kept = std::make_shared<const std::wstring>(text);
    return kept;
}

void BLAlert::LogAlertsState(std::wstring& out) const
{
    out += L"SellSide:\n";
    m_sell.LogAlertsState(out);
    out += L"\nBuySide:\n";
    m_buy.LogAlertsState(out);
}

void BLAlert::Serialize(Settings& node) const
{
    if (!node.IsValid()) {
        PluginBase::LogError(kAlertsLogSource, L"BLAlert::Serialize", __LINE__, kInvalidNode);
        return;
    }
    m_sell.Serialize(node[L"SellAlert"]);
    m_buy.Serialize(node[L"BuyAlert"]);
    node[L"ID"] = static_cast<unsigned>(m_id);
    // Left out when there is none: Unserialize takes a missing AssociatedArg as normal, while a
    // missing ID, Active or ExecuteAllowed is logged and the current value stays.
    if (m_associatedArg.IsValid())
        m_associatedArg.Serialize(node[L"AssociatedArg"]);
    node[L"Active"] = m_active;
    node[L"ExecuteAllowed"] = m_executeAllowed;
    m_props.Serialize(node[L"Properties"]);
}

std::vector<std::wstring> BLAlert::Unserialize(const Settings& node, const Asset& asset,
                                               const std::vector<Asset>& sortedAssets)
{
    if (!node.IsValid()) {
        LogUnserialiseError(__LINE__, kInvalidNode);
        return {};
    }
    std::vector<std::wstring> unread = m_sell.Unserialize(node[L"SellAlert"], asset, sortedAssets);
    const std::vector<std::wstring> buy = m_buy.Unserialize(node[L"BuyAlert"], asset, sortedAssets);
    unread.insert(unread.end(), buy.begin(), buy.end());
    if (node[L"ID"].IsValid())
        SetId(static_cast<int>(static_cast<unsigned>(node[L"ID"])));
    else
        LogUnserialiseError(__LINE__, L"Alert: niepoprawny obiekt ustawień ID alertu");
    if (node[L"Active"].IsValid())
        m_active = static_cast<bool>(node[L"Active"]);
    else
        LogUnserialiseError(__LINE__, L"Alert: niepoprawny obiekt ustawień flagi aktywności");
    if (node[L"ExecuteAllowed"].IsValid())
        m_executeAllowed = static_cast<bool>(node[L"ExecuteAllowed"]);
    else
        LogUnserialiseError(__LINE__, L"Alert: niepoprawny obiekt ustawień flagi pozwolenia na przeliczenie alertu");
    if (node[L"AssociatedArg"].IsValid()) {
        AlertExprArgDesc associated;
        associated.Unserialize(node[L"AssociatedArg"], asset, sortedAssets);
        SetAssociatedArg(associated);
    }
    m_props.Unserialize(node[L"Properties"]);
    // Has to follow the reading of Active, or a stored true would switch the alert back on with
    // part of its condition unread.
    if (!unread.empty())
        m_active = false;
    return unread;
}
