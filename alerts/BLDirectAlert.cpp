/*
 * Manages the expressions of one side of an alert: it numbers them, passes argument changes and
 * checks on to each, and writes them to and reads them from settings. An expression's index always
 * equals its position in the vector, which insertion and removal restore through Renumber. The
 * evaluation itself is inline in the class and leaves behind the index of the expression it
 * stopped at, from which Describe builds the short text.
 */
#include "alerts/BLDirectAlert.h"

#include "alerts/AlertLog.h"
#include "alerts/AlertTexts.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsSalvage.h"

#include <algorithm>

BLDirectAlert::BLDirectAlert(AlertCommon::EDirectAlertType side) : m_side(side) {}

void BLDirectAlert::SetAlertId(int alertId)
{
    // Kept here as well, because AddExpression gives it to expressions created later.
    m_alertId = alertId;
    for (auto& expression : m_expressions)
        expression.SetAlertId(alertId);
}

void BLDirectAlert::Renumber(std::size_t from)
{
    for (std::size_t i = from; i < m_expressions.size(); ++i)
        m_expressions[i].SetIndex(static_cast<int>(i));
}

SimpleExpr& BLDirectAlert::AddExpression(std::size_t position)
{
    // A position past the end appends: with 2 expressions, 5 becomes 2.
    position = std::min(position, m_expressions.size());
    m_expressions.insert(m_expressions.begin() + static_cast<std::ptrdiff_t>(position),
                         SimpleExpr(m_alertId, static_cast<int>(position)));
    // The new expression already has its index, so only those behind it change. Inserting at 1
    // among three gives it 1, and the former 1 and 2 become 2 and 3.
    Renumber(position + 1);
    // The reference holds only until the next insertion or removal, which may move the vector's
    // elements.
    return m_expressions[position];
}

void BLDirectAlert::RemoveExpression(std::size_t position)
{
    if (position >= m_expressions.size())
        return;
    m_expressions.erase(m_expressions.begin() + static_cast<std::ptrdiff_t>(position));
    // The expression that followed now sits at `position` itself, so numbering starts there and
    // not one further.
    Renumber(position);
}

std::uint64_t BLDirectAlert::UpdatedFlags() const
{
    std::uint64_t flags = 0;
    // Two bits each for 32 expressions fill the 64 bits; a 33rd would shift by 64, which is
    // undefined. The right flag of expression 1 is bit 3, the value 8.
    for (std::size_t i = 0; i < m_expressions.size() && i < 32; ++i) {
        const SimpleExpr& expression = m_expressions[i];
        flags |= std::uint64_t{expression.IsUpdated(SimpleExpr::Left)} << (2 * i);
        flags |= std::uint64_t{expression.IsUpdated(SimpleExpr::Right)} << (2 * i + 1);
    }
    return flags;
}

void BLDirectAlert::ClearUpdatedFlags()
{
    for (auto& expression : m_expressions)
        expression.ClearUpdatedFlags();
}

bool BLDirectAlert::UsesArgument(const AlertExprArgDesc& description) const
{
    return std::any_of(m_expressions.begin(), m_expressions.end(),
                       [&](const SimpleExpr& e) { return e.UsesArgument(description); });
}

bool BLDirectAlert::DeactivateArgUsage(const AlertExprArgDesc& description)
{
    bool dropped = false;
    for (auto& expression : m_expressions)
        dropped = expression.DeactivateArgUsage(description) || dropped;
    return dropped;
}

void BLDirectAlert::ChangeArgumentSourceId(unsigned oldId, unsigned newId)
{
    for (auto& expression : m_expressions)
        expression.ChangeArgumentSourceId(oldId, newId);
}

bool BLDirectAlert::CheckArgumentSources()
{
    bool passed = true;
    for (auto& expression : m_expressions)
        passed = expression.CheckArgumentSources(m_alertId) && passed;
    return passed;
}

void BLDirectAlert::UpdateLinks(AlertsListManager& list) const
{
    for (const auto& expression : m_expressions)
        expression.UpdateLinks(list);
}

void BLDirectAlert::InsertSnapshots(GeneratedAlertInfo& info)
{
    for (auto& expression : m_expressions)
        expression.InsertSnapshots(info);
}

std::wstring BLDirectAlert::Describe(bool shortForm)
{
    if (shortForm) {
        // The index is -1 until an evaluation has tested an expression, and may lie past the end
        // after expressions were removed; both give an empty text.
        if (m_lastEvaluatedIndex < 0 || static_cast<std::size_t>(m_lastEvaluatedIndex) >= m_expressions.size())
            return {};
        return m_expressions[static_cast<std::size_t>(m_lastEvaluatedIndex)].Describe(false, true);
    }
    std::wstring text;
    for (auto& expression : m_expressions)
        text += expression.Describe(true, false);
    return text;
}

void BLDirectAlert::LogAlertsState(std::wstring& out) const
{
    for (const auto& expression : m_expressions)
        expression.LogAlertsState(out);
}

void BLDirectAlert::Serialize(Settings& node) const
{
    if (!node.IsValid()) {
        PluginBase::LogError(kAlertsLogSource, L"BLDirectAlert::Serialize", __LINE__,
                             L"Alert kierunkowy: niepoprawny obiekt ustawień");
        return;
    }
    node[L"SideEnabled"] = m_sideEnabled;
    Settings& all = node[L"AllExpressions"];
    // Written without names, in list order; on reading, an expression gets its index from its turn
    // in the iteration.
    for (const auto& expression : m_expressions)
        expression.Serialize(all.AddUnnamed());
    node[L"LogicOperator"] = m_logicOperator;
    node[L"LastExecutionResult"] = m_lastExecutionResult;
}

// Expressions are added behind those already present, so the side should hold none before the
// call. An unreadable part does not end the reading: it is reported in the result and the rest is
// still read.
std::vector<std::wstring> BLDirectAlert::Unserialize(const Settings& node, const Asset& asset,
                                                     const std::vector<Asset>& sortedAssets)
{
    if (!node.IsValid()) {
        PluginBase::LogError(kAlertsLogSource, L"BLDirectAlert::Unserialize", __LINE__,
                             L"Alert kierunkowy: niepoprawny obiekt ustawień");
        return {};
    }
    const std::wstring side = m_side == AlertCommon::edatBuy ? L"alert kupna" : L"alert sprzedaży";
    std::vector<std::wstring> unread;
    // A missing entry means enabled, although a newly built side starts disabled.
    m_sideEnabled = node.Exists(L"SideEnabled") ? static_cast<bool>(node[L"SideEnabled"]) : true;
    const Settings& all = node[L"AllExpressions"];
    if (all.IsValid()) {
        auto children = const_cast<Settings&>(all).Iterator();
        while (children.Iterate()) {
            // Taken before the expression is added and counted from 1 for the user: the first one
            // is "warunek 1". An expression stays in the list even when parts of it did not read,
            // so the numbers keep matching the positions.
            const std::size_t number = m_expressions.size() + 1;
            for (const std::wstring& part : AddExpression(m_expressions.size()).Unserialize(children.Current(), asset,
                                                                                              sortedAssets))
                unread.push_back(side + L", warunek " + std::to_wstring(number) + L": " + part);
        }
    } else {
        PluginBase::LogError(kAlertsLogSource, L"BLDirectAlert::Unserialize", __LINE__,
                             L"Alert kierunkowy: niepoprawny obiekt ustawień kolekcji wyrażeń alertu");
    }
    const Settings& logic = node[L"LogicOperator"];
    if (logic.IsValid())
        m_logicOperator = static_cast<unsigned>(logic);
    else
        PluginBase::LogError(kAlertsLogSource, L"BLDirectAlert::Unserialize", __LINE__,
                             L"Alert kierunkowy: niepoprawny obiekt ustawień operatora logicznego");
    // Reports an operator without a value and a number above 1: a stored 2 is named, 0 and 1 are
    // not. Spoilt names are looked for only when the operator itself read well.
    if (!logic.HasValue() || m_logicOperator > Any)
        unread.push_back(side + L": łączenie warunków");
    // A spoilt "SideEnabled" would switch a side on that the user left off.
    else if (SettingsSalvage::HoldsSpoiltName(node))
        unread.push_back(side + L": " + kSpoiltSettingText);
    // When missing, the result stays as it was, which is false for a new side.
    if (node.Exists(L"LastExecutionResult"))
        m_lastExecutionResult = static_cast<bool>(node[L"LastExecutionResult"]);
    return unread;
}
