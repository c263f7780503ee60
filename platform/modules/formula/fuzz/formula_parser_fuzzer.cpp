// Feeds arbitrary text to the formula parser; whatever it accepts is run over
// a few bars, live and in full, and both runs must agree.
#include "platform/modules/formula/FormulaEvaluator.h"
#include "platform/modules/formula/FormulaParser.h"
#include "platform/modules/formula/testing/LiveAndFullRun.h"
#include "platform/util/TextHelper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Fixed values, so a failure depends on the input text alone. The open runs through 100 to 112 and
// the close lies 1 below, on or 1 above it in turn: bar 5 opens at 109 and closes at 110. High and
// low stay 2 away from the open and so enclose both.
std::vector<PriceBar> Bars()
{
    std::vector<PriceBar> bars(40);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double base = 100.0 + static_cast<double>((i * 7) % 13);
        bars[i].open = base;
        bars[i].close = base + static_cast<double>(i % 3) - 1.0;
        bars[i].high = base + 2.0;
        bars[i].low = base - 2.0;
        bars[i].volume = 1000.0 + static_cast<double>(i);
    }
    return bars;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring text =
        TextHelper::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    FormulaProgram live, full;
    FormulaError error;
    if (!FormulaParser::Parse(text, live, error)) {
        // A refusal must still carry a position counted from 1 and a message; abort is how the
        // fuzzer learns of a failure.
        if (error.line < 1 || error.column < 1 || error.message.empty())
            std::abort();
        return 0;
    }
    // Each evaluator takes over a program of its own, hence the second parse of a text already
    // accepted.
    FormulaParser::Parse(text, full, error);
    FormulaEvaluator liveEvaluator(std::move(live));
    FormulaEvaluator fullEvaluator(std::move(full));
    RunLiveAndFull(liveEvaluator, fullEvaluator, Bars());
    for (std::size_t plot = 0; plot < fullEvaluator.GetPlotCount(); ++plot)
        if (!SameSeries(liveEvaluator.GetPlot(plot), fullEvaluator.GetPlot(plot)))
            std::abort();
    return 0;
}
