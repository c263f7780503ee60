// Start-up and teardown of the central services: AppMediator::Init with the
// simulated provider and the test consumer plug-in, then DestroyInstance,
// which frees both libraries again.
#include "app/AppMediator.h"
#include "platform/threading/Log.h"
#include "platform/util/OPath.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A program folder holding only the two plug-ins, and user folders beside it.
class BenchFolders {
public:
    // The process id in the folder's name keeps two runs at the same time from sharing one tree.
    BenchFolders()
        : m_root(std::filesystem::temp_directory_path() / ("bench-appmediator-" + std::to_string(::getpid())))
    {
        const std::filesystem::path bin = std::filesystem::canonical("/proc/self/exe").parent_path();
        // Clears what an earlier process with the same id may have left: create_symlink throws
        // when the link already exists.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "program" / "Providers");
        std::filesystem::create_directories(m_root / "program" / "Consumers");
        std::filesystem::create_symlink(bin / "Providers" / "SimProvider.so",
                                        m_root / "program" / "Providers" / "SimProvider.so");
        std::filesystem::create_symlink(std::filesystem::path(VALMORO_TEST_PLUGINS_DIR) / "Consumers" / "TestConsumer.so",
                                        m_root / "program" / "Consumers" / "TestConsumer.so");
        OPath::SetTestRoot(OPath::FromFsPath(m_root / "user"));
        OPath::SetProgramFolderOverride(OPath::FromFsPath(m_root / "program"));
        Log::Init(OPath::FromFsPath(m_root / "Log.txt"));
    }
    ~BenchFolders()
    {
        // The log file lies under m_root, so it is closed before the tree is deleted.
        Log::Close();
        OPath::SetTestRoot(L"");
        OPath::SetProgramFolderOverride(L"");
        // remove_all deletes the symbolic links themselves and does not follow them, so the built
        // plug-ins stay where they are.
        std::filesystem::remove_all(m_root);
    }

private:
    std::filesystem::path m_root;
};

void BM_InitAndDestroy(benchmark::State& state)
{
    BenchFolders folders;
    for (auto _ : state) {
        // Start-up and teardown are timed together. The result is kept until after
        // DestroyInstance, so a failed Init is torn down too before the benchmark gives up.
        const bool started = AppMediator::Instance()->Init();
        AppMediator::DestroyInstance();
        if (!started) {
            // SkipWithError marks the run as failed but does not leave a range-for loop by itself,
            // hence the break.
            state.SkipWithError("AppMediator::Init failed");
            break;
        }
    }
}
BENCHMARK(BM_InitAndDestroy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
