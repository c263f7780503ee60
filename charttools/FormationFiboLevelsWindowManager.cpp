#include "charttools/FormationFiboLevelsWindowManager.h"

#include "platform/modules/chart/FiboLevelsContainer.h"

bool FormationFiboLevelsWindowManager::CreateWindowObj(Wnd*)
{
    return false;
}

void FormationFiboLevelsWindowManager::UpdateWindowObjData() {}

IEventObserver* FormationFiboLevelsWindowManager::GetWindowEventObserver()
{
    return nullptr;
}

std::shared_ptr<FiboLevelsContainer> FormationFiboLevelsWindowManager::GetLevels()
{
    return nullptr;
}
