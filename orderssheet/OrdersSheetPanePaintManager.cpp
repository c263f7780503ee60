/*
 * Fills each splitter with one solid colour, looked up in the sheet style at every draw, so a
 * changed style shows at the next repaint.
 */
#include "orderssheet/OrdersSheetPanePaintManager.h"

#include "orderssheet/OrdersSheetSettings.h"
#include "platform/core/StyleBase.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Wnd.h"

OrdersSheetPanePaintManager::OrdersSheetPanePaintManager(const OrdersSheetSettings* settings) : m_settings(settings)
{
    SetSplitterSize(kSplitterSize);
}

COLORREF OrdersSheetPanePaintManager::GetSplitterColor() const
{
    // The settings are not owned and may be null; null settings and a missing style both give
    // kNoStyleColor.
    const std::shared_ptr<StyleBase> style = m_settings ? m_settings->GetStyleOrDefault() : nullptr;
    return style ? static_cast<COLORREF>(style->GetValue(kSplitterColorParameter)) : kNoStyleColor;
}

void OrdersSheetPanePaintManager::DrawSplitter(Graphics& graphics, Wnd& splitter)
{
    graphics.FillSolidRect(splitter.GetClientRect(), GetSplitterColor());
}
