/*
 * Paints the group area and tints it when the active tab is a context tab other than a main one.
 * GroupImageName makes that decision and FillGroupRect goes by the name it returns, so name and
 * tint cannot disagree.
 */
#include "ribbon/OrtelanRibbonPaintManager.h"

#include "platform/ui/Graphics.h"
#include "ribbon/ControlGalleryPaintManagerEx.h"
#include "ribbon/ValmoroTab.h"

namespace {
constexpr wchar_t kPlainGroups[] = L"RIBBONGROUPS";
// How strongly the context colour tints the group area.
constexpr int kContextTintAlpha = 40;

// The result is the middle part of an image name: Green leads to "CONTEXTTABGREENCLIENT".
const wchar_t* ContextColorName(ContextColor color)
{
    switch (color) {
    case ContextColor::Blue: return L"BLUE";
    case ContextColor::Yellow: return L"YELLOW";
    case ContextColor::Green: return L"GREEN";
    case ContextColor::Red: return L"RED";
    case ContextColor::Purple: return L"PURPLE";
    case ContextColor::Cyan: return L"CYAN";
    case ContextColor::Orange: return L"ORANGE";
    case ContextColor::None: break;
    }
    return L"";
}

// The cast gives null for a null tab and for a tab that is no ValmoroTab; neither counts as main.
bool IsMainTab(const RibbonTab* tab)
{
    const auto* valmoroTab = dynamic_cast<const ValmoroTab*>(tab);
    return valmoroTab && valmoroTab->GetLevel() == ertlMain;
}
} // namespace

OrtelanRibbonPaintManager::OrtelanRibbonPaintManager()
{
    SetGalleryPaintManager(std::make_unique<ControlGalleryPaintManagerEx>());
}

std::wstring OrtelanRibbonPaintManager::GroupImageName(const RibbonTab* activeTab)
{
    if (!activeTab || activeTab->GetContextColor() == ContextColor::None || IsMainTab(activeTab))
        return kPlainGroups;
    return std::wstring(L"CONTEXTTAB") + ContextColorName(activeTab->GetContextColor()) + L"CLIENT";
}

void OrtelanRibbonPaintManager::FillGroupRect(Graphics& graphics, const RibbonTab* activeTab, const CRect& rect)
{
    // The base class paints first, since the translucent tint has to blend with what is already
    // there.
    PaintManager::FillGroupRect(graphics, activeTab, rect);
    // A name other than the plain one implies that activeTab is not null, so it may be
    // dereferenced.
    if (GroupImageName(activeTab) != kPlainGroups)
        graphics.FillAlphaRect(rect, ContextColorValue(activeTab->GetContextColor()), kContextTintAlpha);
}
