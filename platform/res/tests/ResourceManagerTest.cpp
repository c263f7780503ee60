/*
 * Checks the resources that are really built in, through the one ResourceManager of the process,
 * so the expected texts, ids and counts must change along with the resource files. The instance
 * outlives each test, and with it the parsed entries and the set of misses already logged. The
 * test of the log therefore asks for ids and a file name that no other test here uses; an earlier
 * request would have used up their single warning.
 */
#include "platform/res/ResourceManager.h"
#include "platform/threading/Log.h"
#include "platform/util/TextHelper.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

const ResourceManager& Resources()
{
    return ResourceManager::Instance();
}

std::vector<std::uint32_t> CommandIds(const std::vector<MenuItem>& items)
{
    std::vector<std::uint32_t> ids;
    for (const MenuItem& item : items) {
        // A separator is entered as 0, so one comparison covers both the ids and the separators'
        // places. A popup adds its own id and is not descended into.
        ids.push_back(item.kind == MenuItem::Kind::Separator ? 0 : item.id);
    }
    return ids;
}

} // namespace

TEST(ResourceManagerTest, EmbeddedFilesReadWithoutFaults)
{
    // Problems parses each menu and dialog that has not been read yet. The message is evaluated
    // just when the expectation fails, so front() is not called on an empty list.
    EXPECT_TRUE(Resources().Problems().empty()) << TextHelper::ToUtf8(Resources().Problems().front());
}

TEST(ResourceManagerTest, StringsKeepTheirExactTexts)
{
    // The texts are chosen for what could get lost on the way: Polish letters, '&' marks, markup,
    // line feeds, and the blanks at the ends of 127 and 33656.
    const struct {
        std::uint32_t id;
        const wchar_t* text;
    } cases[] = {
        {109, L"Narzędzia główne"},
        {33634, L"Rozmiń Wstążkę"},
        {14, L"Ko&mórka"},
        {33049, L"Liczba linii (Ctrl+1,2,…)"},
        {280, L"Czy chcesz przywrócić domyślne ustawienia wszystkich kolumn\ni instrumentów w tej tabeli?"},
        {32980, L"Alert będzie generowany tylko raz.\n\nPo jego wygenerowaniu, nie będzie już więcej "
                L"sprawdzany.\nTylko raz"},
        {111, L"Zamyka panel <b><i>Więcej opcji</i></b>.\nZamknij"},
        {127, L" Wartości "},
        {33656, L"Bazowa: "},
        {33529, L"Umożliwia narysowanie jednej lub kilku formacji tego typu.\n\nAby rozpocząć rysowanie formacji, "
                L"kliknij na wykresie.\n\nZakończ klawiszem Esc lub prawym klawiszem myszy.\nAndrew's pitchfork"},
    };
    for (const auto& c : cases) {
        // Asked separately so that a failure tells a missing id from a changed text.
        EXPECT_TRUE(Resources().HasString(c.id)) << c.id;
        EXPECT_EQ(Resources().LoadString(c.id), c.text) << c.id;
    }
}

TEST(ResourceManagerTest, TheStringFileHoldsEachIdOnce)
{
    // Goes through the raw lines and not the StringTable, which drops a second text for an id. The
    // view is copied because the stream needs a string.
    std::istringstream file{std::string(Resources().GetData("strings/StringTable.tsv"))};
    std::set<std::string> ids;
    std::size_t entries = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        ++entries;
        const std::string id = line.substr(0, line.find('\t'));
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " twice";
    }
    // Guards against an empty pass: without the file GetData gives empty data, the loop does not
    // run and no duplicate could be found.
    EXPECT_GT(entries, 1000U);
}

TEST(ResourceManagerTest, MissingResourcesAnswerEmptyAndAreLoggedOnce)
{
    // The process id keeps runs going on at the same time apart, and clearing the folder first
    // keeps old log lines out of the counts.
    const fs::path folder = fs::temp_directory_path() / ("res-log-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    ASSERT_TRUE(Log::Init((folder / "Log.txt").wstring()));

    // HasString does not log a miss, so the single line counted below comes from the first of the
    // two LoadString calls.
    EXPECT_FALSE(Resources().HasString(4000000001U));
    EXPECT_EQ(Resources().LoadString(4000000001U), L"");
    EXPECT_EQ(Resources().LoadString(4000000001U), L"");
    EXPECT_EQ(Resources().LoadMenu(4000000002U), nullptr);
    EXPECT_EQ(Resources().LoadMenu(4000000002U), nullptr);
    EXPECT_TRUE(Resources().GetData("images/none.png").empty());
    // Closed before the file is read back, so the counts are taken from a finished log.
    Log::Close();

    std::ifstream in(folder / "Log.txt");
    const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto count = [&log](const std::string& what) {
        std::size_t n = 0;
        for (auto at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    // The searched words must match what ResourceManager passes to LogMissingOnce; a change of
    // wording there shows up here as a count of 0.
    EXPECT_EQ(count("tekst 4000000001"), 1U);
    EXPECT_EQ(count("menu 4000000002"), 1U);
    EXPECT_EQ(count("images/none.png"), 1U);
    fs::remove_all(folder);
}

// Read on the first lookup, once, whichever threads ask together.
TEST(ResourceManagerTest, ThreadsAskingForOneDialogGetTheOneTemplate)
{
    // Sized before the threads start, because each one keeps a reference to its element and
    // growing the vector would invalidate it. Each thread writes a different element, so no lock
    // is needed.
    std::vector<const DialogTemplate*> found(8, nullptr);
    std::vector<std::thread> threads;
    for (const DialogTemplate*& dialog : found) {
        threads.emplace_back([&dialog] { dialog = Resources().LoadDialog(12400); });
    }
    for (std::thread& thread : threads) {
        // Joining comes before reading the results; it makes the threads' writes visible here.
        thread.join();
    }
    ASSERT_NE(found.front(), nullptr);
    // Equal pointers collapse in the set, so size 1 means that the eight threads got the same
    // object.
    EXPECT_EQ(std::set<const DialogTemplate*>(found.begin(), found.end()).size(), 1U);
    EXPECT_EQ(Resources().LoadDialog(12400), found.front());
}

TEST(ResourceManagerTest, TabMenuLoadsAsTwoPopups)
{
    const std::vector<MenuItem>* menu = Resources().LoadMenu(887);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->size(), 2U);
    const MenuItem& topBottom = (*menu)[0];
    EXPECT_EQ(topBottom.kind, MenuItem::Kind::Popup);
    EXPECT_EQ(topBottom.caption, L"TopBottom");
    // The 0 in fourth place is the separator, confirmed by its kind below. The second popup shares
    // the first four entries and differs in the last two.
    EXPECT_EQ(CommandIds(topBottom.items), (std::vector<std::uint32_t>{32989, 33691, 33692, 0, 33693, 33694}));
    EXPECT_EQ(topBottom.items[2].caption, L"Zmień nazwę");
    EXPECT_EQ(topBottom.items[3].kind, MenuItem::Kind::Separator);
    const MenuItem& leftRight = (*menu)[1];
    EXPECT_EQ(leftRight.caption, L"LeftRight");
    EXPECT_EQ(CommandIds(leftRight.items), (std::vector<std::uint32_t>{32989, 33691, 33692, 0, 33695, 33696}));
    EXPECT_EQ(leftRight.items[5].caption, L"Przesuń w prawo");
}

TEST(ResourceManagerTest, MenusKeepShortcutsHeadingsAndSubmenus)
{
    const std::vector<MenuItem>* application = Resources().LoadMenu(147);
    ASSERT_NE(application, nullptr);
    ASSERT_EQ(application->size(), 1U);
    EXPECT_EQ(application->front().caption, L"&File");
    // Two items are needed because the second is indexed next.
    ASSERT_GE(application->front().items.size(), 2U);
    // The tab inside the caption divides the label from its shortcut; it is an escape in the menu
    // file, not a field break.
    EXPECT_EQ(application->front().items[1].caption, L"Zapisz okno...\tCtrl+S");
    EXPECT_EQ(application->front().items.back().id, 33466U);

    const std::vector<MenuItem>* skins = Resources().LoadMenu(151);
    ASSERT_NE(skins, nullptr);
    const std::vector<MenuItem>& styles = skins->front().items;
    ASSERT_EQ(styles.size(), 10U);
    // The first entry is grayed and the one after it is not, so the flag belongs to a single item
    // and does not carry over.
    EXPECT_TRUE(styles[0].grayed);
    EXPECT_FALSE(styles[1].grayed);
    EXPECT_EQ(styles[1].caption, L"Niebieski");

    const std::vector<MenuItem>* highlighting = Resources().LoadMenu(33108);
    ASSERT_NE(highlighting, nullptr);
    const MenuItem& way = highlighting->front().items.front();
    EXPECT_EQ(way.kind, MenuItem::Kind::Popup);
    EXPECT_EQ(way.caption, L"Sposób podświetlania");
    EXPECT_EQ(CommandIds(way.items), (std::vector<std::uint32_t>{32831, 32832, 32833}));
    // The leading 0 is no separator here: it is the popup checked above, whose own id is 0.
    EXPECT_EQ(CommandIds(highlighting->front().items), (std::vector<std::uint32_t>{0, 32930, 32828, 32781}));
}
