// The terminal's entry point: the application object takes the
// single-instance lock, hands a file to a running instance or starts the
// program. With a display the main window opens and Qt's loop runs until it
// closes; without one the start ends once the services have started: what
// started is logged and the plug-ins stopped.
#include "app/AppMediator.h"
#include "app/ArgumentParser.h"
#include "app/ApplicationThemesHost.h"
#include "app/BLProvidersManager.h"
#include "app/ConsumerManager.h"
#include "app/IMonitorLayout.h"
#include "app/MainFrame.h"
#include "app/MediatorStartHost.h"
#include "app/QtStylePreviewRenderer.h"
#include "app/Valmoro4App.h"
#include "app/Valmoro4OrbisFactory.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/StyleBase.h"
#include "platform/kit/ColorDialog.h"
#include "platform/kit/MultiMonitor.h"
#include "platform/qt/QtColorDialog.h"
#include "platform/qt/QtScreenLayout.h"
#include "platform/qt/QtUIHost.h"
#include "platform/threading/Log.h"
#include "platform/ui/UILoop.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/PathBytes.h"
#include "platform/util/ProcessMemory.h"
#include "platform/util/TextHelper.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

const wchar_t kSource[] = L"Valmoro 4";
const wchar_t kFunction[] = L"main";

void LogStartedServices(AppMediator& mediator)
{
    std::vector<std::wstring> providers;
    mediator.GetProviderNames(providers);
    std::wstring names;
    for (const std::wstring& name : providers)
        names += (names.empty() ? L"" : L", ") + name;
    std::set<DSProp> series;
    mediator.GetAllSeries(series);
    std::size_t groups = 0;
    for (GeneralSettingsManager::CConstIterator it(mediator.GetGeneralSettingsManager()); it.IsNotEnd(); it.Next())
        ++groups;
    mediator.LogInfo(kSource, kFunction, __LINE__,
                     L"Uruchomiono usługi: dostawcy danych " + names + L" (bieżący: " +
                         mediator.GetCurrentProvider()->GetModuleName() + L"), konsumenci " +
                         std::to_wstring(mediator.GetConsumerManager()->GetConsumers().size()) +
                         L", grupy ustawień " + std::to_wstring(groups) + L", serie danych " +
                         std::to_wstring(series.size()) + L".");
}

// The start without a window ends at once: the plug-ins are stopped and
// released as after an aborted start, then the modules let go.
void EndWithoutFrame(AppMediator& mediator)
{
    LogStartedServices(mediator);
    mediator.CloseMessagePopups();
    mediator.AbortStart();
    mediator.ReleaseModules();
}

// The program's convention for what reaches an entry point.
void LogCaughtException(std::exception_ptr caught)
{
    try {
        std::rethrow_exception(caught);
    } catch (const char* text) {
        if (text)
            Log::WriteError(TextHelper::FromUtf8(text), kSource, kFunction, __LINE__);
    } catch (const wchar_t* text) {
        if (text)
            Log::WriteError(text, kSource, kFunction, __LINE__);
    } catch (const std::exception& error) {
        Log::WriteErrorEx(error, kSource, kFunction, __LINE__);
    } catch (...) {
        Log::WriteError(L"Nieznany wyjątek.", kSource, kFunction, __LINE__);
    }
}

class QtMonitorLayout : public IMonitorLayout {
public:
    CRect NearestWorkArea(const CRect& rect) const override { return QtScreenLayout::NearestWorkArea(rect); }
};

std::wstring GetEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value ? TextHelper::FromUtf8(value) : std::wstring();
}

// Qt is asked only when it can show something: a platform chosen by
// QT_QPA_PLATFORM (offscreen among them) or an X or Wayland display.
bool HasDisplay()
{
    return !GetEnv("QT_QPA_PLATFORM").empty() || !GetEnv("DISPLAY").empty() || !GetEnv("WAYLAND_DISPLAY").empty();
}

// VALMORO_SCREENSHOT=<path>: once the window has been drawn and the
// providers have reported their first time and status (they do so once a
// second), saves it as a PNG and closes it as the Close command does.
void TakeScreenshotAndClose(QtUIHost& ui, MainFrame& frame, const std::wstring& path)
{
    ui.ProcessEvents(std::chrono::milliseconds(1500));
    if (QtUIHost::SaveScreenshotPng(frame, path))
        Log::WriteInfo(L"Zapisano zrzut okna: " + path, kSource, kFunction, __LINE__);
    else
        Log::WriteError(L"Nie udało się zapisać zrzutu okna: " + path, kSource, kFunction, __LINE__);
    frame.SendMessage(WM_CLOSE);
}

// VALMORO_FIRST_PAINT_REPORT=<path>: for start-up measuring, writes the
// steady clock (nanoseconds) of the window's first paint, then closes it as
// the Close command does.
void ReportFirstPaintAndClose(MainFrame& frame, const std::wstring& path)
{
    if (QtUIHost::WaitUntilPainted(frame, std::chrono::seconds(60))) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        OFiles::WriteFileAtomic(path, std::to_string(std::chrono::nanoseconds(now).count()));
    }
    frame.SendMessage(WM_CLOSE);
}

int Run(int& argc, char** argv, const std::vector<std::wstring>& arguments)
{
    std::unique_ptr<QtUIHost> ui;
    std::optional<UILoop> bareLoop;
    if (HasDisplay())
        ui = std::make_unique<QtUIHost>(argc, argv);
    else
        bareLoop.emplace();
    UILoop& loop = ui ? ui->GetLoop() : *bareLoop;
    const QtMonitorLayout monitors;
    MediatorStartHost host;
    ApplicationThemesHost themes;
    std::unique_ptr<MainFrame> frame;
    bool servicesStarted = false;
    Valmoro4App::Options options;
    options.programPath = OPath::FromFsPath(std::filesystem::read_symlink("/proc/self/exe"));
    Valmoro4App app(host, loop, options);
    if (ui) {
        // Popups keep to the work area of the screen they open on.
        MultiMonitor::SetWorkAreaSource(&QtScreenLayout::NearestWorkArea);
        MultiMonitor::SetScreenSource(&QtScreenLayout::NearestScreen);
        ColorDialog::SetRunner(&QtColorDialog::Run);
        StyleBase::SetPreviewRenderer(&QtStylePreviewRenderer::Render);
        // The session manager's end and the last window closed end the
        // program as the Close command does.
        ui->SetSessionEndHandlers([&app] { app.OnSessionCommitRequest(); }, [&app] { app.OnLastWindowClosed(); });
        host.SetThemesLoader([&themes] { return themes.GetThemes().LoadAll(); });
        host.SetFrameMaker([&]() -> IAppFrame* {
            frame = MainFrame::CreateThroughFactory({&monitors, app.IsExtended(), &themes});
            return frame.get();
        });
    } else {
        host.SetFrameMaker([&servicesStarted]() -> IAppFrame* {
            EndWithoutFrame(*AppMediator::Instance());
            servicesStarted = true;
            return nullptr;
        });
    }
    int exitCode = 1;
    try {
        if (app.InitInstance(arguments) && ui && frame) {
            const std::wstring screenshot = GetEnv("VALMORO_SCREENSHOT");
            const std::wstring paintReport = GetEnv("VALMORO_FIRST_PAINT_REPORT");
            if (!paintReport.empty())
                ReportFirstPaintAndClose(*frame, paintReport);
            else if (!screenshot.empty())
                TakeScreenshotAndClose(*ui, *frame, screenshot);
            exitCode = ui->Run();
        }
        app.ExitInstance();
    } catch (...) {
        // Logged while the application object still holds the log open.
        LogCaughtException(std::current_exception());
        return 1;
    }
    if (app.IsStarted())
        return exitCode;
    const bool handedOver = app.GetHandOffResult() == FileHandOffClient::Result::Opened;
    return servicesStarted || handedOver ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    ProcessMemory::PrepareHeapForStart();
    std::vector<std::wstring> arguments;
    // As bytes: a file whose name is not UTF-8 opens all the same.
    for (int i = 1; i < argc; ++i)
        arguments.push_back(PathBytes::ToText(argv[i]));
    // Answered before anything starts: no lock, no log, no window.
    const std::wstring info = ArgumentParser::GetInfoText(arguments, Valmoro4OrbisFactory().GetProductName());
    if (!info.empty()) {
        std::fputs(TextHelper::ToUtf8(info).c_str(), stdout);
        return 0;
    }
    try {
        return Run(argc, argv, arguments);
    } catch (...) {
        return 1;
    }
}
