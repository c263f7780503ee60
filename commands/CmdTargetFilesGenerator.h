#pragma once
#include "commands/CmdTargetBase.h"

class AppFilesGeneratorConsumer;

// The ribbon command target of the files generator's tab "Pliki tekstowe":
// every command goes to the generator's consumer.
class CmdTargetFilesGenerator : public CmdTargetBase {
public:
    static constexpr unsigned kLockColumns = 296;
    static constexpr unsigned kInsertAsset = 298;
    static constexpr unsigned kRemoveAsset = 300;
    static constexpr unsigned kManageAssets = 301;
    static constexpr unsigned kGetHistory = 302;
    static constexpr unsigned kOpenFolder = 311;
    static constexpr unsigned kManageAssetsMenu = 32797;

    // `generator` null: the module library's consumer.
    explicit CmdTargetFilesGenerator(AppFilesGeneratorConsumer* generator = nullptr);

private:
    void OnLockColumns();
    void OnUpdateLockColumns(CmdUI* ui);
    void OnInsertAsset();
    void OnManageAssets();
    void OnRemoveAsset();
    void OnUpdateRemoveAsset(CmdUI* ui);
    void OnUpdateGetHistory(CmdUI* ui);
    void OnOpenFolder();

    AppFilesGeneratorConsumer* m_generator;

    DECLARE_MESSAGE_MAP()
};
