/*
 * Passes types 1, 4 and 5 to the active chart, if there is one, and ignores others.
 */
#include "charttools/VolumeChartTypeGalleryHandler.h"

#include "ribbon/IActiveChartObjects.h"

void VolumeChartTypeGalleryHandler::SetChartType(int type)
{
    if (type != 1 && type != 4 && type != 5)
        return;
    if (IActiveChartObjects* chart = ActiveChart())
        chart->SetChartType(type);
}
