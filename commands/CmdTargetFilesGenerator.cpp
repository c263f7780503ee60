/*
 * Serves the files generator's tab through the consumer that m_generator holds from construction
 * on. Settings, asset removal, history state and the output folder come from that consumer,
 * inserting an asset opens the quick-add launcher, and managing assets sends two sets through a
 * dialog and back. The update handlers ask the consumer for its present state, so the buttons
 * follow it without a copy kept here.
 */
#include "commands/CmdTargetFilesGenerator.h"

#include "commands/QuickAddLauncher.h"
#include "platform/controls/ChooseManyAssetDlg.h"
#include "platform/core/FolderExplorer.h"
#include "platform/core/IAppMediator.h"
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogStyles.h"
#include "platform/util/OFiles.h"

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFilesGenerator, CmdTargetBase)
    E::Command<&ThisClass::OnLockColumns>(kLockColumns),
    E::UpdateCommandUI<&ThisClass::OnUpdateLockColumns>(kLockColumns),
    E::Command<&ThisClass::OnInsertAsset>(kInsertAsset),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kInsertAsset),
    E::Command<&ThisClass::OnManageAssets>(kManageAssets),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kManageAssets),
    E::Command<&ThisClass::OnManageAssets>(kManageAssetsMenu),
    E::Command<&ThisClass::OnRemoveAsset>(kRemoveAsset),
    E::UpdateCommandUI<&ThisClass::OnUpdateRemoveAsset>(kRemoveAsset),
    E::UpdateCommandUI<&ThisClass::OnUpdateGetHistory>(kGetHistory),
    E::Command<&ThisClass::OnOpenFolder>(kOpenFolder),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kOpenFolder),
END_MESSAGE_MAP()
// clang-format on

CmdTargetFilesGenerator::CmdTargetFilesGenerator(AppFilesGeneratorConsumer* generator)
    : m_generator(generator ? generator : GetAppFilesGeneratorConsumer())
{
}

void CmdTargetFilesGenerator::OnLockColumns()
{
    // The flag is flipped on the settings object first and ApplySettings called afterwards, so
    // that it works with the new value. Null settings leave everything as it is.
    if (FilesGeneratorSettings* settings = m_generator->GetMainSettings()) {
        settings->SetColumnsLocked(!settings->AreColumnsLocked());
        m_generator->ApplySettings(1);
    }
}

void CmdTargetFilesGenerator::OnUpdateLockColumns(CmdUI* ui)
{
    const FilesGeneratorSettings* settings = m_generator->GetMainSettings();
    ui->Enable(true);
    // Missing settings show as unlocked, while the button stays enabled.
    ui->SetCheck(settings && settings->AreColumnsLocked() ? 1 : 0);
}

void CmdTargetFilesGenerator::OnInsertAsset()
{
    QuickAddLauncher::ShowOverActiveWindow();
}

// Two command ids, kManageAssets and kManageAssetsMenu, lead here, so a change affects both.
void CmdTargetFilesGenerator::OnManageAssets()
{
    // Both sets go in and out: they are filled with the generator's present assets and groups,
    // given to the dialog to edit, and written back only when Choose returns true. A false result
    // drops the edited copies and leaves the generator's choice untouched.
    std::set<Asset> assets;
    std::set<AssetsGroupId> groups;
    m_generator->GetAllAssetsAndAssetsGroupId(assets, groups);
    // Without a mediator the dialog is given a null view.
    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (ChooseManyAssetDlg::Choose(ChooseManyAssetDlg::kWithGroups, assets, groups,
                                   mediator ? mediator->GetActivePanelView() : nullptr))
        m_generator->SetAllAssetsAndAssetsGroupId(assets, groups);
}

void CmdTargetFilesGenerator::OnRemoveAsset()
{
    m_generator->RemoveSelectedAsset();
}

void CmdTargetFilesGenerator::OnUpdateRemoveAsset(CmdUI* ui)
{
    // RemoveSelectedAsset works on the selection, so the command is enabled only while there is
    // one.
    ui->Enable(m_generator->GetSelectedAssetBL() != nullptr);
}

void CmdTargetFilesGenerator::OnUpdateGetHistory(CmdUI* ui)
{
    ui->Enable(m_generator->IsHistoryActionPossible());
}

void CmdTargetFilesGenerator::OnOpenFolder()
{
    const std::wstring folder = m_generator->GetOutputFolderPath();
    // A folder nothing was written to yet is made, so that there is something to open.
    OFiles::CreateFolders(folder);
    FolderExplorer::Explore(folder);
}
