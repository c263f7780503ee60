/*
 * Runs the program's start and exit with the real start host, but with a plain window in place of
 * the main frame. Each test arranges the program folder first, starts the app, and reads the
 * results from the shared services, the log and the style files. AppMediator and StylesContainer
 * are reached through static instances, so their state could pass from one start to the next.
 * Tests on styles therefore check or force a release in between.
 */
#include "app/AppMediator.h"
#include "app/IAppFrame.h"
#include "app/MediatorStartHost.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/Valmoro4App.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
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

// Stands in for the main frame: a bare window that notes whether the start got as far as
// StartSession.
class WindowFrame : public Wnd, public IAppFrame {
public:
    ~WindowFrame() override { DestroyWindow(); }
    WndHandle GetSafeHwnd() const override { return Wnd::GetSafeHwnd(); }
    void StartSession() override { sessionStarted = true; }
    void ActivateFrame() override {}
    bool HasActivePanelView() const override { return true; }

    bool sessionStarted = false;
};

class MediatorStartHostTest : public ProgramFolderFixture {
protected:
    // One start of the program to its end; `whileRunning` runs in between.
    template <typename Run> void RunProgram(Run whileRunning)
    {
        // The frame is declared first so that it outlives the host and the app that use it. A
        // window that cannot be created is reported to the host as null.
        WindowFrame frame;
        MediatorStartHost host;
        host.SetFrameMaker([&]() -> IAppFrame* {
            return frame.Create(L"Valmoro 4 ORBIS", WS_VISIBLE, CRect{0, 0, 800, 600}) ? &frame : nullptr;
        });
        Valmoro4App app(host, m_loop, m_options);
        ASSERT_TRUE(app.InitInstance({}));
        EXPECT_TRUE(frame.sessionStarted);
        whileRunning();
        // The window goes before ExitInstance, the same order as when a user closes the program.
        frame.DestroyWindow();
        app.ExitInstance();
    }

    std::string ReadLog() const
    {
        // Reads the whole file. If it cannot be opened the result is an empty string, so a search
        // for the start line fails.
        std::ifstream in(OPath::ToFsPath(OPath::Combine(OPath::GetProductAppDataFolder(), L"Log.txt")));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    UILoop m_loop;
};

} // namespace

TEST_F(MediatorStartHostTest, StartsTheServicesWithTheSimulatedProviderAndTakesThemDown)
{
    LinkSimulatedProvider();
    RunProgram([] {
        EXPECT_EQ(AppMediator::Instance()->GetCurrentProvider()->GetModuleName(), L"Ortelan OnLine");
    });
    EXPECT_NE(ReadLog().find("START VALMORÓW"), std::string::npos);
}

TEST_F(MediatorStartHostTest, WithoutAProviderTheStartEndsBeforeTheFrame)
{
    // Stays false unless the host calls the maker, which shows how far the start got; no provider
    // is linked in this test.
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

TEST_F(MediatorStartHostTest, StylesSavedAtExitComeBackAtTheNextStart)
{
    LinkSimulatedProvider();
    std::wstring guid;
    int id = 0;
    RunProgram([&] {
        auto style = StyleTextField::CreateInstance();
        style->SetName(L"Zielony");
        style->SetValue(StyleTextField::TextColor, 0x00A000);
        id = StylesContainer::Instance().AddStyle(style);
        guid = style->GetGuid();
    });
    // The container must be empty here, or the second run could find the style in memory and not
    // on disk.
    EXPECT_TRUE(StylesContainer::Instance().GetAllStyles().empty()) << "released at exit";
    const fs::path folder = m_root / "user" / "data" / "Valmoro 4 ORBIS" / "Valmoro 4 ORBIS" / "Styles";
    // The file is named by the GUID without its first and last characters: "{1A2B}" gives
    // "1A2B.v4style".
    EXPECT_TRUE(fs::exists(folder / (guid.substr(1, guid.size() - 2) + L".v4style")));

    RunProgram([&] {
        const auto style = StylesContainer::Instance().FindStyle(id, StyleTextField::Type);
        ASSERT_TRUE(style);
        EXPECT_EQ(style->GetGuid(), guid);
        EXPECT_EQ(style->GetName(), L"Zielony");
        EXPECT_EQ(style->GetValue(StyleTextField::TextColor), 0x00A000);
    });
}

TEST_F(MediatorStartHostTest, InstalledStylesAreThereFromTheStart)
{
    LinkSimulatedProvider();
    auto installed = StyleTextField::CreateInstance();
    installed->SetName(L"Fabryczny");
    const int id = StylesContainer::Instance().AddStyle(installed);
    ASSERT_TRUE(StylesContainer::Instance().SaveStyles(
        OPath::FromFsPath(m_root / "program" / "InstallSettings" / "Valmoro 4 ORBIS" / "Styles"), false));
    // Empties the container after saving, so the style found in the run below can only have been
    // loaded from the install folder.
    StylesContainer::Instance().Release();

    RunProgram([&] {
        const auto style = StylesContainer::Instance().FindStyle(id, StyleTextField::Type);
        ASSERT_TRUE(style);
        EXPECT_EQ(style->GetName(), L"Fabryczny");
        EXPECT_FALSE(StylesContainer::Instance().CanRemoveStyle(id));
    });
    // The folder itself must exist, as is_empty throws for a missing path.
    EXPECT_TRUE(fs::is_empty(m_root / "user" / "data" / "Valmoro 4 ORBIS" / "Valmoro 4 ORBIS" / "Styles"))
        << "an unchanged installed style is not copied";
}
