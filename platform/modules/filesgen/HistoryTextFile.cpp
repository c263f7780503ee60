/*
 * Builds the text and the name of an instrument's history file without touching the disk. Numbers
 * and dates are appended to one string, bar by bar in the order given; nothing is sorted here, so
 * the caller must pass the bars oldest first.
 */
#include "platform/modules/filesgen/HistoryTextFile.h"

#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

void AppendNumber(std::string& out, double value)
{
    char buffer[400];   // the longest fixed form of a double
    // Unlike printf, to_chars ignores the locale, so the point stays a dot. It writes no
    // terminating zero, hence the append up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    out.append(buffer, result.ptr);
}

void AppendDate(std::string& out, const NDateTime& time)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", time.GetYear(), time.GetMonth(), time.GetDay());
    out += buffer;
}

}   // namespace

std::string HistoryTextFile::Format(const std::wstring& ticker, const std::vector<PriceBar>& bars, char separator)
{
    const std::string name = TextHelper::ToUtf8(ticker);
    std::string out;
    for (const char* column : {"<TICKER>", "<DTYYYYMMDD>", "<OPEN>", "<HIGH>", "<LOW>", "<CLOSE>"}) {
        out += column;
        out += separator;
    }
    out += "<VOL>\n";
    // An estimate that saves reallocations; longer lines still fit, as the string grows.
    out.reserve(out.size() + bars.size() * (name.size() + 48));
    for (const PriceBar& bar : bars) {
        out += name;
        out += separator;
        AppendDate(out, bar.time);
        for (double price : {bar.open, bar.high, bar.low, bar.close}) {
            out += separator;
            AppendNumber(out, price);
        }
        out += separator;
        // A whole double prints without a point in fixed form: 1234.5 becomes 1235.
        AppendNumber(out, std::round(bar.volume));
        out += '\n';
    }
    return out;
}

char HistoryTextFile::SeparatorOf(wchar_t separator)
{
    return separator == L';' || separator == L' ' || separator == L'\t' ? static_cast<char>(separator) : ',';
}

std::wstring HistoryTextFile::FileName(const std::wstring& ticker)
{
    return OPath::IsSafePathComponent(ticker, kExtension) ? ticker + kExtension : std::wstring();
}
