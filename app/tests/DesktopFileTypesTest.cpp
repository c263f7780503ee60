/*
 * Compares the packaging files with the file endings the program's classes declare, so that
 * neither side drifts from the other. One reader turns the MIME file into a map from ending to
 * type, another turns the desktop entry into a set of types, and the test looks each ending up in
 * the first and its type in the second.
 */
#include "orderssheet/OrdersSheetManager.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "platform/modules/multidata/MultiDataConsumer.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/util/TextHelper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// A file that cannot be opened gives an empty string, and the test then fails at its first lookup.
std::string ReadPackagingFile(const char* name)
{
    std::ifstream file(std::string(VALMORO_PACKAGING_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The MIME type of each glob "*<ending>" of the MIME file.
std::map<std::string, std::string> TypesByEnding(const std::string& mime)
{
    std::map<std::string, std::string> types;
    // [\s\S] also matches line breaks, which "." does not, and the lazy *? stops at the first
    // closing tag, so one match holds one type.
    const std::regex block(R"re(<mime-type type="([^"]+)">([\s\S]*?)</mime-type>)re");
    const std::regex glob(R"re(<glob pattern="\*([^"]+)")re");
    for (std::sregex_iterator it(mime.begin(), mime.end(), block), end; it != end; ++it) {
        // Kept in a named string because the iterator below and its matches point into it.
        const std::string body = (*it)[2];
        for (std::sregex_iterator g(body.begin(), body.end(), glob); g != end; ++g)
            types[(*g)[1]] = (*it)[1];
    }
    return types;
}

std::set<std::string> EntryTypes(const std::string& entry)
{
    std::smatch line;
    std::set<std::string> types;
    // The leading line break ties the key to the start of a line, so "X-MimeType=" is not taken
    // for it.
    if (!std::regex_search(entry, line, std::regex("\nMimeType=([^\n]*)")))
        return types;
    std::istringstream list(line[1].str());
    for (std::string type; std::getline(list, type, ';');)
        if (!type.empty())
            types.insert(type);
    return types;
}

// xdg-open hands a desktop or a saved window file to the terminal, as its
// command line takes them, never to a text editor.
TEST(DesktopFileTypesTest, EveryFileTheProgramOpensFromItsCommandLineHasATypeOfItsDesktopEntry)
{
    const auto types = TypesByEnding(ReadPackagingFile("valmoro4-mime.xml"));
    const auto entryTypes = EntryTypes(ReadPackagingFile("valmoro4.desktop.in"));
    const std::wstring endings[] = {L".v4s",
                                    ChartConsumer::kFileExtension,
                                    TableConsumer::kFileExtension,
                                    DetailsCons::kFileExtension,
                                    OffersConsumer::kFileExtension,
                                    TransListCons::kFileExtension,
                                    TransactionsMonitorConsumer::kFileExtension,
                                    AppFilesGeneratorConsumer::kFileExtension,
                                    MultiDataConsumer::kFileExtension,
                                    OrdersSheetManager::kFileExtension};
    for (const std::wstring& ending : endings) {
        const std::string text = TextHelper::ToUtf8(ending);
        const auto type = types.find(text);
        // Stops the test here, since the next line reads through the iterator.
        ASSERT_NE(type, types.end()) << text;
        EXPECT_EQ(entryTypes.count(type->second), 1u) << text << " " << type->second;
    }
    // Each listed ending was found above, so a further one in the MIME file makes the map larger
    // than the list.
    EXPECT_EQ(types.size(), std::size(endings));   // and no type for a file it cannot open
}

}   // namespace
