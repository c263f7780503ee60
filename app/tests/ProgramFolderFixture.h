#pragma once
#include "app/Valmoro4App.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// A start of the program in a fresh folder: the user's files, the runtime
// folder, a program folder with an empty "Providers", and a home whose
// trash takes what the program moves there (on the same disk as the
// user's files, so that the trash is that home's).
class ProgramFolderFixture : public ::testing::Test {
protected:
    // The home is set before the fixture's members are made, and given back
    // after they are gone: a Qt host among them reads fonts on a worker,
    // and fontconfig reads the environment there without a lock, which a
    // setenv that adds a name pulls from under it.
    ProgramFolderFixture()
    {
        char pattern[] = "/tmp/vhostXXXXXX";
        m_root = mkdtemp(pattern);
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            if (const char* value = std::getenv(name))
                m_environment.emplace_back(name, value);
        // The font cache stays where it was.
        const char* home = std::getenv("HOME");
        const char* cache = std::getenv("XDG_CACHE_HOME");
        if (!cache && home)
            setenv("XDG_CACHE_HOME", (std::filesystem::path(home) / ".cache").c_str(), 1);
        std::filesystem::create_directories(m_root / "home" / ".local" / "share");
        setenv("HOME", (m_root / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_root / "home" / ".local" / "share").c_str(), 1);
    }
    ~ProgramFolderFixture() override
    {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            unsetenv(name);
        for (const auto& [name, value] : m_environment)
            setenv(name.c_str(), value.c_str(), 1);
        std::filesystem::remove_all(m_root);
    }
    void SetUp() override
    {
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
    }
    // What the program moved to the user's trash.
    std::filesystem::path TrashFiles() const { return m_root / "home" / ".local" / "share" / "Trash" / "files"; }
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

private:
    std::vector<std::pair<std::string, std::string>> m_environment;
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
