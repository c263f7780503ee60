/*
 * Drives FileDialog without a real window: a scripted shower stands in for the system dialog,
 * records each Request and hands back prepared Answers. DoModal takes such an answer, works out
 * the final path, and may show a message box and ask the shower again before it returns IDOK or
 * IDCANCEL. The message box hook is scripted the same way, so a test can count the questions and
 * the rounds. Files are written to a temporary folder that exists for one test only.
 */
#include "platform/ui/DialogStyles.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time apart. Tests within one
        // process get the same path, so each relies on TearDown having emptied it.
        folder = std::filesystem::temp_directory_path() / ("filedialog-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        OPath::SetTestRoot(OPath::FromFsPath(folder));
    }
    void TearDown() override
    {
        // Shower and hook are static and outlive the test, while their lambdas point at this
        // fixture and at locals of the test body. Left in place, they would be called with
        // dangling references by a later test.
        FileDialog::SetShower({});
        SetMessageBoxHook({});
        std::filesystem::remove_all(folder);
    }
    std::wstring PathOf(const char* name) const { return OPath::FromFsPath(folder / name); }

    std::filesystem::path folder;
    std::vector<FileDialog::Request> requests;
    // Answers in turn, writing down what it was asked.
    void Answer(std::vector<FileDialog::Answer> answers)
    {
        // The lambda owns its copy of the answers and its position, hence mutable. Calling Answer
        // again starts a new list at its first entry but leaves requests as it was. Past the end
        // it returns a default Answer instead of reading out of range.
        FileDialog::SetShower([this, answers, next = std::size_t{0}](const FileDialog::Request& request) mutable {
            requests.push_back(request);
            return next < answers.size() ? answers[next++] : FileDialog::Answer{};
        });
    }
};

TEST_F(FileDialogTest, FiltersAreReadFromTheirString)
{
    // Descriptions and patterns alternate between bars, and a semicolon separates patterns within
    // one filter: six fields give three filters here.
    const auto filters = FileDialog::ParseFilter(L"Pulpit (*.v4s)|*.v4s|Obrazy|*.png;*.bmp|Wszystkie (*.*)|*.*||");
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[0].description, L"Pulpit (*.v4s)");
    EXPECT_EQ(filters[1].patterns, (std::vector<std::wstring>{L"*.png", L"*.bmp"}));
    EXPECT_EQ(filters[2].patterns, (std::vector<std::wstring>{L"*.*"}));
    EXPECT_TRUE(FileDialog::ParseFilter(L"").empty());
    // A description with no pattern after it still counts as a filter.
    EXPECT_EQ(FileDialog::ParseFilter(L"Tylko opis").size(), 1u);
}

TEST_F(FileDialogTest, TheShowerIsAskedAndTheAnswerGetsItsExtension)
{
    Answer({{true, PathOf("Sesja"), 0}});
    FileDialog dialog(false, L"v4s", L"Pulpit", OFN_OVERWRITEPROMPT, L"Pulpit (*.v4s)|*.v4s|Wszystkie (*.*)|*.*||");
    dialog.SetInitialFolder(PathOf(""));
    dialog.SetFilterIndex(1);
    ASSERT_EQ(dialog.DoModal(), static_cast<int>(IDOK));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].open);
    EXPECT_EQ(requests[0].fileName, L"Pulpit");
    EXPECT_EQ(requests[0].filters.size(), 2u);
    // The dialog counts filters from 1, Request and Answer from 0: SetFilterIndex(1) arrives as 0,
    // and the answered 0 is read back as 1 below.
    EXPECT_EQ(requests[0].filterIndex, 0);
    // The answer was plain "Sesja"; the extension is added before any of the getters see the path.
    EXPECT_EQ(dialog.GetPathName(), PathOf("Sesja.v4s"));
    EXPECT_EQ(dialog.GetFileName(), L"Sesja.v4s");
    EXPECT_EQ(dialog.GetFileTitle(), L"Sesja");
    EXPECT_EQ(dialog.GetFileExt(), L"v4s");
    EXPECT_EQ(dialog.GetFilterIndex(), 1);

    // "All" names no extension: the default one; a typed one stays.
    EXPECT_EQ(FileDialog::WithExtension(L"/a/b", &FileDialog::ParseFilter(L"A|*.*")[0], L".v5s"), L"/a/b.v5s");
    EXPECT_EQ(FileDialog::WithExtension(L"/a/b.txt", nullptr, L"v4s"), L"/a/b.txt");
    EXPECT_EQ(FileDialog::WithExtension(L"/a/b", nullptr, L""), L"/a/b");
}

// A typed folder name means the file beside it that has the folder's name
// with the extension (a desktop and its panels' folder); any other folder
// is one to open.
TEST_F(FileDialogTest, AFolderWithAFileOfItsNameBesideItMeansTheFile)
{
    // All four are folders, also "Tylko plik.v4s" in spite of its extension; it is there to be
    // mistaken for a file.
    for (const char* made : {"Mój pulpit ąę", "Pulpit v1.2", "Zwykły folder", "Tylko plik.v4s"})
        std::filesystem::create_directories(folder / made);
    for (const char* file : {"Mój pulpit ąę.v4s", "Pulpit v1.2.v4s"})
        ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(folder / file), "pulpit"));
    const auto filters = FileDialog::ParseFilter(L"Pulpit (*.v4s)|*.v4s|Wszystkie (*.*)|*.*||");
    const auto typed = [&](const char* name, const FileDialog::Filter* filter) {
        return FileDialog::FileOfItsFolder(PathOf(name), filter, L"v4s");
    };
    EXPECT_EQ(typed("Mój pulpit ąę", &filters[0]), PathOf("Mój pulpit ąę.v4s"));
    // "*.*" gives no extension, so the default "v4s" is what finds the file.
    EXPECT_EQ(typed("Mój pulpit ąę", &filters[1]), PathOf("Mój pulpit ąę.v4s"));
    // The extension is appended, not swapped in: treating ".2" as an extension would look for
    // "Pulpit v1.v4s".
    EXPECT_EQ(typed("Pulpit v1.2", nullptr), PathOf("Pulpit v1.2.v4s"));
    EXPECT_EQ(typed("Zwykły folder", &filters[0]), L"");
    // This name is the file itself, not a folder, so there is nothing to translate.
    EXPECT_EQ(typed("Mój pulpit ąę.v4s", &filters[0]), L"");
    // No folder "Tylko plik" exists, and what lies at "Tylko plik.v4s" is a folder, so neither
    // half of the rule holds.
    EXPECT_EQ(typed("Tylko plik", &filters[0]), L"");
    // With neither a filter nor a default extension there is no file name to look for, even though
    // the folder has its file.
    EXPECT_EQ(FileDialog::FileOfItsFolder(PathOf("Mój pulpit ąę"), nullptr, L""), L"");
}

TEST_F(FileDialogTest, ASaveOverAnExistingFileAsksAndNoShowsTheDialogAgain)
{
    ASSERT_TRUE(OFiles::WriteFileAtomic(PathOf("Sesja.v4s"), std::string_view("x")));
    std::vector<std::wstring> asked;
    // The hook captures this by reference, so the later change to IDYES takes effect without
    // installing a new hook.
    int answer = IDNO;
    SetMessageBoxHook([&](const std::wstring& text, const std::wstring&, unsigned type) {
        asked.push_back(text);
        EXPECT_EQ(type & MB_TYPEMASK, MB_YESNO);
        return answer;
    });
    // Two rounds pick the existing file and are each answered No; the third cancels, which ends
    // the loop. That makes two questions but three requests.
    Answer({{true, PathOf("Sesja"), 0}, {true, PathOf("Sesja"), 0}, {false, L"", 0}});
    FileDialog dialog(false, L"v4s", L"", OFN_OVERWRITEPROMPT, L"Pulpit (*.v4s)|*.v4s||");
    EXPECT_EQ(dialog.DoModal(), static_cast<int>(IDCANCEL));
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], L"Plik Sesja.v4s już istnieje.\nCzy chcesz go zastąpić?");
    ASSERT_EQ(requests.size(), 3u);
    // The refused name comes back with its extension, as the question showed it, not as it was
    // typed.
    EXPECT_EQ(requests[1].fileName, L"Sesja.v4s");

    answer = IDYES;
    requests.clear();
    Answer({{true, PathOf("Sesja"), 0}});
    EXPECT_EQ(dialog.DoModal(), static_cast<int>(IDOK));
    // Opening asks nothing; no shower cancels.
    Answer({{true, PathOf("Sesja.v4s"), 0}});
    // The file exists, so opening it goes straight through; the count of questions stays at the 3
    // reached by the save answered Yes.
    FileDialog open(true, L"v4s", L"", OFN_FILEMUSTEXIST, L"Pulpit (*.v4s)|*.v4s||");
    EXPECT_EQ(open.DoModal(), static_cast<int>(IDOK));
    EXPECT_TRUE(requests.back().fileMustExist);
    EXPECT_EQ(asked.size(), 3u);
    // An empty shower must end in IDCANCEL rather than in a call to an empty function.
    FileDialog::SetShower({});
    EXPECT_EQ(open.DoModal(), static_cast<int>(IDCANCEL));
}

// A typed name into folders that do not exist is refused (the dialog comes
// back where it was) and nothing is created.
TEST_F(FileDialogTest, ASaveIntoAFolderThatDoesNotExistIsRefused)
{
    std::vector<std::wstring> said;
    SetMessageBoxHook([&](const std::wstring& text, const std::wstring&, unsigned type) {
        said.push_back(text);
        // Only plain notices are expected: "Sesja.v4s" does not exist yet, so an overwrite
        // question here would fail the test.
        EXPECT_EQ(type & MB_TYPEMASK, MB_OK);
        return static_cast<int>(IDOK);
    });
    ASSERT_TRUE(OFiles::WriteFileAtomic(PathOf("plik"), std::string_view("x")));
    // The first answer lies in missing folders, the second goes through "plik", which is a file
    // and cannot hold another; both are refused. The third is accepted, so there are two notices
    // and three requests.
    Answer({{true, PathOf("nowy/folder/Sesja"), 0}, {true, PathOf("plik/Sesja"), 0}, {true, PathOf("Sesja"), 0}});
    FileDialog dialog(false, L"v4s", L"", OFN_OVERWRITEPROMPT, L"Pulpit (*.v4s)|*.v4s||");
    dialog.SetInitialFolder(PathOf(""));
    ASSERT_EQ(dialog.DoModal(), static_cast<int>(IDOK));
    EXPECT_EQ(dialog.GetPathName(), PathOf("Sesja.v4s"));
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], L"Folder " + PathOf("nowy/folder") +
                           L" nie istnieje.\nWybierz istniejący folder albo utwórz go najpierw.");
    ASSERT_EQ(requests.size(), 3u);
    // The dialog returns to the folder it started in, not the refused one, and keeps just the file
    // name.
    EXPECT_EQ(requests[1].folder, PathOf(""));
    EXPECT_EQ(requests[1].fileName, L"Sesja.v4s");
    EXPECT_FALSE(std::filesystem::exists(folder / "nowy"));
}

} // namespace
