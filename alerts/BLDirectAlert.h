#pragma once
#include "alerts/SimpleExpr.h"
#include "platform/core/AlertCommon.h"

#include <cstddef>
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

    void SetAlertId(int alertId);
    // Inserts a new empty expression and renumbers the ones behind it.
    SimpleExpr& AddExpression(std::size_t position);
    void RemoveExpression(std::size_t position);

    // These run for every value of every linked alert: kept here, as plain
    // loops, so that they are inlined into the evaluation.
    bool HasValidExpressions()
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
    bool HasFreshValues() const
    {
        const bool all = m_logicOperator == All;
        for (const auto& expression : m_expressions)
            if (expression.IsFresh() != all)
                return !all;
        return all;
    }
    void MarkArgumentUpdated(const AlertExprArgDesc& description)
    {
        for (auto& expression : m_expressions)
            expression.MarkArgumentUpdated(description);
    }
    // Asks the processor for the expressions ahead of an evaluation.
    void PrefetchExpressions() const
    {
        for (const auto& expression : m_expressions)
            expression.Prefetch();
    }
    bool HasValidArgumentNames() const
    {
        for (const auto& expression : m_expressions)
            if (!expression.HasValidArgumentNames())
                return false;
        return true;
    }
    // "Any" stops at the first expression that holds and tests only those
    // that are ready and fresh; "all" stops at the first that fails.
    bool Evaluate(bool synchronous)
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
    void RemoveLinks(AlertsListManager& list) const;
    void InsertSnapshots(GeneratedAlertInfo& info);

    // Short: the expression that decided the last evaluation, with values;
    // long: every expression.
    std::wstring Describe(bool shortForm);
    void LogAlertsState(std::wstring& out) const;
    void Serialize(Settings& node) const;
    // False when a constant of its conditions does not read.
    bool Unserialize(const Settings& node, const Asset& asset, const std::vector<Asset>& sortedAssets);

private:
    void Renumber(std::size_t from);

    int m_lastEvaluatedIndex = -1;
    bool m_sideEnabled = false;
    std::vector<SimpleExpr> m_expressions;
    unsigned m_logicOperator = Any;
    bool m_lastExecutionResult = false;
    int m_alertId = -1;
    AlertCommon::EDirectAlertType m_side;
};
