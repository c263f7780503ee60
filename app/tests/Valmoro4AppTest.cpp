#include "app/ArgumentParser.h"
#include "app/IAppFrame.h"
#include "app/IAppStartHost.h"
#include "app/Valmoro4App.h"
#include "platform/core/AppProfile.h"
#include "platform/core/IGenericModule.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/instance/AppRunningDetector.h"
#include "platform/instance/RunAssocFileMessage.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"
#include "platform/util/OPath.h"
#include "platform/util/PathBytes.h"
#include "platform/util/TextHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <sys/stat.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// The frame as the application object sees it: closing destroys its window,
// as the real frame's does after saving the session.
class FakeFrame : public Wnd, public IAppFrame {
public:
    explicit FakeFrame(std::vector<std::string>& log) : m_log(log) {}
    ~FakeFrame() override { DestroyWindow(); }

    WndHandle GetSafeHwnd() const override { return Wnd::GetSafeHwnd(); }
    void StartSession() override
    {
        m_log.push_back("session");
        if (duringSession)
            duringSession();
    }
    void ActivateFrame() override { m_log.push_back("activate"); }
    bool HasActivePanelView() const override { return hasActivePanel; }
    void SetClosingHandler(std::function<void()> handler) override { m_closingHandler = std::move(handler); }
    void OnUpdateCmdUI(CmdTarget& target) override
    {
        ++idleUpdates;
        Wnd::OnUpdateCmdUI(target);
    }

    bool hasActivePanel = true;
    int idleUpdates = 0;
    std::function<void()> duringSession;
    // Runs as the close saves and releases (a slow close holds here).
    std::function<void()> duringClose;

protected:
    void OnClose() override
    {
        m_log.push_back("close");
        if (m_closingHandler)
            m_closingHandler();
        if (duringClose)
            duringClose();
        DestroyWindow();
    }

private:
    std::vector<std::string>& m_log;
    std::function<void()> m_closingHandler;
};

// Writes down each step; `fail` names the step that answers false.
// A module with display styles, as the theme export sees it.
class StyledModule : public IGenericModule {
public:
    StyledModule(std::wstring name, int styleId) : m_name(std::move(name)), styleId(styleId) {}
    std::wstring GetModuleName() const override { return m_name; }
    int GetFirstNamedWindowStyleId() const override { return styleId; }

private:
    std::wstring m_name;

public:
    int styleId;
};

class FakeHost : public IAppStartHost {
public:
    std::vector<std::string> log;
    std::string fail;
    // Paths whose desktop open succeeds.
    std::vector<std::wstring> desktops;
    std::vector<std::wstring> opened;
    std::vector<std::wstring> told;
    bool busyWhileOpening = false;
    bool windowFilesOpen = true;
    FakeFrame frame{log};

    std::wstring GetProductName() const override { return L"Valmoro 4 ORBIS"; }
    void InstallCrashHandler() override { log.push_back("crash"); }
    std::shared_ptr<ArgumentParser> CreateArgumentParser() override
    {
        log.push_back("parser");
        return std::make_shared<ArgumentParser>();
    }
    bool InitServices() override { return Step("init"); }
    bool LoadThemes() override { return Step("themes"); }
    IAppFrame* CreateFrame() override
    {
        if (!Step("frame") || !frame.Create(L"Valmoro 4 ORBIS", WS_VISIBLE, CRect{0, 0, 800, 600}))
            return nullptr;
        return &frame;
    }
    bool IsWindowFileName(const std::wstring& path) const override { return OPath::GetExtension(path) == L".v4c"; }
    bool OpenFile(const std::wstring& path, bool asDesktop) override
    {
        log.push_back(asDesktop ? "open desktop" : "open window");
        opened.push_back(path);
        busyWhileOpening = RunAssocFileMessage::Get().busy;
        return asDesktop ? std::find(desktops.begin(), desktops.end(), path) != desktops.end() : windowFilesOpen;
    }
    void ShowError(const std::wstring& text) override { told.push_back(text); }
    void AbortStart() override { log.push_back("abort"); }
    void RunUpdaterHidden() override { log.push_back("updater"); }
    void AskToUpdate() override { log.push_back("ask"); }
    void DestroyServices() override { log.push_back("destroy"); }
    void CollectModulesWithStyles(std::vector<IGenericModule*>& modules) const override
    {
        modules.insert(modules.end(), styled.begin(), styled.end());
    }
    std::vector<IGenericModule*> styled;

private:
    bool Step(const std::string& name)
    {
        log.push_back(name);
        return fail != name;
    }
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Valmoro4AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vappXXXXXX";
        m_root = mkdtemp(pattern);
        fs::create_directory(m_root / "run");
        OPath::SetTestRoot(OPath::FromFsPath(m_root / "home"));
        m_options.runtimeFolder = OPath::FromFsPath(m_root / "run");
        m_options.programPath = L"/opt/valmoro4/valmoro4";
        m_options.handOffTimeout = 60s;
        // A running instance that does not listen is not waited for long here.
        m_options.closeWait = 300ms;
    }
    void TearDown() override
    {
        OPath::SetTestRoot(L"");
        fs::remove_all(m_root);
    }

    fs::path UserFolder() const { return OPath::ToFsPath(OPath::GetProductAppDataFolder()); }
    fs::path StylesFolder() const { return UserFolder() / "Valmoro 4 ORBIS" / "Styles"; }
    std::unique_ptr<Valmoro4App> MakeApp() { return std::make_unique<Valmoro4App>(m_host, m_loop, m_options); }
    // A second process started in the test's folder with the arguments,
    // while this one's loop runs: its hand-off result, or -1.
    int RunSecondInstance(const std::vector<std::wstring>& arguments)
    {
        const pid_t child = fork();
        if (child < 0)
            return -1;
        if (child == 0) {
            FakeHost secondHost;
            UILoop secondLoop;
            Valmoro4App second(secondHost, secondLoop, m_options);
            if (chdir(m_root.c_str()) != 0 || second.InitInstance(arguments) || !second.GetHandOffResult())
                _exit(20);
            _exit(static_cast<int>(*second.GetHandOffResult()));
        }
        int status = 0;
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        while (waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < giveUp)
            m_loop.RunFor(10ms);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path m_root;
    UILoop m_loop;
    FakeHost m_host;
    Valmoro4App::Options m_options;
};

} // namespace

TEST_F(Valmoro4AppTest, StartsAndEndsInOrder)
{
    auto app = MakeApp();
    ASSERT_TRUE(app->InitInstance({}));
    EXPECT_TRUE(app->IsStarted());
    EXPECT_EQ(app->GetPulpitFrame(), &m_host.frame);
    EXPECT_EQ(m_host.log, (std::vector<std::string>{"crash", "init", "parser", "themes", "frame", "session", "updater"}));
    // The controls were updated before the loop ran: the first paint shows them.
    EXPECT_EQ(m_host.frame.idleUpdates, 1);
    EXPECT_NE(ReadFile(UserFolder() / "Log.txt").find("START VALMORÓW"), std::string::npos);

    m_host.log.clear();
    app->ExitInstance();
    app.reset();
    // The destructor's shutdown finds it done already.
    EXPECT_EQ(m_host.log, (std::vector<std::string>{"destroy", "ask"}));
    EXPECT_NE(ReadFile(UserFolder() / "Log.txt").find("KONIEC VALMORÓW"), std::string::npos);
}

TEST_F(Valmoro4AppTest, ThemeExportSavesEachModulesNamedStyleOnlyWhenEveryModuleHasOne)
{
    StyledModule tables(L"Tabele", 0);
    StyledModule charts(L"Wykresy", -2);
    StyledModule closed(L"Oferty", 0);
    m_host.styled = {&tables, &charts, &closed};
    std::vector<std::wstring> told;
    SetMessageBoxHook([&](const std::wstring& text, const std::wstring&, unsigned) {
        told.push_back(text);
        return static_cast<int>(IDOK);
    });
    const fs::path theme = m_root / "motyw.v4theme";
    int dialogs = 0;
    FileDialog::SetShower([&](const FileDialog::Request&) {
        ++dialogs;
        return FileDialog::Answer{true, OPath::FromFsPath(theme), 0};
    });
    {
        Valmoro4App extended(m_host, m_loop, m_options);
        ASSERT_TRUE(extended.InitInstance({L"--extended"}));
        tables.styleId = StylesContainer::Instance().AddStyle(StyleTextField::CreateInstance());
        const std::wstring guid = StylesContainer::Instance().GetStyleGuid(tables.styleId);
        ASSERT_FALSE(guid.empty());
        extended.ExportTheme();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], L"Moduły\n\nWykresy\n posiadają styl własny bądź nie mają otwartego okna.");
        EXPECT_EQ(dialogs, 0);
        EXPECT_FALSE(fs::exists(theme)) << "nothing saved";

        m_host.styled = {&tables, &closed};
        extended.ExportTheme();
        EXPECT_EQ(dialogs, 1);
        Settings saved;
        ASSERT_TRUE(saved.LoadFromFile(OPath::FromFsPath(theme), L"V4Theme"));
        EXPECT_EQ(std::wstring(saved[L"WindowStyles"][L"Tabele"]), guid);
        EXPECT_FALSE(saved[L"WindowStyles"].Exists(L"Oferty"));
        EXPECT_FALSE(std::wstring(saved[L"ApplicationStyle"]).empty());
        extended.ExitInstance();
    }
    SetMessageBoxHook({});
    FileDialog::SetShower({});
    StylesContainer::Instance().Release();
}

TEST_F(Valmoro4AppTest, AStyleFileThatDoesNotReadIsSetAsideAndTold)
{
    fs::create_directories(StylesFolder());
    const fs::path broken = StylesFolder() / "1B2C3D4E-0000-4000-8000-000000000001.v4style";
    std::ofstream(broken) << "<Settings";
    auto app = MakeApp();
    ASSERT_TRUE(app->InitInstance({}));
    EXPECT_FALSE(fs::exists(broken));
    EXPECT_TRUE(fs::exists(broken.string() + ".broken"));
    ASSERT_EQ(m_host.told.size(), 1u);
    EXPECT_NE(m_host.told[0].find(L".v4style.broken"), std::wstring::npos);
    app->ExitInstance();
}

// A style file of a kind no library knows now stays as it is, and the user
// learns that its style is not used, with the file's path.
TEST_F(Valmoro4AppTest, AStyleFileOfAnUnknownKindIsKeptAndTold)
{
    fs::create_directories(StylesFolder());
    const fs::path foreign = StylesFolder() / "1B2C3D4E-0000-4000-8000-000000000002.v4style";
    const std::string bytes = "<Settings root=\"Style\" format=\"1\"><Node name=\"StyleType\" type=\"text\" "
                              "value=\"StyleOfAnAbsentModule\"/></Settings>";
    std::ofstream(foreign) << bytes;
    auto app = MakeApp();
    ASSERT_TRUE(app->InitInstance({}));
    ASSERT_EQ(m_host.told.size(), 1u);
    EXPECT_EQ(m_host.told[0], L"Style z tych plików nie są używane, bo program nie zna ich rodzaju; pliki pozostały "
                              L"bez zmian:\n" + OPath::FromFsPath(foreign) + L" („StyleOfAnAbsentModule”)");
    app->ExitInstance();
    std::ifstream in(foreign);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << "the file is kept as it was";
}

// A Profile.xml that does not read is read first thing, before anything can
// show a message: it is kept as ".broken" and the user is told once the
// services are there, with the file and its copy.
TEST_F(Valmoro4AppTest, AProfileThatDoesNotReadIsToldOnceTheProgramCanSayIt)
{
    fs::create_directories(UserFolder());
    const std::wstring profile = OPath::Combine(OPath::GetProductAppDataFolder(), AppProfile::kFileName);
    std::ofstream(OPath::ToFsPath(profile)) << "<Profile><PathSettings";
    EXPECT_EQ(AppProfile::GetProfileString(L"PathSettings", L"LastObjectPath", L"domyślna"), L"domyślna");
    EXPECT_TRUE(fs::exists(OPath::ToFsPath(profile + L".broken")));
    EXPECT_TRUE(m_host.told.empty());
    auto app = MakeApp();
    ASSERT_TRUE(app->InitInstance({}));
    ASSERT_EQ(m_host.told.size(), 1u);
    EXPECT_TRUE(m_host.told[0].starts_with(L"Nie udało się odczytać pliku ustawień " + profile)) << TextHelper::ToUtf8(m_host.told[0]);
    EXPECT_NE(m_host.told[0].find(L"Zachowano go jako " + profile + L".broken"), std::wstring::npos);
    app->ExitInstance();
    // Told once: the next reads of the same file say nothing more.
    AppProfile::GetProfileString(L"PathSettings", L"LastObjectPath", L"");
    EXPECT_TRUE(SettingsFile::TakeUntold().empty());
}

// A kill during an atomic write left its temporary file: the next start
// removes it and says so in the log, in every folder the program writes: its
// own folders with their subfolders, the folders desktops and window files
// are saved in without them. A desktop's folder is not entered: a file of
// the user's there may be named like a temporary.
TEST_F(Valmoro4AppTest, StartRemovesTheTemporaryFilesOfCutWrites)
{
    OPath::SetProductName(L"Valmoro 4 ORBIS");
    const fs::path documents = OPath::ToFsPath(OPath::GetDocumentsFolder());
    const fs::path chosen = m_root / "Moje pulpity";
    fs::create_directories(UserFolder());
    ASSERT_TRUE(AppProfile::WriteProfileString(L"PathSettings", L"LastDesktopPath", OPath::FromFsPath(chosen)));
    for (const fs::path& folder : {documents / "Pulpity" / "Rynek~new" / "Wykresy", chosen / "Sesja" / "Panel",
                                   chosen / "cudzy", documents / "Valmoro 4 ORBIS", documents / "Pliki tekstowe",
                                   UserFolder() / "Pulpity", UserFolder() / "LastSession" / "Ekran 1"})
        fs::create_directories(folder);
    // Desktops' folders: the user keeps files there, the saves their own
    // temporaries.
    for (const fs::path& desktop : {documents / "Pulpity" / "Rynek~new", chosen / "Sesja", UserFolder() / "LastSession"})
        std::ofstream(desktop / ".valmoro-folder");
    const fs::path stale[] = {UserFolder() / "Pulpity" / ".Ostatnia sesja.v4s.q7Rx2P",
                              documents / "Pulpity" / ".Rynek~new.v4s.a1b2C3",
                              chosen / ".Sesja.v4s.commit.x1y2z3",
                              documents / "Valmoro 4 ORBIS" / ".zrzut.png.b7b7b7",
                              documents / "Pliki tekstowe" / ".KGHM.txt.c8c8c8"};
    const fs::path kept[] = {UserFolder() / "Pulpity" / "Ostatnia sesja.v4s",
                             chosen / "cudzy" / ".notatki.txt.q7Rx2P",
                             chosen / ".Sesja.v4s.commit.x1y2z",
                             documents / "Pulpity" / "Rynek~new" / "Wykresy" / ".okno.v4c.Zz0099",
                             chosen / "Sesja" / "Panel" / ".Panel.v4s.AAAAAA",
                             UserFolder() / "LastSession" / "Ekran 1" / ".plan.backup"};
    for (const fs::path& path : stale)
        std::ofstream(path) << "<Pulpit";
    for (const fs::path& path : kept)
        std::ofstream(path) << "<Pulpit/>";
    auto app = MakeApp();
    ASSERT_TRUE(app->InitInstance({}));
    const std::string log = ReadFile(UserFolder() / "Log.txt");
    for (const fs::path& path : stale) {
        EXPECT_FALSE(fs::exists(path)) << path;
        EXPECT_NE(log.find(path.string()), std::string::npos) << path;
    }
    for (const fs::path& path : kept)
        EXPECT_TRUE(fs::exists(path)) << path;
    app->ExitInstance();
}

TEST_F(Valmoro4AppTest, FailedStepEndsTheStartAndExitSavesNoStyles)
{
    for (const std::string step : {"init", "themes", "frame"}) {
        FakeHost host;
        host.fail = step;
        {
            Valmoro4App app(host, m_loop, m_options);
            EXPECT_FALSE(app.InitInstance({L"a.v4s"})) << step;
            EXPECT_EQ(host.log.back(), step);
            host.log.clear();
            StylesContainer::Instance().AddStyle(StyleTextField::CreateInstance());
            app.ExitInstance();
            EXPECT_EQ(host.log, std::vector<std::string>{"ask"}) << step;
            EXPECT_FALSE(fs::exists(StylesFolder())) << step;
        }
        StylesContainer::Instance().Release();
        EXPECT_EQ(host.log, (std::vector<std::string>{"ask", "destroy"})) << step;
        EXPECT_TRUE(host.opened.empty()) << step;
    }
}

// The command-line file opens into the restored session, and a file that
// does not open never stops the session from loading or the start; the
// user is told why (a desktop that did not load is told by its loader), and
// why a command line is not looked at.
TEST_F(Valmoro4AppTest, CommandLine)
{
    const std::wstring desktop = OPath::FromFsPath(m_root / "Pulpit.v4s");
    const std::wstring brokenDesktop = OPath::FromFsPath(m_root / "Zepsuty.v4s");
    const std::wstring text = OPath::FromFsPath(m_root / "notatka.txt");
    const std::wstring truncated = OPath::FromFsPath(m_root / "Wykres.v4c");
    // A Latin-2 name: its bytes are not UTF-8, and it opens all the same.
    const std::wstring latin2 = PathBytes::ToText((m_root / "Pulpit \xb1.v4s").string());
    for (const std::wstring& file : {desktop, brokenDesktop, text, truncated, latin2})
        std::ofstream(OPath::ToFsPath(file)) << "x";
    const std::wstring missing = OPath::FromFsPath(m_root / "missing.v4s");
    const std::wstring folder = OPath::FromFsPath(m_root / "run");
    const std::wstring fifo = OPath::FromFsPath(m_root / "potok.v4s");
    ASSERT_EQ(mkfifo(OPath::ToFsPath(fifo).c_str(), 0600), 0);
    const std::wstring device = OPath::FromFsPath(m_root / "zera.v4s");
    fs::create_symlink("/dev/zero", OPath::ToFsPath(device));
    const std::wstring special = L"to nie jest zwykły plik, lecz urządzenie, potok albo gniazdo";
    const std::wstring oneFile = L"Program otwiera jeden plik naraz";
    struct Case {
        std::vector<std::wstring> arguments;
        bool extended;
        std::vector<std::string> opens;
        std::wstring told; // a part of what the user is told; empty: nothing told
    };
    const Case cases[] = {
        {{}, false, {}, L""},
        {{L"--extended"}, true, {}, L""},
        {{L"--EXTENDED"}, false, {}, L"--EXTENDED: plik nie istnieje"},
        {{L"--extended", L"a.v4s"}, false, {}, oneFile},
        {{desktop, text}, false, {}, oneFile},
        {{L""}, false, {}, L"pusty argument"},
        {{desktop}, false, {"open desktop"}, L""},
        {{latin2}, false, {"open desktop"}, L""},
        {{brokenDesktop}, false, {"open desktop", "open window"}, L""},
        {{missing}, false, {}, missing + L": plik nie istnieje"},
        {{folder}, false, {}, folder + L": to jest folder, a nie plik"},
        {{fifo}, false, {}, fifo + L": " + special},
        {{device}, false, {}, device + L": " + special},
        {{text}, false, {"open desktop", "open window"},
         text + L": to nie jest plik pulpitu (.v4s) ani plik okna programu"},
        {{truncated}, false, {"open desktop", "open window"},
         truncated + L": plik okna jest uszkodzony albo niepełny i nie daje się odczytać"},
    };
    for (const Case& c : cases) {
        FakeHost host;
        host.desktops = {desktop, latin2};
        // A window file opens as a window; this text file is none.
        host.windowFilesOpen = false;
        Valmoro4App app(host, m_loop, m_options);
        ASSERT_TRUE(app.InitInstance(c.arguments));
        EXPECT_EQ(app.IsExtended(), c.extended);
        std::vector<std::string> expected = {"crash", "init", "parser", "themes", "frame", "session"};
        expected.insert(expected.end(), c.opens.begin(), c.opens.end());
        expected.push_back("updater");
        EXPECT_EQ(host.log, expected) << c.arguments.size() << " arguments";
        if (c.told.empty()) {
            EXPECT_TRUE(host.told.empty());
        } else {
            ASSERT_EQ(host.told.size(), 1u) << TextHelper::ToUtf8(c.told);
            EXPECT_NE(host.told[0].find(c.told), std::wstring::npos) << TextHelper::ToUtf8(host.told[0]);
        }
    }
    // The file opened by its own bytes.
    FakeHost host;
    host.desktops = {latin2};
    Valmoro4App app(host, m_loop, m_options);
    ASSERT_TRUE(app.InitInstance({latin2}));
    EXPECT_EQ(host.opened, std::vector<std::wstring>{latin2});
    EXPECT_TRUE(fs::exists(OPath::ToFsPath(host.opened[0])));
}

// The running instance's logs survive a second start: the lock is taken
// before any log is deleted or opened.
TEST_F(Valmoro4AppTest, SecondInstanceLeavesTheRunningOnesLogsAlone)
{
    AppRunningDetector running(m_options.runtimeFolder, Valmoro4App::kInstanceMutexName);
    ASSERT_EQ(running.Acquire(), AppRunningDetector::State::Owned);
    OPath::SetProductName(L"Valmoro 4 ORBIS");
    for (const char* name : {"LogError.txt", "Log.txt"})
        std::ofstream(UserFolder() / name) << "running instance\n";

    for (const std::vector<std::wstring>& arguments : {std::vector<std::wstring>{}, {L"a.v4s"}}) {
        auto app = MakeApp();
        EXPECT_FALSE(app->InitInstance(arguments));
        EXPECT_FALSE(app->IsStarted());
        // Nobody listens: the running instance has no frame yet.
        EXPECT_EQ(app->GetHandOffResult(), FileHandOffClient::Result::NoInstance);
        // ... and the user is told why nothing happened.
        EXPECT_NE(app->GetHandOffFailure().find(L"nie przyjmuje plików"), std::wstring::npos);
    }
    EXPECT_EQ(ReadFile(UserFolder() / "LogError.txt"), "running instance\n");
    EXPECT_EQ(ReadFile(UserFolder() / "Log.txt"), "running instance\n");
    EXPECT_EQ(m_host.log, (std::vector<std::string>{"destroy", "destroy"}));
}

// A second process started in another folder hands its relative path over
// made absolute; the running instance opens it with the busy flag set and
// brings its frame forward when no panel is active.
TEST_F(Valmoro4AppTest, SecondProcessHandsItsFileToTheRunningInstance)
{
    m_host.desktops = {OPath::FromFsPath(m_root / "Pulpit B.v4s")};
    std::ofstream(m_root / "Pulpit B.v4s") << "x";
    m_host.frame.hasActivePanel = false;
    auto app = MakeApp();
    ASSERT_TRUE(app->InitInstance({}));
    m_host.log.clear();

    EXPECT_EQ(RunSecondInstance({L"./Pulpit B.v4s"}), static_cast<int>(FileHandOffClient::Result::Opened));
    EXPECT_EQ(m_host.log, (std::vector<std::string>{"activate", "open desktop"}));
    EXPECT_EQ(m_host.opened, std::vector<std::wstring>{OPath::FromFsPath(m_root / "Pulpit B.v4s")});
    EXPECT_TRUE(m_host.busyWhileOpening);
    EXPECT_FALSE(RunAssocFileMessage::Get().busy);
}

// A second start without a file brings the running window to the front and
// counts as handed over (the process ends with status 0).
TEST_F(Valmoro4AppTest, SecondStartWithoutFileBringsTheRunningWindowForward)
{
    auto app = MakeApp();
    ASSERT_TRUE(app->InitInstance({}));
    m_host.log.clear();

    EXPECT_EQ(RunSecondInstance({}), static_cast<int>(FileHandOffClient::Result::Opened));
    EXPECT_EQ(m_host.log, std::vector<std::string>{"activate"});
    EXPECT_TRUE(m_host.opened.empty());
}

// A home so deep that the hand-off socket's path is longer than a socket
// address holds: a second start still reaches the running window.
TEST_F(Valmoro4AppTest, ASecondStartFindsTheRunningOneUnderALongRuntimePath)
{
    fs::path deep = m_root / "run";
    for (int i = 0; i < 5; ++i)
        deep /= "bardzo-dlugi-katalog-domowy-" + std::to_string(i);
    fs::create_directories(deep);
    fs::permissions(deep, fs::perms::owner_all, fs::perm_options::replace);
    m_options.runtimeFolder = OPath::FromFsPath(deep);
    ASSERT_GT(m_options.runtimeFolder.size() + std::wcslen(Valmoro4App::kInstanceMutexName), 108u);
    auto app = MakeApp();
    ASSERT_TRUE(app->InitInstance({}));
    EXPECT_TRUE(m_host.told.empty()) << TextHelper::ToUtf8(m_host.told.empty() ? L"" : m_host.told[0]);
    m_host.log.clear();

    EXPECT_EQ(RunSecondInstance({}), static_cast<int>(FileHandOffClient::Result::Opened));
    EXPECT_EQ(m_host.log, std::vector<std::string>{"activate"});
}

// A second start of the program in its own process while this one's frame
// closes, the close held as a slow one is (saving, threads ending): when the
// close ends within the second start's wait, the second start waits for
// this process to end and then starts itself, with its file; when it does
// not, the second start says the program is closing and ends. It never
// hands its file to the window that is going.
TEST_F(Valmoro4AppTest, ASecondStartWhileTheFirstClosesWaitsForItsEndOrSaysSo)
{
    constexpr int kStarted = 100;
    const struct {
        const char* what;
        std::chrono::milliseconds closeWait;
        int exit;
        const char* told;
    } cases[] = {
        {"the close ends in time", 60s, kStarted, "uruchomienie czeka, aż się zamknie"},
        {"the close outlasts the wait", 1s, static_cast<int>(FileHandOffClient::Result::Closing),
         "Program się zamyka, a nie zamknął się w ciągu 1 s"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        std::ofstream(m_root / "Pulpit B.v4s") << "x";
        FakeHost host;
        auto app = std::make_unique<Valmoro4App>(host, m_loop, m_options);
        ASSERT_TRUE(app->InitInstance({}));
        Valmoro4App::Options second = m_options;
        second.closeWait = each.closeWait;
        int told[2] = {-1, -1};
        ASSERT_EQ(pipe(told), 0);
        pid_t child = -1;
        std::string heard;
        // What the second start says on its terminal, until `enough` or 20 s.
        const auto hear = [&](const std::function<bool()>& enough) {
            const auto giveUp = std::chrono::steady_clock::now() + 20s;
            char buffer[512];
            pollfd entry{told[0], POLLIN, 0};
            while (!enough() && std::chrono::steady_clock::now() < giveUp && poll(&entry, 1, 100) >= 0)
                if (entry.revents != 0) {
                    const ssize_t got = read(told[0], buffer, sizeof buffer);
                    if (got <= 0)
                        break;
                    heard.append(buffer, static_cast<std::size_t>(got));
                }
        };
        int status = -1;
        host.frame.duringClose = [&] {
            child = fork();
            if (child == 0) {
                dup2(told[1], STDERR_FILENO);
                // The lock and sockets of this process are not the second start's.
                close_range(3, ~0U, 0);
                const std::wstring desktop = OPath::FromFsPath(m_root / "Pulpit B.v4s");
                FakeHost secondHost;
                secondHost.desktops = {desktop};
                UILoop secondLoop;
                Valmoro4App start(secondHost, secondLoop, second);
                if (start.InitInstance({desktop}))
                    _exit(secondHost.opened == std::vector<std::wstring>{desktop} ? kStarted : 21);
                _exit(start.GetHandOffResult() ? static_cast<int>(*start.GetHandOffResult()) : 22);
            }
            close(told[1]);
            // Held until the second start waits (or, for the short wait, has ended).
            if (each.exit == kStarted)
                hear([&] { return heard.find(each.told) != std::string::npos; });
            else
                hear([&] { return waitpid(child, &status, WNOHANG) == child; });
        };
        host.frame.SendMessage(WM_CLOSE);
        ASSERT_GT(child, 0);
        EXPECT_TRUE(host.opened.empty()) << "nothing is opened into the closing window";
        app->ExitInstance();
        app.reset();
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        while (status == -1 && std::chrono::steady_clock::now() < giveUp)
            if (waitpid(child, &status, WNOHANG) != child)
                std::this_thread::sleep_for(10ms);
        hear([] { return false; });
        close(told[0]);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), each.exit) << heard;
        EXPECT_NE(heard.find(each.told), std::string::npos) << heard;
    }
}

// "--help" and "--version" alone answer a text and start nothing; they are
// never taken for a file.
TEST(ArgumentParserTest, InfoSwitches)
{
    const std::wstring usage = ArgumentParser::GetInfoText({L"--help"}, L"Valmoro 4 ORBIS");
    EXPECT_NE(usage.find(L"PLIK"), std::wstring::npos);
    EXPECT_NE(usage.find(L"--extended"), std::wstring::npos);
    EXPECT_EQ(ArgumentParser::GetInfoText({L"--version"}, L"Valmoro 4 ORBIS"), L"Valmoro 4 ORBIS 4.2.211.0\n");
    for (const std::vector<std::wstring>& other : std::vector<std::vector<std::wstring>>{
             {}, {L"--extended"}, {L"a.v4s"}, {L"--help", L"a.v4s"}, {L"--HELP"}})
        EXPECT_EQ(ArgumentParser::GetInfoText(other, L"Valmoro 4 ORBIS"), L"");
    EXPECT_EQ(ArgumentParser::GetFileArgument({L"--help"}), L"");
    EXPECT_EQ(ArgumentParser::GetFileArgument({L"--version"}), L"");
}

// Every way a Linux session ends closes the frame as its Close command
// does, so the frame saves the session.
// A close asked for while the session loads (a long desktop) closes the
// frame once the load has ended.
TEST_F(Valmoro4AppTest, ACloseRequestedWhileTheSessionLoadsIsHonouredAfterIt)
{
    m_host.frame.duringSession = [] { raise(SIGTERM); };
    auto app = MakeApp();
    ASSERT_TRUE(app->InitInstance({}));
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (app->GetPulpitFrame() && std::chrono::steady_clock::now() < giveUp)
        m_loop.RunFor(10ms);
    EXPECT_EQ(m_host.log, (std::vector<std::string>{"crash", "init", "parser", "themes", "frame", "session", "updater",
                                                    "close"}));
    app->ExitInstance();
}

TEST_F(Valmoro4AppTest, SessionEndsCloseTheFrame)
{
    const std::pair<const char*, void (*)(Valmoro4App&, UILoop&)> endings[] = {
        {"SIGTERM", [](Valmoro4App&, UILoop&) { raise(SIGTERM); }},
        {"SIGINT", [](Valmoro4App&, UILoop&) { raise(SIGINT); }},
        {"commit request", [](Valmoro4App& app, UILoop&) { app.OnSessionCommitRequest(); }},
        {"last window", [](Valmoro4App& app, UILoop&) { app.OnLastWindowClosed(); }},
    };
    for (const auto& [name, end] : endings) {
        FakeHost host;
        UILoop loop;
        Valmoro4App app(host, loop, m_options);
        ASSERT_TRUE(app.InitInstance({}));
        host.log.clear();
        end(app, loop);
        while (app.GetPulpitFrame())
            loop.RunFor(10ms);
        EXPECT_EQ(host.log, std::vector<std::string>{"close"}) << name;
        // A file handed over meanwhile finds no frame to open into.
        EXPECT_FALSE(app.ReceiveFileFromOtherInstance(L"/a.v4s")) << name;
        EXPECT_TRUE(host.opened.empty()) << name;
        app.ExitInstance();
    }
}
