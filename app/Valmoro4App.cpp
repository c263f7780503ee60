#include "app/Valmoro4App.h"

#include "app/AboutDlg.h"
#include "app/AppIcon.h"
#include "app/AppVersion.h"
#include "app/CommandDialogs.h"
#include "app/DesktopRecord.h"
#include "app/ArgumentParser.h"
#include "app/IAppFrame.h"
#include "app/IAppStartHost.h"
#include "cloud/CloudLog.h"
#include "moreoptions/MoreOptionsPopupBarDlgBase.h"
#include "ribbon/ApplicationSkin.h"
#include "ribbon/ApplicationThemes.h"
#include "platform/instance/AppRunningDetector.h"
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "platform/instance/FileHandOffServer.h"
#include "platform/instance/RunAssocFileMessage.h"
#include "platform/instance/RuntimeFolder.h"
#include "platform/instance/TerminationSignals.h"
#include "platform/core/IGenericModule.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/SettingsManager.h"
#include "platform/core/SettingsPaths.h"
#include "platform/core/StylesContainer.h"
#include "platform/threading/Log.h"
#include "platform/threading/LogBuffer.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"
#include "platform/util/AtomicWriteTemporaries.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "styles/StyleServices.h"

#include <clocale>
#include <cstdio>
#include <filesystem>

namespace {

const wchar_t kSource[] = L"Valmoro 4";
// A module's first named window style: its windows use their own style.
constexpr int kOwnStyleMark = -2;

// Sets the busy flag of the hand-off record for one open, also when it throws.
class BusyScope {
public:
    BusyScope() { RunAssocFileMessage::Get().busy = true; }
    ~BusyScope() { RunAssocFileMessage::Get().busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

} // namespace

BEGIN_MESSAGE_MAP(Valmoro4App, CmdTarget)
    E::Command<&ThisClass::OnAppAbout>(kCmdAbout),
    E::Command<&ThisClass::OnSaveAdditionalLog>(kCmdSaveAdditionalLog),
    E::Command<&ThisClass::ExportTheme>(kCmdExportTheme),
END_MESSAGE_MAP()

Valmoro4App::Valmoro4App(IAppStartHost& host, UILoop& loop, Options options)
    : m_host(host), m_loop(loop), m_options(std::move(options))
{
}

Valmoro4App::~Valmoro4App()
{
    MoreOptionsPopupBarDlgBase::SetStylesSaver({});
    StyleServices::SetSaveStyles(nullptr);
    Shutdown();
    m_aboutDlg.reset();
}

bool Valmoro4App::InitInstance(const std::vector<std::wstring>& arguments)
{
    RunAssocFileMessage::Get().Register(m_options.programPath);
    // The lock comes before anything is written: a second instance must not
    // delete or write the running one's logs.
    std::wstring folderError;
    const std::wstring folder =
        m_options.runtimeFolder.empty() ? RuntimeFolder::Get(folderError) : m_options.runtimeFolder;
    m_detector = std::make_unique<AppRunningDetector>(folder, kInstanceMutexName);
    AppRunningDetector::State lock = m_detector->Acquire();
    if (lock == AppRunningDetector::State::HeldByOther) {
        // Handed over; or the running one ended meanwhile and this start goes on.
        if (!SendFileToRunningInstance(arguments))
            return false;
        lock = AppRunningDetector::State::Owned;
    }
    OPath::SetProductName(m_host.GetProductName());
    OpenLogs();
    // Another instance may be writing only when the lock was not taken.
    if (lock == AppRunningDetector::State::Owned)
        RemoveStaleTemporaries();
    if (lock == AppRunningDetector::State::Failed) {
        // Told on screen once the window shows.
        m_instanceCheckProblem = L"Program działa bez sprawdzania innej uruchomionej kopii. " +
                                 (folderError.empty() ? m_detector->GetError() : folderError);
        Log::WriteWarning(m_instanceCheckProblem, kSource, L"Valmoro4App::InitInstance", __LINE__);
    }
    m_signals = std::make_unique<TerminationSignals>(m_loop);
    m_host.InstallCrashHandler();
    std::setlocale(LC_COLLATE, "");
    // Read while the services start; the frame shows it.
    AppIcon::LoadAhead(ApplicationThemes::GetStyleFolder());
    if (!StartServices(arguments) || !StartFrame(arguments))
        return false;
    m_started = true;
    return true;
}

bool Valmoro4App::SendFileToRunningInstance(const std::vector<std::wstring>& arguments)
{
    // Without a file the running window is only brought to the front.
    const std::wstring path = ArgumentParser::GetFileArgument(arguments);
    if (WaitForRunningToTakeOrEnd(path))
        return true;
    // The running instance's log is not this process's to write: the user
    // hears it on the terminal and in a message box.
    std::wstring text = ArgumentParser::GetRefusal(arguments);
    if (const std::wstring failure = HandOffFailureText(*m_handOffResult, path); !failure.empty())
        text += (text.empty() ? L"" : L"\n") + failure;
    if (text.empty())
        return false;
    m_handOffFailure = text;
    TellOnTerminal(text);
    MessageBox(nullptr, text, m_host.GetProductName(), MB_OK | MB_ICONWARNING);
    return false;
}

bool Valmoro4App::WaitForRunningToTakeOrEnd(const std::wstring& path)
{
    // A running instance that is closing, or that does not listen (still
    // starting, or already past its listener on the way out), is waited for:
    // it ends and frees the lock, or starts to listen and takes the file.
    constexpr std::chrono::milliseconds kAskAgainEvery{1000};
    const auto giveUp = std::chrono::steady_clock::now() + m_options.closeWait;
    bool toldWaiting = false;
    for (;;) {
        m_handOffResult = FileHandOffClient::Send(m_detector->GetSocketPath(),
                                                  GetRunAssocFileMessageName(m_options.programPath), path,
                                                  m_options.handOffTimeout);
        using Result = FileHandOffClient::Result;
        if (*m_handOffResult != Result::Closing && *m_handOffResult != Result::NoInstance)
            return false;
        if (*m_handOffResult == Result::Closing && !toldWaiting) {
            TellOnTerminal(L"poprzednio uruchomiony program się zamyka; uruchomienie czeka, aż się zamknie.");
            toldWaiting = true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        if (m_detector->AcquireWithin(std::min(left, kAskAgainEvery)) == AppRunningDetector::State::Owned)
            return true;
    }
}

void Valmoro4App::TellOnTerminal(const std::wstring& text) const
{
    std::fprintf(stderr, "%s: %s\n", TextHelper::ToUtf8(m_host.GetProductName()).c_str(), TextHelper::ToUtf8(text).c_str());
    std::fflush(stderr);
}

std::wstring Valmoro4App::HandOffFailureText(FileHandOffClient::Result result, const std::wstring& path) const
{
    const std::wstring what = path.empty() ? L"Nie udało się przywołać okna działającego programu"
                                           : L"Nie udało się przekazać pliku " + path + L" działającemu programowi";
    switch (result) {
    case FileHandOffClient::Result::Opened:
        return {};
    case FileHandOffClient::Result::NoInstance:
        return what + L": program już działa, ale nie przyjmuje plików (jeszcze się uruchamia, kończy albo nie "
                      L"odpowiada). Spróbuj ponownie za chwilę.";
    case FileHandOffClient::Result::NotOpened:
        return path.empty() ? what + L"." : L"Działający program nie otworzył pliku " + path + L"; powód podał w swoim oknie.";
    case FileHandOffClient::Result::NoAnswer:
        return what + L": nie odpowiedział w ciągu " +
               std::to_wstring(std::chrono::duration_cast<std::chrono::seconds>(m_options.handOffTimeout).count()) +
               L" s.";
    case FileHandOffClient::Result::Closing:
        return L"Program się zamyka, a nie zamknął się w ciągu " +
               std::to_wstring(std::chrono::duration_cast<std::chrono::seconds>(m_options.closeWait).count()) +
               L" s, więc nie został uruchomiony ponownie" + (path.empty() ? L"" : L" z plikiem " + path) +
               L". Uruchom go jeszcze raz, gdy się zamknie.";
    }
    return {};
}

void Valmoro4App::OpenLogs()
{
    const std::wstring folder = OPath::GetProductAppDataFolder();
    for (const wchar_t* old : {L"LogError.txt", L"LogWarning.txt", L"LogInfo.txt"})
        OFiles::DeleteFile(OPath::Combine(folder, old));
    Log::Init(OPath::Combine(folder, L"Log.txt"));
    LogBuffer::Init(OPath::Combine(folder, L"LogAdditionalBuffer.txt"));
    CloudLog::Instance().AttachFile(OPath::Combine(folder, CloudLog::kFileName));
    m_logsOpen = true;
    Log::WriteInfo(L"START VALMORÓW", m_host.GetProductName(), L"Valmoro4App::Valmoro4App", __LINE__);
}

void Valmoro4App::RemoveStaleTemporaries()
{
    // The program's own folders with their subfolders, but for the folders
    // of desktops, whose saves remove their own temporaries and where the
    // user keeps files of their own; the folders the user saves desktops
    // and window files in, only their own files.
    const std::wstring documents = OPath::GetDocumentsFolder();
    std::vector<std::pair<std::wstring, bool>> folders = {
        {OPath::GetProductAppDataFolder(), true},
        {OPath::Combine(documents, m_host.GetProductName()), true},
        {OPath::Combine(documents, AppFilesGeneratorConsumer::kOutputFolderName), true}};
    for (const std::wstring& folder : CommandDialogs::StartFolders())
        folders.emplace_back(folder, false);
    for (const auto& [folder, intoSubfolders] : folders)
        for (const std::wstring& path :
             AtomicWriteTemporaries::RemoveStale(folder, DesktopRecord::kFileName, intoSubfolders))
            Log::WriteInfo(L"Usunięto plik tymczasowy pozostały po przerwanym zapisie: " + path, kSource,
                           L"Valmoro4App::InitInstance", __LINE__);
}

bool Valmoro4App::StartServices(const std::vector<std::wstring>& arguments)
{
    if (!m_host.InitServices())
        return false;
    // Settings files read before the services (Profile.xml) told nobody yet.
    for (const std::wstring& text : SettingsFile::TakeUntold())
        m_host.ShowError(text);
    // After the plug-ins: the style classes of their libraries are known.
    LoadStyles();
    StyleServices::SetSaveStyles([this] { return SaveStyles(true); });
    m_argumentParser = m_host.CreateArgumentParser();
    if (!m_argumentParser || !m_argumentParser->ParseSwitches(arguments, m_extended))
        return false;
    // "Utwórz styl" of the option popups is extended; a style made there is saved at once.
    MoreOptionsPopupBarDlgBase::SetExtendedMode(m_extended);
    MoreOptionsPopupBarDlgBase::SetStylesSaver([this] { SaveStyles(false); });
    if (!m_host.LoadThemes())
        return false;
    // Only the extended mode edits text-field styles apart from their users.
    if (!m_extended)
        StylesContainer::Instance().MakeAllRelatedStylesAsOwn();
    return true;
}

std::wstring Valmoro4App::StylesFolder(bool installed) const
{
    const std::wstring product = m_host.GetProductName();
    // Nothing is made beside the program: an installation may be read-only.
    if (installed) {
        const std::wstring folder = MakeInstallSettingsPath(product);
        return folder.empty() ? folder : OPath::Combine(folder, L"Styles");
    }
    std::wstring folder;
    return GetUserSettingsFolderPath(product, folder) ? OPath::Combine(folder, L"Styles") : std::wstring();
}

void Valmoro4App::LoadStyles()
{
    StylesContainer& styles = StylesContainer::Instance();
    if (const std::wstring installed = StylesFolder(true); !installed.empty())
        styles.LoadStyles(installed, true);
    SettingsManager earlier(m_host.GetProductName());
    if (const auto node = earlier.LoadStylesNode()) {
        styles.Unserialize(*node);
        std::wstring oldFile;
        // The old file goes only once its styles are safe in the new form.
        if (SaveStyles(true) && GetUserSettingsFilePath(m_host.GetProductName(), L"Styles", false, oldFile))
            OFiles::DeleteFile(oldFile);
        return;
    }
    const std::wstring user = StylesFolder(false);
    std::vector<std::wstring> setAside;
    std::vector<std::pair<std::wstring, std::wstring>> unknownKind;
    if (!user.empty())
        styles.LoadStyles(user, false, &setAside, &unknownKind);
    for (const std::wstring& path : setAside)
        m_host.ShowError(L"Nie udało się odczytać pliku stylu; odłożono go jako " + path +
                         L", a styl ma ustawienia domyślne.");
    if (unknownKind.empty())
        return;
    // Left where they are: the library of their kind may come back.
    std::wstring text = L"Style z tych plików nie są używane, bo program nie zna ich rodzaju; pliki pozostały bez "
                        L"zmian:";
    for (const auto& [path, kind] : unknownKind)
        text += L"\n" + path + L" („" + kind + L"”)";
    m_host.ShowError(text);
}

bool Valmoro4App::SaveStyles(bool clean)
{
    const std::wstring folder = StylesFolder(false);
    if (folder.empty()) {
        Log::WriteError(L"Brak folderu stylów użytkownika; style nie zostały zapisane.", kSource,
                        L"Valmoro4App::SaveStyles", __LINE__);
        return false;
    }
    return StylesContainer::Instance().SaveStyles(folder, clean);
}

bool Valmoro4App::StartFrame(const std::vector<std::wstring>& arguments)
{
    if (m_signals->IsRequested()) {
        Log::WriteInfo(L"Zakończenie na żądanie systemu przed utworzeniem okna głównego.", kSource,
                       L"Valmoro4App::InitInstance", __LINE__);
        return false;
    }
    m_frame = m_host.CreateFrame();
    if (!m_frame)
        return false;
    m_frameWindow = m_frame->GetSafeHwnd();
    m_frame->SetAppCmdTarget(this);
    // From the first step of the close on, a second start waits for this
    // one to end rather than hand its file to a window that is going.
    m_frame->SetClosingHandler([this] {
        if (m_handOffServer)
            m_handOffServer->SetClosing();
    });
    m_signals->SetCloseTarget(m_frameWindow);
    // Listened on only now: a second instance started earlier finds nobody
    // and ends without handing its file over.
    m_handOffServer = std::make_unique<FileHandOffServer>(
        GetRunAssocFileMessageName(m_options.programPath),
        [this](const std::wstring& path) { return ReceiveFileFromOtherInstance(path); });
    std::wstring error;
    if (m_detector->Acquire() == AppRunningDetector::State::Owned &&
        !m_handOffServer->StartListening(m_detector->GetSocketPath(), error)) {
        m_instanceCheckProblem = L"Kolejne uruchomienie programu nie przekaże temu oknu pliku ani go nie przywoła. " +
                                 error;
        Log::WriteWarning(m_instanceCheckProblem, kSource, L"Valmoro4App::InitInstance", __LINE__);
    }
    if (!m_instanceCheckProblem.empty())
        m_host.ShowError(m_instanceCheckProblem);
    // The last session first: a file of the command line opens into it and,
    // opened or not, never keeps it from loading.
    m_frame->StartSession();
    // The parser offers the file as a desktop first: that offer opens it
    // either way, or says why not.
    m_argumentParser->OpenFileArgument(arguments, [this](const std::wstring& path, bool asDesktop) {
        return asDesktop && OpenGivenFile(path);
    });
    if (const std::wstring refusal = ArgumentParser::GetRefusal(arguments); !refusal.empty()) {
        Log::WriteError(refusal, kSource, L"Valmoro4App::InitInstance", __LINE__);
        m_host.ShowError(refusal);
    }
    m_host.RunUpdaterHidden();
    // The ribbon and bars show their enabled states from the first paint on,
    // not only once some input has run the loop's idle pass.
    m_loop.RunIdle();
    return true;
}

void Valmoro4App::ExitInstance()
{
    m_aboutDlg.reset();
    if (m_started) {
        StylesContainer::Instance().CopyRelatedStylesToOwn();
        SaveStyles(true);
        Shutdown();
    }
    m_host.AskToUpdate();
}

void Valmoro4App::Shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_handOffServer.reset();
    m_signals.reset();
    // Before the plug-ins are freed: a style of a plug-in's class must not
    // outlive its code.
    StylesContainer::Instance().Release();
    m_host.DestroyServices();
    if (m_logsOpen) {
        Log::WriteInfo(L"KONIEC VALMORÓW", OPath::GetProductName(), L"Valmoro4App::Shutdown", __LINE__);
        Log::Close();
        LogBuffer::Close();
    }
}

IAppFrame* Valmoro4App::GetPulpitFrame() const
{
    return Wnd::IsWindow(m_frameWindow) ? m_frame : nullptr;
}

bool Valmoro4App::ReceiveFileFromOtherInstance(const std::wstring& path)
{
    // After the frame has closed nothing is opened: there is no panel left
    // to open into, and the services are going. The sender waits for this
    // instance to end and starts anew.
    IAppFrame* frame = GetPulpitFrame();
    if (!frame) {
        if (m_handOffServer)
            m_handOffServer->SetClosing();
        return false;
    }
    if (path.empty()) {
        frame->ActivateFrame();
        return true;
    }
    const BusyScope busy;
    if (!frame->HasActivePanelView())
        frame->ActivateFrame();
    return OpenGivenFile(path);
}

bool Valmoro4App::OpenGivenFile(const std::wstring& path)
{
    std::wstring reason;
    std::error_code ec;
    // Followed through links: a name may stand for a device or a pipe, which
    // a reader would wait on or read without end.
    const std::filesystem::file_status status = std::filesystem::status(OPath::ToFsPath(path), ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        reason = L"nie można go sprawdzić (" + TextHelper::FromUtf8(ec.message()) + L")";
    else if (!std::filesystem::exists(status))
        reason = L"plik nie istnieje";
    else if (std::filesystem::is_directory(status))
        reason = L"to jest folder, a nie plik";
    else if (!std::filesystem::is_regular_file(status))
        reason = L"to nie jest zwykły plik, lecz urządzenie, potok albo gniazdo";
    else if (m_host.OpenFile(path, true) || m_host.OpenFile(path, false))
        return true;
    // A desktop file that did not load has been told by the loader, with
    // its reason.
    else if (OPath::GetExtension(path) == L".v4s")
        return false;
    else if (m_host.IsWindowFileName(path))
        reason = L"plik okna jest uszkodzony albo niepełny i nie daje się odczytać";
    else
        reason = L"to nie jest plik pulpitu (.v4s) ani plik okna programu";
    const std::wstring text = L"Nie można otworzyć pliku " + path + L": " + reason + L".";
    Log::WriteError(text, kSource, L"Valmoro4App::OpenGivenFile", __LINE__);
    m_host.ShowError(text);
    return false;
}

void Valmoro4App::CloseFrame()
{
    if (Wnd* frame = Wnd::FromHandle(m_frameWindow))
        frame->SendMessage(WM_CLOSE);
}

void Valmoro4App::OnSessionCommitRequest()
{
    // Synchronous: the session manager may end the process right after.
    CloseFrame();
}

void Valmoro4App::OnLastWindowClosed()
{
    CloseFrame();
    m_loop.PostQuitMessage(0);
}

void Valmoro4App::OnAppAbout()
{
    IAppFrame* frame = GetPulpitFrame();
    if (!m_aboutDlg) {
        Wnd* parent = frame ? frame->GetLastActivePanelView() : nullptr;
        if (!parent && frame)
            parent = Wnd::FromHandle(m_frameWindow);
        m_aboutDlg = std::make_unique<AboutDlg>(AppVersionNumber::FromString(kAppVersionText).value_or(AppVersionNumber{}), m_host.GetAboutDlgData());
        if (!m_aboutDlg->CreateAbout(parent))
            Log::WriteError(L"Nie udało się utworzyć okna informacji o programie.", kSource,
                            L"Valmoro4App::OnAppAbout", __LINE__);
    }
    if (Wnd::IsWindow(m_aboutDlg->GetSafeHwnd()))
        m_aboutDlg->ShowOverParent();
}

void Valmoro4App::CollectThemeWindowStyles(Settings& node, std::wstring& ownStyles) const
{
    std::vector<IGenericModule*> modules;
    m_host.CollectModulesWithStyles(modules);
    for (const IGenericModule* module : modules) {
        const int styleId = module->GetFirstNamedWindowStyleId();
        if (styleId == kOwnStyleMark)
            ownStyles += L"\n" + module->GetModuleName();
        else if (styleId != 0)
            node[module->GetModuleName()] = StylesContainer::Instance().GetStyleGuid(styleId);
    }
}

void Valmoro4App::ExportTheme()
{
    if (!m_extended)
        return;
    Wnd* parent = Wnd::FromHandle(m_frameWindow);
    Settings tree;
    std::wstring ownStyles;
    CollectThemeWindowStyles(tree[L"WindowStyles"], ownStyles);
    if (!ownStyles.empty()) {
        MessageBox(parent, L"Moduły\n" + ownStyles + L"\n posiadają styl własny bądź nie mają otwartego okna.",
                   m_host.GetProductName(), MB_OK);
        return;
    }
    tree[L"ApplicationStyle"] = ApplicationSkin::GetApplicationSkinName(ApplicationSkin::GetCurrentIndex());
    FileDialog dialog(false, L".xml", L"", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"Themes (*.v4theme)|*.v4theme||");
    if (dialog.DoModal() != IDOK)
        return;
    if (!tree.SaveToFile(dialog.GetPathName(), L"V4Theme"))
        m_host.ShowError(L"Nie udało się zapisać motywu " + dialog.GetPathName() + L".");
}

void Valmoro4App::OnSaveAdditionalLog()
{
    MessageBox(Wnd::FromHandle(m_frameWindow), L"Zapisanie zawartości bufora logów dodatkowych",
               m_host.GetProductName(), MB_OK);
    m_host.SaveAdditionalLogBuffer();
}
