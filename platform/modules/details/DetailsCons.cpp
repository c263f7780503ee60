/*
 * Sets up the details module's consumer with its file kinds and default look, and passes ribbon
 * actions on to the active details window, doing nothing when there is none.
 */
#include "platform/modules/details/DetailsCons.h"

DetailsCons::DetailsCons()
    : GridKindConsumer(kModuleName, kFileExtension, L"Pliki okien szczegółów", L"Details", L".v5d")
{
}

GridLook DetailsCons::Look()
{
    GridLook look = GridLook::Rows(RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(240, 244, 250), RGB(0, 140, 0),
                                   RGB(210, 0, 0), RGB(200, 240, 200), RGB(250, 210, 210));
    look.SetGrid(StyleDetails::StyleLayout(), false, false, GridStyleLayout::kRows, GridLook::kDefaultGridPen);
    return look;
}

DetailsWnd* DetailsCons::ShowDetailsDlg(Wnd* parentView, const wchar_t* name, int)
{
    return OpenOnCurrentInstrument(parentView, name);
}

void DetailsCons::MoveActiveDetailsRow(int step)
{
    if (DetailsWnd* window = GetActiveWindow())
        window->MoveSelectedRow(step);
}

DetailsCons* GetDetailsConsumer()
{
    // Built on the first call and kept until the program ends; callers must not delete it.
    static DetailsCons consumer;
    return &consumer;
}
