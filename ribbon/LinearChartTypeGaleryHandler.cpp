/*
 * Passes chart types between a gallery and the active chart, which is looked up anew on each call.
 */
#include "ribbon/LinearChartTypeGaleryHandler.h"

#include "ribbon/IActiveChartObjects.h"

void LinearChartTypeGaleryHandler::SetChartType(int type)
{
    if (type != 0 && type != 6 && type != 7)
        return;
    if (IActiveChartObjects* chart = ActiveChart())
        chart->SetChartType(type);
}

// Unlike SetChartType, this does not filter the type.
int LinearChartTypeGaleryHandler::GetChartType()
{
    const IActiveChartObjects* chart = ActiveChart();
    return chart ? chart->GetChartType() : -1;
}
