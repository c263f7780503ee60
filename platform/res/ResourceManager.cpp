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
    const std::string_view stem = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    std::uint32_t id = 0;
    if (!ResourceLines::ParseId(stem, id) || id == 0) {
        problems.push_back(ResourceLines::Problem(WideName(name), 0, L"nazwą pliku zasobu jest jego identyfikator"));
        return 0;
    }
    return id;
}

} // namespace

ResourceManager& ResourceManager::Instance()
{
    static ResourceManager instance;
    return instance;
}

ResourceManager::ResourceManager()
{
    for (const EmbeddedFile& file : EmbeddedFiles::All()) {
        m_files.emplace(file.name, file.data);
    }
    m_strings = StringTable::Parse(GetData(kStringTableName), WideName(kStringTableName), m_problems);
    for (const auto& [name, data] : m_files) {
        if (name.starts_with(kMenuPrefix) && name.ends_with(kMenuSuffix)) {
            ReadMenu(name, data);
        } else if (name.starts_with(kDialogPrefix) && name.ends_with(kDialogSuffix)) {
            ReadDialog(name, data);
        }
    }
    for (const std::wstring& problem : m_problems) {
        Log::WriteError(problem, kLogSource, L"ResourceManager::ResourceManager", __LINE__);
    }
}

void ResourceManager::ReadMenu(std::string_view name, std::string_view data)
{
    const std::uint32_t id = IdOfFile(name, kMenuPrefix, kMenuSuffix, m_problems);
    std::vector<MenuItem> menu;
    if (id != 0 && MenuResource::Parse(data, WideName(name), menu, m_problems)) {
        m_menus.emplace(id, std::move(menu));
    }
}

void ResourceManager::ReadDialog(std::string_view name, std::string_view data)
{
    const std::uint32_t id = IdOfFile(name, kDialogPrefix, kDialogSuffix, m_problems);
    DialogTemplate dialog;
    if (id != 0 && DialogResource::Parse(data, WideName(name), dialog, m_problems)) {
        m_dialogs.emplace(id, std::move(dialog));
    }
}

const DialogTemplate* ResourceManager::LoadDialog(std::uint32_t id) const
{
    const auto found = m_dialogs.find(id);
    if (found != m_dialogs.end()) {
        return &found->second;
    }
    LogMissingOnce(L"okno dialogowe " + std::to_wstring(id), L"ResourceManager::LoadDialog");
    return nullptr;
}

std::wstring ResourceManager::LoadString(std::uint32_t id) const
{
    if (std::optional<std::wstring> text = m_strings.Find(id)) {
        return std::move(*text);
    }
    LogMissingOnce(L"tekst " + std::to_wstring(id), L"ResourceManager::LoadString");
    return {};
}

bool ResourceManager::HasString(std::uint32_t id) const
{
    return m_strings.Contains(id);
}

const std::vector<MenuItem>* ResourceManager::LoadMenu(std::uint32_t id) const
{
    const auto found = m_menus.find(id);
    if (found != m_menus.end()) {
        return &found->second;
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
        std::lock_guard lock(m_missingLock);
        if (!m_missingLogged.insert(what).second) {
            return;
        }
    }
    Log::WriteWarning(L"Brak zasobu: " + what, kLogSource, function, __LINE__);
}
