/*
 * Starts other programs through ProcessLauncher::Spawn: one from the program's own folder, or the
 * browser opener for a web address. Both entry points check their input first, and log and return
 * false without starting anything when it is refused; they return true when Spawn gives 0. A
 * program that is not there goes through LogMissingOnce, while other failures are logged at each
 * attempt.
 */
#include "app/ExternalProgram.h"

#include "platform/core/ProcessLauncher.h"
#include "platform/threading/Log.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>

namespace {

const wchar_t kLogSource[] = L"Valmoro 4";
const char kBrowserOpener[] = "xdg-open";

// Each missing program is reported once per run, not at every start attempt.
void LogMissingOnce(const std::wstring& program, const wchar_t* function)
{
    static std::mutex mutex;
    static std::set<std::wstring> reported;
    {
        std::lock_guard lock(mutex);
        // `second` is false when the name was already in the set. The lock ends with this block,
        // so the log is written without holding it.
        if (!reported.insert(program).second)
            return;
    }
    Log::WriteWarning(L"Brak programu " + program, kLogSource, function, __LINE__);
}

bool HasControlCharacter(const std::wstring& text)
{
    // Covers 0x00 to 0x1F and 0x7F, so tab and newline count but the space, 0x20, does not;
    // IsWebAddress looks for that separately.
    return std::any_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x20 || c == 0x7F; });
}

bool IsWebAddress(const std::wstring& address)
{
    const std::wstring lower = TextHelper::ToLower(address);
    const bool web = lower.starts_with(L"https://") || lower.starts_with(L"http://");
    return web && !HasControlCharacter(address) && address.find(L' ') == std::wstring::npos;
}

}  // namespace

bool ExternalProgram::StartFromProgramFolder(const std::wstring& name, const std::vector<std::wstring>& arguments)
{
    const wchar_t* function = L"ExternalProgram::StartFromProgramFolder";
    if (!OPath::IsSafePathComponent(name)) {
        Log::WriteError(L"Niedozwolona nazwa programu: " + name, kLogSource, function, __LINE__);
        return false;
    }
    const std::wstring folder = OPath::GetProgramFolder();
    const std::string path = OPath::ToFsPath(OPath::Combine(folder, name)).string();
    if (::access(path.c_str(), X_OK) != 0) {
        LogMissingOnce(OPath::FromFsPath(path), function);
        return false;
    }
    // By convention the first element is the program itself. Each argument stays one element: "a
    // b" and "c" give three elements in all, the space kept.
    std::vector<std::string> argv{path};
    for (const std::wstring& argument : arguments)
        argv.push_back(TextHelper::ToUtf8(argument));
    const int error = ProcessLauncher::Spawn(path, argv, OPath::ToFsPath(folder).string(), false);
    if (error == 0)
        return true;
    Log::WriteError(L"Nie udało się uruchomić " + name + L": " + TextHelper::FromUtf8(std::strerror(error)),
                    kLogSource, function, __LINE__);
    return false;
}

bool ExternalProgram::OpenWebAddress(const std::wstring& address)
{
    const wchar_t* function = L"ExternalProgram::OpenWebAddress";
    if (!IsWebAddress(address)) {
        Log::WriteError(L"Niedozwolony adres strony: " + address, kLogSource, function, __LINE__);
        return false;
    }
    const int error = ProcessLauncher::Spawn(kBrowserOpener, {kBrowserOpener, TextHelper::ToUtf8(address)}, {}, true);
    // ENOENT means the opener is not installed, which would repeat at each click, so it is logged
    // once.
    if (error == ENOENT)
        LogMissingOnce(TextHelper::FromUtf8(kBrowserOpener), function);
    else if (error != 0)
        Log::WriteError(L"Nie udało się otworzyć strony " + address, kLogSource, function, __LINE__);
    return error == 0;
}
