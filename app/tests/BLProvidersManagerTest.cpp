/*
 * Runs the provider manager against real plugin libraries linked into a temporary program folder.
 * A test links or writes files, loads them, then compares the manager's list with two records: the
 * names it hands to its store callback and the events the plugins log. Link names decide the load
 * order, and that order decides the fallback provider, the stop and release order and the order of
 * unloading.
 */
#include "app/BLProvidersManager.h"
#include "app/tests/TestPlugins.h"
#include "platform/core/ProviderBase.h"
#include "platform/util/OPath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Each test links its plugins before calling Load, since the folder is read at that moment.
class BLProvidersManagerTest : public PluginFolderTest {
protected:
    // Loads the folder and keeps what the manager stores as default provider name.
    std::unique_ptr<BLProvidersManager> Load()
    {
        auto manager = std::make_unique<BLProvidersManager>();
        // The callback writes into the fixture, so a manager must not select a provider after the
        // fixture is gone; the tests keep theirs as locals.
        manager->SetDefaultProviderNameStore([this](const std::wstring& name) { stored.push_back(name); });
        EXPECT_TRUE(manager->Load());
        return manager;
    }

    // Walks the manager's own iterator, so the result shows load order as well as content.
    static std::vector<std::wstring> Names(const BLProvidersManager& manager)
    {
        std::vector<std::wstring> names;
        for (BLProvidersManager::CConstIterator it(manager); it.IsNotEnd(); it.Next())
            names.push_back(it.CurrentItem()->GetModuleName());
        return names;
    }

    // Gets one entry per store call, so a repeated or needless store shows up as an extra element.
    std::vector<std::wstring> stored;
};

TEST_F(BLProvidersManagerTest, AcceptsProvidersInFileNameOrderAndFreesTheOthers)
{
    // Link names set the order: not the order in which the files were made.
    Link("Providers", "TestProviderB", "a.so");
    Link("Providers", "TestNoExportProvider", "b.so");
    Link("Providers", "TestProviderRefusing", "c.so");
    Link("Providers", "TestProviderNull", "d.so");
    Link("Providers", "TestProviderA", "e.so");
    WriteFile("Providers", "f.so", "not a library");
    Link("Providers", "TestProviderB", "readme.txt");
    std::filesystem::create_directories(ProgramFolder() / "Providers" / "folder.so");
    Link("Consumers", "TestConsumer");

    auto manager = Load();

    // Provider B comes first because it is linked as a.so, while provider A is e.so.
    EXPECT_THAT(Names(*manager), ElementsAre(L"Test Provider B", L"Test Provider A"));
    // Only the two accepted libraries stay counted; the other candidates are dropped during Load.
    EXPECT_EQ(manager->GetLibraryCount(), 2u);
    // The refusing provider keeps its settings store until shutdown.
    EXPECT_EQ(manager->GetSettingsManagerCount(), 3u);
    // A rejected library is unloaded before the next file is tried, so its events sit between
    // those of its neighbours. The text file, the directory and the consumer leave no event.
    EXPECT_THAT(PluginEventLog::Take(),
                ElementsAre("Test Provider B:SetSettingsManager Test Provider B", "NoExport:Unloaded",
                            "Refusing Provider:SetSettingsManager Refusing Provider", "Refusing Provider:Unloaded",
                            "Null Provider:Unloaded",
                            "Test Provider A:SetSettingsManager Test Provider A"));

    // Destroying the manager unloads the libraries still held, in load order. No Release event
    // appears, because Release is a separate call.
    manager.reset();
    EXPECT_THAT(PluginEventLog::Take(), ElementsAre("Test Provider B:Unloaded", "Test Provider A:Unloaded"));
}

TEST_F(BLProvidersManagerTest, NoProvidersEndsTheSelection)
{
    // The first round has no Providers folder, the second an empty one. Load succeeds in both, so
    // having no plugins is not a load error.
    for (const bool withFolder : {false, true}) {
        if (withFolder)
            std::filesystem::create_directories(ProgramFolder() / "Providers");
        auto manager = Load();
        EXPECT_FALSE(manager->SelectCurrentProvider(L"Test Provider A"));
        EXPECT_EQ(manager->GetCurrentProvider(), nullptr);
        EXPECT_TRUE(BLProvidersManager::CConstIterator(*manager).IsEnd());
    }
    // A selection that finds nothing must not overwrite the stored default name.
    EXPECT_THAT(stored, IsEmpty());
}

TEST_F(BLProvidersManagerTest, SelectsByNameInAnyCaseElseTheFirst)
{
    Link("Providers", "TestProviderA", "1.so");
    Link("Providers", "TestProviderB", "2.so");

    auto manager = Load();
    ASSERT_TRUE(manager->SelectCurrentProvider(L"TEST PROVIDER b"));
    EXPECT_EQ(manager->GetCurrentProvider()->GetModuleName(), L"Test Provider B");
    // An unknown name still returns true: the first loaded provider is taken, and its name is
    // stored in place of the earlier choice.
    EXPECT_TRUE(manager->SelectCurrentProvider(L"Ortelan OnLine"));
    EXPECT_EQ(manager->GetCurrentProvider()->GetModuleName(), L"Test Provider A");
    EXPECT_THAT(stored, ElementsAre(L"Test Provider B", L"Test Provider A"));
}

TEST_F(BLProvidersManagerTest, NamesThatDifferOnlyInCaseFindTheFirstLoaded)
{
    Link("Providers", "TestProviderA", "1.so");
    Link("Providers", "TestProviderACase", "2.so");

    auto manager = Load();
    ProviderBase* first = manager->FindProvider(L"TEST PROVIDER A");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetModuleName(), L"Test Provider A");
    // The whole name must match; a leading part is not enough.
    EXPECT_EQ(manager->FindProvider(L"Test Provider"), nullptr);

    ASSERT_TRUE(manager->SelectCurrentProvider(L"test provider a"));
    EXPECT_EQ(manager->GetCurrentProvider(), first);

    // The second has the same name: selecting it changes nothing.
    BLProvidersManager::CConstIterator it(*manager);
    // Moves on to 2.so, whose module name differs from the first one's only in case.
    it.Next();
    manager->SetCurrentProvider(it.CurrentItem());
    EXPECT_EQ(manager->GetCurrentProvider(), first);
    // Still one entry: the ignored change did not reach the store either.
    EXPECT_THAT(stored, ElementsAre(L"Test Provider A"));

    // None: an empty name is stored.
    manager->SetCurrentProvider(nullptr);
    EXPECT_EQ(manager->GetCurrentProvider(), nullptr);
    EXPECT_THAT(stored, ElementsAre(L"Test Provider A", L""));
}

TEST_F(BLProvidersManagerTest, StopsAndReleasesEveryProviderInLoadOrder)
{
    Link("Providers", "TestProviderB", "1.so");
    Link("Providers", "TestProviderA", "2.so");

    auto manager = Load();
    for (BLProvidersManager::CConstIterator it(*manager); it.IsNotEnd(); it.Next())
        EXPECT_TRUE(it.CurrentItem()->IsRunning());
    // Empties the log of the load events, so that the check below sees only the shutdown.
    PluginEventLog::Take();

    // StopWork reaches every provider before the first Release, so none is released while another
    // still works.
    manager->StopWork();
    manager->Release();
    // Released providers stay in the list and can still be called; their libraries are not
    // unloaded yet, as the log below shows.
    for (BLProvidersManager::CConstIterator it(*manager); it.IsNotEnd(); it.Next())
        EXPECT_FALSE(it.CurrentItem()->IsRunning());
    EXPECT_THAT(PluginEventLog::Take(), ElementsAre("Test Provider B:StopWork", "Test Provider A:StopWork",
                                                    "Test Provider B:Release", "Test Provider A:Release"));
}

TEST_F(BLProvidersManagerTest, OneLibraryUnderTwoFileNamesGivesOneProvider)
{
    // Both links lead to the same library, so the second file must add neither a provider nor a
    // library.
    Link("Providers", "TestProviderA", "1.so");
    Link("Providers", "TestProviderA", "2.so");

    auto manager = Load();
    EXPECT_THAT(Names(*manager), ElementsAre(L"Test Provider A"));
    EXPECT_EQ(manager->GetLibraryCount(), 1u);
    manager->Release();
    // One SetSettingsManager and one Release: a second entry for the same provider would repeat
    // both.
    EXPECT_THAT(PluginEventLog::Take(),
                ElementsAre("Test Provider A:SetSettingsManager Test Provider A", "Test Provider A:Release"));
}

TEST_F(BLProvidersManagerTest, ItsIteratorStartsAtTheFirstProviderAndCopiesWalkAlone)
{
    Link("Providers", "TestProviderA", "1.so");
    Link("Providers", "TestProviderB", "2.so");
    auto manager = Load();

    // The list walk itself starts at the end until First.
    ConstIteratorInternalList<BLProvidersManager, ProviderBase*> plain(*manager);
    EXPECT_TRUE(plain.IsEnd());

    BLProvidersManager::CConstIterator it(*manager);
    // Copied before any step, so it must stay on provider A while the original moves to B and then
    // past the end.
    BLProvidersManager::CConstIterator copy(it);
    it.Next();
    EXPECT_EQ((*it)->GetModuleName(), L"Test Provider B");
    EXPECT_EQ((*copy)->GetModuleName(), L"Test Provider A");
    it.Next();
    EXPECT_TRUE(it.IsEnd());
    EXPECT_TRUE(copy.IsNotEnd());
}

TEST_F(BLProvidersManagerTest, LoadsOnlyByAbsolutePath)
{
    Link("Providers", "TestProviderA");
    BLProvidersManager manager;
    // The second path would be right relative to the program folder, yet it is refused like the
    // bare file name.
    EXPECT_FALSE(manager.LoadLibraries({L"TestProviderA.so", L"Providers/TestProviderA.so"}));
    EXPECT_EQ(manager.GetLibraryCount(), 0u);
    // The search returns full paths, and the same manager accepts them after the failed attempt.
    EXPECT_TRUE(manager.LoadLibraries(manager.FindLibraryFiles()));
    EXPECT_EQ(manager.GetLibraryCount(), 1u);
}

TEST_F(BLProvidersManagerTest, FindsTheLibraryFilesOfItsFolderOnly)
{
    Link("Providers", "TestProviderB", "b.so");
    Link("Providers", "TestProviderA", "a.so");
    // Neither name counts: one does not end in .so, and the other has the ending in capitals.
    WriteFile("Providers", "libx.so.1", "");
    WriteFile("Providers", "x.SO", "");
    Link("Consumers", "TestConsumer");

    BLProvidersManager manager;
    const std::wstring folder = OPath::FromFsPath(ProgramFolder() / "Providers");
    EXPECT_EQ(manager.GetFolderPath(), folder);
    // Sorted by name, although b.so was linked first.
    EXPECT_THAT(manager.FindLibraryFiles(), ElementsAre(folder + L"/a.so", folder + L"/b.so"));
}

}  // namespace
