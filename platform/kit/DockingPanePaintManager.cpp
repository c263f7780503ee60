/*
 * Gives splitter bars their default look, one flat grey fill.
 */
#include "platform/kit/DockingPanePaintManager.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/Wnd.h"

void DockingPanePaintManager::DrawSplitter(Graphics& graphics, Wnd& splitter)
{
    graphics.FillSolidRect(splitter.GetClientRect(), RGB(160, 160, 160));
}
