/*
 * Checks what a run of the updater leaves behind: which users' module files are replaced by the
 * base ones, which version the globals' file then holds, and whether a provider's settings get
 * changed. Each updater test first lays down files and then calls Run, because the later answers
 * of the same updater depend on what Run found. The stub globals manager serves both the helpers
 * and Run, so both work on one file. The last test needs no files and checks only the order of the
 * kinds.
 */
#include "app/ActualizeWndsTemplates.h"
#include "app/DataVersionUpdater.h"
#include "app/InstallationSettings.h"
#include "platform/core/GeneralSettingsGroupBase.h"
#include "platform/core/GeneralSettingsGroupManagerBase.h"
#include "platform/core/ModuleDefaultFiles.h"
#include "platform/core/Settings.h"
#include "platform/core/tests/TestFolders.h"
#include "platform/util/OFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The global settings' files without the rest of the global settings.
class GlobalsFiles : public GeneralSettingsGroupManagerBase {
public:
    void CreateGroup(GeneralSettingsGroupBase&, bool) override {}
    int GetGroupKind() const override { return kOwnEntryGroup; }
    unsigned GetGroupNumber() const override { return 0; }
    std::wstring GetSettingsFilePath(bool current) const override
    {
        return GenerateSettingsFilePath(OPath::GetProductName(), current, L"current_globals.xml", L"base_globals.xml");
    }
    std::wstring GetRootName() const override { return L"Globals"; }
};

class DataVersionUpdaterTest : public TestFolders {
protected:
    // A failed ASSERT returns from this helper alone, not from the test that called it.
    void StoreDataVersion(const std::wstring& version)
    {
        Settings node;
        node[L"DataVersion"] = version;
        ASSERT_TRUE(globals.SaveGroup(node));
    }
    std::wstring StoredDataVersion() const
    {
        const std::shared_ptr<const Settings> node = globals.LoadCurrentSettingsNode();
        return static_cast<std::wstring>((*node)[L"DataVersion"]);
    }
    // A base file and a user's file of the kind; the user's file names a
    // template when asked.
    static void WriteDefaultFiles(int kind, const wchar_t* root, bool userTemplate)
    {
        // The two files differ in Source, so reading it back from the user's path shows which one
        // is there: "base" after a refresh, "user" when the file was left alone.
        Settings base;
        base[L"Source"] = L"base";
        WriteBytes(GetModuleDefaultFilePath(kind, false), "");
        ASSERT_TRUE(base.SaveToFile(GetModuleDefaultFilePath(kind, false), root));
        Settings user;
        user[L"Source"] = L"user";
        if (userTemplate)
            user[L"TemplateObjectNodePath"] = L"/home/jan/szablon.v4sC";
        WriteBytes(GetModuleDefaultFilePath(kind, true), "");
        ASSERT_TRUE(user.SaveToFile(GetModuleDefaultFilePath(kind, true), root));
    }
    static std::wstring Source(int kind, const wchar_t* root)
    {
        Settings node;
        node.LoadFromFile(GetModuleDefaultFilePath(kind, true), root);
        return static_cast<std::wstring>(std::as_const(node)[L"Source"]);
    }
    // Returns whether the updater reported a change and checks that the report matches the data:
    // with true the address must be the one SetClusterAddress stores, with false still "old". A
    // test that expects true must therefore call SetClusterAddress first.
    static bool FixesCluster(DataVersionUpdater& updater, const std::wstring& provider)
    {
        Settings providerSettings;
        providerSettings[L"IPCluster2"] = L"old";
        const bool changed = updater.UpdateSettingsForDataVersion(providerSettings, provider);
        EXPECT_EQ(static_cast<std::wstring>(providerSettings[L"IPCluster2"]), changed ? L"cluster.example.pl" : L"old");
        return changed;
    }
    static void SetClusterAddress()
    {
        InstallationSettings installation;
        installation.ortelanClusterAddress = L"cluster.example.pl";
        ASSERT_TRUE(installation.Save());
    }

    GlobalsFiles globals;
};

TEST_F(DataVersionUpdaterTest, AFirstStartRefreshesTheUserFilesButFixesNoProvider)
{
    WriteDefaultFiles(6, L"Tables", false);
    WriteBytes(GetModuleDefaultFilePath(1, false), "base orders sheet");   // no user's file: stays missing
    SetClusterAddress();

    DataVersionUpdater updater;
    updater.Run(globals);
    EXPECT_EQ(Source(6, L"Tables"), L"base");
    EXPECT_FALSE(Exists(GetModuleDefaultFilePath(1, true)));
    EXPECT_EQ(StoredDataVersion(), L"4.2.211.0");
    EXPECT_FALSE(updater.IsUpdatedFromOlder());
    // The address is known here, so the refusal comes from the missing earlier version alone.
    EXPECT_FALSE(FixesCluster(updater, L"Ortelan OnLine"));
}

TEST_F(DataVersionUpdaterTest, AnUpdateFromAnotherVersionLetsOrtelanFixItsCluster)
{
    WriteDefaultFiles(2, L"Charts", true);
    StoreDataVersion(L"4.1.60.0");
    SetClusterAddress();

    DataVersionUpdater updater;
    updater.Run(globals);
    EXPECT_EQ(Source(2, L"Charts"), L"user");   // it names a template of the user's
    EXPECT_EQ(StoredDataVersion(), L"4.2.211.0");
    EXPECT_TRUE(updater.IsUpdatedFromOlder());
    EXPECT_TRUE(FixesCluster(updater, L"Ortelan OnLine"));
    // Asked again with fresh settings: the first fix does not use up the answer.
    EXPECT_TRUE(FixesCluster(updater, L"Ortelan OnLine"));
    // The provider's name is matched with its case.
    EXPECT_FALSE(FixesCluster(updater, L"ortelan online"));
    EXPECT_FALSE(FixesCluster(updater, L"Sim"));
}

// Starts from the same old version as the test above but stores no cluster address, so only that
// can make the answer false.
TEST_F(DataVersionUpdaterTest, WithoutAKnownClusterTheProviderKeepsItsAddress)
{
    StoreDataVersion(L"4.1.60.0");
    DataVersionUpdater updater;
    updater.Run(globals);
    ASSERT_TRUE(updater.IsUpdatedFromOlder());
    EXPECT_FALSE(FixesCluster(updater, L"Ortelan OnLine"));
}

TEST_F(DataVersionUpdaterTest, TheSameVersionChangesNothingAndABrokenOneUpdates)
{
    WriteDefaultFiles(4, L"DetailsObject", false);
    StoreDataVersion(L"4.2.211.0");
    // Taken before Run, so that a change to any byte of the globals' file shows, not just a
    // different version.
    const std::string before = ReadBytes(globals.GetSettingsFilePath(true));
    DataVersionUpdater same;
    same.Run(globals);
    EXPECT_EQ(Source(4, L"DetailsObject"), L"user");
    EXPECT_EQ(ReadBytes(globals.GetSettingsFilePath(true)), before);
    EXPECT_FALSE(same.IsUpdatedFromOlder());

    StoreDataVersion(L"4.2.211");   // two dots: validates to nothing
    DataVersionUpdater broken;
    broken.Run(globals);
    EXPECT_EQ(Source(4, L"DetailsObject"), L"base");
    EXPECT_EQ(StoredDataVersion(), L"4.2.211.0");
    // A stored version that does not validate counts as older, while a missing one, as on the
    // first start, does not.
    EXPECT_TRUE(broken.IsUpdatedFromOlder());
}

class RecordingActualize : public ActualizeWndsTemplates {
public:
    std::vector<int> kinds;

protected:
    void ActualizeOne(int kind) override { kinds.push_back(kind); }
};

TEST(ActualizeWndsTemplatesTest, KindsAreRefreshedInTheirFixedOrder)
{
    RecordingActualize step;
    step.Execute();
    // Whole vectors are compared, so a kind added, dropped, repeated or moved fails the test.
    EXPECT_EQ(step.kinds, (std::vector<int>{1, 6, 5, 4, 7, 8, 2}));
}

}  // namespace
