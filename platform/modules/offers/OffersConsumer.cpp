/*
 * Sets up the shared grid consumer for offers windows and supplies their default look, which
 * StyleOffers also starts from. Opening a window is left to the base, and the layout switch goes
 * to the active window, if there is one.
 */
#include "platform/modules/offers/OffersConsumer.h"

#include "platform/ui/DrawnFontFamily.h"

OffersConsumer::OffersConsumer()
    : GridKindConsumer(kModuleName, kFileExtension, L"Pliki okien ofert", L"Offers", L".v5o")
{
}

GridLook OffersConsumer::Look()
{
    GridLook look = GridLook::Rows(RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(242, 242, 242), RGB(0, 110, 0),
                                   RGB(190, 0, 0), RGB(226, 245, 226), RGB(250, 228, 228));
    // The rise and fall colours given here are those OffersWnd::GetCellLook puts on a price cell
    // while its mark lasts.
    look.SetField(OffersWnd::kPricePart, TextFieldLook{Font{DrawnFontFamily::Of(L"Tahoma"), -12, Font::Bold}, RGB(0, 0, 0), RGB(255, 250, 230),
                                            RGB(0, 110, 0), RGB(200, 240, 200), RGB(190, 0, 0), RGB(250, 210, 210)});
    look.SetGrid(StyleOffers::StyleLayout(), false, false, GridStyleLayout::kRows, GridLook::kDefaultGridPen);
    return look;
}

OffersWnd* OffersConsumer::ShowNewOffersDlg(Wnd* parentView, const wchar_t* name, int)
{
    return OpenOnCurrentInstrument(parentView, name);
}

void OffersConsumer::ToggleActiveOffersView()
{
    if (OffersWnd* window = GetActiveWindow())
        window->ToggleLayout();
}

OffersConsumer* GetOffersConsumer()
{
    static OffersConsumer consumer;
    return &consumer;
}
