#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A parsed script, its names resolved: what FormulaParser makes and
// FormulaEvaluator runs.

enum class EFormulaNode {
    Number,    // number
    Price,     // column of the bar: index
    Variable,  // series of an earlier assignment: index of its statement
    This,      // the statement's own previous value
    Negate,
    Not,
    Binary,    // op, children[0] op children[1]
    Back,      // children[0] `index` bars back
    Function,  // built-in function `function` over children
    Indicator, // indicator kind `index`, source children[0] when it has one
};

enum class EFormulaOp { Add, Sub, Mul, Div, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual, And, Or };

enum class EFormulaFunction { Abs, Min, Max, If, Cross, Sum, Highest, Lowest };

enum EFormulaPrice { PriceOpen = 0, PriceHigh, PriceLow, PriceClose, PriceVolume };

struct FormulaNode {
    EFormulaNode kind = EFormulaNode::Number;
    int line = 0;
    int column = 0;
    double number = 0.0;
    // Price column, statement, bars back, a window function's length (checked
    // by the parser) or indicator kind.
    std::size_t index = 0;
    EFormulaOp op = EFormulaOp::Add;
    EFormulaFunction function = EFormulaFunction::Abs;
    std::vector<double> params; // an indicator's parameters, each in its range
    std::size_t outputLine = 0; // an indicator's output line (from 0)
    std::vector<std::unique_ptr<FormulaNode>> children;
    int depth = 1; // levels of the tree from this node down (the parser caps it)
};

enum class EFormulaStatement { Assign, Plot, Buy, Sell };

struct FormulaStatement {
    EFormulaStatement kind = EFormulaStatement::Assign;
    std::wstring name; // the variable, or the plot's name
    int line = 0;
    int column = 0;
    std::unique_ptr<FormulaNode> expression;
};

struct FormulaProgram {
    std::vector<FormulaStatement> statements;
    double thisStart = 0.0; // THIS on the first bar

    std::size_t CountOf(EFormulaStatement kind) const
    {
        std::size_t count = 0;
        for (const auto& statement : statements)
            count += statement.kind == kind ? 1u : 0u;
        return count;
    }
    // A user indicator: at least one line to draw.
    bool IsDrawable() const { return CountOf(EFormulaStatement::Plot) > 0; }
    // A strategy: both conditions, one each.
    bool IsStrategy() const
    {
        return CountOf(EFormulaStatement::Buy) == 1 && CountOf(EFormulaStatement::Sell) == 1;
    }
};
