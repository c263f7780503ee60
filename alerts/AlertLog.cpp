/*
 * Puts a prefix for the kind before the caller's text and sends the line to the program's log,
 * provided the services exist and report the logging edition.
 */
#include "alerts/AlertLog.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"

namespace {

const wchar_t* Prefix(int kind)
{
    switch (kind) {
    case AlertLog::Added:
        return L"Alert lokalny dodanie - ";
    case AlertLog::Edited:
        return L"Alert lokalny edycja - ";
    case AlertLog::Generated:
        return L"Alert lokalny generacja - ";
    case AlertLog::Removed:
        return L"Alert lokalny usunięcie - ";
    case AlertLog::IncompleteRemoved:
        return L"Alert lokalny niekompletny usunięcie - ";
    default:
        return L"";
    }
}

// The services when this edition keeps the alert log, else null.
IAppMediator* LoggingMediator()
{
    // Asked anew at each call, so lines logged before the services exist are dropped and later
    // ones are written.
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator != nullptr && mediator->GetEditionCode() == AlertLog::kLoggingEdition ? mediator : nullptr;
}

} // namespace

bool AlertLog::IsEnabled()
{
    return LoggingMediator() != nullptr;
}

void AlertLog::AddLog(int kind, const std::wstring& text)
{
    // One lookup serves both as the test and as the target.
    if (IAppMediator* mediator = LoggingMediator())
        mediator->LogInfo(mediator->GetAppName(), L"AlertLog::AddLog", __LINE__, Prefix(kind) + text);
}
