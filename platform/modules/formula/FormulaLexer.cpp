/*
 * Turns the script text into tokens in a single pass, each carrying the line and column where it
 * starts. The loop looks at one character, decides what kind of token begins there and moves past
 * it. A nesting depth, kept along the way, decides whether a line end becomes a token. The list
 * closes with an End token on success, which the parser relies on to stop.
 */
#include "platform/modules/formula/FormulaLexer.h"

#include "platform/util/TextHelper.h"

#include <charconv>

namespace {

// ASCII letters and every non-ASCII character but blanks, whatever the
// locale: Polish names need no locale set up.
bool IsNameStart(wchar_t c)
{
    return c == L'_' || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') ||
           (c >= 0x80 && !TextHelper::IsBlank(c));
}

bool IsNamePart(wchar_t c)
{
    return IsNameStart(c) || (c >= L'0' && c <= L'9');
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

} // namespace

bool FormulaLexer::Tokenize(std::wstring_view text, std::vector<FormulaToken>& tokens, FormulaError& error)
{
    tokens.clear();
    int line = 1;
    std::size_t lineStart = 0;
    int depth = 0;
    std::size_t i = 0;
    // Counts characters from the start of the current line, so a tab is one column.
    auto column = [&](std::size_t at) { return static_cast<int>(at - lineStart) + 1; };
    while (i < text.size()) {
        const wchar_t c = text[i];
        FormulaToken token;
        token.line = line;
        token.column = column(i);
        if (c == L'\n') {
            // Inside parentheses or brackets a line end is dropped, which lets an argument list
            // run over several lines.
            if (depth == 0)
                tokens.push_back(FormulaToken{FormulaToken::Type::NewLine, L"\n", 0.0, line, column(i)});
            ++line;
            lineStart = ++i;
            continue;
        }
        // Skipping the carriage return leaves a single NewLine token for a Windows line end.
        if (c == L' ' || c == L'\t' || c == L'\r') {
            ++i;
            continue;
        }
        if (c == L'/' && i + 1 < text.size() && text[i + 1] == L'/') {
            // Stops before the line end, so that the next round still turns it into a token and
            // the statement ends there.
            while (i < text.size() && text[i] != L'\n')
                ++i;
            continue;
        }
        if (IsDigit(c)) {
            const std::size_t start = i;
            while (i < text.size() && IsDigit(text[i]))
                ++i;
            // The point belongs to the number only when a digit follows: 1.5 is one token, while
            // "1." is a number and a symbol.
            if (i + 1 < text.size() && text[i] == L'.' && IsDigit(text[i + 1])) {
                ++i;
                while (i < text.size() && IsDigit(text[i]))
                    ++i;
            }
            // The exponent is taken only if it has a digit. In "2e+" the scan stays at the "e",
            // which the next check then refuses.
            if (i < text.size() && (text[i] == L'e' || text[i] == L'E')) {
                std::size_t exponent = i + 1;
                if (exponent < text.size() && (text[exponent] == L'+' || text[exponent] == L'-'))
                    ++exponent;
                if (exponent < text.size() && IsDigit(text[exponent])) {
                    i = exponent;
                    while (i < text.size() && IsDigit(text[i]))
                        ++i;
                }
            }
            // A name may not follow a number directly: 12abc is an error placed at the 1.
            if (i < text.size() && IsNamePart(text[i])) {
                error = FormulaError{line, column(start), L"Nieprawidłowa liczba"};
                return false;
            }
            token.type = FormulaToken::Type::Number;
            token.text = std::wstring(text.substr(start, i - start));
            // The number's characters are ASCII; read them whatever the locale's decimal sign.
            const std::string ascii(token.text.begin(), token.text.end());
            std::from_chars(ascii.data(), ascii.data() + ascii.size(), token.number);
            tokens.push_back(token);
            continue;
        }
        if (IsNameStart(c)) {
            const std::size_t start = i;
            while (i < text.size() && IsNamePart(text[i]))
                ++i;
            token.type = FormulaToken::Type::Name;
            token.text = std::wstring(text.substr(start, i - start));
            tokens.push_back(token);
            continue;
        }
        static constexpr std::wstring_view twoCharacter[] = {L"<=", L">=", L"==", L"!=", L"<>"};
        token.type = FormulaToken::Type::Symbol;
        // Pairs are tried before single characters, so "<=" does not split in two. "<>" is stored
        // as "!=", which has the same length, so the step forward by the text's size stays right.
        for (std::wstring_view symbol : twoCharacter)
            if (text.substr(i, 2) == symbol)
                token.text = symbol == L"<>" ? L"!=" : std::wstring(symbol);
        if (token.text.empty()) {
            if (std::wstring_view(L"+-*/<>=()[],.:;").find(c) == std::wstring_view::npos) {
                error = FormulaError{line, column(i), std::wstring(L"Nieoczekiwany znak '") + c + L"'"};
                return false;
            }
            token.text = std::wstring(1, c);
        }
        // A closing sign without an opening one leaves the depth at 0; the parser reports it.
        if (token.text == L"(" || token.text == L"[")
            ++depth;
        else if ((token.text == L")" || token.text == L"]") && depth > 0)
            --depth;
        i += token.text.size();
        tokens.push_back(token);
    }
    tokens.push_back(FormulaToken{FormulaToken::Type::End, L"", 0.0, line, column(i)});
    return true;
}
