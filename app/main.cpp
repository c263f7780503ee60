// The terminal's entry point: the application object takes the
// single-instance lock, hands a file to a running instance or starts the
// program. Until the window layer gives it a frame the start ends once the
// services have started: what started is logged and the plug-ins stopped.
#include "app/AppMediator.h"
#include "app/BLProvidersManager.h"
#include "app/ConsumerManager.h"
#include "app/MediatorStartHost.h"
#include "app/Valmoro4App.h"
#include "platform/core/ProviderBase.h"
#include "platform/threading/Log.h"
#include "platform/ui/UILoop.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <exception>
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

int Run(const std::vector<std::wstring>& arguments)
{
    UILoop loop;
    MediatorStartHost host;
    bool servicesStarted = false;
    host.SetFrameMaker([&servicesStarted]() -> IAppFrame* {
        EndWithoutFrame(*AppMediator::Instance());
        servicesStarted = true;
        return nullptr;
    });
    Valmoro4App::Options options;
    options.programPath = OPath::FromFsPath(std::filesystem::read_symlink("/proc/self/exe"));
    Valmoro4App app(host, loop, options);
    try {
        app.InitInstance(arguments);
        app.ExitInstance();
    } catch (...) {
        // Logged while the application object still holds the log open.
        LogCaughtException(std::current_exception());
        return 1;
    }
    const bool handedOver = app.GetHandOffResult() == FileHandOffClient::Result::Opened;
    return servicesStarted || handedOver ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::wstring> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(TextHelper::FromUtf8(argv[i]));
    try {
        return Run(arguments);
    } catch (...) {
        return 1;
    }
}
