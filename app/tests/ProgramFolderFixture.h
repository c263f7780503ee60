#pragma once
#include "app/Valmoro4App.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

// A start of the program in a fresh folder: the user's files, the runtime
// folder and a program folder with an empty "Providers".
class ProgramFolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vhostXXXXXX";
        m_root = mkdtemp(pattern);
        std::filesystem::create_directories(m_root / "run");
        std::filesystem::create_directories(m_root / "program" / "Providers");
        OPath::SetTestRoot(OPath::FromFsPath(m_root / "user"));
        OPath::SetProgramFolderOverride(OPath::FromFsPath(m_root / "program"));
        m_options.runtimeFolder = OPath::FromFsPath(m_root / "run");
        m_options.programPath = L"/opt/valmoro4/valmoro4";
    }
    void TearDown() override
    {
        OPath::SetTestRoot(L"");
        OPath::SetProgramFolderOverride(L"");
        std::filesystem::remove_all(m_root);
    }
    // The simulated provider built beside the tests, linked into "Providers".
    // The simulated provider beside the test program ("SimProviderDemo.so"
    // for the second simulated market).
    void LinkSimulatedProvider(const std::string& file = "SimProvider.so")
    {
        const auto simulated = std::filesystem::canonical("/proc/self/exe").parent_path() / "Providers" / file;
        ASSERT_TRUE(std::filesystem::exists(simulated)) << simulated;
        std::filesystem::create_symlink(simulated, m_root / "program" / "Providers" / file);
    }

    // The themes beside the test program, as the program finds them.
    void LinkStyleFolder()
    {
        const auto style = std::filesystem::canonical("/proc/self/exe").parent_path() / "Style";
        std::filesystem::create_directory_symlink(style, m_root / "program" / "Style");
    }

    std::filesystem::path m_root;
    Valmoro4App::Options m_options;
};

// A program folder with the simulated market provider and the themes, as
// the tests of the program's windows start it.
class SimulatedProgramFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }
};
