// Saving and loading the settings tree of a large desktop: 50 panels of 20
// windows with 100 keys each (100,000 keys).
//
// BM_ParseBaseline is what no loader can beat: pugixml parsing the same
// bytes into its own tree, with nothing read out of it. BM_LoadFromUtf8 is
// the load from the same bytes in memory; BM_LoadFromFile adds the file.
#include "platform/core/Settings.h"
#include "platform/util/OPath.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kPanels = 50;
constexpr int kWindows = 20;
constexpr int kKeys = 100;

const Settings& LargeDesktop()
{
    static const Settings desktop = [] {
        Settings root;
        Settings& panels = root[L"Desktop"];
        for (int p = 0; p < kPanels; ++p) {
            Settings& panel = panels.AddUnnamed();
            panel[L"PanelName"] = L"Panel " + std::to_wstring(p);
            for (int w = 0; w < kWindows; ++w) {
                Settings& window = panel[L"Window" + std::to_wstring(w)];
                for (int k = 0; k < kKeys; ++k) {
                    Settings& key = window[L"Key" + std::to_wstring(k)];
                    switch (k % 5) {
                    case 0: key = k * 1000 + w; break;
                    case 1: key = 0.001 * k + p; break;
                    case 2: key = L"Tekst wartości " + std::to_wstring(k); break;
                    case 3: key = CRect{k, w, k + 100, w + 200}; break;
                    default: key = static_cast<unsigned long>(0xFF00FF + k); break;
                    }
                }
            }
        }
        return root;
    }();
    return desktop;
}

std::wstring BenchFile()
{
    static const std::wstring path = [] {
        const auto folder = std::filesystem::temp_directory_path() / ("bench-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return OPath::FromFsPath(folder / "desktop.settings");
    }();
    return path;
}

void BM_SaveToFile(benchmark::State& state)
{
    const Settings& desktop = LargeDesktop();
    for (auto _ : state) {
        if (!desktop.SaveToFile(BenchFile(), L"LastSession"))
            state.SkipWithError("save failed");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(OPath::ToFsPath(BenchFile())));
}

void BM_SaveToUtf8(benchmark::State& state)
{
    const Settings& desktop = LargeDesktop();
    std::string bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(desktop.SaveToUtf8(L"LastSession", bytes));
}

void BM_LoadFromFile(benchmark::State& state)
{
    LargeDesktop().SaveToFile(BenchFile(), L"LastSession");
    for (auto _ : state) {
        Settings loaded;
        if (!loaded.LoadFromFile(BenchFile(), L"LastSession"))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded.ChildCount());
    }
}

const std::string& DesktopBytes()
{
    static const std::string bytes = [] {
        std::string text;
        LargeDesktop().SaveToUtf8(L"LastSession", text);
        return text;
    }();
    return bytes;
}

void BM_ParseBaseline(benchmark::State& state)
{
    const std::string& bytes = DesktopBytes();
    for (auto _ : state) {
        pugi::xml_document document;
        const auto result = document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result)
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(document.first_child());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_LoadFromUtf8(benchmark::State& state)
{
    const std::string& bytes = DesktopBytes();
    std::wstring error;
    for (auto _ : state) {
        Settings loaded;
        if (!loaded.LoadFromUtf8(bytes, L"LastSession", error))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded.ChildCount());
    }
}

// A named child among the 2000 keys of a panel.
void BM_NamedLookup(benchmark::State& state)
{
    Settings panel;
    for (int k = 0; k < kWindows * kKeys; ++k)
        panel[L"Key" + std::to_wstring(k)] = k;
    const Settings& lookup = panel;
    const std::wstring name = L"Key" + std::to_wstring(kWindows * kKeys - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(static_cast<int>(lookup[name]));
}

} // namespace

BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_SaveToUtf8)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_ParseBaseline)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_LoadFromUtf8)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_NamedLookup);

int main(int argc, char** argv)
{
    // Freed memory stays with the process, so that no figure depends on which
    // benchmarks ran before it: run alone, the parse baseline otherwise gave
    // its pages back to the system after every iteration and faulted them in
    // again in the next, a hundred times its own cost.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);   // the largest glibc takes
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(OPath::ToFsPath(BenchFile()).parent_path());
    return 0;
}
