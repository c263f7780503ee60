/*
 * Gives each test its own directory tree and points OPath at it, so that user and program paths
 * resolve inside `root`. A derived fixture that overrides SetUp calls this one first, because
 * `root` is empty until then, and calls this TearDown last.
 */
#pragma once
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder per test holding the user folders and the program folder,
// removed afterwards.
class TestFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = UniqueTestFolder("core");
        // Clears what an interrupted earlier run may have left under the same name.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "program");
        OPath::SetTestRoot(OPath::FromFsPath(root / "user"));
        OPath::SetProgramFolderOverride(OPath::FromFsPath(root / "program"));
    }
    void TearDown() override
    {
        OPath::SetTestRoot(L"");
        OPath::SetProgramFolderOverride(L"");
        std::filesystem::remove_all(root);
    }

    std::wstring Path(const std::wstring& relative) const
    {
        return OPath::Combine(OPath::FromFsPath(root), relative);
    }
    // Binary mode on both sides keeps the bytes exact; a missing file reads as empty.
    static std::string ReadBytes(const std::wstring& path)
    {
        std::ifstream in(OPath::ToFsPath(path), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::wstring& path, const std::string& bytes)
    {
        // Creates missing parent folders, since ofstream does not.
        std::filesystem::create_directories(OPath::ToFsPath(path).parent_path());
        std::ofstream(OPath::ToFsPath(path), std::ios::binary) << bytes;
    }
    static bool Exists(const std::wstring& path) { return std::filesystem::exists(OPath::ToFsPath(path)); }

    std::filesystem::path root;
};
