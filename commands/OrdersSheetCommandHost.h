#pragma once
#include "commands/DisplayOptions.h"
#include "commands/IOrdersSheetCommandHost.h"

class OrdersSheetManager;

// The program's side of the orders-sheet target: the module's last window,
// the main frame's active module window, the central object's questions and
// the kit's colour dialog.
class OrdersSheetCommandHost : public IOrdersSheetCommandHost {
public:
    // Without a manager there is never a sheet to act on.
    OrdersSheetCommandHost(OrdersSheetManager* manager, DisplayOptions::StyleEditor styleEditor);

    IOrdersSheetCommandWindow* GetManagerSheet() const override;
    IOrdersSheetCommandWindow* GetActiveSheet() const override;
    std::shared_ptr<StyleBase> GetDefaultSheetStyle() const override;
    bool AskYesNo(const std::wstring& caption, const std::wstring& text) override;
    std::optional<COLORREF> ChooseColour(COLORREF current) override;
    void EditStyle(const std::wstring& title, const std::shared_ptr<StyleBase>& style) override;

private:
    OrdersSheetManager* m_manager;
    DisplayOptions::StyleEditor m_styleEditor;
};
