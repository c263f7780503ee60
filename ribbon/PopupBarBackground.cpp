#include "ribbon/PopupBarBackground.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"

namespace {

constexpr int kTopColour = 41;
constexpr int kMixedColour = 30;

// Each channel halfway between the two colours.
COLORREF MixColor(COLORREF a, COLORREF b)
{
    const auto half = [](int x, int y) { return static_cast<std::uint8_t>((x + y) / 2); };
    return RGB(half(GetRValue(a), GetRValue(b)), half(GetGValue(a), GetGValue(b)), half(GetBValue(a), GetBValue(b)));
}

} // namespace

void DrawPopupBarBackground(const CRect& rect, Graphics& graphics)
{
    const IAppMediator* mediator = PluginBase::GetAppMediator();
    if (!mediator) {
        graphics.FillSolidRect(rect, PaintManager::Get().GetPalette().barBack);
        return;
    }
    const COLORREF top = mediator->GetThemeColor(kTopColour);
    const COLORREF bottom = MixColor(mediator->GetThemeColor(kMixedColour), top);
    graphics.FillGradient(rect, top, bottom, Graphics::Gradient::Vertical);
}
