/*
 * Holds one editor row as plain data, apart from the expression it was made from: operands are
 * copied out of a SimpleExpr, changed, checked and written back. The row itself takes no registry
 * uses; these change only when StoreIntoExpression calls SetOperandArg on the target. The setters
 * hand back the argument they displaced, so that the caller can account for it. Validate leaves
 * marks on missing operands, which ClearInvalidMarks takes away.
 */
#include "alerts/SubExpressionRecord.h"

#include "alerts/AlertTexts.h"
#include "alerts/SimpleExpr.h"

#include <cmath>
#include <cwctype>
#include <utility>

namespace {

constexpr wchar_t kRightPlaceholder[] = L"tu przeciągnij warunek lub wpisz wartość";
constexpr wchar_t kLeftPlaceholder[] = L"tu przeciągnij warunek (pole lub wykres)";

// Maps by name instead of casting, so the two enums need not share their numbering.
SimpleExpr::EOperand ExprOperand(SubExpressionRecord::EOperand operand)
{
    return operand == SubExpressionRecord::Left ? SimpleExpr::Left : SimpleExpr::Right;
}

} // namespace

SubExpressionRecord::SubExpressionRecord(std::uint64_t id, unsigned compareOperator)
    : m_id(id), m_operator(compareOperator)
{
}

SubExpressionRecord::SubExpressionRecord(std::uint64_t id, const SimpleExpr& expression, std::size_t origin)
    : m_id(id), m_origin(origin), m_operator(expression.GetCompareOperator())
{
    for (const EOperand operand : {Left, Right}) {
        Operand& own = At(operand);
        own.constant = expression.GetConstant(ExprOperand(operand));
        // An argument is copied only when no constant is in force, so a row does not start with
        // both.
        if (!own.constant.IsConstant())
            own.argument = expression.GetArgument(ExprOperand(operand));
    }
}

AlertExprArgDesc SubExpressionRecord::SetArgument(EOperand operand, const AlertExprArgDesc& argument)
{
    Operand& own = At(operand);
    AlertExprArgDesc previous = std::exchange(own.argument, argument);
    // The constant's number stays, but unflagged it no longer counts as the operand's content.
    own.constant.SetConstant(false);
    return previous;
}

AlertExprArgDesc SubExpressionRecord::SetConstant(EOperand operand, double value, unsigned precision)
{
    Operand& own = At(operand);
    own.constant.Set(value, precision);
    own.constant.SetConstant(true);
    return std::exchange(own.argument, AlertExprArgDesc());
}

// Touches the argument alone: a constant in the operand stays in force.
AlertExprArgDesc SubExpressionRecord::ClearArgument(EOperand operand)
{
    return std::exchange(At(operand).argument, AlertExprArgDesc());
}

bool SubExpressionRecord::IsOperandSet(EOperand operand) const
{
    const Operand& own = At(operand);
    return own.constant.IsConstant() || own.argument.IsValid();
}

bool SubExpressionRecord::IsEmpty() const
{
    return !IsOperandSet(Left) && !IsOperandSet(Right);
}

bool SubExpressionRecord::Validate()
{
    // A wholly empty row fails without a mark; the caller decides whether such a row matters.
    if (IsEmpty())
        return false;
    const bool leftConstant = IsConstant(Left);
    const bool rightConstant = IsConstant(Right);
    // Two constants, as in "2 > 1", make a complete row.
    if (leftConstant && rightConstant)
        return true;
    if (leftConstant || rightConstant) {
        const EOperand other = leftConstant ? Right : Left;
        // Written both ways, so a mark from an earlier check disappears once the argument has been
        // filled in.
        At(other).invalid = !At(other).argument.IsValid();
        return !At(other).invalid;
    }
    // With no constant and the row not empty, at most one operand is missing, so stopping at the
    // first loses nothing.
    for (const EOperand operand : {Left, Right}) {
        if (!At(operand).argument.IsValid()) {
            At(operand).invalid = true;
            return false;
        }
    }
    return true;
}

void SubExpressionRecord::ClearInvalidMarks()
{
    m_left.invalid = false;
    m_right.invalid = false;
}

std::wstring SubExpressionRecord::NameText(EOperand operand) const
{
    const Operand& own = At(operand);
    if (own.constant.IsConstant())
        return {};
    if (own.argument.IsValid())
        return own.argument.GetArgumentName();
    // The left placeholder stands in the name cell and the right one in the value cell, so each
    // empty operand shows its hint once.
    return operand == Left ? kLeftPlaceholder : L"";
}

std::wstring SubExpressionRecord::ValueText(EOperand operand) const
{
    const Operand& own = At(operand);
    if (own.constant.IsConstant())
        return FormatValueText(own.constant.GetValue(), static_cast<int>(own.constant.GetPrecision()));
    if (own.argument.IsValid())
        return own.argument.GetArgumentDescription();
    return operand == Right ? kRightPlaceholder : L"";
}

void SubExpressionRecord::StoreIntoExpression(SimpleExpr& expression) const
{
    expression.SetCompareOperator(m_operator);
    for (const EOperand operand : {Left, Right}) {
        const Operand& own = At(operand);
        const SimpleExpr::EOperand target = ExprOperand(operand);
        if (own.constant.IsConstant()) {
            // Gives back the argument the expression held there.
            expression.SetOperandArg(AlertExprArgDesc(), target);
            expression.GetConstant(target) = own.constant;
        } else {
            // The flag goes down first, since SetOperandArg leaves it alone and a constant still
            // in force would hide the argument. An invalid argument here empties the target.
            expression.GetConstant(target).SetConstant(false);
            expression.SetOperandArg(own.argument, target);
        }
    }
}

std::optional<SubExpressionRecord::Number> SubExpressionRecord::ParseNumber(const std::wstring& text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+'))
        negative = text[i++] == L'-';
    double value = 0;
    bool digits = false;
    for (; i < text.size() && std::iswdigit(text[i]); ++i, digits = true)
        value = value * 10 + (text[i] - L'0');
    unsigned precision = 0;
    if (i < text.size() && (text[i] == L'.' || text[i] == L',')) {
        // The precision grows before each division: "-2.25" adds 2/10 and then 5/100 to 2, giving
        // -2.25 with precision 2.
        for (++i; i < text.size() && std::iswdigit(text[i]); ++i, digits = true)
            value += (text[i] - L'0') / std::pow(10.0, ++precision);
    }
    // At least one digit is needed and the whole text must be used up: "-" has no digit, "1.2.3"
    // stops at the second dot, while "12," passes with precision 0.
    if (!digits || i != text.size())
        return std::nullopt;
    return Number{negative ? -value : value, precision};
}
