/*
 * Checks where the default files of each module kind lie and how the template flag is read from
 * the user's current copy. The path tests compare a table of kinds with folders and file names, in
 * the product's application data for current files and under the program folder for base files.
 * The flag test writes a settings file for each row at the path the first function gives, then
 * reads it back through ReadTemplateObjectFlag.
 */
#include "platform/core/ModuleDefaultFiles.h"

#include "platform/core/Settings.h"
#include "platform/core/tests/TestFolders.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

namespace {

class ModuleDefaultFilesTest : public TestFolders {
protected:
    // Passes false, and the last check of PathsOfEveryKind relies on this call leaving no folder
    // behind.
    static std::wstring Product() { return OPath::GetProductAppDataFolder(false); }
};

struct KindFiles {
    int kind;
    const wchar_t* folder;
    const wchar_t* current;
    const wchar_t* base;
};

TEST_F(ModuleDefaultFilesTest, PathsOfEveryKind)
{
    // The spelling is part of the check: kinds 1 and 7 use "Default" and the others "default",
    // which matters where file names are case sensitive.
    const KindFiles kinds[] = {
        {1, L"Arkusz zlecen", L"current_Default.v4sOS", L"base_Default.v4sOS"},
        {2, L"Charts", L"current_default.v4sC", L"base_default.v4sC"},
        {4, L"Details", L"current_default.v4sD", L"base_default.v4sD"},
        {5, L"Offers", L"current_default.v4sO", L"base_default.v4sO"},
        {6, L"Tables", L"current_default.v4sTab", L"base_default.v4sTab"},
        {7, L"TransactionList", L"current_Default.v4sTL", L"base_Default.v4sTL"},
        {8, L"TransactionsMonitor", L"current_default.v4sTM", L"base_default.v4sTM"},
    };
    for (const KindFiles& k : kinds) {
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(GetModuleDefaultFilePath(k.kind, true), Product() + L"/" + k.folder + L"/" + k.current);
        EXPECT_EQ(GetModuleDefaultFilePath(k.kind, false),
                  Path(L"program/InstallSettings/") + k.folder + L"/" + k.base);
    }
    // Numbers outside the table, including the gap at 3, give an empty path rather than a guess.
    for (int kind : {0, 3, 9, -1}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(GetModuleDefaultFilePath(kind, true), L"");
        EXPECT_EQ(GetModuleDefaultFilePath(kind, false), L"");
    }
    EXPECT_EQ(GetCurrentGlobalsFilePath(), Product() + L"/" + OPath::GetProductName() + L"/current_globals.xml");
    EXPECT_FALSE(Exists(Product()));
}

TEST_F(ModuleDefaultFilesTest, TemplateFlagOfTheCurrentCopy)
{
    struct Case {
        const char* what;
        int kind;
        const wchar_t* root;                  // null: no file
        const wchar_t* templatePath;          // null: no key
        bool answer;
        bool flag;
    };
    const Case cases[] = {
        {"kind without default file", 3, nullptr, nullptr, false, false},
        {"missing current copy", 2, nullptr, nullptr, false, false},
        {"wrong root", 2, L"Tables", L"template.v4sC", false, false},
        {"no template key", 2, L"Charts", nullptr, true, false},
        {"empty template", 2, L"Charts", L"", true, false},
        {"template named", 2, L"Charts", L"template.v4sC", true, true},
        {"template of the orders sheet", 1, L"OrdersSheetObject", L"t.v4sOS", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring path = GetModuleDefaultFilePath(c.kind, true);
        // Rows share the file of kind 2, so a copy left by an earlier row has to go first. Kind 3
        // has no path and nothing to remove.
        if (!path.empty())
            std::filesystem::remove(OPath::ToFsPath(path));
        if (c.root) {
            Settings tree;
            // Keeps the tree from being empty in the row without a template key.
            tree[L"Other"] = 1;
            if (c.templatePath)
                tree[L"TemplateObjectNodePath"] = c.templatePath;
            std::filesystem::create_directories(OPath::ToFsPath(OPath::GetFolder(path)));
            ASSERT_TRUE(tree.SaveToFile(path, c.root));
        }
        // Starts as true so that an expected false proves the function wrote the flag, even where
        // it returns false.
        bool flag = true;
        EXPECT_EQ(ReadTemplateObjectFlag(c.kind, flag), c.answer);
        EXPECT_EQ(flag, c.flag);
    }
}

}  // namespace
