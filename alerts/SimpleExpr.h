#pragma once
#include "alerts/Argument.h"
#include "alerts/ConstArgumentValue.h"
#include "platform/core/AlertExprArgDesc.h"

#include <memory>
#include <string>
#include <vector>

class AlertModule;
class AlertsListManager;
class ArgumentsListManager;
class Asset;
class GeneratedAlertInfo;
class Settings;

// One comparison of an alert side: left OP right. Each operand is a constant,
// an alert argument or empty (not yet filled in). An argument operand holds
// one use of its argument in the module's argument registry for as long as
// it holds the description.
//
// Aligned to a cache line, with all that an evaluation reads (the operator,
// the updated flags and the operands: description, constant and the entry's
// address) in the first two lines.
class alignas(64) SimpleExpr {
public:
    enum EOperand { Left = 0, Right = 1 };
    enum ECmpOperator { Greater = 0, GreaterEqual = 1, Less = 2, LessEqual = 3, Equal = 4, NotEqual = 5 };

    SimpleExpr(int alertId, int index);
    // Copies take their own uses of the arguments.
    SimpleExpr(const SimpleExpr& other);
    SimpleExpr& operator=(const SimpleExpr& other);
    ~SimpleExpr();

    // The test; called only when IsReady. IEEE comparisons: a NaN on either
    // side makes every test false but "!=". Inlined into the evaluation.
    bool Compare() { return Holds(m_compareOperator, Value(m_left), Value(m_right)); }
    // IsReady and IsFresh, and when both hold Compare: each operand's entry
    // looked at once, for the walk of an "any" side.
    struct Test {
        bool ready;
        bool fresh;
        bool holds;
    };
    [[gnu::always_inline]] Test Try()
    {
        double left = 0.0;
        double right = 0.0;
        const bool ready = Read(m_left, left) && Read(m_right, right);
        const bool fresh = IsFresh();
        return {ready, fresh, ready && fresh && Holds(m_compareOperator, left, right)};
    }
    // The test of operator `code` (ECmpOperator; any other code never holds).
    static bool Holds(unsigned code, double left, double right)
    {
        switch (code) {
        case Greater:
            return left > right;
        case GreaterEqual:
            return left >= right;
        case Less:
            return left < right;
        case LessEqual:
            return left <= right;
        case Equal:
            return left == right;
        case NotEqual:
            return left != right;
        default:
            return false;
        }
    }
    // When one operand is `argument`, read from `entry`, and the other a
    // constant: the test as "value `op` limit" of the argument's value, the
    // operator turned round when the argument is on the right.
    bool AsLimit(const AlertExprArgDesc& argument, const Argument* entry, double& limit, unsigned& op) const;
    static std::wstring GetOperatorName(unsigned code);
    // Asks the processor for the lines an evaluation reads.
    void Prefetch() const
    {
        __builtin_prefetch(this);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
    }

    // Makes the operand the argument; left empty when the source refuses it.
    void SetOperandArg(const AlertExprArgDesc& description, EOperand operand);
    // Drops the operands that are this (vanished) argument; true when any was.
    bool DeactivateArgUsage(const AlertExprArgDesc& description);
    // Moves the operands of source `oldId` to `newId`: each takes a use of
    // its new description and gives back the use of its old one.
    void ChangeArgumentSourceId(unsigned oldId, unsigned newId);
    // False when a source no longer offers an argument; the alert is then
    // removed (logged once).
    bool CheckArgumentSources(int alertId);

    // Every operand is a constant or an argument that has a value.
    bool IsReady() { return IsReady(m_left) && IsReady(m_right); }
    // Every operand is a constant or has been updated. These four run for
    // every value of every linked alert: they stay here to be inlined.
    bool IsFresh() const { return IsFresh(m_left, m_leftUpdated) && IsFresh(m_right, m_rightUpdated); }
    void MarkArgumentUpdated(const AlertExprArgDesc& description)
    {
        // Written only when set, so that an update leaves the line clean.
        if (!m_leftUpdated && Uses(m_left, description))
            m_leftUpdated = true;
        if (!m_rightUpdated && Uses(m_right, description))
            m_rightUpdated = true;
    }
    void ClearUpdatedFlags()
    {
        ClearUpdated(m_left, m_leftUpdated);
        ClearUpdated(m_right, m_rightUpdated);
    }
    bool UsesArgument(const AlertExprArgDesc& description) const
    {
        return Uses(m_left, description) || Uses(m_right, description);
    }
    bool HasValidArgumentNames() const { return HasValidArgumentName(m_left) && HasValidArgumentName(m_right); }
    // Links every argument operand to the alert in the alert list.
    void UpdateLinks(AlertsListManager& list) const;
    void InsertSnapshots(GeneratedAlertInfo& info);

    void Serialize(Settings& node) const;
    // What of the comparison did not read, for the user ("operator
    // porównania", "próg", "instrument „…”"); empty when all of it did.
    std::vector<std::wstring> Unserialize(const Settings& node, const Asset& asset,
                                          const std::vector<Asset>& sortedAssets);
    // The alert log's text of the expression.
    std::wstring Describe(bool leadingBreak, bool withValues);
    void LogAlertsState(std::wstring& out) const;

    const AlertExprArgDesc& GetArgument(EOperand operand) const { return At(operand).argument; }
    const ConstArgumentValue& GetConstant(EOperand operand) const { return At(operand).constant; }
    ConstArgumentValue& GetConstant(EOperand operand) { return At(operand).constant; }
    bool IsUpdated(EOperand operand) const { return operand == Left ? m_leftUpdated : m_rightUpdated; }
    unsigned GetCompareOperator() const { return m_compareOperator; }
    void SetCompareOperator(unsigned code) { m_compareOperator = code; }
    int GetAlertId() const { return m_alertId; }
    void SetAlertId(int alertId) { m_alertId = alertId; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

private:
    // 64 bytes, the entry's address last: the right operand's ends the
    // second line.
    struct Operand {
        AlertExprArgDesc argument;
        ConstArgumentValue constant;
        // The registry's entry of `argument`, kept so that an evaluation reads
        // the value without a registry look-up.
        std::shared_ptr<Argument> entry;
    };
    static_assert(sizeof(Operand) == 64);

    static bool IsFresh(const Operand& o, bool updated) { return o.constant.IsConstant() || updated; }
    static bool Uses(const Operand& o, const AlertExprArgDesc& description)
    {
        return o.argument.IsValid() && o.argument == description;
    }
    static void ClearUpdated(const Operand& o, bool& updated)
    {
        if (!o.constant.IsConstant() && o.argument.IsValid())
            updated = false;
    }
    bool& Updated(EOperand operand) { return operand == Left ? m_leftUpdated : m_rightUpdated; }
    Operand& At(EOperand operand) { return operand == Left ? m_left : m_right; }
    const Operand& At(EOperand operand) const { return operand == Left ? m_left : m_right; }
    ArgumentsListManager* Registry() const;
    void TakeUse(Operand& operand);
    void GiveBackUse(Operand& operand);
    static bool HasValidArgumentName(const Operand& o) { return !o.argument.IsValid() || o.argument.GetAlertNameValid(); }
    // The registry's entry of an argument operand; null when it has none.
    // Kept here with the two below: every evaluation asks them.
    const Argument* Entry(Operand& operand)
    {
        if (!operand.entry || operand.entry->IsDetached())
            FindEntry(operand);
        return operand.entry.get();
    }
    // Asks the registry for the entry afresh.
    void FindEntry(Operand& operand);
    double Value(Operand& operand)
    {
        if (operand.constant.IsConstant())
            return operand.constant.GetValue();
        const Argument* entry = Entry(operand);
        return entry ? entry->GetValue() : 0.0;
    }
    // Whether the operand is ready (a constant, or an argument with a
    // value), with its value when it is.
    bool Read(Operand& operand, double& value)
    {
        if (operand.constant.IsConstant()) {
            value = operand.constant.GetValue();
            return true;
        }
        if (!operand.argument.IsValid())
            return false;
        const Argument* entry = Entry(operand);
        if (!entry || !entry->Initialised())
            return false;
        value = entry->GetValue();
        return true;
    }
    bool IsReady(Operand& operand)
    {
        double value = 0.0;
        return Read(operand, value);
    }
    void SerializeOperand(Settings& node, const Operand& operand, const wchar_t* constKey, const wchar_t* argKey) const;
    // What of the operand did not read; empty when it did (or was stored empty).
    std::wstring UnserializeOperand(const Settings& node, EOperand operand, const wchar_t* constKey,
                                    const wchar_t* argKey, const Asset& asset, const std::vector<Asset>& sortedAssets);
    void DescribeOperand(Operand& operand, bool withValues, std::wstring& text, std::wstring& sources);
    bool RemoveWhenUnsupported(const Operand& operand, int alertId, std::wstring& alertName);

    unsigned m_compareOperator = Greater;
    bool m_leftUpdated = false;
    bool m_rightUpdated = false;
    Operand m_left;
    Operand m_right;
    int m_alertId;
    int m_index;
    AlertModule* m_module;
};
