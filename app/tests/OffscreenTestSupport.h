#pragma once
#include "platform/qt/QtUIHost.h"
#include "platform/ui/Wnd.h"
#include "platform/util/OPath.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// The Qt host of an offscreen test, and where its screenshots go.
class OffscreenUI {
public:
    OffscreenUI() : m_ui((setenv("QT_QPA_PLATFORM", "offscreen", 1), m_argc), m_argv) {}
    QtUIHost& Host() { return m_ui; }

    // Saves the window as <output folder>/<name>.
    static bool SaveScreenshot(const Wnd& window, const std::string& name)
    {
#ifdef VALMORO_TEST_OUTPUT_DIR
        const std::filesystem::path output = VALMORO_TEST_OUTPUT_DIR;
#else
        const std::filesystem::path output = std::filesystem::temp_directory_path() / "valmoro-test-output";
#endif
        std::filesystem::create_directories(output);
        return QtUIHost::SaveScreenshotPng(window, OPath::FromFsPath(output / name));
    }

private:
    int m_argc = 1;
    char m_name[10] = "tests_app";
    char* m_argv[2] = {m_name, nullptr};
    QtUIHost m_ui;
};
