#pragma once
#include "platform/core/AssetsGroupId.h"
#include "platform/core/NDateTime.h"

#include <compare>
#include <set>
#include <string>

class Settings;

// What the files generator keeps in its window file (root "FilesGenerator"):
// the chosen instruments by provider name and ticker, the chosen instrument
// groups, the history range (whole days) and the column lock. The output
// folder is not kept: a file read from elsewhere must not choose where the
// generator writes.
struct FilesGeneratorState {
    static constexpr const wchar_t* kRootName = L"FilesGenerator";
    // More would be a damaged file rather than a list anyone keeps.
    static constexpr int kMaxEntries = 10000;

    struct Instrument {
        std::wstring provider;
        std::wstring ticker;
        auto operator<=>(const Instrument&) const = default;
    };

    std::set<Instrument> instruments;
    std::set<AssetsGroupId> groups;
    NDateTime from;
    NDateTime to;
    bool columnsLocked = false;

    void Save(Settings& node) const;
    // Missing values keep their defaults; false, with the reason, for a
    // node that is no files-generator state.
    bool Load(const Settings& node, std::wstring& error);
    bool SaveToFile(const std::wstring& path) const;
    bool LoadFromFile(const std::wstring& path, std::wstring& error);
};
