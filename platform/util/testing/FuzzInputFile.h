#pragma once
#include "platform/util/OPath.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// The fuzzer process's own temporary folder, removed when the process ends.
inline const std::filesystem::path& FuzzFolder()
{
    struct OwnFolder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("fuzz-" + std::to_string(::getpid()));
        ~OwnFolder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const OwnFolder folder;
    return folder.path;
}

// A fuzzer's input as a file, for readers that take a path: the file `name`
// (folders allowed) of FuzzFolder, rewritten for each input.
inline std::wstring FuzzInputFile(const std::uint8_t* data, std::size_t size, const std::string& name)
{
    const std::filesystem::path path = FuzzFolder() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    return OPath::FromFsPath(path);
}
