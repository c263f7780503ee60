#pragma once
#include "platform/util/OPath.h"

#include <filesystem>
#include <string>

// A file in the folder of the screenshots tests write for a person to see.
inline std::wstring QtTestOutputPath(const char* name)
{
    std::filesystem::create_directories(VALMORO_TEST_OUTPUT_DIR);
    return OPath::FromFsPath(std::filesystem::path(VALMORO_TEST_OUTPUT_DIR) / name);
}
