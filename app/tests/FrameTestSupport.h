/*
 * Gives tests a real PulpitFrameV4Orbis whose module and module windows are simple doubles.
 * AddChart creates a ChartLikeWnd in a panel view, and ChartLikeModule reopens a saved file
 * through the same AddChart, while TestFrame answers the module lookup itself. The window objects
 * are owned by the one list behind ChartWindows, so the pointers tests hold stay valid until that
 * list is cleared. FrameTest sets up the folder and the log before it creates the frame and undoes
 * this in the order frame, windows, log, folder.
 */
#pragma once
#include "app/IFrameBars.h"
#include "app/PanelFrame.h"
#include "app/PanelView.h"
#include "app/PulpitFrameV4Orbis.h"
#include "platform/core/IGenericModule.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/threading/Log.h"
#include "platform/ui/UILoop.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A module whose windows save their caption into their file and read it back.
class ChartLikeModule : public IGenericModule {
public:
    std::wstring GetModuleName() const override { return L"Wykresy"; }
    std::wstring GetFileExtension() const override { return L".v4sCH"; }
    bool SaveWindowToFile(Wnd* window, const std::wstring& path, int, bool) override
    {
        return OFiles::WriteFileAtomic(path, std::string(window->GetWindowText().begin(), window->GetWindowText().end()));
    }
    bool OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int) override;
};

// A module window that records what the frame asks of it. It does not own its module or its
// command target.
class ChartLikeWnd : public Wnd, public ModuleWndBase {
public:
    ChartLikeWnd(IGenericModule* module, std::wstring name) : m_module(module), m_name(std::move(name)) {}
    // Destroys the window while the members of this class still exist.
    ~ChartLikeWnd() override { DestroyWindow(); }
    Wnd* GetWnd() override { return this; }
    IGenericModule* GetModule() const override { return m_module; }
    std::wstring GetWindowName() const override { return m_name; }
    CmdTarget* GetCmdTarger() const override { return cmdTarget; }
    bool Visible() const override { return IsWindowVisible(); }
    // Only counts the request, so that tests can compare the number before and after an action.
    void ForceActivate() override { ++activations; }

    // Handed out as it is by GetCmdTarger; null unless a test sets it.
    CmdTarget* cmdTarget = nullptr;
    int activations = 0;

private:
    IGenericModule* m_module;
    std::wstring m_name;
};

inline std::vector<std::unique_ptr<ChartLikeWnd>>& ChartWindows()
{
    // A static local of an inline function is a single object for the whole program, so all test
    // files that include this header share the list.
    static std::vector<std::unique_ptr<ChartLikeWnd>> windows;
    return windows;
}

// A window the panel gives a free place of its own.
inline ChartLikeWnd* AddChart(IGenericModule* module, Wnd* view, const std::wstring& name)
{
    // The object goes into the list before its window is created, so it already has its owner when
    // the panel learns of the window. Growth of the vector moves only the unique_ptr, not the
    // window object.
    ChartWindows().push_back(std::make_unique<ChartLikeWnd>(module, name));
    ChartLikeWnd* window = ChartWindows().back().get();
    window->Create(name, WS_CHILD | WS_VISIBLE, {10, 10, 200, 150}, view);
    return window;
}

// A window the test puts at `rect` once the panel has placed it.
inline ChartLikeWnd* AddChart(IGenericModule* module, Wnd* view, const std::wstring& name, const CRect& rect)
{
    ChartLikeWnd* window = AddChart(module, view, name);
    // The move is skipped when no window exists after creation.
    if (Wnd::IsWindow(window->GetSafeHwnd()))
        window->MoveWindow(rect);
    return window;
}

inline bool ChartLikeModule::OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int)
{
    std::string bytes;
    // A file cut to nothing is no window.
    if (!OFiles::ReadFile(path, bytes) || bytes.empty())
        return false;
    // The name comes from the file name; the bytes read above only decide whether there is a
    // window at all.
    AddChart(this, parentView, OPath::GetFileNameWithoutExtension(path));
    return true;
}

// The frame with its modules found without the central object.
class TestFrame : public PulpitFrameV4Orbis {
public:
    IGenericModule* FindModuleByName(const std::wstring& name) const override
    {
        // The const lookup has to return a pointer to a changeable module, hence the cast. Any
        // other name gives null.
        return name == module.GetModuleName() ? const_cast<ChartLikeModule*>(&module) : nullptr;
    }
    std::vector<std::shared_ptr<CmdTarget>> MakeCmdTargets() override
    {
        // Targets set by a test replace the frame's own ones completely; with an empty list the
        // real ones are made.
        return targets.empty() ? PulpitFrameV4Orbis::MakeCmdTargets() : targets;
    }

    ChartLikeModule module;
    std::vector<std::shared_ptr<CmdTarget>> targets;
};

// A fresh user folder, a manual UI loop and a created frame.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = UniqueTestFolder("frame");
        std::filesystem::remove_all(root);
        // The user folder is redirected before the frame is made, so that loading the frame works
        // on an empty folder.
        OPath::SetTestRoot(OPath::FromFsPath(root / "user"));
        ASSERT_TRUE(Log::Init(OPath::FromFsPath(root / "Log.txt")));
        frame = MakeFrame();
    }
    void TearDown() override
    {
        // The log closes after the frame and the windows are gone, and before the folder that
        // holds its file is removed.
        frame.reset();
        ChartWindows().clear();
        Log::Close();
        OPath::SetTestRoot(L"");
        std::filesystem::remove_all(root);
    }
    std::unique_ptr<TestFrame> MakeFrame(bool expectCreated = true)
    {
        // The frame is returned even when loading is expected to fail; only the expectation
        // changes with the argument.
        auto made = std::make_unique<TestFrame>();
        made->SetBars(bars);
        EXPECT_EQ(made->LoadFrame(), expectCreated);
        return made;
    }
    std::filesystem::path UserFolder() const { return OPath::ToFsPath(frame->GetUserFolder()); }
    std::vector<std::wstring> Captions() const { return frame->GetTabClient().GetCaptions(); }
    PanelFrame* Panel(int index) const { return frame->GetTabClient().GetItems().at(static_cast<std::size_t>(index)); }
    std::string ReadLog() const
    {
        std::string text;
        OFiles::ReadFile(OPath::FromFsPath(root / "Log.txt"), text);
        return text;
    }

    // Declared before the frame, so it is constructed earlier and destroyed later.
    UILoop loop{UILoop::TimeSource::Manual};
    std::filesystem::path root;
    IFrameBars* bars = nullptr;
    std::unique_ptr<TestFrame> frame;
};
