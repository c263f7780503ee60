#pragma once
#include "app/tests/plugins/PluginEventLog.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <string>

// The plug-ins built for the tests (app/tests/CMakeLists.txt): providers
// "TestProviderA", "TestProviderB", "TestProviderACase" (A's name in other
// letters), "TestProviderRefusing" (refuses its settings store),
// "TestProviderNull" (its export answers null), "TestNoExportProvider";
// consumers "TestConsumer" (settings group 901), "TestConsumerNotReady",
// "TestNoExportConsumer". Their calls go to PluginEventLog.
class TestPlugins {
public:
    // Where the plug-in was built, whichever folder it was built for.
    static std::filesystem::path BuiltPath(const std::string& name)
    {
        const std::filesystem::path built(VALMORO_TEST_PLUGINS_DIR);
        const std::filesystem::path provider = built / "Providers" / (name + ".so");
        return std::filesystem::exists(provider) ? provider : built / "Consumers" / (name + ".so");
    }
    // Links the built plug-in into <programFolder>/<folder> (a provider may
    // go into "Consumers" too) under `linkName`, by default its own file
    // name; the link name sets the load order.
    static void Link(const std::filesystem::path& programFolder, const std::string& folder, const std::string& name,
                     const std::string& linkName = {})
    {
        std::filesystem::create_directories(programFolder / folder);
        std::filesystem::create_symlink(BuiltPath(name),
                                        programFolder / folder / (linkName.empty() ? name + ".so" : linkName));
    }
};

// A fresh program folder (with the user folders beside it) per test, and an
// empty plug-in event log.
class PluginFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = UniqueTestFolder("plugins");
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(ProgramFolder());
        OPath::SetTestRoot(OPath::FromFsPath(m_root / "user"));
        OPath::SetProgramFolderOverride(OPath::FromFsPath(ProgramFolder()));
        PluginEventLog::Take();
    }
    void TearDown() override
    {
        OPath::SetTestRoot(L"");
        OPath::SetProgramFolderOverride(L"");
        std::filesystem::remove_all(m_root);
    }

    std::filesystem::path ProgramFolder() const { return m_root / "program"; }
    void Link(const std::string& folder, const std::string& name, const std::string& linkName = {}) const
    {
        TestPlugins::Link(ProgramFolder(), folder, name, linkName);
    }
    void WriteFile(const std::string& folder, const std::string& name, const std::string& content) const
    {
        std::filesystem::create_directories(ProgramFolder() / folder);
        std::ofstream(ProgramFolder() / folder / name) << content;
    }

private:
    std::filesystem::path m_root;
};
