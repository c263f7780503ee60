#pragma once
#include "platform/res/DialogTemplate.h"
#include "platform/res/MenuItem.h"
#include "platform/res/StringTable.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The program's resources: the string table, the menus and the binary files
// (images) of the resource folder, all built into the library
// (EmbeddedFiles). The one place that reads them; safe from any thread.
//
// Files: "strings/StringTable.tsv" (StringTable), "menus/<id>.menu"
// (MenuResource), "dialogs/<id>.dlg" (DialogResource), anything else by
// name through GetData. A menu or dialog is read when first asked for: a
// start needs few of them.
class ResourceManager {
public:
    static ResourceManager& Instance();

    // The text of the id; empty when the table has none, which is logged
    // once per id.
    std::wstring LoadString(std::uint32_t id) const;
    bool HasString(std::uint32_t id) const;

    // The menu of the id, or null when there is none (logged once per id).
    // The menu lives as long as the process.
    const std::vector<MenuItem>* LoadMenu(std::uint32_t id) const;

    // The dialog template of the id, or null when there is none (logged
    // once per id). The template lives as long as the process.
    const DialogTemplate* LoadDialog(std::uint32_t id) const;

    // The bytes of a resource file by its name below the resource folder
    // ("images/408.png"); empty when there is none (logged once per name).
    std::string_view GetData(std::string_view name) const;

    // Faults found in the resource files, all of them read for it (each
    // logged as an error when its file was read); empty in a sound build.
    std::vector<std::wstring> Problems() const;

    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

private:
    // A menu or dialog file, read on the first lookup of its id.
    template <class Item>
    struct Entry {
        std::string_view name;
        std::string_view data;
        bool read = false;
        std::optional<Item> item; // when read without faults
    };
    template <class Item>
    using Entries = std::map<std::uint32_t, Entry<Item>>;

    ResourceManager();
    template <class Item>
    void AddEntry(Entries<Item>& entries, std::string_view name, std::string_view data, std::string_view prefix,
                  std::string_view suffix);
    template <class Item, class Parser>
    const Item* Find(Entries<Item>& entries, std::uint32_t id, Parser parse, std::wstring_view function) const;
    template <class Item, class Parser>
    const Item* Read(Entry<Item>& entry, Parser parse, std::wstring_view function) const;
    void LogMissingOnce(const std::wstring& what, std::wstring_view function) const;

    std::map<std::string_view, std::string_view, std::less<>> m_files;
    StringTable m_strings;

    mutable std::mutex m_readLock;
    mutable Entries<std::vector<MenuItem>> m_menus;
    mutable Entries<DialogTemplate> m_dialogs;
    mutable std::vector<std::wstring> m_problems;

    mutable std::mutex m_missingLock;
    mutable std::set<std::wstring> m_missingLogged;
};
