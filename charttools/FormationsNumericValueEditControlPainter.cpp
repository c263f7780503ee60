/*
 * Paints an edit control as a link-like value followed by its caption. Draw takes the value's
 * strip from ValueArea and gives the same strip to the control for mouse tracking. Hover is asked
 * for before that update, so it refers to the area set earlier.
 */
#include "charttools/FormationsNumericValueEditControlPainter.h"

#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"

CRect FormationsNumericValueEditControlPainter::ValueArea(const CRect& rect) const
{
    // With rect.left 100 and a value width of 40 the value spans 103 to 143; Draw starts the
    // caption at 146, leaving 3 between them.
    return {rect.left + 3, rect.top, rect.left + 3 + m_valueWidth, rect.bottom};
}

void FormationsNumericValueEditControlPainter::Draw(Graphics& graphics, RibbonEditExControl& control,
                                                    const CRect& rect)
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    const Font previous = graphics.GetFont();
    graphics.SetFont(palette.font);
    const CRect value = ValueArea(rect);
    CRect caption{rect.left + m_valueWidth + 6, rect.top, rect.right, rect.bottom};
    const COLORREF text = control.GetEnabled() ? palette.controlText : palette.controlDisabledText;
    PaintManager::Get().DrawCaptionText(graphics, control.GetCaption(), caption, text,
                                        DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    const bool hover = control.GetEnabled() && control.MouseOverTrackArea();
    const std::wstring& shown = control.GetEditText();
    m_hyperlinkHelper.Draw(graphics, shown.empty() ? L"-" : shown, value,
                           control.GetEnabled() ? palette.accent : palette.controlDisabledText, hover, false);
    control.UpdateMouseTrackArea(value);
    // The caller's font goes back, since the palette font was set on its own graphics.
    graphics.SetFont(previous);
}
