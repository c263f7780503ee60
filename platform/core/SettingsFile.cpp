#include "platform/core/SettingsFile.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsXmlBuilder.h"
#include "platform/threading/Log.h"
#include "platform/util/Markup.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Why the file's bytes could not be read.
std::wstring ReadError(const std::wstring& path)
{
    std::error_code ec;
    const fs::path file = OPath::ToFsPath(path);
    if (!fs::exists(file, ec))
        return L"plik nie istnieje";
    if (fs::is_directory(file, ec))
        return L"to jest folder, a nie plik";
    if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) > Markup::kMaxDocumentBytes)
        return L"plik jest za duży (ponad " + std::to_wstring(Markup::kMaxDocumentBytes >> 20) + L" MiB)";
    return L"nie można odczytać pliku";
}

// Logs the values left out of a file and tells the user, unless this very
// content of the file was told already.
// Texts said before the application's services could show them.
std::mutex g_untoldMutex;
std::vector<std::wstring> g_untold;

// Shows `text` to the user, or keeps it for TakeUntold when nothing can show
// it yet (a file read before the services start, as Profile.xml is).
void Tell(const std::wstring& text, bool error)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (!mediator) {
        std::lock_guard lock(g_untoldMutex);
        g_untold.push_back(text);
    } else if (error) {
        mediator->ShowError(L"", text);
    } else {
        mediator->ShowWarning(L"", text);
    }
}

void TellReplacedValues(const std::wstring& path, std::string_view bytes, const std::vector<std::wstring>& replaced)
{
    static std::mutex mutex;
    static std::set<std::pair<std::wstring, std::size_t>> told;
    {
        std::lock_guard lock(mutex);
        if (!told.insert({path, std::hash<std::string_view>()(bytes)}).second)
            return;
    }
    const std::wstring text = SettingsFile::ReplacedValuesText(path, replaced);
    Log::WriteWarning(text, L"Valmoro 4", L"SettingsFile::Read", __LINE__);
    // Before the main window exists the message waits for it.
    Tell(text, false);
}

} // namespace

std::vector<std::wstring> SettingsFile::ReplacedByLastLoad()
{
    return SettingsXmlBuilder::LastReplaced();
}

std::wstring SettingsFile::ReplacedValuesText(const std::wstring& path, const std::vector<std::wstring>& replaced)
{
    std::wstring list;
    for (const std::wstring& each : replaced)
        list += (list.empty() ? L"" : L"; ") + each;
    return (path.empty() ? std::wstring(L"W ustawieniach") : L"W pliku " + path) +
           L" błędne wartości zastąpiono domyślnymi: " + list + L".";
}

bool SettingsFile::Read(Settings& node, const std::wstring& path, const std::wstring& rootName, std::wstring& error)
{
    std::string bytes;
    // An oversized file is refused before it is read (and again while it
    // is read, should it grow).
    std::error_code ec;
    const bool tooLarge = fs::is_regular_file(OPath::ToFsPath(path), ec) &&
                          fs::file_size(OPath::ToFsPath(path), ec) > Markup::kMaxDocumentBytes;
    if (!tooLarge && OFiles::ReadFile(path, bytes, Markup::kMaxDocumentBytes)) {
        if (!node.LoadFromUtf8(bytes, rootName, error))
            return false;
        if (const auto replaced = ReplacedByLastLoad(); !replaced.empty())
            TellReplacedValues(path, bytes, replaced);
        return true;
    }
    error = ReadError(path);
    return false;
}

std::wstring SettingsFile::KeepUnreadable(const std::wstring& path, const std::wstring& error,
                                          const std::wstring& fallback)
{
    static std::mutex mutex;
    static std::set<std::pair<std::wstring, std::size_t>> told;
    const std::wstring keptPath = path + L".broken";
    std::string bytes;
    OFiles::ReadFile(path, bytes, Markup::kMaxDocumentBytes);
    {
        std::lock_guard lock(mutex);
        // Read again and again in a run (each use of a profile value): one
        // copy and one message for each content.
        if (!told.insert({path, std::hash<std::string>()(bytes)}).second)
            return keptPath;
    }
    const bool kept = OFiles::CopyFileOver(path, keptPath);
    const std::wstring text = L"Nie udało się odczytać pliku ustawień " + path + L" (" + error + L"). " +
                              (kept ? L"Zachowano go jako " + keptPath + L"; " : L"Nie udało się go zachować; ") +
                              fallback + L".";
    Log::WriteError(text, L"Valmoro 4", L"SettingsFile::KeepUnreadable", __LINE__);
    // The user learns it once the main window is there.
    Tell(text, true);
    return kept ? keptPath : std::wstring();
}

std::vector<std::wstring> SettingsFile::TakeUntold()
{
    std::lock_guard lock(g_untoldMutex);
    return std::exchange(g_untold, {});
}

std::wstring SettingsFile::OtherRootError(const std::wstring& rootName)
{
    return L"inny korzeń niż " + rootName;
}
