/*
 * Finds, loads and filters the shared libraries of one plug-in folder. A derived manager calls
 * LoadFolder, which fills m_libraries in file-name order, and then AcceptLibraries, which asks its
 * callback about each library and unloads the refused ones. Whatever stays is closed by the
 * destructor, so no pointer into a library may be used after that.
 */
#include "app/AssembliesManager.h"

#include "platform/core/PluginBase.h"
#include "platform/core/SettingsManager.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <dlfcn.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

namespace {

const wchar_t kLogSource[] = L"Valmoro 4";
const wchar_t kLibraryExtension[] = L".so";

// Only absolute paths: a bare name would make the loader search its path list.
void* OpenLibrary(const std::wstring& path, std::wstring& error)
{
    const std::filesystem::path file = OPath::ToFsPath(path);
    if (!file.is_absolute()) {
        error = L"ścieżka nie jest bezwzględna";
        return nullptr;
    }
    // RTLD_NOW makes a library with unresolved functions fail here instead of at a later call;
    // RTLD_LOCAL keeps its symbols from serving libraries loaded after it.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // Read once into a variable, because dlerror clears its message and a second call would
        // return null.
        const char* text = dlerror();
        error = text != nullptr ? TextHelper::FromUtf8(text) : std::wstring();
    }
    return handle;
}

}  // namespace

AssembliesManager::AssembliesManager(std::wstring folderName)
    : m_folderName(std::move(folderName))
{
}

AssembliesManager::~AssembliesManager()
{
    for (const Library& library : m_libraries)
        dlclose(library.handle);
}

std::wstring AssembliesManager::GetFolderPath() const
{
    return OPath::Combine(OPath::GetProgramFolder(), m_folderName);
}

std::vector<std::wstring> AssembliesManager::FindLibraryFiles() const
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A folder that can't be opened yields the end iterator, so the list is empty. increment sets
    // the error code anew, so a failed is_regular_file skips one entry, while a failed increment
    // ends the walk.
    for (std::filesystem::directory_iterator entry(OPath::ToFsPath(GetFolderPath()), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::wstring name = OPath::FromFsPath(entry->path().filename());
        // The name must end with the extension: "a.so" counts, "a.so.1" does not, nor does a
        // folder called "a.so".
        if (name.ends_with(kLibraryExtension) && entry->is_regular_file(error))
            files.push_back(entry->path());
    }
    // Directory order is unspecified, hence the sort. It compares bytes, so "B.so" comes before
    // "a.so".
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().native() < b.filename().native(); });
    std::vector<std::wstring> paths;
    paths.reserve(files.size());
    for (const auto& file : files)
        paths.push_back(OPath::FromFsPath(file));
    return paths;
}

void AssembliesManager::LoadFolder()
{
    const std::wstring folder = GetFolderPath();
    std::error_code error;
    if (!std::filesystem::is_directory(OPath::ToFsPath(folder), error))
        PluginBase::LogWarning(kLogSource, L"AssembliesManager::LoadFolder", __LINE__,
                               L"Brak folderu wtyczek: " + folder);
    LoadLibraries(FindLibraryFiles());
}

bool AssembliesManager::LoadLibraries(const std::vector<std::wstring>& paths)
{
    bool allLoaded = true;
    for (const std::wstring& path : paths) {
        std::wstring error;
        void* handle = OpenLibrary(path, error);
        if (handle == nullptr) {
            allLoaded = false;
            PluginBase::LogWarning(kLogSource, L"AssembliesManager::LoadLibraries", __LINE__,
                                   L"Nie wczytano biblioteki " + path + L": " + error);
            continue;
        }
        m_libraries.push_back({handle, path});
    }
    return allLoaded;
}

SettingsManager* AssembliesManager::AddSettingsManager(const std::wstring& name)
{
    // Held by pointer, so the address returned stays valid when the vector grows.
    m_settingsManagers.push_back(std::make_shared<SettingsManager>(name));
    return m_settingsManagers.back().get();
}

void* AssembliesManager::FindExport(const Library& library, const char* name)
{
    return dlsym(library.handle, name);
}

void AssembliesManager::LogRejected(const wchar_t* function, int line, const Library& library, const std::wstring& why)
{
    PluginBase::LogWarning(kLogSource, function, line, L"Pominięto bibliotekę " + library.path + L": " + why);
}

// An exception leaves `accepted` false, so it counts as a refusal. The library is freed after the
// catch block has ended, when the exception object, whose code may lie in that library, is already
// gone.
void AssembliesManager::AcceptLibraries(const std::function<bool(const Library&)>& accept)
{
    for (std::size_t i = 0; i < m_libraries.size();) {
        bool accepted = false;
        try {
            accepted = accept(m_libraries[i]);
        } catch (const std::exception& error) {
            LogRejected(L"AssembliesManager::AcceptLibraries", __LINE__, m_libraries[i],
                        L"wyjątek " + TextHelper::FromUtf8(error.what()));
        } catch (...) {
            LogRejected(L"AssembliesManager::AcceptLibraries", __LINE__, m_libraries[i], L"nieznany wyjątek");
        }
        // The index stays put after a removal because the next library moves into its place: with
        // A, B, C and B refused, C moves to index 1 and is asked next.
        if (accepted)
            ++i;
        else
            FreeLibraryAt(i);
    }
}

void AssembliesManager::FreeLibraryAt(std::size_t index)
{
    dlclose(m_libraries[index].handle);
    m_libraries.erase(m_libraries.begin() + static_cast<std::ptrdiff_t>(index));
}
