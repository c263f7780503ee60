/*
 * Builds a FormulaProgram from script text by recursive descent over the lexer's tokens. Each
 * statement parses one expression, and the expression methods call one another from the loosest
 * operator to the tightest: OR, AND, NOT, comparison, sum, product, sign, then shifts and line
 * numbers after a primary. Names are matched in upper case, and a variable is known only after its
 * statement is complete. The first mistake throws a FormulaError, which Parse catches, giving back
 * the error and an empty program.
 */
#include "platform/modules/formula/FormulaParser.h"

#include "platform/modules/formula/FormulaLexer.h"
#include "platform/modules/indicators/TAPointerFactory.h"
#include "platform/util/Number2String.h"
#include "platform/util/TextHelper.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <utility>

namespace {

using Node = std::unique_ptr<FormulaNode>;
using Type = FormulaToken::Type;

// How a built-in function is called. The argument count includes the window length where there is
// one: SUM takes 2, the series and the length.
struct Builtin {
    EFormulaFunction function;
    std::size_t arguments;
    bool lengthLast; // the last argument is a window length
};

const std::map<std::wstring, Builtin>& Builtins()
{
    static const std::map<std::wstring, Builtin> builtins = {
        {L"ABS", {EFormulaFunction::Abs, 1, false}},      {L"MIN", {EFormulaFunction::Min, 2, false}},
        {L"MAX", {EFormulaFunction::Max, 2, false}},      {L"IF", {EFormulaFunction::If, 3, false}},
        {L"CROSS", {EFormulaFunction::Cross, 2, false}},  {L"SUM", {EFormulaFunction::Sum, 2, true}},
        {L"HHV", {EFormulaFunction::Highest, 2, true}},   {L"LLV", {EFormulaFunction::Lowest, 2, true}},
    };
    return builtins;
}

// Short and long names lead to the same price, so C and CLOSE make equal nodes.
const std::map<std::wstring, EFormulaPrice>& Prices()
{
    static const std::map<std::wstring, EFormulaPrice> prices = {
        {L"O", PriceOpen},     {L"H", PriceHigh},   {L"L", PriceLow},         {L"C", PriceClose},
        {L"V", PriceVolume},   {L"OPEN", PriceOpen}, {L"HIGH", PriceHigh},     {L"LOW", PriceLow},
        {L"CLOSE", PriceClose}, {L"VOLUME", PriceVolume},
    };
    return prices;
}

// Expects the name in upper case already.
bool IsKeyword(const std::wstring& upper)
{
    for (const wchar_t* keyword : {L"AND", L"OR", L"NOT", L"PLOT", L"BUY", L"SELL", L"THIS"})
        if (upper == keyword)
            return true;
    return false;
}

// Negative when there is no such indicator. MA is accepted as another name for SMA.
int IndicatorKind(const std::wstring& upper)
{
    return TAPointerFactory::FindByShortName(upper == L"MA" ? L"SMA" : upper);
}

std::wstring Quoted(const std::wstring& name)
{
    return L"'" + name + L"'";
}

// Deeper expressions are refused: parsing, evaluating and freeing them
// recurse once per level.
constexpr int kMaxDepth = 256;

// The most bars a shift or a window may span: every count the evaluator
// uses is a whole number in range before it becomes one.
constexpr double kMaxBars = 1e6;

// NaN fails the comparisons, so it is refused too.
bool IsWholeInRange(double value, double low, double high)
{
    return value >= low && value <= high && value == std::floor(value);
}

// A number as the formula's user writes it: "." as the decimal point, no
// trailing zeros.
std::wstring NumberText(double value)
{
    return Number2String::ToString(value, -1);
}

// Holds the tokens and the reading position m_at. The list must end with End and so is never
// empty. It does not change after construction, so references returned by Peek and Next stay valid
// while m_at moves on.
class Parser {
public:
    explicit Parser(std::vector<FormulaToken> tokens) : m_tokens(std::move(tokens)) {}

    void Script(FormulaProgram& program)
    {
        // Empty lines and stray semicolons between statements are skipped. After a statement a
        // separator or the end must come, so "a = 1 b = 2" fails at b.
        while (true) {
            while (IsSeparator(Peek()))
                ++m_at;
            if (Peek().type == Type::End)
                return;
            Statement(program);
            if (!IsSeparator(Peek()) && Peek().type != Type::End)
                Fail(Peek(), L"Oczekiwano końca instrukcji");
        }
    }

private:
    static bool IsSeparator(const FormulaToken& token)
    {
        return token.type == Type::NewLine || (token.type == Type::Symbol && token.text == L";");
    }

    [[noreturn]] static void Fail(const FormulaToken& token, std::wstring message)
    {
        throw FormulaError{token.line, token.column, std::move(message)};
    }

    const FormulaToken& Peek(std::size_t ahead = 0) const
    {
        // Reading past the end gives the End token again, so looking ahead needs no bounds check
        // by the caller.
        return m_tokens[std::min(m_at + ahead, m_tokens.size() - 1)];
    }
    const FormulaToken& Next() { return m_tokens[std::min(m_at++, m_tokens.size() - 1)]; }

    bool IsSymbol(const wchar_t* symbol, std::size_t ahead = 0) const
    {
        return Peek(ahead).type == Type::Symbol && Peek(ahead).text == symbol;
    }
    bool IsWord(const wchar_t* word, std::size_t ahead = 0) const
    {
        // The word must be given in upper case; the script may write it in either.
        return Peek(ahead).type == Type::Name && TextHelper::ToUpper(Peek(ahead).text) == word;
    }
    bool Accept(const wchar_t* symbol)
    {
        if (!IsSymbol(symbol))
            return false;
        ++m_at;
        return true;
    }
    void Expect(const wchar_t* symbol)
    {
        if (!Accept(symbol))
            Fail(Peek(), std::wstring(L"Oczekiwano '") + symbol + L"'");
    }
    void SkipLineEnds()
    {
        // Called after an operator, so an expression may continue on the next line. A line end
        // before an operator outside parentheses still ends the statement.
        while (Peek().type == Type::NewLine)
            ++m_at;
    }

    void Statement(FormulaProgram& program)
    {
        const FormulaToken& first = Peek();
        if (first.type != Type::Name)
            Fail(first, L"Oczekiwano instrukcji: przypisania, plot, buy lub sell");
        const std::wstring upper = TextHelper::ToUpper(first.text);
        FormulaStatement statement;
        statement.line = first.line;
        statement.column = first.column;
        // The index this statement will have once it is pushed. THIS nodes store it, and the
        // evaluator uses it to find the statement's own series.
        m_statement = program.statements.size();
        // Sets the starting value and adds no statement, so the indexes of later statements do not
        // shift.
        if (upper == L"THIS" && IsSymbol(L"=", 1)) {
            m_at += 2;
            program.thisStart = Constant(L"THIS przyjmuje tylko liczbę: wartość na pierwszej sesji");
            return;
        }
        if (upper == L"PLOT" || upper == L"BUY" || upper == L"SELL") {
            ++m_at;
            statement.kind = upper == L"PLOT" ? EFormulaStatement::Plot
                             : upper == L"BUY" ? EFormulaStatement::Buy
                                               : EFormulaStatement::Sell;
            // Plots may repeat, but a second buy or sell is refused: the evaluator looks up a
            // single series for each.
            if (statement.kind != EFormulaStatement::Plot && program.CountOf(statement.kind) > 0)
                Fail(first, L"Warunek " + first.text + L" jest już określony");
            // The name is optional and is only a label. It does not become a variable and may be a
            // reserved word.
            if (statement.kind == EFormulaStatement::Plot && Peek().type == Type::Name)
                statement.name = Next().text;
            Expect(L":");
        } else {
            if (!IsSymbol(L"=", 1))
                Fail(first, L"Oczekiwano instrukcji: przypisania, plot, buy lub sell");
            // Reserved names are refused here, so a variable cannot hide a price, a function or an
            // indicator.
            if (IsKeyword(upper) || Prices().count(upper) || Builtins().count(upper) || IndicatorKind(upper) >= 0)
                Fail(first, L"Nazwa " + Quoted(first.text) + L" jest zastrzeżona");
            if (m_variables.count(upper))
                Fail(first, L"Zmienna " + Quoted(first.text) + L" jest już określona");
            statement.name = first.text;
            m_at += 2;
        }
        statement.expression = Expression();
        // Registered only after the expression is parsed, so "x = x + 1" with a new x fails as an
        // unknown name. A variable therefore points to an earlier statement, whose value the
        // evaluator has ready when it is read.
        if (statement.kind == EFormulaStatement::Assign)
            m_variables[upper] = program.statements.size();
        program.statements.push_back(std::move(statement));
    }

    // A number, possibly negative, where only a number will do.
    double Constant(const wchar_t* message)
    {
        // Remembers the sign's position, so that an error points to the start of the value.
        const FormulaToken& at = Peek();
        const bool negative = Accept(L"-");
        if (Peek().type != Type::Number)
            Fail(at, message);
        return negative ? -Next().number : Next().number;
    }

    // Counts the parser's own recursion (parentheses, not, signs).
    class Nesting {
    public:
        // Throws on entering level 257. One pair of parentheses costs two levels, one in
        // Expression and one in Unary, so a plain value may stand inside 127 pairs. A throw from
        // here skips the destructor and leaves the count raised, which does no harm because the
        // parser is dropped after an error.
        Nesting(Parser& parser) : m_parser(parser)
        {
            if (++m_parser.m_nesting > kMaxDepth)
                Fail(m_parser.Peek(), L"Wyrażenie jest zbyt głęboko zagnieżdżone");
        }
        ~Nesting() { --m_parser.m_nesting; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& m_parser;
    };

    // Takes ownership of the child and keeps the parent's depth above it. This catches what
    // Nesting cannot: a long a + a + a is read in a loop, without recursion, yet its tree grows
    // one level with each operator.
    static void Adopt(FormulaNode& parent, Node child)
    {
        parent.depth = std::max(parent.depth, child->depth + 1);
        if (parent.depth > kMaxDepth)
            throw FormulaError{parent.line, parent.column, L"Wyrażenie jest zbyt złożone"};
        parent.children.push_back(std::move(child));
    }

    // The token gives the node its place in the script, used later in error messages.
    static Node Make(EFormulaNode kind, const FormulaToken& at)
    {
        auto node = std::make_unique<FormulaNode>();
        node->kind = kind;
        node->line = at.line;
        node->column = at.column;
        return node;
    }

    static Node Binary(EFormulaOp op, Node left, Node right, const FormulaToken& at)
    {
        Node node = Make(EFormulaNode::Binary, at);
        node->op = op;
        Adopt(*node, std::move(left));
        Adopt(*node, std::move(right));
        return node;
    }

    using Level = Node (Parser::*)();
    using Operators = std::initializer_list<std::pair<const wchar_t*, EFormulaOp>>;

    // operand { operator operand }, left to right.
    Node Chain(Level operand, Operators operators)
    {
        // The result so far becomes the left operand of the next operator, so 10 - 4 - 3 is (10 -
        // 4) - 3 = 3.
        Node left = (this->*operand)();
        while (true) {
            const std::pair<const wchar_t*, EFormulaOp>* found = nullptr;
            // Both forms are tried because one table may hold signs or words; the token's type
            // keeps them apart.
            for (const auto& candidate : operators)
                if (IsSymbol(candidate.first) || IsWord(candidate.first))
                    found = &candidate;
            if (!found)
                return left;
            const FormulaToken& at = Next();
            SkipLineEnds();
            left = Binary(found->second, std::move(left), (this->*operand)(), at);
        }
    }

    // The entry for whole expressions, also for those in parentheses and arguments. OR binds
    // loosest: a OR b AND c is a OR (b AND c).
    Node Expression()
    {
        const Nesting nesting(*this);
        return Chain(&Parser::And, {{L"OR", EFormulaOp::Or}});
    }
    Node And() { return Chain(&Parser::NotExpression, {{L"AND", EFormulaOp::And}}); }

    // Binds looser than a comparison, so NOT C > O negates the whole C > O. Calling itself allows
    // NOT NOT a.
    Node NotExpression()
    {
        if (!IsWord(L"NOT"))
            return Compare();
        const Nesting nesting(*this);
        Node node = Make(EFormulaNode::Not, Next());
        SkipLineEnds();
        Adopt(*node, NotExpression());
        return node;
    }

    // Takes one comparison at most. In "1 < C < 5" the second "<" is left unread and the caller
    // refuses it. The single "=" also means equality here, since the one of an assignment is
    // consumed earlier: "x = C = O" stores the result of comparing C with O.
    Node Compare()
    {
        static const std::pair<const wchar_t*, EFormulaOp> operators[] = {
            {L"<", EFormulaOp::Less},       {L"<=", EFormulaOp::LessEqual}, {L">", EFormulaOp::Greater},
            {L">=", EFormulaOp::GreaterEqual}, {L"==", EFormulaOp::Equal},  {L"=", EFormulaOp::Equal},
            {L"!=", EFormulaOp::NotEqual},
        };
        Node left = Sum();
        for (const auto& [symbol, op] : operators)
            if (IsSymbol(symbol)) {
                const FormulaToken& at = Next();
                SkipLineEnds();
                return Binary(op, std::move(left), Sum(), at);
            }
        return left;
    }

    Node Sum() { return Chain(&Parser::Product, {{L"+", EFormulaOp::Add}, {L"-", EFormulaOp::Sub}}); }
    Node Product() { return Chain(&Parser::Unary, {{L"*", EFormulaOp::Mul}, {L"/", EFormulaOp::Div}}); }

    // A plus sign leaves no node. A minus covers the postfix part as well, so -C[1] is the negated
    // previous close.
    Node Unary()
    {
        const Nesting nesting(*this);
        if (Accept(L"+"))
            return Unary();
        if (IsSymbol(L"-")) {
            Node node = Make(EFormulaNode::Negate, Next());
            Adopt(*node, Unary());
            return node;
        }
        return Postfix();
    }

    // Suffixes apply from left to right and may repeat: C[1][2] wraps one shift in another and
    // reaches three bars back.
    Node Postfix()
    {
        Node node = Primary();
        while (true) {
            if (IsSymbol(L"[")) {
                const FormulaToken& at = Next();
                const FormulaToken& count = Peek();
                // The shift must be a number written in place. A negative one would read bars that
                // have not come yet.
                if (count.type != Type::Number || !IsWholeInRange(count.number, 0, kMaxBars))
                    Fail(count, L"Przesunięcie musi być nieujemną liczbą całkowitą nie większą niż " +
                                    NumberText(kMaxBars));
                ++m_at;
                Expect(L"]");
                Node back = Make(EFormulaNode::Back, at);
                back->index = static_cast<std::size_t>(count.number);
                Adopt(*back, std::move(node));
                node = std::move(back);
            } else if (IsSymbol(L".")) {
                const FormulaToken& at = Next();
                const FormulaToken& number = Peek();
                // The node must still be the indicator itself, so the line number goes before a
                // shift: ".2[1]" works and "[1].2" does not.
                if (node->kind != EFormulaNode::Indicator)
                    Fail(at, L"Numer linii można podać tylko po wskaźniku");
                const std::size_t lines = TAPointerFactory::GetDescription(static_cast<int>(node->index))->lines.size();
                if (number.type != Type::Number || number.number < 1 || number.number > static_cast<double>(lines) ||
                    number.number != std::floor(number.number))
                    Fail(number, L"Wskaźnik ma linie od 1 do " + std::to_wstring(lines));
                ++m_at;
                // Lines count from 1 in a script and from 0 in the node, so ".2" stores 1.
                node->outputLine = static_cast<std::size_t>(number.number) - 1;
            } else {
                return node;
            }
        }
    }

    // Reads a number, a parenthesised expression, a call or a single name. Parentheses return the
    // inner node itself and add nothing to the tree.
    Node Primary()
    {
        SkipLineEnds();
        const FormulaToken& token = Peek();
        if (token.type == Type::Number) {
            Node node = Make(EFormulaNode::Number, Next());
            node->number = token.number;
            return node;
        }
        if (Accept(L"(")) {
            Node node = Expression();
            Expect(L")");
            return node;
        }
        // THIS is the one keyword that can stand for a value.
        if (token.type != Type::Name || (IsKeyword(TextHelper::ToUpper(token.text)) && !IsWord(L"THIS")))
            Fail(token, L"Oczekiwano wyrażenia");
        ++m_at;
        const std::wstring upper = TextHelper::ToUpper(token.text);
        // An opening parenthesis decides first, so any name followed by one is looked up as a
        // function, even a price or a variable.
        if (IsSymbol(L"("))
            return Call(token, upper);
        if (upper == L"THIS") {
            Node node = Make(EFormulaNode::This, token);
            node->index = m_statement;
            return node;
        }
        if (auto price = Prices().find(upper); price != Prices().end()) {
            Node node = Make(EFormulaNode::Price, token);
            node->index = price->second;
            return node;
        }
        if (auto variable = m_variables.find(upper); variable != m_variables.end()) {
            Node node = Make(EFormulaNode::Variable, token);
            node->index = variable->second;
            return node;
        }
        // A known function without its parenthesis gets a message of its own instead of being
        // called unknown.
        if (Builtins().count(upper) || IndicatorKind(upper) >= 0)
            Fail(token, L"Po nazwie funkcji " + Quoted(token.text) + L" oczekiwano '('");
        Fail(token, L"Nieznana nazwa " + Quoted(token.text));
    }

    // Starts at the opening parenthesis and reads past the closing one. An empty list is allowed
    // here; Call checks the count.
    std::vector<Node> Arguments()
    {
        std::vector<Node> arguments;
        Expect(L"(");
        if (Accept(L")"))
            return arguments;
        do
            arguments.push_back(Expression());
        while (Accept(L","));
        Expect(L")");
        return arguments;
    }

    // Sees through signs but does no arithmetic: -(-3) is the constant 3, while 2 * 5 is not a
    // constant.
    static bool IsConstant(const FormulaNode& node, double& value)
    {
        if (node.kind == EFormulaNode::Number) {
            value = node.number;
            return true;
        }
        if (node.kind == EFormulaNode::Negate && IsConstant(*node.children[0], value)) {
            value = -value;
            return true;
        }
        return false;
    }

    // Built-in functions are looked up before indicators. The arguments are parsed before the name
    // is checked, so a mistake inside them is reported first.
    Node Call(const FormulaToken& name, const std::wstring& upper)
    {
        std::vector<Node> arguments = Arguments();
        if (auto builtin = Builtins().find(upper); builtin != Builtins().end()) {
            const Builtin& function = builtin->second;
            if (arguments.size() != function.arguments)
                Fail(name, L"Funkcja " + Quoted(name.text) + L" przyjmuje argumentów: " +
                               std::to_wstring(function.arguments));
            Node node = Make(EFormulaNode::Function, name);
            node->function = function.function;
            if (function.lengthLast) {
                double length = 0.0;
                if (!IsConstant(*arguments.back(), length) || !IsWholeInRange(length, 1, kMaxBars))
                    Fail(name, L"Długość okna funkcji " + Quoted(name.text) +
                                   L" musi być dodatnią liczbą całkowitą nie większą niż " + NumberText(kMaxBars));
                // The length moves into the node and leaves the arguments, so SUM(C, 5) has the
                // index 5 and the single child C, as the evaluator expects.
                node->index = static_cast<std::size_t>(length);
                arguments.pop_back();
            }
            for (Node& argument : arguments)
                Adopt(*node, std::move(argument));
            return node;
        }
        const int kind = IndicatorKind(upper);
        if (kind < 0)
            Fail(name, L"Nieznana funkcja " + Quoted(name.text));
        const PtrDescription& description = *TAPointerFactory::GetDescription(kind);
        Node node = Make(EFormulaNode::Indicator, name);
        node->index = static_cast<std::size_t>(kind);
        std::size_t first = 0;
        // Such an indicator works on one series, given as the first argument and kept as the
        // node's child. Other indicators get no child and read the whole bar.
        if (description.closeOnly) {
            if (arguments.empty())
                Fail(name, L"Funkcja " + Quoted(name.text) + L" wymaga serii danych jako pierwszego argumentu");
            Adopt(*node, std::move(arguments[0]));
            first = 1;
        }
        // The subtraction cannot wrap, since an empty list was refused above whenever first is 1.
        // Fewer arguments than parameters pass, and params is then shorter.
        if (arguments.size() - first > description.parameters.size())
            Fail(name, L"Funkcja " + Quoted(name.text) + L" przyjmuje parametrów: " +
                           std::to_wstring(description.parameters.size()));
        for (std::size_t k = first; k < arguments.size(); ++k) {
            double value = 0.0;
            const FormulaNode& argument = *arguments[k];
            if (!IsConstant(argument, value))
                throw FormulaError{argument.line, argument.column,
                                   L"Parametr funkcji " + Quoted(name.text) + L" musi być liczbą"};
            // Parameters are numbered without the series: when first is 1, the argument at index 1
            // is checked against parameter 0.
            CheckParameter(name, argument, description.parameters[k - first], value);
            node->params.push_back(value);
        }
        return node;
    }

    // A period is a count of bars, a factor a plain number: either must lie
    // in the indicator's range, and a period must be whole.
    static void CheckParameter(const FormulaToken& name, const FormulaNode& argument, const PtrParameter& parameter,
                               double value)
    {
        const bool inRange = parameter.integer ? IsWholeInRange(value, parameter.minValue, parameter.maxValue)
                                               : value >= parameter.minValue && value <= parameter.maxValue;
        if (!inRange)
            throw FormulaError{argument.line, argument.column,
                               L"Parametr " + Quoted(parameter.name) + L" funkcji " + Quoted(name.text) + L" musi być " +
                                   (parameter.integer ? L"liczbą całkowitą " : L"liczbą ") + L"od " +
                                   NumberText(parameter.minValue) + L" do " + NumberText(parameter.maxValue)};
    }

    std::vector<FormulaToken> m_tokens;
    // May run past the last token; Peek and Next limit it.
    std::size_t m_at = 0;
    std::size_t m_statement = 0;
    int m_nesting = 0;
    // Upper-case name to the index of its assignment in the program.
    std::map<std::wstring, std::size_t> m_variables;
};

} // namespace

// On success the error is left untouched. On failure the program is empty, whether the lexer or
// the parser found the mistake.
bool FormulaParser::Parse(std::wstring_view text, FormulaProgram& program, FormulaError& error)
{
    program = FormulaProgram{};
    std::vector<FormulaToken> tokens;
    if (!FormulaLexer::Tokenize(text, tokens, error))
        return false;
    try {
        Parser(std::move(tokens)).Script(program);
    } catch (const FormulaError& failure) {
        error = failure;
        // Statements read before the mistake are already in the program, so it is reset rather
        // than returned in part.
        program = FormulaProgram{};
        return false;
    }
    return true;
}

// Applies the same tests as an assignment does, in any letter case, so a name that passes here is
// not refused there as reserved.
bool FormulaParser::IsReservedName(std::wstring_view name)
{
    const std::wstring upper = TextHelper::ToUpper(name);
    return IsKeyword(upper) || Prices().contains(upper) || Builtins().contains(upper) || IndicatorKind(upper) >= 0;
}
