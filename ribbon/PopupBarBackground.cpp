#include "ribbon/PopupBarBackground.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/DialogControl.h"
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

bool IsDark(COLORREF colour)
{
    constexpr int kDarkLuma = 110;
    return (299 * GetRValue(colour) + 587 * GetGValue(colour) + 114 * GetBValue(colour)) / 1000 < kDarkLuma;
}

} // namespace

void DrawPopupBarBackground(const CRect& rect, Graphics& graphics)
{
    const IAppMediator* mediator = PluginBase::GetAppMediator();
    const COLORREF top = mediator ? mediator->GetThemeColor(kTopColour) : PaintManager::Get().GetPalette().barBack;
    // The popups' labels and boxes keep the light look's dark text: under a
    // dark skin the panel takes the light face, so they stay readable.
    if (IsDark(top)) {
        graphics.FillSolidRect(rect, DialogControl::Look::Face);
        return;
    }
    if (!mediator) {
        graphics.FillSolidRect(rect, top);
        return;
    }
    const COLORREF bottom = MixColor(mediator->GetThemeColor(kMixedColour), top);
    graphics.FillGradient(rect, top, bottom, Graphics::Gradient::Vertical);
}
