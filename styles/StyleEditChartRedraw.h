#pragma once
#include "platform/modules/chart/ActiveObjectsContainer.h"

// The chart element and drawing-tool styles are drawn by the active chart,
// which repaints its view after a change.
namespace StyleEditChartRedraw {
inline void Redraw() { ActiveObjectsContainer::RedrawDialogAfterStyleChanged(1); }
} // namespace StyleEditChartRedraw
