#include "charttools/FormationFiboTimzoneLevelsWindowManager.h"

#include "platform/modules/chart/FiboLevelsContainer.h"

bool FormationFiboTimzoneLevelsWindowManager::CreateWindowObj(Wnd*)
{
    return false;
}

void FormationFiboTimzoneLevelsWindowManager::UpdateWindowObjData() {}

IEventObserver* FormationFiboTimzoneLevelsWindowManager::GetWindowEventObserver()
{
    return nullptr;
}

std::shared_ptr<FiboLevelsContainer> FormationFiboTimzoneLevelsWindowManager::GetLevels()
{
    return nullptr;
}
