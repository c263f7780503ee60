#include "platform/res/ResourceManager.h"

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

std::wstring WideName(std::string_view name)
{
    return TextHelper::FromUtf8(name);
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
        }
    }
    for (const std::wstring& problem : m_problems) {
        Log::WriteError(problem, kLogSource, L"ResourceManager::ResourceManager", __LINE__);
    }
}

// The id is the file name: "menus/887.menu" holds menu 887.
void ResourceManager::ReadMenu(std::string_view name, std::string_view data)
{
    const std::string_view stem =
        name.substr(kMenuPrefix.size(), name.size() - kMenuPrefix.size() - kMenuSuffix.size());
    std::uint32_t id = 0;
    if (!ResourceLines::ParseId(stem, id)) {
        m_problems.push_back(
            ResourceLines::Problem(WideName(name), 0, L"nazwą pliku menu jest jego identyfikator"));
        return;
    }
    std::vector<MenuItem> menu;
    if (MenuResource::Parse(data, WideName(name), menu, m_problems)) {
        m_menus.emplace(id, std::move(menu));
    }
}

std::wstring ResourceManager::LoadString(std::uint32_t id) const
{
    if (const std::wstring* text = m_strings.Find(id)) {
        return *text;
    }
    LogMissingOnce(L"tekst " + std::to_wstring(id), L"ResourceManager::LoadString");
    return {};
}

bool ResourceManager::HasString(std::uint32_t id) const
{
    return m_strings.Find(id) != nullptr;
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
