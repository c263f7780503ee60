#include "app/ThemeColors.h"

#include "platform/kit/PaintManager.h"

namespace {

using Field = COLORREF KitPalette::*;
using P = KitPalette;

constexpr Field kFields[ThemeColors::kCount] = {
    // 0-9: scroll bar, desktop, active and inactive caption, menu, window,
    // window frame, menu text, window text, caption text.
    &P::barBack, &P::captionBack, &P::captionBack, &P::tabRowBack, &P::barBack, &P::fieldBack, &P::controlBorder,
    &P::controlText, &P::controlText, &P::captionText,
    // 10-19: active and inactive border, workspace, highlight and its text,
    // button face, shadow, grey text, button text, inactive caption text.
    &P::controlBorder, &P::groupSeparator, &P::fieldBack, &P::accent, &P::accentText, &P::barBack, &P::controlBorder,
    &P::controlDisabledText, &P::controlText, &P::tabText,
    // 20-29: button highlight, dark shadow, light, tooltip text and
    // background, unused, hot light, caption gradients, menu highlight.
    &P::groupsBack, &P::groupSeparator, &P::groupsBack, &P::controlText, &P::groupsBack, &P::barBack, &P::accent,
    &P::captionBack, &P::tabRowBack, &P::controlHotBack,
    // 30-39: bar face, hot back and border, pressed, checked, checked hot,
    // checked border, icon shadow, grey text, gripper.
    &P::barBack, &P::controlHotBack, &P::accent, &P::controlCheckedBack, &P::controlCheckedBack, &P::controlHotBack,
    &P::accent, &P::groupSeparator, &P::controlDisabledText, &P::groupSeparator,
    // 40-49: separator and grid lines, popup background, disabled, menu
    // bar face, expanded and border, menu text, hot text, bar text, pressed text.
    &P::groupSeparator, &P::groupsBack, &P::controlDisabledText, &P::tabRowBack, &P::groupsBack, &P::controlBorder,
    &P::tabText, &P::controlText, &P::controlText, &P::controlText,
    // 50-61: inactive tab back and text, inactive row text, frame caption
    // and its text, status bar and its text, progress track and fill,
    // field, accent and accent text.
    &P::barBack, &P::tabText, &P::controlDisabledText, &P::captionBack, &P::captionText, &P::statusBack,
    &P::statusText, &P::progressBack, &P::progressFill, &P::fieldBack, &P::accent, &P::accentText,
};

} // namespace

std::uint32_t ThemeColors::Get(int index)
{
    if (index < 0 || index >= kCount)
        return 0;
    return PaintManager::Get().GetPalette().*kFields[index];
}
