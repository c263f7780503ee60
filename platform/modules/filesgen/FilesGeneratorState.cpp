/*
 * Turns the files generator's choice into a Settings tree and back, and reads or writes that tree
 * as a file. SaveToFile and LoadFromFile wrap Save and Load with the same root name. Both lists go
 * through one pair of templates, which take the two text members as pointers to members, so the
 * key names passed when saving and loading must agree.
 */
#include "platform/modules/filesgen/FilesGeneratorState.h"

#include "platform/core/Settings.h"

#include <algorithm>

namespace {

// "Count" and "<prefix><i>" children, each with the two named values.
template <typename Entry>
void SaveList(const std::set<Entry>& entries, Settings& node, const wchar_t* prefix, const wchar_t* firstKey,
              const wchar_t* secondKey, std::wstring Entry::*first, std::wstring Entry::*second)
{
    node[L"Count"] = static_cast<int>(entries.size());
    int i = 0;
    for (const Entry& entry : entries) {
        Settings& one = node[prefix + std::to_wstring(i++)];
        one[firstKey] = entry.*first;
        one[secondKey] = entry.*second;
    }
}

// Incomplete entries are skipped without ending the loop: with a Count of 5 and no entry 2, the
// other four are still read. Equal entries merge in the set.
template <typename Entry>
std::set<Entry> LoadList(const Settings& node, const wchar_t* prefix, const wchar_t* firstKey,
                         const wchar_t* secondKey, std::wstring Entry::*first, std::wstring Entry::*second)
{
    std::set<Entry> entries;
    if (!node.Exists(L"Count"))
        return entries;
    // A negative count becomes 0, and a huge one from a damaged file cannot make the loop run
    // beyond kMaxEntries.
    const int count = std::clamp(static_cast<int>(node[L"Count"]), 0, FilesGeneratorState::kMaxEntries);
    for (int i = 0; i < count; ++i) {
        const std::wstring name = prefix + std::to_wstring(i);
        if (!node.Exists(name) || !node[name].Exists(firstKey) || !node[name].Exists(secondKey))
            continue;
        Entry entry;
        entry.*first = static_cast<std::wstring>(node[name][firstKey]);
        entry.*second = static_cast<std::wstring>(node[name][secondKey]);
        entries.insert(std::move(entry));
    }
    return entries;
}

using Instrument = FilesGeneratorState::Instrument;

}   // namespace

void FilesGeneratorState::Save(Settings& node) const
{
    SaveList(instruments, node[L"Instruments"], L"Instrument", L"Provider", L"Ticker", &Instrument::provider,
             &Instrument::ticker);
    SaveList(groups, node[L"Groups"], L"Group", L"Provider", L"Market", &AssetsGroupId::provider,
             &AssetsGroupId::market);
    // A date that is not set is left out, so Load keeps the default of a fresh state for it.
    if (from.IsValid())
        node[L"From"] = from.ToOleDateTime();
    if (to.IsValid())
        node[L"To"] = to.ToOleDateTime();
    node[L"ColumnsLocked"] = columnsLocked;
}

// Only the instrument list is required; other absent values take their defaults.
bool FilesGeneratorState::Load(const Settings& node, std::wstring& error)
{
    if (!node.Exists(L"Instruments")) {
        error = L"brak listy instrumentów";
        return false;
    }
    // Filled separately and moved in at the end, so a missing list leaves this object unchanged
    // and no old value survives a successful load.
    FilesGeneratorState read;
    read.instruments = LoadList(node[L"Instruments"], L"Instrument", L"Provider", L"Ticker", &Instrument::provider,
                                &Instrument::ticker);
    if (node.Exists(L"Groups"))
        read.groups = LoadList(node[L"Groups"], L"Group", L"Provider", L"Market", &AssetsGroupId::provider,
                               &AssetsGroupId::market);
    if (node.Exists(L"From"))
        read.from = NDateTime(static_cast<COleDateTime>(node[L"From"]));
    if (node.Exists(L"To"))
        read.to = NDateTime(static_cast<COleDateTime>(node[L"To"]));
    if (node.Exists(L"ColumnsLocked"))
        read.columnsLocked = static_cast<bool>(node[L"ColumnsLocked"]);
    *this = std::move(read);
    return true;
}

bool FilesGeneratorState::SaveToFile(const std::wstring& path) const
{
    Settings tree;
    Save(tree);
    return tree.SaveToFile(path, kRootName);
}

bool FilesGeneratorState::LoadFromFile(const std::wstring& path, std::wstring& error)
{
    Settings tree;
    if (!tree.LoadFromFile(path, kRootName)) {
        error = L"nie udało się odczytać pliku";
        return false;
    }
    return Load(tree, error);
}
