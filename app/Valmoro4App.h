#pragma once
#include "platform/instance/FileHandOffClient.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Msg.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AboutDlg;
class AppRunningDetector;
class ArgumentParser;
class FileHandOffServer;
class IAppFrame;
class IAppStartHost;
class Settings;
class TerminationSignals;
class UILoop;

// The application object: the single-instance check and the hand-off of a
// file to the running instance, the start-up in its fixed order, the ways
// the session ends, and the shutdown. Its own commands (About, saving the
// additional log) come last in the frame's routing. UI thread only.
class Valmoro4App : public CmdTarget {
public:
    static constexpr unsigned kCmdAbout = 57664;
    static constexpr unsigned kCmdSaveAdditionalLog = 33687;
    static constexpr unsigned kCmdExportTheme = 33601;

    static constexpr wchar_t kInstanceMutexName[] = L"@Ortelan_Valmoro4_Synchro_Mutex@";

    struct Options {
        // The folder of the lock and the hand-off socket; empty: the user's
        // runtime folder.
        std::wstring runtimeFolder;
        // The program's path, which names the hand-off message.
        std::wstring programPath;
        // How long a second instance waits for the running one to open its file.
        std::chrono::milliseconds handOffTimeout{std::chrono::minutes(2)};
        // How long a second instance waits for a running one that is closing
        // (or not yet listening) before it tells the user and ends.
        std::chrono::milliseconds closeWait{std::chrono::seconds(20)};
    };

    Valmoro4App(IAppStartHost& host, UILoop& loop, Options options);
    ~Valmoro4App() override;
    Valmoro4App(const Valmoro4App&) = delete;
    Valmoro4App& operator=(const Valmoro4App&) = delete;

    // `arguments` without the program name. False ends the process without
    // a message loop; a second instance hands its file over and ends here.
    bool InitInstance(const std::vector<std::wstring>& arguments);
    // After the loop: styles and services only after a complete start.
    void ExitInstance();
    // Once; later calls do nothing.
    void Shutdown();

    bool IsStarted() const { return m_started; }
    bool IsExtended() const { return m_extended; }
    // What the hand-off of a second instance answered; none when it sent nothing.
    std::optional<FileHandOffClient::Result> GetHandOffResult() const { return m_handOffResult; }
    // What a second start told the user when it could not hand over; empty
    // when it did.
    const std::wstring& GetHandOffFailure() const { return m_handOffFailure; }
    // The frame while its window exists, else null.
    IAppFrame* GetPulpitFrame() const;

    // A file handed over by a second instance: a desktop, else a module
    // window file, with the busy flag set meanwhile; false once the frame
    // has closed.
    bool ReceiveFileFromOtherInstance(const std::wstring& path);
    // A file named by the user outside the program (command line, hand-off):
    // as a desktop, else as a module window file; why it did not open is
    // logged and told to the user.
    bool OpenGivenFile(const std::wstring& path);

    // The ways a session ends, each closing the frame as its Close command
    // does so that the session is saved. SIGTERM and SIGINT are watched from
    // InitInstance on. The window system's backend calls the other two.
    void OnSessionCommitRequest();
    void OnLastWindowClosed();

    // Command 57664: the About box over the last active panel, made once.
    void OnAppAbout();
    // Command 33687: the additional log buffer written to its file.
    void OnSaveAdditionalLog();
    AboutDlg* GetAboutDlg() const { return m_aboutDlg.get(); }
    // Command 33601, with "--extended" only: the named window style of every
    // module and the skin, saved as a theme file ("V4Theme"); a module that
    // has no named style (its own, or no window) is listed instead and
    // nothing is saved.
    void ExportTheme();
    // Under `node`, each module's name and the guid of its first named
    // window style; the names of modules with their own style, each after a
    // line break, go to `ownStyles`.
    void CollectThemeWindowStyles(Settings& node, std::wstring& ownStyles) const;

    // The display styles: the installed ones, then the user's (or, once,
    // those of the earlier single settings file, moved to the folder form).
    // A style file that does not read is set aside and told to the user.
    void LoadStyles();
    // Every style to the user's styles folder; with `clean` the files of
    // removed styles go once all writes succeeded. False when one failed.
    bool SaveStyles(bool clean);

private:
    bool StartServices(const std::vector<std::wstring>& arguments);
    bool StartFrame(const std::vector<std::wstring>& arguments);
    // False when this process is to end: the running instance took the
    // start over, or could not and the user was told. True when it ended
    // meanwhile and this process holds the lock now.
    bool SendFileToRunningInstance(const std::vector<std::wstring>& arguments);
    // Hands `path` over, and while the running instance is closing (or not
    // listening) waits, within Options::closeWait, for it to end: true once
    // this process holds the lock.
    bool WaitForRunningToTakeOrEnd(const std::wstring& path);
    void TellOnTerminal(const std::wstring& text) const;
    void OpenLogs();
    // Temporary files of writes cut short by a kill, in the user's folder.
    void RemoveStaleTemporaries();
    std::wstring HandOffFailureText(FileHandOffClient::Result result, const std::wstring& path) const;
    void CloseFrame();
    // The product's "Styles" folder in the user's data (its parent made
    // when missing) or beside the program; empty when there is none.
    std::wstring StylesFolder(bool installed) const;

    IAppStartHost& m_host;
    UILoop& m_loop;
    const Options m_options;
    std::unique_ptr<AppRunningDetector> m_detector;
    std::unique_ptr<TerminationSignals> m_signals;
    std::unique_ptr<FileHandOffServer> m_handOffServer;
    std::shared_ptr<ArgumentParser> m_argumentParser;
    std::unique_ptr<AboutDlg> m_aboutDlg;
    IAppFrame* m_frame = nullptr;
    WndHandle m_frameWindow{}; // m_frame is valid only while this window exists
    std::optional<FileHandOffClient::Result> m_handOffResult;
    std::wstring m_handOffFailure;
    // Why other starts cannot find or reach this one; empty when they can.
    std::wstring m_instanceCheckProblem;
    bool m_extended = false;
    bool m_started = false;
    bool m_logsOpen = false;
    bool m_shutDown = false;

    DECLARE_MESSAGE_MAP()
};
