/*
 * Serves the embedded files by name and decodes menus and dialogs on their first lookup. The
 * constructor indexes the files, parses the string table at once and sorts menu and dialog files
 * into maps by id, still unparsed. Later lookups of those two go through Find to Read under
 * m_readLock, where an entry is parsed at most once and the outcome is kept, good or bad. The file
 * index and the string table do not change after construction and are read without a lock; misses
 * are remembered under a separate lock.
 */
#include "platform/res/ResourceManager.h"

#include "platform/res/DialogResource.h"
#include "platform/res/EmbeddedFiles.h"
#include "platform/res/MenuResource.h"
#include "platform/res/ResourceLines.h"
#include "platform/threading/Log.h"
#include "platform/util/TextHelper.h"

namespace {

constexpr std::wstring_view kLogSource = L"Valmoro 4";
constexpr std::string_view kStringTableName = "strings/StringTable.tsv";
constexpr std::string_view kMenuPrefix = "menus/";
constexpr std::string_view kMenuSuffix = ".menu";
constexpr std::string_view kDialogPrefix = "dialogs/";
constexpr std::string_view kDialogSuffix = ".dlg";

std::wstring WideName(std::string_view name)
{
    return TextHelper::FromUtf8(name);
}

// The id is the file name: "menus/887.menu" holds menu 887. Zero, with a
// problem, when the name is no id.
std::uint32_t IdOfFile(std::string_view name, std::string_view prefix, std::string_view suffix,
                       std::vector<std::wstring>& problems)
{
    // The caller must have checked that the name has both prefix and suffix. For "menus/887.menu"
    // that is 14 - 6 - 5 = 3 characters from position 6, "887".
    const std::string_view stem = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    std::uint32_t id = 0;
    // Id 0 is refused even when written as a number, because 0 is the failure result that AddEntry
    // tests for.
    if (!ResourceLines::ParseId(stem, id) || id == 0) {
        problems.push_back(ResourceLines::Problem(WideName(name), 0, L"nazwą pliku zasobu jest jego identyfikator"));
        return 0;
    }
    return id;
}

} // namespace

ResourceManager& ResourceManager::Instance()
{
    // Built on the first call; the language makes other threads arriving meanwhile wait until the
    // constructor is done.
    static ResourceManager instance;
    return instance;
}

ResourceManager::ResourceManager()
{
    for (const EmbeddedFile& file : EmbeddedFiles::All()) {
        m_files.emplace(file.name, file.data);
    }
    // Must follow the loop above, as GetData looks in m_files. Were the file absent, GetData would
    // log it and the table would be parsed from empty text.
    m_strings = StringTable::Parse(GetData(kStringTableName), WideName(kStringTableName), m_problems);
    // Each file is offered to both maps, and AddEntry ignores a name that does not fit. Other
    // files stay reachable through GetData alone.
    for (const auto& [name, data] : m_files) {
        AddEntry(m_menus, name, data, kMenuPrefix, kMenuSuffix);
        AddEntry(m_dialogs, name, data, kDialogPrefix, kDialogSuffix);
    }
    // At this point m_problems holds faults of the string table and of file names. Those inside
    // menus and dialogs are logged by Read when it parses them.
    for (const std::wstring& problem : m_problems) {
        Log::WriteError(problem, kLogSource, L"ResourceManager::ResourceManager", __LINE__);
    }
}

template <class Item>
void ResourceManager::AddEntry(Entries<Item>& entries, std::string_view name, std::string_view data,
                               std::string_view prefix, std::string_view suffix)
{
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) {
        return;
    }
    const std::uint32_t id = IdOfFile(name, prefix, suffix, m_problems);
    if (id != 0) {
        entries.emplace(id, Entry<Item>{name, data, false, std::nullopt});
    }
}

template <class Item, class Parser>
const Item* ResourceManager::Find(Entries<Item>& entries, std::uint32_t id, Parser parse,
                                  std::wstring_view function) const
{
    // Held through the parse as well, so a second thread asking for the same id waits and then
    // gets the finished item. The pointer may be used after the lock is gone: map nodes do not
    // move, and a read entry is not written again.
    std::lock_guard lock(m_readLock);
    const auto found = entries.find(id);
    return found != entries.end() ? Read(found->second, parse, function) : nullptr;
}

// Under m_readLock. An item read stays where it is for the process's life.
template <class Item, class Parser>
const Item* ResourceManager::Read(Entry<Item>& entry, Parser parse, std::wstring_view function) const
{
    if (!entry.read) {
        // Set before parsing, so a file that fails is not parsed again and its problems are not
        // added twice; later lookups get null.
        entry.read = true;
        std::vector<std::wstring> problems;
        Item item;
        // Parsed into a local item, so a refused file leaves entry.item empty whatever the parser
        // had filled in.
        if (parse(entry.data, WideName(entry.name), item, problems)) {
            entry.item = std::move(item);
        }
        for (const std::wstring& problem : problems) {
            Log::WriteError(problem, kLogSource, function, __LINE__);
        }
        m_problems.insert(m_problems.end(), problems.begin(), problems.end());
    }
    return entry.item ? &*entry.item : nullptr;
}

std::vector<std::wstring> ResourceManager::Problems() const
{
    // Read is called directly instead of through Find, because Find would lock this same
    // non-recursive mutex again. The copy of m_problems is made before the lock is released.
    std::lock_guard lock(m_readLock);
    for (auto& [id, entry] : m_menus) {
        Read(entry, &MenuResource::Parse, L"ResourceManager::Problems");
    }
    for (auto& [id, entry] : m_dialogs) {
        Read(entry, &DialogResource::Parse, L"ResourceManager::Problems");
    }
    return m_problems;
}

const DialogTemplate* ResourceManager::LoadDialog(std::uint32_t id) const
{
    if (const DialogTemplate* dialog = Find(m_dialogs, id, &DialogResource::Parse, L"ResourceManager::LoadDialog")) {
        return dialog;
    }
    // Reached both when no file has the id and when its file was refused, so a faulty dialog is
    // logged as missing in addition to its parse errors.
    LogMissingOnce(L"okno dialogowe " + std::to_wstring(id), L"ResourceManager::LoadDialog");
    return nullptr;
}

std::wstring ResourceManager::LoadString(std::uint32_t id) const
{
    if (std::optional<std::wstring> text = m_strings.Find(id)) {
        return std::move(*text);
    }
    // A text that is present but empty returns above without a warning. Callers who must tell it
    // from a missing one can ask HasString, which logs nothing.
    LogMissingOnce(L"tekst " + std::to_wstring(id), L"ResourceManager::LoadString");
    return {};
}

bool ResourceManager::HasString(std::uint32_t id) const
{
    return m_strings.Contains(id);
}

const std::vector<MenuItem>* ResourceManager::LoadMenu(std::uint32_t id) const
{
    if (const std::vector<MenuItem>* menu = Find(m_menus, id, &MenuResource::Parse, L"ResourceManager::LoadMenu")) {
        return menu;
    }
    LogMissingOnce(L"menu " + std::to_wstring(id), L"ResourceManager::LoadMenu");
    return nullptr;
}

std::string_view ResourceManager::GetData(std::string_view name) const
{
    const auto found = m_files.find(name);
    if (found != m_files.end()) {
        return found->second;
    }
    LogMissingOnce(L"plik \"" + WideName(name) + L"\"", L"ResourceManager::GetData");
    return {};
}

// A missing resource is a fault of the build, not of the user; one line per
// resource keeps a repeated lookup from flooding the log.
void ResourceManager::LogMissingOnce(const std::wstring& what, std::wstring_view function) const
{
    {
        // The lock covers just the set and is released before the log is written, so writing does
        // not hold up other threads that report a miss. The text doubles as the key: "menu 5" and
        // "tekst 5" are separate entries.
        std::lock_guard lock(m_missingLock);
        if (!m_missingLogged.insert(what).second) {
            return;
        }
    }
    Log::WriteWarning(L"Brak zasobu: " + what, kLogSource, function, __LINE__);
}
