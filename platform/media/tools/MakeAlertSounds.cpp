// Writes the default alert sounds into the folder given as the argument:
// "buy.wav", two rising tones, and "sell.wav", the same two falling.
#include "platform/media/ToneWaveFile.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <cstdio>

namespace {

constexpr double kLow = 660.0;    // E5
constexpr double kHigh = 990.0;   // a fifth above

std::vector<ToneWaveFile::Tone> TwoTones(double first, double second) {
    return {{first, 140}, {0, 40}, {second, 220}};
}

bool Write(const std::wstring& folder, const wchar_t* name, const std::vector<ToneWaveFile::Tone>& tones) {
    const std::wstring path = OPath::Combine(folder, name);
    if (OFiles::WriteFileAtomic(path, ToneWaveFile::Make(tones)))
        return true;
    std::fprintf(stderr, "cannot write %s\n", TextHelper::ToUtf8(path).c_str());
    return false;
}

}   // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_alert_sounds <folder>\n");
        return 2;
    }
    const std::wstring folder = TextHelper::FromUtf8(argv[1]);
    const bool buy = Write(folder, L"buy.wav", TwoTones(kLow, kHigh));
    const bool sell = Write(folder, L"sell.wav", TwoTones(kHigh, kLow));
    return buy && sell ? 0 : 1;
}
