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
        if (style & SS_CENTERIMAGE)
            at = {(client.Width() - m_image.GetWidth()) / 2, (client.Height() - m_image.GetHeight()) / 2};
        graphics.DrawImage(m_image, at);
        return;
    }
    PrepareText(graphics, IsWindowEnabled());
    unsigned format = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    format |= DT_WORDBREAK | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
    CRect rect = client;
    graphics.DrawText(GetWindowText(), rect, format);
}
