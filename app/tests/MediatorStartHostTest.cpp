#include "app/AppMediator.h"
#include "app/IAppFrame.h"
#include "app/MediatorStartHost.h"
#include "app/Valmoro4App.h"
#include "platform/core/ProviderBase.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/Wnd.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class WindowFrame : public Wnd, public IAppFrame {
public:
    ~WindowFrame() override { DestroyWindow(); }
    WndHandle GetSafeHwnd() const override { return Wnd::GetSafeHwnd(); }
    void StartSession() override { sessionStarted = true; }
    void ActivateFrame() override {}
    bool HasActivePanelView() const override { return true; }

    bool sessionStarted = false;
};

class MediatorStartHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vhostXXXXXX";
        m_root = mkdtemp(pattern);
        fs::create_directories(m_root / "run");
        fs::create_directories(m_root / "program" / "Providers");
        OPath::SetTestRoot(OPath::FromFsPath(m_root / "user"));
        OPath::SetProgramFolderOverride(OPath::FromFsPath(m_root / "program"));
        m_options.runtimeFolder = OPath::FromFsPath(m_root / "run");
        m_options.programPath = L"/opt/valmoro4/valmoro4";
    }
    void TearDown() override
    {
        OPath::SetTestRoot(L"");
        OPath::SetProgramFolderOverride(L"");
        fs::remove_all(m_root);
    }
    std::string ReadLog() const
    {
        std::ifstream in(OPath::ToFsPath(OPath::Combine(OPath::GetProductAppDataFolder(), L"Log.txt")));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path m_root;
    Valmoro4App::Options m_options;
    UILoop m_loop;
};

} // namespace

TEST_F(MediatorStartHostTest, StartsTheServicesWithTheSimulatedProviderAndTakesThemDown)
{
    const fs::path simulated = fs::canonical("/proc/self/exe").parent_path() / "Providers" / "SimProvider.so";
    ASSERT_TRUE(fs::exists(simulated)) << simulated;
    fs::create_symlink(simulated, m_root / "program" / "Providers" / "SimProvider.so");

    WindowFrame frame;
    {
        MediatorStartHost host;
        host.SetFrameMaker([&]() -> IAppFrame* {
            return frame.Create(L"Valmoro 4 ORBIS", WS_VISIBLE, CRect(0, 0, 800, 600)) ? &frame : nullptr;
        });
        Valmoro4App app(host, m_loop, m_options);
        ASSERT_TRUE(app.InitInstance({}));
        EXPECT_TRUE(frame.sessionStarted);
        EXPECT_EQ(AppMediator::Instance()->GetCurrentProvider()->GetModuleName(), L"Ortelan OnLine");
        frame.DestroyWindow();
        app.ExitInstance();
    }
    EXPECT_NE(ReadLog().find("START VALMORÓW"), std::string::npos);
}

TEST_F(MediatorStartHostTest, WithoutAProviderTheStartEndsBeforeTheFrame)
{
    bool frameAsked = false;
    {
        MediatorStartHost host;
        host.SetFrameMaker([&]() -> IAppFrame* {
            frameAsked = true;
            return nullptr;
        });
        Valmoro4App app(host, m_loop, m_options);
        EXPECT_FALSE(app.InitInstance({}));
        app.ExitInstance();
    }
    EXPECT_FALSE(frameAsked);
    EXPECT_NE(ReadLog().find("START VALMORÓW"), std::string::npos);
}
