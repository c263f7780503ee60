#pragma once
#include <functional>
#include <string>
#include <string_view>

// Numbers as the program shows them: "." as the decimal point, no grouping,
// never dependent on the process locale.
//
// Two precisions: `precision` is the most decimals shown; trailing zeros
// beyond `minimalPrecision` are dropped. A minimal precision of -1 shows all
// `precision` decimals. A negative `precision` shows up to six decimals
// without trailing zeros.
//
// The fitted form shortens a number until it fits a width: first fewer
// decimals, then thousands ("k"), millions ("M") and billions ("G").
class Number2String {
public:
    // Width in pixels of a text as it will be drawn.
    using TextMeasure = std::function<int(const std::wstring&)>;

    // `format` holds "%s" where the number goes ("%%" is a percent sign).
    Number2String(std::wstring_view format, double value, int precision, int minimalPrecision = -1);
    Number2String(std::wstring_view format, const TextMeasure& measure, int maxWidth, double value, int precision,
                  int minimalPrecision = -1);

    const std::wstring& GetText() const { return m_text; }

    // `value` with exactly `precision` decimals (a negative precision as
    // above). Infinite and NaN values give an empty text.
    static std::wstring Format(double value, int precision);
    // For editing and storing: as Format, but a negative precision gives the
    // shortest text that reads back as the same double.
    static std::wstring ToString(double value, int precision);

private:
    std::wstring m_text;
};
