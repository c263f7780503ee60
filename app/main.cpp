// The terminal's entry point. Until the window layer arrives the program
// starts its services, logs what it started and ends.
#include "app/AppMediator.h"
#include "app/BLProvidersManager.h"
#include "app/ConsumerManager.h"
#include "app/CrashHandlerBase.h"
#include "app/CrashHandlerHolder.h"
#include "app/CrashReportSender.h"
#include "app/Valmoro4FactoryBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/threading/Log.h"
#include "platform/threading/LogBuffer.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <exception>
#include <set>
#include <string>
#include <vector>

namespace {

const wchar_t kSource[] = L"Valmoro 4";
const wchar_t kFunction[] = L"main";

// The user folder: a fresh set of level logs, the process log and the
// additional log buffer.
void OpenLogs(const std::wstring& productName)
{
    const std::wstring folder = OPath::GetProductAppDataFolder();
    for (const wchar_t* old : {L"LogError.txt", L"LogWarning.txt", L"LogInfo.txt"})
        OFiles::DeleteFile(OPath::Combine(folder, old));
    Log::Init(OPath::Combine(folder, L"Log.txt"));
    LogBuffer::Init(OPath::Combine(folder, L"LogAdditionalBuffer.txt"));
    Log::WriteInfo(L"START VALMORÓW", productName, kFunction, __LINE__);
}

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
int RunServices(AppMediator& mediator)
{
    if (!mediator.Init())
        return 1;
    LogStartedServices(mediator);
    mediator.CloseMessagePopups();
    mediator.AbortStart();
    mediator.ReleaseModules();
    return 0;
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

}  // namespace

int main(int, char**)
{
    int result = 1;
    try {
        AppMediator& mediator = *AppMediator::Instance();
        const std::wstring productName = mediator.GetAppName();
        OPath::SetProductName(productName);
        const auto factory = mediator.GetFactory();
        CrashHandlerHolder crashHandler([factory] { return factory->CreateCrashReportHandler(); });
        crashHandler.InstallCrashHandler(L"", L"");
        mediator.SetCrashHandlerHolder(&crashHandler);
        OpenLogs(productName);
        // Reports of earlier crashes go out in the background while the
        // program runs.
        CrashReportSender crashReports;
        crashReports.Start();

        result = RunServices(mediator);
        AppMediator::DestroyInstance();
    } catch (...) {
        LogCaughtException(std::current_exception());
        AppMediator::DestroyInstance();
    }
    Log::Close();
    LogBuffer::Close();
    return result;
}
