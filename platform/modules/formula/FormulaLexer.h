#pragma once
#include "platform/modules/formula/FormulaError.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FormulaToken {
    enum class Type { Number, Name, Symbol, NewLine, End };
    Type type = Type::End;
    std::wstring text; // the name or symbol as written
    double number = 0.0;
    int line = 1;
    int column = 1;
};

// Splits a script into tokens. Line ends are tokens (they end statements)
// only outside parentheses and brackets; "//" starts a comment to the end of
// the line.
class FormulaLexer {
public:
    // The tokens, ending with End; on a character that starts no token, the
    // error instead.
    static bool Tokenize(std::wstring_view text, std::vector<FormulaToken>& tokens, FormulaError& error);
};
