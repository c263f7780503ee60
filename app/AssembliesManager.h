#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ISettingsManager;
class SettingsManager;

// Common base of the plug-in loaders: finds the libraries of one folder beside
// the program, loads them, keeps their handles in load order and keeps the
// settings stores made for the plug-ins. UI thread only.
//
// A library is loaded only by its absolute path inside that folder, never
// through the loader's search path, and the folder is read in file-name order
// so that every start loads the same plug-ins in the same order.
class AssembliesManager {
public:
    AssembliesManager(const AssembliesManager&) = delete;
    AssembliesManager& operator=(const AssembliesManager&) = delete;
    // Frees every library in load order, then drops the settings stores.
    // Derived managers drop their plug-in pointers before this runs.
    virtual ~AssembliesManager();

    virtual bool Load() = 0;
    // PluginBase::StopWork of every plug-in (shutdown, before the last session is saved).
    virtual void StopWork() = 0;
    // The release of every plug-in (shutdown, after the last session is saved).
    virtual void Release() = 0;

    // Loads each path in order and keeps the handles of those that loaded; a
    // path that does not load is logged and skipped. True when all loaded.
    bool LoadLibraries(const std::vector<std::wstring>& paths);
    // A settings store named after a plug-in; it lives as long as this manager.
    SettingsManager* AddSettingsManager(const std::wstring& name);

    // "<program folder>/<folder name>".
    std::wstring GetFolderPath() const;
    // The regular files of the folder whose names end with ".so", sorted by
    // file name; empty when the folder is missing.
    std::vector<std::wstring> FindLibraryFiles() const;

    std::size_t GetLibraryCount() const { return m_libraries.size(); }
    std::size_t GetSettingsManagerCount() const { return m_settingsManagers.size(); }

protected:
    // `folderName` relative to the program folder: "Providers" or "Consumers".
    explicit AssembliesManager(std::wstring folderName);

    // Loads the folder's libraries (FindLibraryFiles + LoadLibraries).
    void LoadFolder();

    // A loaded library: the handle and the path it was loaded from.
    struct Library {
        void* handle = nullptr;
        std::wstring path;
    };
    // Called for each loaded library in load order; false (or an exception,
    // which is logged) drops it: the library is freed and its handle removed.
    void AcceptLibraries(const std::function<bool(const Library&)>& accept);
    // The address of the library's export `name`, null when it has none.
    static void* FindExport(const Library& library, const char* name);
    // Logs why a library is not used (warning, source "Valmoro 4").
    static void LogRejected(const wchar_t* function, int line, const Library& library, const std::wstring& why);

private:
    void FreeLibraryAt(std::size_t index);

    std::wstring m_folderName;
    std::vector<std::shared_ptr<SettingsManager>> m_settingsManagers;
    std::vector<Library> m_libraries;
};
