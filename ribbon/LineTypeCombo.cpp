/*
 * Shows the combo's field as a pen line: the edit text becomes a style number, which
 * LineTypeGalleryItem draws just as it does in its own cells.
 */
#include "ribbon/LineTypeCombo.h"

#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"
#include "ribbon/LineTypeGalleryItem.h"

#include <cwchar>

namespace {

// Room the kit keeps for the drop arrow at the field's right.
constexpr int kDropArrowWidth = 16;

} // namespace

int LineTypeCombo::GetPenStyle() const
{
    // "3" gives 3, and text that does not begin with a number gives 0.
    return static_cast<int>(std::wcstol(GetEditText().c_str(), nullptr, 10));
}

bool LineTypeCombo::DrawFieldContent(Graphics& graphics, const CRect& field) const
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    COLORREF colour = palette.controlText;
    // Disabled is tested first, so a disabled box is not highlighted even with the focus.
    if (!GetEnabled()) {
        colour = palette.controlDisabledText;
    } else if (IsFocused()) {
        graphics.FillSolidRect({field.left + 1, field.top + 1, field.right - 1, field.bottom - 1}, palette.accent);
        colour = palette.accentText;
    }
    const CRect line{field.left, field.top, field.right - kDropArrowWidth, field.bottom};
    LineTypeGalleryItem::DrawPenLine(graphics, line, GetPenStyle(), colour);
    return true;
}
