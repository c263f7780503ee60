#pragma once
#include "platform/modules/formula/FormulaError.h"
#include "platform/modules/formula/FormulaProgram.h"

#include <string_view>

// The formula language: user indicators and strategies over the bars of a
// chart. A script is a list of statements, one per line or separated by ';'
// (a line may go on after an operator, a comma or an open parenthesis):
//
//   script    := { statement }
//   statement := NAME '=' expr           a variable: a series usable below
//              | 'plot' [NAME] ':' expr  a line of the user indicator
//              | 'buy' ':' expr          the strategy's entry condition
//              | 'sell' ':' expr         the strategy's exit condition
//              | 'THIS' '=' ['-'] NUMBER the value of THIS on the first bar
//   expr      := and { 'or' and }
//   and       := not { 'and' not }
//   not       := 'not' not | compare
//   compare   := sum [ ('<' | '<=' | '>' | '>=' | '==' | '!=' | '<>') sum ]
//   sum       := product { ('+' | '-') product }
//   product   := unary { ('*' | '/') unary }
//   unary     := ('-' | '+') unary | postfix
//   postfix   := primary { '[' INTEGER ']' | '.' INTEGER }
//   primary   := NUMBER | NAME | NAME '(' [ expr { ',' expr } ] ')' | '(' expr ')'
//
// Names are read in any case. O, H, L, C, V are the bars' open, high, low,
// close and volume; THIS is the statement's own value on the bar before (the
// start value on the first bar). `x[n]` is x n bars back (n a whole number).
// Every value is a number per bar; comparisons and and/or/not give 1 or 0;
// an undefined value (before an indicator's period is full, a division by
// zero, a value before the first bar) stays undefined and a condition that is
// undefined does not hold.
//
// Functions: ABS(x), MIN(a, b), MAX(a, b), IF(cond, a, b), CROSS(a, b) (a
// rises above b on this bar), SUM(x, n), HHV(x, n), LLV(x, n), and every
// indicator of the indicator library by its short name (MA is SMA): those
// that read only the close take the series first, e.g. MA(C, 20), RSI(C, 14),
// MACD(C, 12, 26, 9); the others take their parameters only, e.g. ATR(14),
// STOCH(14, 3, 3). Omitted parameters take their defaults; parameters are
// numbers. `.n` after an indicator picks its n-th line (from 1), e.g.
// BOLL(C, 20, 2).2 for the upper band.
//
// A script with a plot is a user indicator; with buy and sell it is a
// strategy (see StrategyEvaluator).
class FormulaParser {
public:
    // The program, or false with the first error and its position.
    static bool Parse(std::wstring_view text, FormulaProgram& program, FormulaError& error);
    // A word of the language in any letter case: a keyword, a price, a
    // function or an indicator.
    static bool IsReservedName(std::wstring_view name);
};
