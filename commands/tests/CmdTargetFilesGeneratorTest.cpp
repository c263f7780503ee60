/*
 * Checks the file generator's command target against a recording generator, a mocked application
 * mediator and a replaced program launcher, so that no real dialog or file manager is needed. A
 * command enters through OnCmdMsg, and its effect is read from the generator's call log, its
 * settings or the list of launched programs. The fixture installs the process-wide replacements
 * before each test and takes them out afterwards.
 */
#include "commands/CmdTargetFilesGenerator.h"

#include "platform/controls/ChooseManyAssetDlg.h"
#include "platform/core/FolderExplorer.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/ListProvider.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/UILoop.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::NiceMock;
using ::testing::Return;
using T = CmdTargetFilesGenerator;

namespace {

// A generator that records the operations the target calls.
class RecordingGenerator : public AppFilesGeneratorConsumer {
public:
    // Returns null when hasSettings is cleared, which is how a test reaches the target's branch
    // for a generator without settings.
    FilesGeneratorSettings* GetMainSettings() override { return hasSettings ? &settings : nullptr; }
    void ApplySettings(int what) override { calls.push_back(L"apply " + std::to_wstring(what)); }
    // The group is fixed, so the chooser starts with one entry more than there are chosen
    // instruments.
    void GetAllAssetsAndAssetsGroupId(std::set<Asset>& assets, std::set<AssetsGroupId>& groups) const override
    {
        assets = chosen;
        groups = {{L"Testowy", L"NC"}};
    }
    // Logs only the two sizes: one instrument and one group become "set 1 1".
    void SetAllAssetsAndAssetsGroupId(const std::set<Asset>& assets, const std::set<AssetsGroupId>& groups) override
    {
        calls.push_back(L"set " + std::to_wstring(assets.size()) + L" " + std::to_wstring(groups.size()));
    }
    std::shared_ptr<Asset> GetSelectedAssetBL() const override { return selected; }
    void RemoveSelectedAsset() override { calls.push_back(L"remove"); }
    bool IsHistoryActionPossible() const override { return historyPossible; }
    std::wstring GetOutputFolderPath() const override { return folder; }

    FilesGeneratorSettings settings;
    bool hasSettings = true;
    std::set<Asset> chosen;
    std::shared_ptr<Asset> selected;
    bool historyPossible = false;
    std::wstring folder;
    std::vector<std::wstring> calls;
};

class CmdTargetFilesGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PluginBase::Init(&m_mediator);
        // Records the launch and reports success with 0. The first argument is skipped because the
        // program is already recorded, so launched reads as the program followed by what it was
        // given.
        FolderExplorer::SetLauncherForTests([this](const std::string& program, const std::vector<std::string>& args) {
            launched.push_back(program);
            launched.insert(launched.end(), args.begin() + 1, args.end());
            return 0;
        });
    }
    void TearDown() override
    {
        // The launcher holds a lambda that captured this fixture, so it must be cleared before the
        // fixture is destroyed.
        FolderExplorer::SetLauncherForTests({});
        PluginBase::NullifyAppMediator();
        std::filesystem::remove_all(m_folder);
    }
    bool Run(unsigned id) { return m_target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // Also requires that the target has an update for the id. A row without one has to be tested
    // with a CmdUI of its own, as the menu row is below.
    CmdUI Update(unsigned id)
    {
        CmdUI ui(id);
        EXPECT_TRUE(ui.DoUpdate(m_target, true)) << id;
        return ui;
    }

    UILoop m_loop{UILoop::TimeSource::Manual};
    NiceMock<MockAppMediator> m_mediator;
    std::filesystem::path m_folder = UniqueTestFolder("files-generator-target");
    RecordingGenerator m_generator;
    T m_target{&m_generator};
    std::vector<std::string> launched;
};

}   // namespace

TEST_F(CmdTargetFilesGeneratorTest, LockColumnsTogglesTheSettingAndAppliesIt)
{
    EXPECT_EQ(Update(T::kLockColumns).GetCheck(), std::optional<int>(0));
    EXPECT_TRUE(Run(T::kLockColumns));
    EXPECT_TRUE(m_generator.settings.AreColumnsLocked());
    EXPECT_EQ(Update(T::kLockColumns).GetCheck(), std::optional<int>(1));
    EXPECT_EQ(m_generator.calls, std::vector<std::wstring>{L"apply 1"});

    // Without settings: nothing happens, enabled but unchecked.
    m_generator.hasSettings = false;
    EXPECT_TRUE(Run(T::kLockColumns));
    const CmdUI ui = Update(T::kLockColumns);
    EXPECT_EQ(ui.GetEnabled(), std::optional<bool>(true));
    EXPECT_EQ(ui.GetCheck(), std::optional<int>(0));
    // Still the single call from the first press: without settings the command is taken but
    // nothing is applied.
    EXPECT_EQ(m_generator.calls.size(), 1u);
}

TEST_F(CmdTargetFilesGeneratorTest, RowsEnableAsTheGeneratorSays)
{
    // Inserting, managing and opening the folder are available from the start. Removing waits for
    // a selected instrument and the history for the generator's permission, both of which are
    // given between the two passes.
    const struct {
        unsigned id;
        bool enabledBefore;
        bool enabledAfter;
    } rows[] = {
        {T::kInsertAsset, true, true},   {T::kManageAssets, true, true}, {T::kOpenFolder, true, true},
        {T::kRemoveAsset, false, true},  {T::kGetHistory, false, true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Update(row.id).GetEnabled(), std::optional<bool>(row.enabledBefore)) << row.id;
    m_generator.selected = std::make_shared<Asset>(nullptr, L"AAA", L"");
    m_generator.historyPossible = true;
    for (const auto& row : rows)
        EXPECT_EQ(Update(row.id).GetEnabled(), std::optional<bool>(row.enabledAfter)) << row.id;

    // The menu's "Zarządzaj" has a command but no update; the history popup has no command.
    CmdUI menu(T::kManageAssetsMenu);
    EXPECT_FALSE(menu.DoUpdate(m_target, true));
    EXPECT_FALSE(Run(T::kGetHistory));
    EXPECT_TRUE(Run(T::kRemoveAsset));
    EXPECT_EQ(m_generator.calls, std::vector<std::wstring>{L"remove"});
}

TEST_F(CmdTargetFilesGeneratorTest, ManageRunsTheChooserOverTheGeneratorsChoiceAndSetsItOnOkOnly)
{
    ListProvider provider(L"Testowy", {});
    provider.m_assets = {Asset(&provider, L"AAA", L"Spółka AAA")};
    // Lists the local provider and returns it as well. It is captured by reference, so this answer
    // is good only while the test body runs.
    ON_CALL(m_mediator, GetProviders(::testing::_)).WillByDefault([&](std::vector<ProviderBase*>& providers) {
        providers.push_back(&provider);
        return &provider;
    });
    m_generator.chosen = {provider.m_assets[0]};
    int shown = 0;
    int answer = IDCANCEL;
    // Answers the dialog in place of a user. It reads answer by reference, so the same hook
    // cancels the first run and confirms the second. The cast to a reference throws if some other
    // window is opened.
    m_loop.SetModalHook([&](Wnd& window) {
        auto& dialog = dynamic_cast<ChooseManyAssetDlg&>(window);
        EXPECT_EQ(dialog.GetChosenList().GetCount(), 2) << "one instrument, one group";
        ++shown;
        dialog.EndDialog(answer);
        return false;
    });
    EXPECT_TRUE(Run(T::kManageAssets));
    EXPECT_TRUE(m_generator.calls.empty());
    answer = IDOK;
    EXPECT_TRUE(Run(T::kManageAssetsMenu));
    EXPECT_EQ(shown, 2);
    // One entry after two runs: the cancelled one left the generator alone, and the confirmed one
    // handed back the unchanged choice.
    EXPECT_EQ(m_generator.calls, std::vector<std::wstring>{L"set 1 1"});
    // The loop belongs to the fixture and outlives the locals this hook refers to, so the hook is
    // removed here.
    m_loop.SetModalHook({});
}

TEST_F(CmdTargetFilesGeneratorTest, OpenFolderMakesAMissingFolderAndOpensItWithAnArgumentList)
{
    // The name holds spaces, a semicolon and a tilde, which a shell would split or interpret. It
    // must arrive as one unchanged argument.
    m_generator.folder = OPath::FromFsPath(m_folder / "Pliki tekstowe; rm -rf ~");
    EXPECT_TRUE(Run(T::kOpenFolder));
    EXPECT_TRUE(OFiles::FolderExists(m_generator.folder));
    EXPECT_EQ(launched, (std::vector<std::string>{"xdg-open", OPath::ToFsPath(m_generator.folder).string()}));

    launched.clear();
    // Explore does not create a folder: it refuses a missing one and launches nothing. The folder
    // above therefore had to be made by the command before it was opened.
    EXPECT_FALSE(FolderExplorer::Explore(OPath::FromFsPath(m_folder / "missing"))) << "only folders that exist";
    EXPECT_TRUE(launched.empty());
}
