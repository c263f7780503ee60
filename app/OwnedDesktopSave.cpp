#include "app/OwnedDesktopSave.h"

#include "app/OwnedFolder.h"
#include "app/StagedDesktopSave.h"
#include "platform/threading/Log.h"

bool OwnedDesktopSave::Save(const std::wstring& path, const std::set<std::wstring>& listedEntries,
                            const Writer& write, const wchar_t* function)
{
    constexpr const wchar_t* kSource = L"Valmoro 4";
    StagedDesktopSave staged(path);
    staged.Recover();
    const std::wstring folder = OwnedFolder::FolderOf(path);
    if (!OwnedFolder::IsOwned(folder, listedEntries)) {
        Log::WriteError(L"Nie zapisano pulpitu: katalog " + folder + L" nie został utworzony przez program", kSource,
                        function, __LINE__);
        return false;
    }
    const bool saved = write(staged.GetStagingPath()) && staged.Commit();
    if (!saved) {
        staged.Discard();
        Log::WriteError(L"Nie udało się zapisać pulpitu " + path + L"; poprzedni pozostał bez zmian", kSource,
                        function, __LINE__);
    }
    return saved;
}
