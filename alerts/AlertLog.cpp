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

} // namespace

void AlertLog::AddLog(int kind, const std::wstring& text)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (mediator == nullptr || mediator->GetEditionCode() != kLoggingEdition)
        return;
    mediator->LogInfo(mediator->GetAppName(), L"AlertLog::AddLog", __LINE__, Prefix(kind) + text);
}
