#pragma once
#include "platform/core/PriceBar.h"

#include <string>
#include <vector>

// The history file of one instrument, "<ticker>.txt": plain ASCII text with
// LF line ends, a header line and one line per bar, oldest first:
//
//   <TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>
//   PKNORLEN,20261214,61.2,62,60.95,61.5,123456
//
// Prices in their shortest exact fixed-point form with a dot (no exponent), volume rounded to
// a whole number. The layout most analysis programs read. The columns are parted by the
// user's CSV separator (comma, semicolon, space or tab); the decimal point stays a dot.
class HistoryTextFile {
public:
    static constexpr const wchar_t* kExtension = L".txt";

    static std::string Format(const std::wstring& ticker, const std::vector<PriceBar>& bars, char separator);
    // The column separator for the user's CSV separator; a comma for any
    // character the files cannot be parted by.
    static char SeparatorOf(wchar_t separator);
    // The file name for the ticker; empty when the ticker cannot be one
    // (OPath::IsSafePathComponent refuses it).
    static std::wstring FileName(const std::wstring& ticker);
};
