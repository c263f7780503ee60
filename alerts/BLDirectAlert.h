#pragma once
#include "alerts/SimpleExpr.h"
#include "platform/core/AlertCommon.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class AlertsListManager;
class Asset;
class GeneratedAlertInfo;
class Settings;

// One side of an alert (sell or buy): expressions joined by all (0) or any (1).
class BLDirectAlert {
public:
    enum ELogicOperator { All = 0, Any = 1 };

    explicit BLDirectAlert(AlertCommon::EDirectAlertType side);

    AlertCommon::EDirectAlertType GetSide() const { return m_side; }
    bool IsEnabled() const { return m_sideEnabled; }
    void SetEnabled(bool enabled) { m_sideEnabled = enabled; }
    unsigned GetLogicOperator() const { return m_logicOperator; }
    void SetLogicOperator(unsigned logicOperator) { m_logicOperator = logicOperator; }
    bool GetLastExecutionResult() const { return m_lastExecutionResult; }
    void ResetLastExecutionResult() { m_lastExecutionResult = false; }
    int GetLastEvaluatedIndex() const { return m_lastEvaluatedIndex; }
    std::size_t GetExpressionsCount() const { return m_expressions.size(); }
    SimpleExpr& GetExpression(std::size_t position) { return m_expressions.at(position); }
    const SimpleExpr& GetExpression(std::size_t position) const { return m_expressions.at(position); }
    // The expressions' updated flags, left and right, two bits each from the
    // lowest; told whole for up to 32 expressions.
    std::uint64_t UpdatedFlags() const;

    void SetAlertId(int alertId);
    // Inserts a new empty expression and renumbers the ones behind it.
    SimpleExpr& AddExpression(std::size_t position);
    void RemoveExpression(std::size_t position);

    // These run for every value of every linked alert: kept here, as plain
    // loops, and inlined into the evaluation, which is a few comparisons
    // once the calls are gone.
    [[gnu::always_inline]] bool HasValidExpressions()
    {
        if (m_logicOperator == All) {
            for (auto& expression : m_expressions)
                if (!expression.IsReady())
                    return false;
            return !m_expressions.empty();
        }
        for (auto& expression : m_expressions)
            if (expression.IsReady())
                return true;
        return false;
    }
    [[gnu::always_inline]] bool HasFreshValues() const
    {
        const bool all = m_logicOperator == All;
        for (const auto& expression : m_expressions)
            if (expression.IsFresh() != all)
                return !all;
        return all;
    }
    [[gnu::always_inline]] void MarkArgumentUpdated(const AlertExprArgDesc& description)
    {
        for (auto& expression : m_expressions)
            expression.MarkArgumentUpdated(description);
    }
    // HasValidExpressions, HasFreshValues and Evaluate(synchronous) in this
    // order, stopping at the first that fails. With "any" (the default) in
    // one walk: an expression that is ready, fresh and holds makes the side
    // valid and fresh and is where the evaluation stops; when none holds, the
    // evaluation ran through all of them only if the side was valid and fresh.
    [[gnu::always_inline]] bool Passes(bool synchronous)
    {
        if (m_logicOperator != Any)
            return HasValidExpressions() && HasFreshValues() && Evaluate(synchronous);
        bool ready = false;
        bool fresh = false;
        for (std::size_t i = 0; i < m_expressions.size(); ++i) {
            const SimpleExpr::Test test = m_expressions[i].Try();
            if (test.holds && m_sideEnabled)
                return Evaluated(static_cast<int>(i), true, synchronous);
            ready = ready || test.ready;
            fresh = fresh || test.fresh;
        }
        if (!ready || !fresh || !m_sideEnabled)
            return false;
        return Evaluated(static_cast<int>(m_expressions.size()) - 1, false, synchronous);
    }
    // Asks the processor for the expressions ahead of an evaluation.
    void PrefetchExpressions() const
    {
        for (const auto& expression : m_expressions)
            expression.Prefetch();
    }
    [[gnu::always_inline]] bool HasValidArgumentNames() const
    {
        for (const auto& expression : m_expressions)
            if (!expression.HasValidArgumentNames())
                return false;
        return true;
    }
    // "Any" stops at the first expression that holds and tests only those
    // that are ready and fresh; "all" stops at the first that fails.
    [[gnu::always_inline]] bool Evaluate(bool synchronous)
    {
        if (!m_sideEnabled)
            return false;
        m_lastEvaluatedIndex = -1;
        const bool any = m_logicOperator == Any;
        for (std::size_t i = 0; i < m_expressions.size(); ++i) {
            SimpleExpr& expression = m_expressions[i];
            const bool result = any ? expression.IsReady() && expression.IsFresh() && expression.Compare()
                                    : expression.Compare();
            m_lastEvaluatedIndex = static_cast<int>(i);
            m_lastExecutionResult = result;
            if (result == any)
                break;
        }
        if (synchronous)
            ClearUpdatedFlags();
        return m_lastExecutionResult;
    }
    void ClearUpdatedFlags();
    bool UsesArgument(const AlertExprArgDesc& description) const;
    bool DeactivateArgUsage(const AlertExprArgDesc& description);
    void ChangeArgumentSourceId(unsigned oldId, unsigned newId);
    bool CheckArgumentSources();
    void UpdateLinks(AlertsListManager& list) const;
    void InsertSnapshots(GeneratedAlertInfo& info);

    // Short: the expression that decided the last evaluation, with values;
    // long: every expression.
    std::wstring Describe(bool shortForm);
    void LogAlertsState(std::wstring& out) const;
    void Serialize(Settings& node) const;
    // What of its conditions did not read, each with its place for the user
    // ("alert kupna, warunek 1: operator porównania"); empty when all did.
    std::vector<std::wstring> Unserialize(const Settings& node, const Asset& asset,
                                          const std::vector<Asset>& sortedAssets);

private:
    void Renumber(std::size_t from);
    // Records an evaluation that stopped at expression `index` with `result`.
    bool Evaluated(int index, bool result, bool synchronous)
    {
        m_lastEvaluatedIndex = index;
        m_lastExecutionResult = result;
        if (synchronous)
            ClearUpdatedFlags();
        return result;
    }

    int m_lastEvaluatedIndex = -1;
    bool m_sideEnabled = false;
    std::vector<SimpleExpr> m_expressions;
    unsigned m_logicOperator = Any;
    bool m_lastExecutionResult = false;
    int m_alertId = -1;
    AlertCommon::EDirectAlertType m_side;
};
