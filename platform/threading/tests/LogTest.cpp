/*
 * Drives the log and the line buffer beside it through their static calls, then reads the written
 * files back and checks them field by field. The fixture opens a log in a fresh folder before each
 * test and closes it afterwards, so no test sees the lines of another. Lines cuts a file into
 * lines, and Fields cuts one line at its tabs into time, level, source, function, line number and
 * text. The log is still open when its file is read, so the tests also rely on a finished write
 * being visible to another reader at once.
 */
#include "platform/threading/Log.h"
#include "platform/threading/LogBuffer.h"
#include "platform/util/OFiles.h"
#include "platform/util/TextHelper.h"

#include "ThreadTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <latch>
#include <map>
#include <thread>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {

// A file that can't be read records a failure and gives an empty list, so callers check the size
// before they index. The newline that ends the last line adds no empty entry.
std::vector<std::string> Lines(const std::wstring& path)
{
    std::string content;
    EXPECT_TRUE(OFiles::ReadFile(path, content));
    std::vector<std::string> lines;
    std::istringstream stream(content);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// An empty last field is dropped, because getline finds nothing after the final tab: a line with
// an empty text would give five fields, not six.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');)
        fields.push_back(field);
    return fields;
}

} // namespace

class LogTest : public LogFolderTest {};

TEST_F(LogTest, EveryLineCarriesTimeLevelSourceFunctionLineAndText)
{
    Log::WriteInfo(L"START VALMORÓW", L"Valmoro 4 ORBIS", L"Valmoro4App::Valmoro4App", 99);
    Log::WriteWarning(L"uwaga", L"Valmoro 4", L"AppMediator::Init", 12);
    // The text holds a newline, a tab and a backslash, the characters that would break the format.
    // They must reach the file as \n, \t and \\, or this one call would spread over two lines and
    // add a field.
    Log::WriteError(L"dwie\nlinie\tz tabulatorem \\ i ukośnikiem", L"Valmoro 4", L"AppMediator::Init", 13);
    Log::WriteErrorEx(std::runtime_error("brak pliku"), L"Valmoro 4", L"AppMediator::Init", 14);

    struct Expected {
        const char* level;
        const char* source;
        const char* function;
        const char* line;
        const char* text;
    };
    const Expected expected[] = {
        {"INFO", "Valmoro 4 ORBIS", "Valmoro4App::Valmoro4App", "99", "START VALMORÓW"},
        {"WARNING", "Valmoro 4", "AppMediator::Init", "12", "uwaga"},
        {"ERROR", "Valmoro 4", "AppMediator::Init", "13", "dwie\\nlinie\\tz tabulatorem \\\\ i ukośnikiem"},
        {"EXCEPTION", "Valmoro 4", "AppMediator::Init", "14", "brak pliku"},
    };
    const auto lines = Lines(LogPath());
    ASSERT_EQ(lines.size(), std::size(expected));
    const std::regex time(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3})");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const auto fields = Fields(lines[i]);
        ASSERT_EQ(fields.size(), 6u);
        EXPECT_TRUE(std::regex_match(fields[0], time));
        EXPECT_EQ(fields[1], expected[i].level);
        EXPECT_EQ(fields[2], expected[i].source);
        EXPECT_EQ(fields[3], expected[i].function);
        EXPECT_EQ(fields[4], expected[i].line);
        EXPECT_EQ(fields[5], expected[i].text);
    }
}

TEST_F(LogTest, AFullLogIsMovedAsideAtTheNextInit)
{
    // The file is resized with no log open on it. Growing it fills it with zero bytes up to one
    // byte short of the limit, so this Init must still leave it in place.
    Log::Close();
    std::filesystem::resize_file(OPath::ToFsPath(LogPath()), Log::kMoveAsideBytes - 1);
    ASSERT_TRUE(Log::Init(LogPath()));
    EXPECT_FALSE(std::filesystem::exists(OPath::ToFsPath(FilePath(L"Log.old.txt")))) << "not full yet";
    // This line takes the file past the limit, yet nothing moves until the next Init.
    Log::WriteInfo(L"ostatni w starym", L"s", L"f", 1);
    Log::Close();

    ASSERT_TRUE(Log::Init(LogPath()));
    Log::WriteInfo(L"nowy", L"s", L"f", 2);
    // At least kMoveAsideBytes: the old file kept its padding and received the last line too.
    EXPECT_GT(std::filesystem::file_size(OPath::ToFsPath(FilePath(L"Log.old.txt"))), Log::kMoveAsideBytes - 1);
    const auto lines = Lines(LogPath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Fields(lines[0])[5], "nowy");
}

TEST_F(LogTest, SecondInitAppendsAndClosedLogWritesNothing)
{
    Log::WriteInfo(L"pierwszy", L"s", L"f", 1);
    Log::Close();
    // Written between Close and Init, so it must be dropped and not kept for the next log.
    Log::WriteInfo(L"zgubiony", L"s", L"f", 2);
    ASSERT_TRUE(Log::Init(LogPath()));
    Log::WriteInfo(L"drugi", L"s", L"f", 3);
    // Init without a Close before it: the lines already written must survive and the next one must
    // follow them.
    ASSERT_TRUE(Log::Init(LogPath()));
    Log::WriteInfo(L"trzeci", L"s", L"f", 4);

    const auto lines = Lines(LogPath());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Fields(lines[0])[5], "pierwszy");
    EXPECT_EQ(Fields(lines[1])[5], "drugi");
    EXPECT_EQ(Fields(lines[2])[5], "trzeci");
}

TEST_F(LogTest, InitCreatesTheMissingFolder)
{
    // Neither the folder nor the file exists yet. The log that SetUp opened is still open, so Init
    // also has to switch to the new path.
    const std::wstring path = OPath::Combine(FilePath(L"nowy folder"), L"Log.txt");
    ASSERT_TRUE(Log::Init(path));
    Log::WriteInfo(L"tekst", L"s", L"f", 1);
    EXPECT_EQ(Lines(path).size(), 1u);
}

TEST_F(LogTest, BufferKeepsTheLatestLinesAndWritesThemOnlyWhenAsked)
{
    const std::wstring path = FilePath(L"LogAdditionalBuffer.txt");
    // Starts from a closed buffer whatever ran before; saving has to fail until Init names a file.
    LogBuffer::Close();
    EXPECT_FALSE(LogBuffer::SaveBufferContent());
    LogBuffer::Init(path);
    // Five lines more than fit: the texts run from 0 to Capacity + 4, so 0 to 4 are pushed out, 5
    // becomes the first line and Capacity + 4 the last.
    for (std::size_t i = 0; i < LogBuffer::Capacity + 5; ++i)
        LogBuffer::AddLog(std::to_wstring(i), L"Valmoro 4", L"AppMediator::AddLogToBuffer", 7);
    EXPECT_EQ(LogBuffer::GetLineCount(), LogBuffer::Capacity);
    // Even an overflowing buffer must not touch the disk before SaveBufferContent.
    EXPECT_FALSE(OFiles::FileExists(path));

    ASSERT_TRUE(LogBuffer::SaveBufferContent());
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), LogBuffer::Capacity);
    const auto first = Fields(lines.front());
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[1], "INFO");
    EXPECT_EQ(first[3], "AppMediator::AddLogToBuffer");
    EXPECT_EQ(first[5], "5");
    EXPECT_EQ(Fields(lines.back())[5], std::to_string(LogBuffer::Capacity + 4));
    LogBuffer::Close();
    EXPECT_EQ(LogBuffer::GetLineCount(), 0u);
}

// Many short lines share the stream's buffer: without the log's lock, threads
// writing at once overwrite and split each other's lines.
TEST_F(LogTest, LinesWrittenFromSeveralThreadsAtOnceStayWhole)
{
    constexpr int kThreads = 8;
    constexpr int kLines = 3000;
    constexpr std::size_t kLength = 150;
    std::vector<std::wstring> texts;
    // Each thread writes a run of one letter, 'a' for thread 0 up to 'h' for thread 7, and passes
    // its index as the line number. A line mixed from two threads then shows a letter that doesn't
    // fit its number.
    for (int t = 0; t < kThreads; ++t)
        texts.push_back(std::wstring(kLength, static_cast<wchar_t>(L'a' + t)));
    // Holds the threads back until all eight are running. Without it the first could finish its
    // 3000 lines before the last is created, and the writes would hardly overlap.
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < kLines; ++i)
                Log::WriteInfo(texts[static_cast<std::size_t>(t)], L"wątek", L"f", t);
        });
    }
    for (auto& thread : threads)
        thread.join();

    std::map<std::string, int> counts;
    for (const std::string& line : Lines(LogPath())) {
        const auto fields = Fields(line);
        ASSERT_EQ(fields.size(), 6u) << "a broken line of " << line.size() << " bytes";
        const int thread = std::stoi(fields[4]);
        ASSERT_EQ(fields[5], std::string(kLength, static_cast<char>('a' + thread))) << "thread " << thread;
        ++counts[fields[4]];
    }
    // The loop below sees just the threads that left a line; this check catches one whose lines
    // are all missing.
    ASSERT_EQ(counts.size(), static_cast<std::size_t>(kThreads));
    for (const auto& [thread, count] : counts)
        EXPECT_EQ(count, kLines) << "thread " << thread;
}

TEST_F(LogTest, AFailedInitIsToldOnStandardError)
{
    // A file where the log's folder should be: no user, root included, can
    // open the log.
    const std::wstring blocker = FilePath(L"zajęte");
    ASSERT_TRUE(OFiles::WriteFileAtomic(blocker, "plik"));
    const std::wstring path = OPath::Combine(blocker, L"Log.txt");
    // The log itself can't carry this message, so it is looked for on standard error. The capture
    // has to begin before Init and ends with GetCapturedStderr.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Log::Init(path));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find(TextHelper::ToUtf8(path)), std::string::npos) << told;
    EXPECT_NE(told.find("Not a directory"), std::string::npos) << told;
    // After the failure GetPath no longer names the log that SetUp opened either.
    EXPECT_EQ(Log::GetPath(), L"");
}
