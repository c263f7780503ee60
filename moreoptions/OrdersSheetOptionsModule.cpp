/*
 * Reads and writes the display values of whichever orders sheet is active at the moment of the
 * call. Nothing is cached: each operation looks the window up again through the mediator, so two
 * calls can reach different sheets if the active window changes between them. Values go to the
 * sheet's own style object, while choosing another style goes through the sheet's settings.
 */
#include "moreoptions/OrdersSheetOptionsModule.h"

#include "orderssheet/IOrdersSheetCommandWindow.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/PluginBase.h"

IOrdersSheetCommandWindow* GetActiveOrderSheetMainDlg()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // A null or different kind of active window makes the cast give null.
    return mediator ? dynamic_cast<IOrdersSheetCommandWindow*>(mediator->GetActiveModuleWnd()) : nullptr;
}

StyleOrdersSheet* OrdersSheetOptionsModule::SheetStyle()
{
    IOrdersSheetCommandWindow* sheet = GetActiveOrderSheetMainDlg();
    return sheet ? dynamic_cast<StyleOrdersSheet*>(sheet->GetStyle().get()) : nullptr;
}

int OrdersSheetOptionsModule::Get(int /*group*/, int parameter) const
{
    const StyleOrdersSheet* style = SheetStyle();
    // 0 is also a real value, so it does not tell that the style is missing.
    return style ? style->GetValue(parameter) : 0;
}

void OrdersSheetOptionsModule::Change(int /*group*/, int parameter, int value)
{
    if (StyleOrdersSheet* style = SheetStyle()) {
        // kAutomatic drops an own value, except for the cursor colour, where it is passed to
        // SetOverride like other values.
        if (value == kAutomatic && parameter != StyleOrdersSheet::CursorColor)
            style->ResetOverride(parameter);
        else
            style->SetOverride(parameter, value);
    }
    Redraw();
}

void OrdersSheetOptionsModule::Restore()
{
    if (IOrdersSheetCommandWindow* sheet = GetActiveOrderSheetMainDlg())
        sheet->RestoreAllDisplayParameters();
}

void OrdersSheetOptionsModule::Redraw()
{
    if (IOrdersSheetCommandWindow* sheet = GetActiveOrderSheetMainDlg())
        sheet->RedrawAllPanes();
}

std::shared_ptr<StyleBase> OrdersSheetOptionsModule::CurrentStyle() const
{
    IOrdersSheetCommandWindow* sheet = GetActiveOrderSheetMainDlg();
    // This comes from the settings, whereas SheetStyle gives the window's own style object that
    // carries the overrides.
    return sheet ? sheet->GetSheetSettings().GetStyleOrDefault() : nullptr;
}

void OrdersSheetOptionsModule::UseStyle(int styleId)
{
    IOrdersSheetCommandWindow* sheet = GetActiveOrderSheetMainDlg();
    if (!sheet)
        return;
    // The new style is set before RestoreOriginStyle, so that call works on the new choice.
    sheet->GetSheetSettings().SetStyle(styleId, true);
    sheet->GetSheetSettings().RestoreOriginStyle();
}

std::optional<int> OrdersSheetOptionsModule::GetOverride(int parameter) const
{
    const StyleOrdersSheet* style = SheetStyle();
    // Empty both when there is no own value and when there is no sheet style.
    return style ? style->GetOverride(parameter) : std::nullopt;
}

void OrdersSheetOptionsModule::ResetOverride(int parameter)
{
    // Does not redraw; the caller does that once its changes are done.
    if (StyleOrdersSheet* style = SheetStyle())
        style->ResetOverride(parameter);
}

void OrdersSheetOptionsModule::CommitPreviewColor()
{
    if (StyleOrdersSheet* style = SheetStyle())
        style->CommitPreviewColor();
}
