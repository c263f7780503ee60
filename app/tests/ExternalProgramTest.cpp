/*
 * Checks that programs are started from the program folder and web addresses are handed to the
 * browser, using shell scripts in place of the real programs. InstallRecorder puts such a script
 * where a program is expected, the call under test starts it, and Output waits for the file in
 * which the script recorded its folder and arguments. The program runs as a separate process, so
 * that file is the only way back to the test. A refused start is judged by the returned false.
 */
#include "app/ExternalProgram.h"
#include "app/HelpV4Orbis.h"
#include "app/InstallationSettings.h"
#include "app/ValmoroUpateHandler.h"
#include "platform/core/tests/TestFolders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// Each fake program writes its working folder and its arguments, one a line,
// to "<program>.out" and ends.
const char kRecorder[] =
    "#!/bin/sh\n"
    "out=\"$(dirname \"$0\")/$(basename \"$0\").out\"\n"
    "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.tmp\"\n"
    "mv \"$out.tmp\" \"$out\"\n";

class ExternalProgramTest : public TestFolders {
protected:
    void InstallRecorder(const std::wstring& path)
    {
        WriteBytes(path, kRecorder);
        std::filesystem::permissions(OPath::ToFsPath(path), std::filesystem::perms::owner_all);
    }
    // What the program wrote once it ended; empty when it never ran.
    std::string Output(const std::wstring& program) const
    {
        // Polls every 10 ms, up to 1000 times, so a program that never runs costs about ten
        // seconds before the empty string comes back. The script writes to a ".tmp" file and
        // renames it, so once the ".out" name exists its content is complete.
        const std::wstring out = program + L".out";
        for (int i = 0; i < 1000 && !Exists(out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Exists(out) ? ReadBytes(out) : std::string();
    }
    std::string ProgramFolder() const { return (root / "program").string(); }
};

TEST_F(ExternalProgramTest, ArgumentsReachTheProgramUnchangedWithoutAShell)
{
    InstallRecorder(Path(L"program/Updater"));
    ASSERT_TRUE(ExternalProgram::StartFromProgramFolder(L"Updater", {L"/check", L"$(touch injected); echo x", L"a  b"}));
    EXPECT_EQ(Output(Path(L"program/Updater")), ProgramFolder() + "\n/check\n$(touch injected); echo x\na  b\n");
    EXPECT_FALSE(Exists(Path(L"program/injected")));
}

TEST_F(ExternalProgramTest, OnlySafeNamesOfExistingProgramsBesideTheTerminalStart)
{
    InstallRecorder(Path(L"elsewhere"));
    for (const wchar_t* name : {L"../elsewhere", L"", L"..", L"sub/Updater", L"Missing"})
        EXPECT_FALSE(ExternalProgram::StartFromProgramFolder(name, {})) << name;
    // Written without InstallRecorder, so the file exists under an acceptable name but never gets
    // the execute permission.
    WriteBytes(Path(L"program/NotExecutable"), kRecorder);
    EXPECT_FALSE(ExternalProgram::StartFromProgramFolder(L"NotExecutable", {}));
}

TEST_F(ExternalProgramTest, TheUpdaterGetsOneSwitchPerRequest)
{
    const struct {
        bool (IUpdatesHandler::*request)();
        const char* switchText;
    } cases[] = {{&IUpdatesHandler::AskToUpdate, "/asktoupdate"},
                 {&IUpdatesHandler::RunHidden, "/hidden"},
                 {&IUpdatesHandler::Check, "/check"}};
    ValmoroUpateHandler handler;
    InstallRecorder(Path(L"program/Updater"));
    for (const auto& c : cases) {
        // Without this removal Output would find the previous request's file at once and return
        // the old switch.
        std::filesystem::remove(OPath::ToFsPath(Path(L"program/Updater.out")));
        EXPECT_TRUE((handler.*c.request)());
        EXPECT_EQ(Output(Path(L"program/Updater")), ProgramFolder() + "\n" + c.switchText + "\n");
    }
}

TEST_F(ExternalProgramTest, HelpOpensTheInstalledAddressInTheBrowser)
{
    InstallRecorder(Path(L"bin/xdg-open"));
    // Copied into a string, because the pointer from getenv may no longer hold the old value after
    // setenv.
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", ((root / "bin").string() + ":" + savedPath).c_str(), 1);

    HelpV4Orbis help;
    EXPECT_FALSE(help.ShowHelp());   // no address set: nothing starts
    InstallationSettings installation;
    installation.helpAddress = L"https://example.pl/pomoc?a=1&b=2";
    ASSERT_TRUE(installation.Save());
    EXPECT_TRUE(help.ShowHelp());
    const std::string output = Output(Path(L"bin/xdg-open"));
    EXPECT_FALSE(ExternalProgram::OpenWebAddress(L"file:///etc/passwd"));
    EXPECT_FALSE(ExternalProgram::OpenWebAddress(L"-https://example.pl"));
    EXPECT_FALSE(ExternalProgram::OpenWebAddress(L"https://example.pl/\n--help"));
    ::setenv("PATH", savedPath.c_str(), 1);
    // The newlines on both sides show that the address arrived as one whole argument, with "?" and
    // "&" intact. The working folder printed before it is left open here.
    EXPECT_NE(output.find("\nhttps://example.pl/pomoc?a=1&b=2\n"), std::string::npos) << output;
}

}  // namespace
