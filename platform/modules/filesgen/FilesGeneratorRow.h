#pragma once
#include "platform/core/Asset.h"
#include "platform/core/AssetsGroupId.h"

#include <optional>
#include <string>

// One line of the files generator's window: a chosen instrument (found at
// its provider or not) or a chosen instrument group, with what the last
// download did with it.
struct FilesGeneratorRow {
    std::optional<Asset> asset;            // an instrument its provider lists now
    std::optional<AssetsGroupId> group;    // a group line
    std::wstring ticker;
    std::wstring name;
    std::wstring provider;
    std::wstring status;
};
