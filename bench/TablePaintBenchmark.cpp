// One full repaint of a full-HD table (the visible part of 400 rows by 20
// columns) through the table control and a text-cell handler, beside a frame
// of the same size that is only filled, each in every build of the pixel
// path this processor runs (see README.md). Target: under 2 ms, and under
// five times the blank frame of the same build ("times_blank" of the frames
// painted each after a blank one).
#include "platform/controls/TableCtrl.h"
#include "platform/controls/TextTableHandler.h"
#include "platform/ui/Graphics.h"

#include "OffscreenPaintBench.h"
#include "VectorBuildBench.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kRows = 400;
constexpr int kColumns = 20;

// Prices with two decimals; every third cell falling.
class PriceCells : public TextTableHandler {
public:
    std::wstring GetCellText(int row, int columnId) override
    {
        int cents = 1000 + (row * 7919 + columnId * 104729) % 90000;
        // "123,45" written from the right, as a grid's own number format would.
        std::wstring text(6, L'0');
        for (int i = 5; i >= 0; --i) {
            if (i == 3) {
                text[3] = L',';
                continue;
            }
            text[static_cast<std::size_t>(i)] = static_cast<wchar_t>(L'0' + cents % 10);
            cents /= 10;
        }
        return text;
    }
    CellLook GetCellLook(int row, int columnId) override
    {
        return {(row + columnId) % 3 ? RGB(0, 140, 60) : RGB(200, 30, 30), RGB(255, 255, 255), DT_RIGHT};
    }
};

void BM_BlankFrame(benchmark::State& state)
{
    PaintBlankFrames(state, kWidth, kHeight);
}
const int blankFrames =
    EachVectorBuild("BM_BlankFrame", BM_BlankFrame, [](auto* b) { b->Unit(benchmark::kMillisecond); });

// The table scrolled to its row 100, a row selected.
void FillTable(TableCtrl& table, PriceCells& cells)
{
    table.Wnd::Create(L"", 0, {0, 0, kWidth, kHeight});
    for (int column = 0; column < kColumns; ++column)
        table.AddColumn(L"Kolumna " + std::to_wstring(column + 1), 2);
    table.SetTableHandler(&cells);
    for (int row = 0; row < kRows; ++row)
        table.AddItem(static_cast<TableItemData>(row));
    table.SetVScrollPos(100 * 18);
    table.SelectItem(110, false);
}

void BM_TableFrame400x20(benchmark::State& state)
{
    OffscreenBenchHost();
    QtImageSurface surface(kWidth, kHeight);
    PriceCells cells;
    TableCtrl table;
    FillTable(table, cells);
    for (auto _ : state)
        surface.Paint([&](Graphics& graphics) { table.Paint(graphics); });
    state.counters["rows"] = table.GetListCtrlHeight() / 18 + 1;
}
const int tableFrames =
    EachVectorBuild("BM_TableFrame400x20", BM_TableFrame400x20, [](auto* b) { b->Unit(benchmark::kMillisecond); });

// The same frames, each right after a blank frame: the ratio the goal names.
void BM_TableFrame400x20AgainstBlank(benchmark::State& state)
{
    OffscreenBenchHost();
    PriceCells cells;
    TableCtrl table;
    FillTable(table, cells);
    PaintFramesAgainstBlank(state, kWidth, kHeight, [&](Graphics& graphics) { table.Paint(graphics); });
}
const int tableFramesAgainstBlank =
    EachVectorBuild("BM_TableFrame400x20AgainstBlank", BM_TableFrame400x20AgainstBlank,
                    [](auto* b) { b->UseManualTime()->Unit(benchmark::kMillisecond); });

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
