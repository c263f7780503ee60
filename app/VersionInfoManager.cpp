/*
 * Keeps the one set of news flags of a run and tells whether the news are due by asking the data
 * version updater, which it reaches through the mediator.
 */
#include "app/VersionInfoManager.h"

#include "app/AppMediator.h"
#include "app/DataVersionUpdater.h"
#include "platform/threading/Log.h"

#include <exception>

VersionInfoManager& VersionInfoManager::Instance()
{
    static VersionInfoManager instance;
    return instance;
}

bool VersionInfoManager::IsNewsDue()
{
    try {
        AppMediator* mediator = AppMediator::Instance();
        const std::shared_ptr<DataVersionUpdater> updater = mediator ? mediator->GetDataVersionUpdater() : nullptr;
        // No mediator or no updater counts as not due.
        return updater && updater->IsUpdatedFromOlder();
    } catch (const std::exception& exception) {
        Log::WriteErrorEx(exception, L"Valmoro 4", L"VersionInfoManager::IsNewsDue", __LINE__);
        return false;
    }
}
