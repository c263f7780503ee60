// Feeds arbitrary bytes to the cloud service's answer readers as the worker
// hands them on: the check every answer passes (for each status it treats
// apart) and the main thread's reading of each kind of answer, which reads
// the alert definitions and the fired alerts of the lists.
#include "cloud/CloudAlertManager.h"
#include "cloud/CloudHttpControlResults.h"
#include "cloud/CloudMessageManager.h"
#include "cloud/CloudRequestKind.h"
#include "cloud/CloudSettings.h"
#include "platform/util/TextHelper.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring text = TextHelper::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int status : {200, 401, 404}) {
        for (int kind : {eGetAllAlerts, eGetAlertEvents, eAddAlert})
            CloudHttpControlResults(text, kind, status).Check(false);
    }

    CloudSettings settings;
    CloudAlertManager alerts(nullptr);
    CloudMessageManager messages(settings, alerts);
    alerts.SetMessageManager(&messages);
    for (int kind = eGetUser; kind <= eChangeCloudAlertNotifications; ++kind)
        messages.OnAnswer(text, kind, 200);
    return 0;
}
