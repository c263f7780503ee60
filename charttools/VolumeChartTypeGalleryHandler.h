#pragma once
#include "ribbon/LinearChartTypeGaleryHandler.h"

// Chart types 1, 4 and 5 of the active chart, the types of the column
// gallery; it reads the type as the line gallery's handler does.
class VolumeChartTypeGalleryHandler : public LinearChartTypeGaleryHandler {
public:
    using LinearChartTypeGaleryHandler::LinearChartTypeGaleryHandler;
    void SetChartType(int type) override;
};
