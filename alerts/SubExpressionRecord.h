#pragma once
#include "alerts/ConstArgumentValue.h"
#include "platform/core/AlertExprArgDesc.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class SimpleExpr;

// One row of a side's expression editor: a working copy of a comparison.
// Rows are named by an id that never changes while the editor lives, and a
// row made from an expression remembers that expression's place in the side
// as it was bound, so that neither goes stale when rows come and go.
class SubExpressionRecord {
public:
    enum EOperand { Left = 0, Right = 1 };
    static constexpr unsigned kNoOperator = 6;

    SubExpressionRecord(std::uint64_t id, unsigned compareOperator);
    // A row made from the expression at `origin` of the side.
    SubExpressionRecord(std::uint64_t id, const SimpleExpr& expression, std::size_t origin);

    std::uint64_t GetId() const { return m_id; }
    std::optional<std::size_t> GetOrigin() const { return m_origin; }
    unsigned GetOperator() const { return m_operator; }
    void SetOperator(unsigned compareOperator) { m_operator = compareOperator; }

    const AlertExprArgDesc& GetArgument(EOperand operand) const { return At(operand).argument; }
    const ConstArgumentValue& GetConstant(EOperand operand) const { return At(operand).constant; }
    bool IsConstant(EOperand operand) const { return At(operand).constant.IsConstant(); }
    // Answers the argument the operand gave up (invalid when none).
    AlertExprArgDesc SetArgument(EOperand operand, const AlertExprArgDesc& argument);
    AlertExprArgDesc SetConstant(EOperand operand, double value, unsigned precision);
    AlertExprArgDesc ClearArgument(EOperand operand);

    // The operand holds a constant or a valid argument.
    bool IsOperandSet(EOperand operand) const;
    // Neither operand holds anything.
    bool IsEmpty() const;
    // The row check of OK: marks the missing operand; false when the row is
    // not complete.
    bool Validate();
    bool IsInvalid(EOperand operand) const { return At(operand).invalid; }
    void ClearInvalidMarks();

    // The operand as the cell shows it: the argument's name and description,
    // the constant's text, or the placeholder.
    std::wstring NameText(EOperand operand) const;
    std::wstring ValueText(EOperand operand) const;

    // Writes the row into an expression of the side.
    void StoreIntoExpression(SimpleExpr& expression) const;

    // A typed decimal number: its value and count of decimals; nothing for
    // a text that is not one ("," or "." as the separator).
    struct Number {
        double value;
        unsigned precision;
    };
    static std::optional<Number> ParseNumber(const std::wstring& text);

private:
    struct Operand {
        AlertExprArgDesc argument;
        ConstArgumentValue constant;
        bool invalid = false;
    };
    Operand& At(EOperand operand) { return operand == Left ? m_left : m_right; }
    const Operand& At(EOperand operand) const { return operand == Left ? m_left : m_right; }

    std::uint64_t m_id;
    std::optional<std::size_t> m_origin;
    unsigned m_operator;
    Operand m_left;
    Operand m_right;
};
