#pragma once
#include "platform/qt/QtTestInput.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"
#include "platform/util/OPath.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The Qt host of an offscreen test, and where its screenshots go.
class OffscreenUI {
public:
    OffscreenUI() : m_ui((setenv("QT_QPA_PLATFORM", "offscreen", 1), m_argc), m_argv) {}
    QtUIHost& Host() { return m_ui; }

    // Where screenshots go (made when missing).
    static std::filesystem::path OutputFolder()
    {
#ifdef VALMORO_TEST_OUTPUT_DIR
        const std::filesystem::path output = VALMORO_TEST_OUTPUT_DIR;
#else
        const std::filesystem::path output = std::filesystem::temp_directory_path() / "valmoro-test-output";
#endif
        std::filesystem::create_directories(output);
        return output;
    }
    // Saves the window as <output folder>/<name>.
    static bool SaveScreenshot(const Wnd& window, const std::string& name)
    {
        return QtUIHost::SaveScreenshotPng(window, OPath::FromFsPath(OutputFolder() / name));
    }

    // Runs Qt's event loop until every message posted so far was handled:
    // posted messages come through in order, so a marker posted now comes last.
    static bool DrainPosted(QtUIHost& ui)
    {
        class Marker : public Wnd {
        public:
            ~Marker() override { DestroyWindow(); }
            bool arrived = false;

        protected:
            LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
            {
                if (message == WM_APP)
                    arrived = true;
                return Wnd::WindowProc(message, wParam, lParam);
            }
        };
        Marker marker;
        return marker.Create(L"", 0, {0, 0, 1, 1}) && marker.PostMessage(WM_APP) &&
               ui.ProcessEventsUntil([&marker] { return marker.arrived; }, std::chrono::seconds(20));
    }

private:
    int m_argc = 1;
    char m_name[10] = "tests_app";
    char* m_argv[2] = {m_name, nullptr};
    QtUIHost m_ui;
};

// Drives a modal window that the window system runs: one step of the script
// on each tick of the window's timer, on the modal window of that moment.
class ScriptTimerWnd : public Wnd {
public:
    using Step = std::function<void(Wnd& modal)>;
    ScriptTimerWnd(UILoop& loop, std::vector<Step> steps) : m_loop(loop), m_steps(std::move(steps)) {}
    ~ScriptTimerWnd() override { DestroyWindow(); }

    // Starts ticking every `periodMs`.
    bool Start(unsigned periodMs)
    {
        return Create(L"", 0, {0, 0, 1, 1}) && SetTimer(1, periodMs) != 0;
    }
    bool Finished() const { return m_next == m_steps.size(); }

protected:
    void OnTimer(unsigned) override
    {
        Wnd* modal = m_loop.GetModalWindow();
        if (modal && m_next < m_steps.size())
            m_steps[m_next++](*modal);
    }

private:
    UILoop& m_loop;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
};

// The next question (a message box the window system runs) answered with
// Esc as a user presses it; when Esc leaves it open, "N" answers it on the
// next tick, so that the test goes on to tell so.
class EscapedQuestion {
public:
    explicit EscapedQuestion(UILoop& loop)
        : m_script(loop, {[this](Wnd& modal) {
                              caption = modal.GetWindowText();
                              QtTestInput::PressKey(modal, VK_ESCAPE);
                          },
                          [this](Wnd& modal) {
                              escapeIgnored = true;
                              QtTestInput::PressKey(modal, 'N');
                          }})
    {
    }
    bool Start() { return m_script.Start(200); }

    // The question's caption; empty while none was asked.
    std::wstring caption;
    bool escapeIgnored = false;

private:
    ScriptTimerWnd m_script;
};
