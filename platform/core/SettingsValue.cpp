/*
 * Turns settings values into text, text into values, and one value type into another. Reading a
 * file's value goes by index: TypeIndex finds the alternative a type name stands for, and FromUtf8
 * runs the parser at that index, which touches the target only on success. FromText checks and
 * narrows wide text, then takes the same path, except that a text value is copied as it stands.
 * The conversions visit the value and first turn a text into a number or structure. kTypes and
 * kTypeNames are kept by hand in the order of Settings::Value, while kParsers is generated from
 * it.
 */
#include "platform/core/SettingsValue.h"

#include "platform/util/TextHelper.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

using Value = Settings::Value;

// Joins lambdas into one visitor. Where a plain lambda and the generic one match equally well, the
// plain one wins; an int still goes to the generic one rather than convert to bool.
template <typename... F> struct Overloaded : F... {
    using F::operator()...;
};
template <typename... F> Overloaded(F...) -> Overloaded<F...>;

// Numbers are ASCII; anything else is not a number.
bool Narrow(std::wstring_view text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    for (const wchar_t c : text) {
        // wchar_t may be signed, hence the test below zero; NUL is refused too. On failure `out`
        // keeps the part already copied, so callers must drop it.
        if (c <= 0 || c > 127)
            return false;
        out += static_cast<char>(c);
    }
    return true;
}

template <typename T> bool ParseNumber(std::string_view text, T& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Without the end check "12abc" would read as 12. A number too large for T fails through `ec`.
    return ec == std::errc() && end == text.data() + text.size();
}

// Exactly sizeof...(T) comma-separated numbers, read in one pass.
template <typename... T> bool ParseFields(std::string_view text, T&... values)
{
    const char* at = text.data();
    const char* const end = at + text.size();
    std::size_t remaining = sizeof...(T);
    // Reads one number and the comma that must follow it, or the end of the text after the last.
    // For two fields "1,2" reads, while "1" and "1,2," fail. The end is tested before each comma
    // is read, as the view need not be terminated.
    auto one = [&](auto& value) {
        const auto [next, ec] = std::from_chars(at, end, value);
        if (ec != std::errc())
            return false;
        at = next;
        if (--remaining == 0)
            return at == end;
        return at != end && *at++ == ',';
    };
    // Stops at the first field that fails. Those before it are already written, so callers pass
    // locals and not the final value.
    return (one(values) && ...);
}

template <typename T> void AppendNumber(std::wstring& out, T value)
{
    // The shortest form of a double takes at most 24 characters, so there is room for each number
    // type.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

template <typename... T> std::wstring JoinNumbers(T... values)
{
    std::wstring out;
    bool first = true;
    auto one = [&](auto value) {
        if (!first)
            out += L',';
        first = false;
        AppendNumber(out, value);
    };
    (one(values), ...);
    return out;
}

// Casting a double outside T's range is undefined, so the limits are tested first; NaN would slip
// through both comparisons and is caught before them. Inside the range the fraction is dropped: as
// int, 2.9 gives 2 and 3e9 gives 2147483647.
template <typename T> T ClampToIntegral(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(std::numeric_limits<T>::lowest()))
        return std::numeric_limits<T>::lowest();
    // The test includes equality because the maximum of a 64-bit T rounds up as a double, to a
    // number T cannot hold.
    if (value >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

// A text read as the narrowest number type that holds it.
Value NumberFromText(std::wstring_view text)
{
    std::string narrow;
    if (!Narrow(text, narrow))
        return {};
    int i = 0;
    unsigned long u = 0;
    double d = 0;
    // The order decides the type: "5" is an int, "3000000000" an unsigned long, and "1.5" a
    // double, since the integer reads stop at the point. "-3000000000" is a double as well,
    // because an unsigned read takes no minus sign.
    if (ParseNumber(narrow, i))
        return i;
    if (ParseNumber(narrow, u))
        return u;
    if (ParseNumber(narrow, d))
        return d;
    return {};
}

struct TypeEntry {
    std::wstring_view name;
    // A default value of the alternative, by which FromText tells whether an index means text.
    Value empty;
};

// The order of the alternatives of Settings::Value.
const TypeEntry kTypes[] = {
    {L"", std::monostate()}, {L"text", std::wstring()}, {L"bool", false},         {L"int", 0},
    {L"uint", 0u},           {L"ulong", 0ul},           {L"float", 0.0f},         {L"double", 0.0},
    {L"rect", CRect()},      {L"size", CSize()},        {L"date", COleDateTime()},
};
// Compares the counts only: entries in the wrong order would compile and give values the wrong
// type names.
static_assert(std::size(kTypes) == std::variant_size_v<Value>);

// The type names of the file, narrow, in the order of kTypes. Every value of
// a file is typed: a name's slot, from its first letter and length, gives
// the one name it can be, which is then compared whole.
constexpr std::string_view kTypeNames[] = {"",      "text",   "bool", "int",  "uint", "ulong",
                                           "float", "double", "rect", "size", "date"};

constexpr std::size_t kTypeSlotCount = 32;

// `name` must not be empty. "date" gives (100 + 4) % 32 = 8 and "double" (100 + 6) % 32 = 10, so a
// shared first letter need not clash.
constexpr std::size_t TypeSlot(std::string_view name)
{
    return (static_cast<unsigned char>(name[0]) + name.size()) % kTypeSlotCount;
}

// A type name of 3 to 6 bytes whole in one number: its first three and last
// three bytes (overlapping for a shorter one) and its length. Read without
// a loop, as a loop's end on names of varying length is mispredicted.
constexpr std::size_t kShortestType = 3;
// Three leading and three trailing bytes cover six at most; a seventh would leave a middle byte
// out of the key.
constexpr std::size_t kLongestType = 6;

// Needs kShortestType bytes or more, or n - 3 wraps round. "rect" packs r, e, c, then e, c, t,
// then the length 4.
constexpr std::uint64_t TypeKey(std::string_view name)
{
    const auto byte = [name](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(name[at])}; };
    const std::size_t n = name.size();
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(n - 3) << 24 | byte(n - 2) << 32 | byte(n - 1) << 40 |
           std::uint64_t{n} << 48;
}

constexpr auto kTypeKeys = [] {
    std::array<std::uint64_t, std::size(kTypeNames)> keys{};
    for (std::size_t i = 1; i < std::size(kTypeNames); ++i) {
        // A throw reached in a constant expression does not compile, so a name of unfit length
        // stops the build.
        if (kTypeNames[i].size() < kShortestType || kTypeNames[i].size() > kLongestType)
            throw "a type name TypeKey cannot hold";
        keys[i] = TypeKey(kTypeNames[i]);
    }
    return keys;
}();

// Slot value 0 means no type, which is free for that use because index 0 belongs to the empty
// name, skipped here.
constexpr auto kTypeSlots = [] {
    std::array<int, kTypeSlotCount> slots{};
    for (std::size_t i = 1; i < std::size(kTypeNames); ++i) {
        if (slots[TypeSlot(kTypeNames[i])] != 0)
            throw "two type names share a slot";
        slots[TypeSlot(kTypeNames[i])] = static_cast<int>(i);
    }
    return slots;
}();
static_assert(std::size(kTypeNames) == std::size(kTypes));

// Reads "days,status", the form ToText writes. The status must lie between valid and null, so that
// the cast below yields a real enumerator.
bool ParseDate(std::string_view text, COleDateTime& date)
{
    double days = 0;
    int status = 0;
    if (!ParseFields(text, days, status) || status < COleDateTime::valid || status > COleDateTime::null)
        return false;
    date = COleDateTime(days);
    // The constructor is given the day count alone, so the stored status is put on afterwards.
    date.SetStatus(static_cast<COleDateTime::DateTimeStatus>(status));
    return true;
}

// The text of one alternative; false leaves `v` as it was.

bool Parse(std::string_view text, bool& v)
{
    v = text == "1";
    return v || text == "0";
}

bool Parse(std::string_view text, CRect& v)
{
    // The field order must match the one in ToText, or written rectangles would read back with
    // their sides swapped.
    return ParseFields(text, v.left, v.top, v.right, v.bottom);
}

bool Parse(std::string_view text, CSize& v)
{
    return ParseFields(text, v.cx, v.cy);
}

bool Parse(std::string_view text, COleDateTime& v)
{
    return ParseDate(text, v);
}

// Serves the number types. The plain overloads above win for their own types, which bool depends
// on, as from_chars does not take it.
template <typename T> bool Parse(std::string_view text, T& v)
{
    return ParseNumber(text, v);
}

// Parsed into a local and placed in `value` only when whole, without a
// variant in between: every value of a file is read here.
template <std::size_t I> bool ParseAs(std::string_view text, Value& value)
{
    using T = std::variant_alternative_t<I, Value>;
    if constexpr (std::is_same_v<T, std::monostate>) {
        // No value has no text form, so index 0 is refused whatever the text.
        return false;
    } else if constexpr (std::is_same_v<T, std::wstring>) {
        value.emplace<I>(TextHelper::FromUtf8(text));
        return true;
    } else {
        T parsed{};
        if (!Parse(text, parsed))
            return false;
        // Placed by index, so the alternative is the one asked for and no conversion between
        // number types can choose another.
        value.emplace<I>(std::move(parsed));
        return true;
    }
}

// One parser an alternative, picked by index: every value of a file is
// parsed here.
using Parser = bool (*)(std::string_view, Value&);

template <std::size_t... I> constexpr std::array<Parser, sizeof...(I)> MakeParsers(std::index_sequence<I...>)
{
    return {&ParseAs<I>...};
}

constexpr auto kParsers = MakeParsers(std::make_index_sequence<std::variant_size_v<Value>>());

} // namespace

std::wstring_view SettingsValue::TypeName(const Value& value)
{
    // The view points into a literal and stays valid after `value` is gone.
    return kTypes[value.index()].name;
}

std::wstring SettingsValue::ToText(const Value& value)
{
    // bool has its own case because to_chars does not accept it. A date is written with its
    // status, as in "45000.5,0", so that an invalid or null date reads back as such.
    return std::visit(Overloaded{
                          [](std::monostate) { return std::wstring(); },
                          [](const std::wstring& v) { return v; },
                          [](bool v) { return std::wstring(v ? L"1" : L"0"); },
                          [](const CRect& v) { return JoinNumbers(v.left, v.top, v.right, v.bottom); },
                          [](const CSize& v) { return JoinNumbers(v.cx, v.cy); },
                          [](const COleDateTime& v) { return JoinNumbers(v.GetDays(), static_cast<int>(v.GetStatus())); },
                          [](auto v) { return JoinNumbers(v); },
                      },
                      value);
}

int SettingsValue::TypeIndex(std::string_view typeName)
{
    // Also keeps the empty name from TypeSlot and short ones from TypeKey.
    if (typeName.size() < kShortestType || typeName.size() > kLongestType)
        return -1;
    const int index = kTypeSlots[TypeSlot(typeName)];
    // The slot only proposes a type; the key confirms it. "data" falls in the slot of "date", but
    // its last byte differs, so it gives -1.
    return index != 0 && kTypeKeys[static_cast<std::size_t>(index)] == TypeKey(typeName) ? index : -1;
}

bool SettingsValue::FromText(std::wstring_view type, std::wstring_view text, Value& value)
{
    std::string narrowType;
    const int index = Narrow(type, narrowType) ? TypeIndex(narrowType) : -1;
    if (index < 0)
        return false;
    // Text is taken before narrowing, which would refuse any letter outside ASCII.
    if (std::holds_alternative<std::wstring>(kTypes[index].empty)) {
        value = std::wstring(text);
        return true;
    }
    std::string narrow;
    return Narrow(text, narrow) && FromUtf8(index, narrow, value);
}

bool SettingsValue::FromUtf8(int typeIndex, std::string_view text, Value& value)
{
    // Takes the -1 of TypeIndex as it comes, so callers such as SettingsXmlBuilder::ReadFields
    // need no check between the two calls.
    return typeIndex >= 0 && static_cast<std::size_t>(typeIndex) < kParsers.size() &&
           kParsers[static_cast<std::size_t>(typeIndex)](text, value);
}

bool SettingsValue::Same(const Value& a, const Value& b)
{
    // The index is compared first because true and the int 1 are both written "1".
    return a.index() == b.index() && ToText(a) == ToText(b);
}

template <typename T> T SettingsValue::ToIntegral(const Value& value)
{
    // Text recurses once at most, as NumberFromText never returns text. Its number type matters:
    // as int, "3000000000" is an unsigned long and wraps to -1294967296, while "3e9" is a double
    // and is clamped to 2147483647.
    return std::visit(Overloaded{
                          [](std::monostate) { return T(0); },
                          [](const std::wstring& v) { return ToIntegral<T>(NumberFromText(v)); },
                          [](const CRect&) { return T(0); },
                          [](const CSize&) { return T(0); },
                          [](const COleDateTime& v) { return ClampToIntegral<T>(v.GetDays()); },
                          [](auto v) {
                              if constexpr (std::is_floating_point_v<decltype(v)>)
                                  return ClampToIntegral<T>(v);
                              else
                                  return static_cast<T>(v);
                          },
                      },
                      value);
}

template <typename T> T SettingsValue::ToFloating(const Value& value)
{
    return std::visit(Overloaded{
                          [](std::monostate) { return T(0); },
                          [](const std::wstring& v) { return ToFloating<T>(NumberFromText(v)); },
                          [](const CRect&) { return T(0); },
                          [](const CSize&) { return T(0); },
                          [](const COleDateTime& v) { return ToFloating<T>(Value(v.GetDays())); },
                          [](auto v) {
                              // A double beyond float's range becomes infinity, not undefined.
                              if constexpr (std::is_same_v<T, float> && std::is_same_v<decltype(v), double>) {
                                  constexpr float infinity = std::numeric_limits<float>::infinity();
                                  // NaN compares false here and is cast as it is, staying NaN.
                                  if (std::abs(v) > std::numeric_limits<float>::max())
                                      return v > 0 ? infinity : -infinity;
                              }
                              return static_cast<T>(v);
                          },
                      },
                      value);
}

// The templates are defined in this file only, so a caller that needs another T must have it
// instantiated here to link.
template int SettingsValue::ToIntegral<int>(const Value&);
template unsigned int SettingsValue::ToIntegral<unsigned int>(const Value&);
template unsigned long SettingsValue::ToIntegral<unsigned long>(const Value&);
template float SettingsValue::ToFloating<float>(const Value&);
template double SettingsValue::ToFloating<double>(const Value&);

bool SettingsValue::ToBool(const Value& value)
{
    return std::visit(Overloaded{
                          [](std::monostate) { return false; },
                          [](const std::wstring& v) {
                              // "TRUE" and "2" are true; "0.0" is false, and so is "yes", which is
                              // not a number.
                              return TextHelper::EqualsNoCase(v, L"true") || ToBool(NumberFromText(v));
                          },
                          [](const CRect&) { return false; },
                          [](const CSize&) { return false; },
                          [](const COleDateTime&) { return false; },
                          [](auto v) { return v != 0 && !std::isnan(static_cast<double>(v)); },
                      },
                      value);
}

// A value of type T, or text in T's form.
template <typename T> T SettingsValue::ToStructured(const Value& value)
{
    // Starts as a copy, so a value that is already a T passes through. A text that does not parse
    // stays a text, and the lookup below then gives T(): "1,2,3" as a rectangle is empty.
    Value parsed = value;
    if (const auto* text = std::get_if<std::wstring>(&value))
        FromText(TypeName(Value(T())), *text, parsed);
    const T* structured = std::get_if<T>(&parsed);
    return structured ? *structured : T();
}

CRect SettingsValue::ToRect(const Value& value)
{
    return ToStructured<CRect>(value);
}

CSize SettingsValue::ToSize(const Value& value)
{
    return ToStructured<CSize>(value);
}

COleDateTime SettingsValue::ToDate(const Value& value)
{
    Value parsed = value;
    // A bare "45000.5" has no status and fails as a date, so it is read as a day count. A text
    // that is no number either ends as an empty date.
    if (const auto* text = std::get_if<std::wstring>(&value); text && !FromText(L"date", *text, parsed))
        parsed = NumberFromText(*text);
    return std::visit(Overloaded{
                          [](const COleDateTime& v) { return v; },
                          [](std::monostate) { return COleDateTime(); },
                          [](bool) { return COleDateTime(); },
                          [](const std::wstring&) { return COleDateTime(); },
                          [](const CRect&) { return COleDateTime(); },
                          [](const CSize&) { return COleDateTime(); },
                          [](auto v) { return COleDateTime(static_cast<double>(v)); },
                      },
                      parsed);
}
