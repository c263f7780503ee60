/*
 * Checks how crash handlers are installed, replaced and removed, and what a crash leaves on disk.
 * CrashHandlerHolder makes handlers through MakeHandler and registers them for the whole process,
 * so tests look both at the holder and at the global GetCrashReportHandler(). The real crash
 * happens in a forked child, and the parent reads the report from the test's user folder.
 */
#include "app/CrashHandlerHolder.h"
#include "app/Valmoro4CrashReportHandler.h"
#include "platform/core/SettingsPaths.h"
#include "platform/core/tests/TestFolders.h"
#include "platform/crash/CrashReporter.h"
#include "platform/crash/SetCrashReportHandler.h"
#include "platform/threading/Log.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <memory>

namespace {

class CrashHandlerBaseTest : public TestFolders {
protected:
    void TearDown() override
    {
        // The log file lies in the test folder, so it is closed before the base class cleans up.
        Log::Close();
        TestFolders::TearDown();
    }
    static std::shared_ptr<CrashHandlerBase> MakeHandler() { return std::make_shared<Valmoro4CrashReportHandler>(); }
    static std::wstring ReportFolder() { return MakeUserAppDataPath(L"CrashReports"); }
};

TEST_F(CrashHandlerBaseTest, TheSubjectNamesTheUserWhenThereIsOne)
{
    Valmoro4CrashReportHandler handler;
    EXPECT_EQ(handler.MakeReportSubject(), L"Valmoro 4 ORBIS.h Raport błędu");
    handler.SetUserAndCode(L"jan", L"77");
    EXPECT_EQ(handler.MakeReportSubject(), L"Raport Valmoro 4 ORBIS 4.2.211.0 | user:jan | code:77");
    // The user name alone decides: a code without a user still gives the plain subject.
    handler.SetUserAndCode(L"", L"77");
    EXPECT_EQ(handler.MakeReportSubject(), L"Valmoro 4 ORBIS.h Raport błędu");
}

TEST_F(CrashHandlerBaseTest, ACrashOfTheProgramLeavesAReportInTheUsersFolder)
{
#ifdef VALMORO_SANITIZE_UNDEFINED
    GTEST_SKIP() << "faults on purpose; UBSan reports the null store and ends the child before the signal";
#endif
    // The child inherits the test folders, so its report lands where the parent looks, and only
    // the child dies.
    const pid_t pid = ::fork();
    if (pid == 0) {
        CrashHandlerHolder holder(MakeHandler);
        holder.InstallCrashHandler(L"jan", L"77");
        // Codes 2 and 3 are normal exits: a handler that was not registered, or a store that did
        // not fault, fails the WIFSIGNALED check below.
        if (GetCrashReportHandler() != holder.GetHandler().get())
            ::_exit(2);
        *static_cast<volatile int*>(nullptr) = 1;
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The process must still end by the original signal after the report is written, not by a
    // normal exit.
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::directory_iterator(OPath::ToFsPath(ReportFolder())))
        reports.push_back(entry.path());
    ASSERT_EQ(reports.size(), 1u);
    const std::string report = ReadBytes(OPath::FromFsPath(reports[0]));
    EXPECT_NE(report.find("Version: 4.2.211.0\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Subject: Raport Valmoro 4 ORBIS 4.2.211.0 | user:jan | code:77\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("Signal: 11 SIGSEGV\n"), std::string::npos) << report;
}

TEST_F(CrashHandlerBaseTest, AReinstallReplacesTheHandlerAndRemovalUndoesEverything)
{
    CrashHandlerHolder holder(MakeHandler);
    holder.InstallCrashHandler(L"", L"");
    // Good only until the next install, which replaces the handler; later checks ask the holder
    // again.
    const CrashHandlerBase* first = holder.GetHandler().get();
    EXPECT_EQ(GetCrashReportHandler(), first);
    EXPECT_TRUE(CrashReporter::IsInstalled());

    holder.InstallCrashHandler(L"jan", L"77");
    EXPECT_EQ(GetCrashReportHandler(), holder.GetHandler().get());
    EXPECT_TRUE(CrashReporter::IsInstalled());

    holder.RemoveCrashHandler();
    EXPECT_EQ(GetCrashReportHandler(), nullptr);
    EXPECT_FALSE(CrashReporter::IsInstalled());
}

TEST_F(CrashHandlerBaseTest, AFailedInstallIsLoggedAndRegistersNothing)
{
    ASSERT_TRUE(Log::Init(Path(L"Log.txt")));
    // A plain file takes the folder's path, so the report folder cannot be made and the install
    // fails.
    WriteBytes(ReportFolder(), "a file where the folder should be");
    Valmoro4CrashReportHandler handler;
    EXPECT_FALSE(handler.InstallHandler(L"4.2.211.0"));
    EXPECT_EQ(GetCrashReportHandler(), nullptr);
    EXPECT_NE(ReadBytes(Path(L"Log.txt")).find("Nie udało się zainstalować CrashReport-era z powodu: "),
              std::string::npos);
}

TEST_F(CrashHandlerBaseTest, TheOldestReportsGoAtInstall)
{
    // Writes 25 reports, for seconds 10 to 34. After the install 14 is gone and 15 is still there,
    // so the cut falls after the five oldest and the newest 20 stay.
    for (int second = 10; second < 35; ++second)
        WriteBytes(OPath::Combine(ReportFolder(), L"crash_20240101_1200" + std::to_wstring(second) + L"_1.txt"), "r");
    CrashHandlerHolder holder(MakeHandler);
    holder.InstallCrashHandler(L"", L"");
    EXPECT_FALSE(Exists(OPath::Combine(ReportFolder(), L"crash_20240101_120014_1.txt")));
    EXPECT_TRUE(Exists(OPath::Combine(ReportFolder(), L"crash_20240101_120015_1.txt")));
}

}  // namespace
