/*
 * Replaces a desktop file and its folder in stages: leftovers of an earlier save are recovered,
 * the folder is checked against what the present file lists, the new desktop is written under a
 * staging path, and only then committed. A refusal or a failure is logged and answered with false.
 */
#include "app/OwnedDesktopSave.h"

#include "app/OwnedFolder.h"
#include "app/StagedDesktopSave.h"
#include "platform/threading/Log.h"

bool OwnedDesktopSave::Save(const std::wstring& path, const ContentOf& contentOf, const Writer& write,
                            const wchar_t* function, std::vector<std::wstring>& keptAside)
{
    constexpr const wchar_t* kSource = L"Valmoro 4";
    StagedDesktopSave staged(path);
    staged.Recover();
    // After the recovery: an interrupted save may have replaced the file.
    const DesktopContent old = contentOf(path);
    const std::wstring folder = OwnedFolder::FolderOf(path);
    bool saved = OwnedFolder::IsProgramFolder(folder, old.Entries());
    if (!saved)
        Log::WriteError(L"Nie zapisano pulpitu: katalog " + folder + L" nie został utworzony przez program", kSource,
                        function, __LINE__);
    else if (!write(staged.GetStagingPath()) || !staged.Commit(old)) {
        // Reached when the write failed, in which case Commit was not tried, or when Commit itself
        // failed.
        staged.Discard();
        Log::WriteError(L"Nie udało się zapisać pulpitu " + path + L"; poprzedni pozostał bez zmian", kSource,
                        function, __LINE__);
        saved = false;
    }
    // Runs after a refusal or failure too, so that whatever was kept aside by then is still
    // reported.
    for (const std::wstring& line : staged.GetKeptAside()) {
        Log::WriteWarning(line, kSource, function, __LINE__);
        keptAside.push_back(line);
    }
    return saved;
}
