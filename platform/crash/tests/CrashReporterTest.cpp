/*
 * Tests the crash reporter with real signals and a real folder on disk. The fixture gives a test
 * its own place under the temporary directory, and crashes happen in a forked child, so the test
 * process lives on to read the report and the way the child ended. The other tests call the
 * reporter in the test process itself and cover restored handlers, a failed install, the removal
 * of old reports and the file name pattern.
 */
#include "platform/crash/CrashReporter.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class CrashReporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pid and the test's name keep test programs running side by side apart. The folder is
        // still cleared first, since a pid can come round again after a run that never reached
        // TearDown.
        folder = fs::temp_directory_path() /
                 ("crash-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    CrashReporter::Setup MakeSetup() const
    {
        // The subject holds a line break followed by "Signal: 0", so a report that copied it
        // unchanged would gain a second, false signal line.
        return {OPath::FromFsPath(folder / "CrashReports"), L"Valmoro 4 ORBIS", L"4.2.211.0",
                L"Raport Valmoro 4 ORBIS 4.2.211.0 | user:jan\nSignal: 0 | code:7"};
    }

    // Runs `crash` in a child that installed the reporter; answers the
    // signal that ended the child (0 when it exited).
    int CrashInChild(const std::function<void()>& crash) const
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // _exit leaves the child without running the exit handlers or flushing the stdio
            // buffers copied from the parent. Codes 2 (install failed) and 3 (the crash returned)
            // are ordinary exits, so both come out as 0 below and fail the comparison with the
            // expected signal.
            if (!CrashReporter::Install(MakeSetup()))
                ::_exit(2);
            crash();
            ::_exit(3);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

    std::vector<fs::path> Reports() const
    {
        std::vector<fs::path> reports;
        // With an error code, a missing folder yields an empty range instead of an exception, so
        // "no report" is an empty vector.
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder / "CrashReports", ec))
            reports.push_back(entry.path());
        return reports;
    }
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder;
};

// Stays false; because it is volatile the compiler must read it and cannot treat the recursion as
// endless.
volatile bool g_stopRecursion = false;

[[gnu::noinline]] int Recurse(int depth)
{
    // A volatile kilobyte per call uses the stack up quickly, and reading it after the inner call
    // keeps that call from becoming a jump that needs no new frame.
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (g_stopRecursion)
        return frame[0];
    return Recurse(depth + 1) + frame[0];
}

TEST_F(CrashReporterTest, AFatalSignalLeavesAReportAndStillEndsTheProcess)
{
#ifdef VALMORO_SANITIZE_UNDEFINED
    GTEST_SKIP() << "faults on purpose; UBSan reports the null store and ends the child before the signal";
#endif
#ifdef VALMORO_SANITIZE_THREAD
    GTEST_SKIP() << "faults on purpose; TSan handles the fatal signals before the reporter can";
#endif
    const struct {
        const char* name;
        int signal;
        std::function<void()> crash;
    } cases[] = {
        {"SIGSEGV", SIGSEGV, [] { *static_cast<volatile int*>(nullptr) = 1; }},
        {"SIGABRT", SIGABRT, [] { std::abort(); }},
        {"SIGFPE", SIGFPE, [] { ::raise(SIGFPE); }},
        {"SIGSEGV", SIGSEGV, [] { Recurse(0); }},   // stack overflow, reported from the alternate stack
    };
    for (const auto& c : cases) {
        // Starting from nothing in every case is what lets the count below be exactly one.
        fs::remove_all(folder);
        EXPECT_EQ(CrashInChild(c.crash), c.signal) << c.name;
        const std::vector<fs::path> reports = Reports();
        ASSERT_EQ(reports.size(), 1u) << c.name;
        EXPECT_TRUE(CrashReporter::IsReportFileName(OPath::FromFsPath(reports[0].filename()))) << reports[0];
        const std::string report = Read(reports[0]);
        EXPECT_NE(report.find("Application: Valmoro 4 ORBIS\n"), std::string::npos) << report;
        EXPECT_NE(report.find("Version: 4.2.211.0\n"), std::string::npos) << report;
        // The number comes from the platform and the name from the table: SIGABRT on Linux gives
        // "Signal: 6 SIGABRT".
        EXPECT_NE(report.find("Signal: " + std::to_string(c.signal) + " " + c.name + "\n"), std::string::npos)
            << report;
        EXPECT_NE(report.find("UTC\n"), std::string::npos) << report;
        EXPECT_NE(report.find("Backtrace:\n"), std::string::npos) << report;
        // A line break in the subject does not start a line of its own.
        EXPECT_EQ(report.find("\nSignal: 0"), std::string::npos) << report;
        // Mode 0600: a report can hold private details, so group and others get no access.
        EXPECT_EQ(fs::status(reports[0]).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(CrashReporterTest, UninstallRestoresTheHandlersThatWereThere)
{
    struct sigaction own {};
    // Ignoring SIGFPE differs from the default action, so the last check tells a true restore from
    // a mere reset to SIG_DFL.
    own.sa_handler = SIG_IGN;
    struct sigaction saved {};
    ASSERT_EQ(::sigaction(SIGFPE, &own, &saved), 0);

    ASSERT_TRUE(CrashReporter::Install(MakeSetup()));
    EXPECT_TRUE(CrashReporter::IsInstalled());
    struct sigaction during {};
    ::sigaction(SIGFPE, nullptr, &during);
    EXPECT_NE(during.sa_handler, SIG_IGN);

    CrashReporter::Uninstall();
    EXPECT_FALSE(CrashReporter::IsInstalled());
    struct sigaction after {};
    ::sigaction(SIGFPE, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    ::sigaction(SIGFPE, &saved, nullptr);
}

TEST_F(CrashReporterTest, AFolderThatCannotBeMadeFailsTheInstallWithAReason)
{
    fs::create_directories(folder);
    // A regular file takes the name, so no folder can be made there. The temporary stream closes
    // at the end of the statement, before Install looks.
    std::ofstream(folder / "CrashReports") << "a file, not a folder";
    EXPECT_FALSE(CrashReporter::Install(MakeSetup()));
    EXPECT_FALSE(CrashReporter::IsInstalled());
    EXPECT_NE(CrashReporter::GetLastErrorText().find(L"CrashReports"), std::wstring::npos);
}

TEST_F(CrashReporterTest, OnlyTheNewestReportsAreKept)
{
    const fs::path reports = folder / "CrashReports";
    fs::create_directories(reports);
    for (int day = 1; day <= 25; ++day) {
        const std::string date = "202401" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        std::ofstream(reports / ("crash_" + date + "_120000_42.txt")) << day;
    }
    std::ofstream(reports / "notes.txt") << "kept";

    // Days 1 to 5 go and days 6 to 25 stay. With notes.txt, which is not a report name and so is
    // neither counted nor removed, 21 entries are left. The files are also written in date order,
    // so name order and age agree.
    CrashReporter::LimitReports(OPath::FromFsPath(reports), 20);
    EXPECT_EQ(Reports().size(), 21u);
    EXPECT_FALSE(fs::exists(reports / "crash_20240105_120000_42.txt"));
    EXPECT_TRUE(fs::exists(reports / "crash_20240106_120000_42.txt"));
    EXPECT_TRUE(fs::exists(reports / "notes.txt"));
}

TEST(CrashReportFileNameTest, OnlyTheReportPatternCounts)
{
    EXPECT_TRUE(CrashReporter::IsReportFileName(L"crash_20240101_235959_1234.txt"));
    // Each name breaks the pattern in one place: no pid, a date of seven digits, a hyphen for an
    // underscore, another extension, a capital C, a letter in the date.
    for (const wchar_t* name : {L"crash_20240101_235959_.txt", L"crash_2024010_235959_1.txt", L"crash_20240101-235959_1.txt",
                                L"crash_20240101_235959_1.log", L"Crash_20240101_235959_1.txt", L"crash_2024010a_235959_1.txt"})
        EXPECT_FALSE(CrashReporter::IsReportFileName(name)) << name;
}

}  // namespace
