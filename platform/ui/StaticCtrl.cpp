/*
 * Paints either a text or a picture, chosen by the type bits of the window style. The bitmap and
 * icon types draw only the stored image, so with none set they paint nothing, even if the window
 * has a text.
 */
#include "platform/ui/StaticCtrl.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowMessages.h"

void StaticCtrl::SetImage(const Image& image)
{
    m_image = image;
    Invalidate();
}

unsigned StaticCtrl::OnGetDlgCode()
{
    return DLGC_STATIC;
}

void StaticCtrl::OnPaint(Graphics& graphics)
{
    const unsigned style = GetStyle();
    const unsigned type = style & SS_TYPEMASK;
    const CRect client = GetClientRect();
    if (type == SS_BITMAP || type == SS_ICON) {
        if (m_image.IsNull())
            return;
        CPoint at{0, 0};
        // An image 40 wide in a client 100 wide starts at x = 30; one 140 wide starts at -20, so
        // it overhangs equally on both sides.
        if (style & SS_CENTERIMAGE)
            at = {(client.Width() - m_image.GetWidth()) / 2, (client.Height() - m_image.GetHeight()) / 2};
        graphics.DrawImage(m_image, at);
        return;
    }
    PrepareText(graphics, IsWindowEnabled());
    unsigned format = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    format |= DT_WORDBREAK | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
    const std::wstring text = GetWindowText();
    // A text that fits on one line has nothing to break or underline: as a
    // plain single line the backend draws it from its cache of laid-out lines.
    const bool plain = text.find_first_of(L"\r\n") == std::wstring::npos &&
                       ((style & SS_NOPREFIX) || text.find(L'&') == std::wstring::npos);
    // Only a text with no "&" to interpret gets here, unless SS_NOPREFIX is set, so adding
    // DT_NOPREFIX leaves the result unchanged.
    if (plain && graphics.GetTextExtent(text).cx <= client.Width())
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_NOPREFIX;
    CRect rect = client;
    graphics.DrawText(text, rect, format);
}
