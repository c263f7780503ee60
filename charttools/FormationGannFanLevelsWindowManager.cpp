#include "charttools/FormationGannFanLevelsWindowManager.h"

#include "platform/modules/chart/GannFanLevelsContainer.h"

bool FormationGannFanLevelsWindowManager::CreateWindowObj(Wnd*)
{
    return false;
}

void FormationGannFanLevelsWindowManager::UpdateWindowObjData() {}

IEventObserver* FormationGannFanLevelsWindowManager::GetWindowEventObserver()
{
    return nullptr;
}

std::shared_ptr<GannFanLevelsContainer> FormationGannFanLevelsWindowManager::GetLevels()
{
    return nullptr;
}
