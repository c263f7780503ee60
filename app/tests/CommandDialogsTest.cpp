/*
 * Checks which requests CommandDialogs makes of the file dialog and the message box, and what it
 * makes of the answers. The fixture puts a fake shower in place of the file dialog: each request
 * is stored in `requests` and the current `answer` comes back, so a test sets `answer`, calls a
 * dialog and then reads the stored request. Paths and the profile live under a temporary root for
 * the length of a test.
 */
#include "app/CommandDialogs.h"
#include "platform/core/AppProfile.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

class CommandDialogsTest : public ::testing::Test {
protected:
    CommandDialogsTest()
    {
        root = std::filesystem::temp_directory_path() / ("command-dialogs-" + std::to_string(::getpid()));
        // A save must name an existing folder.
        std::filesystem::create_directories(root / "d" / "Okna");
        // The last value is the zero-based filter index: 1 is the second filter of the list.
        answer = {true, OPath::FromFsPath(root / "d" / "Okna" / "wykres.v4sCh"), 1};
        OPath::SetTestRoot(root.wstring());
        // The lambda reads `answer` at each call, so a test may change it between two dialogs.
        FileDialog::SetShower([this](const FileDialog::Request& request) {
            requests.push_back(request);
            return answer;
        });
    }
    ~CommandDialogsTest() override
    {
        // Both hooks outlive the fixture unless cleared, and the shower holds `this`.
        FileDialog::SetShower({});
        SetMessageBoxHook({});
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
    std::vector<FileDialog::Request> requests;
    FileDialog::Answer answer;
    CommandDialogs dialogs{nullptr};
};

TEST_F(CommandDialogsTest, SecondFilterMeansEmbeddedStyles)
{
    // Name and pattern alternate between the bars and a double bar ends the list, so this makes
    // three filters. The first two share the pattern *.v4s; only the chosen index tells them
    // apart.
    const std::wstring filter =
        L"Pliki stanu pulpitu (*.v4s)|*.v4s|Pliki stanu pulpitu z osadzonymi stylami (*.v4s)|*.v4s|"
        L"Wszystkie pliki (*.*)|*.*||";
    auto choice = dialogs.AskSaveDesktopFileName(filter, L".v4s");
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->embedStyles);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].open);
    EXPECT_EQ(requests[0].filters.size(), 3u);
    EXPECT_EQ(requests[0].folder, OPath::Combine(OPath::Combine(OPath::GetDocumentsFolder(), OPath::GetProductName()), L"Pulpity"));

    answer.filterIndex = 0;
    choice = dialogs.AskSaveDesktopFileName(filter, L".v4s");
    ASSERT_TRUE(choice);
    EXPECT_FALSE(choice->embedStyles);
}

TEST_F(CommandDialogsTest, WindowDialogsStartInOknaThenInTheLastFolder)
{
    ASSERT_TRUE(dialogs.AskOpenWindowFileName(L".v4sCh", L"Wykres (*.v4sCh)|*.v4sCh||"));
    EXPECT_TRUE(requests[0].open);
    EXPECT_EQ(requests[0].folder, OPath::Combine(OPath::Combine(OPath::GetDocumentsFolder(), OPath::GetProductName()), L"Okna"));
    // The accepted answer was d/Okna/wykres.v4sCh, so its folder d/Okna is where this dialog
    // starts.
    ASSERT_TRUE(dialogs.AskSaveWindowFileName(L"wykres", L"Wykres (*.v4sCh)|*.v4sCh||", L".v4sCh"));
    EXPECT_EQ(requests[1].folder, OPath::FromFsPath(root / "d" / "Okna"));
    EXPECT_EQ(requests[1].fileName, L"wykres");

    // A declined dialog gives no name and stores no folder, which is why LastDesktopPath is still
    // empty at the end.
    answer.accepted = false;
    EXPECT_FALSE(dialogs.AskOpenDesktopFileName(L"Pliki stanu pulpitu (*.v4s)|*.v4s||"));
    EXPECT_TRUE(std::filesystem::is_directory(OPath::ToFsPath(OPath::Combine(OPath::Combine(OPath::GetDocumentsFolder(), OPath::GetProductName()), L"Pulpity"))))
        << "the default folder is made when missing";

    // The next run of the program starts where this one ended.
    CommandDialogs nextRun{nullptr};
    // The new object has no memory of the earlier calls; the folder reaches it through the
    // profile.
    ASSERT_FALSE(nextRun.AskOpenWindowFileName(L".v4sCh", L"Wykres (*.v4sCh)|*.v4sCh||"));
    EXPECT_EQ(requests.back().folder, OPath::FromFsPath(root / "d" / "Okna"));
    EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"LastObjectPath"), OPath::FromFsPath(root / "d" / "Okna"));
    EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"LastDesktopPath"), L"");
}

TEST_F(CommandDialogsTest, QuestionIsYesOnlyForYes)
{
    unsigned asked = 0;
    int reply = IDYES;
    // The hook refers to locals of this test; the fixture's destructor takes it away.
    SetMessageBoxHook([&](const std::wstring&, const std::wstring&, unsigned type) {
        asked = type;
        return reply;
    });
    EXPECT_TRUE(dialogs.AskYesNo(L"Kontynuować?"));
    // The mask leaves only the button set, so an icon flag in `type` does not matter here.
    EXPECT_EQ(asked & MB_TYPEMASK, MB_YESNO);
    reply = IDNO;
    EXPECT_FALSE(dialogs.AskYesNo(L"Kontynuować?"));
}

} // namespace
