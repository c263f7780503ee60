/*
 * Checks that a folder exists, then passes its absolute path to the desktop's opener through a
 * replaceable launcher. The launcher is shared by all callers and guarded by a mutex; it answers 0
 * or an error number, which Explore logs and turns into its result.
 */
#include "platform/core/FolderExplorer.h"

#include "platform/core/ProcessLauncher.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <cstring>
#include <mutex>

namespace {

const wchar_t kLogSource[] = L"Valmoro 4";
const char kOpener[] = "xdg-open";

std::mutex g_mutex;
FolderExplorer::Launcher g_launcher;

int Launch(const std::string& program, const std::vector<std::string>& arguments)
{
    FolderExplorer::Launcher launcher;
    {
        // Copied under the lock but called outside it, so a slow launcher blocks no one and may
        // itself call SetLauncherForTests without a deadlock.
        std::lock_guard lock(g_mutex);
        launcher = g_launcher;
    }
    return launcher ? launcher(program, arguments) : ProcessLauncher::Spawn(program, arguments, {}, true);
}

}  // namespace

bool FolderExplorer::Explore(const std::wstring& folder)
{
    const wchar_t* function = L"FolderExplorer::Explore";
    // An absolute path starts with '/', so the opener never reads it as an option.
    const std::wstring path = OPath::MakeAbsolute(folder);
    // Emptiness is tested on the argument itself, because the absolute path made from it need not
    // be empty.
    if (folder.empty() || !OFiles::FolderExists(path)) {
        Log::WriteError(L"Brak folderu do otwarcia: " + folder, kLogSource, function, __LINE__);
        return false;
    }
    // The opener appears twice: as the program to start and as the first entry of its own argument
    // list.
    const int error = Launch(kOpener, {kOpener, OPath::ToFsPath(path).string()});
    if (error != 0)
        Log::WriteError(L"Nie udało się otworzyć folderu " + path + L": " + TextHelper::FromUtf8(std::strerror(error)),
                        kLogSource, function, __LINE__);
    return error == 0;
}

void FolderExplorer::SetLauncherForTests(Launcher launcher)
{
    std::lock_guard lock(g_mutex);
    g_launcher = std::move(launcher);
}
