#include "platform/modules/chart/ActiveObjectsContainer.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/modules/chart/ChartWnd.h"

ChartWnd* ActiveObjectsContainer::GetActiveChart()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? dynamic_cast<ChartWnd*>(mediator->GetActiveModuleWnd()) : nullptr;
}

bool ActiveObjectsContainer::AddPointer(int kind)
{
    ChartWnd* chart = GetActiveChart();
    return chart && chart->AddIndicator(kind, {});
}

bool ActiveObjectsContainer::AddUserIndicator(const std::wstring& alias)
{
    ChartWnd* chart = GetActiveChart();
    return chart && chart->AddUserIndicator(alias);
}
