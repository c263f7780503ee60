#pragma once
#include "moreoptions/MoreOptionsPopupManagerBase.h"
#include "moreoptions/OrdersSheetOptionsModule.h"

#include <optional>

// The orders sheet's "Więcej opcji" (dialog 883): grid lines, how changes
// are highlighted, row highlight and cursor colours and the colouring mode
// of the active sheet window, written as the window's own values at once.
// Hovering a colour shows it on the sheet; a pick keeps it ("Domyślny": the
// style's colour); leaving the picker puts back what the window had before
// the hover, a cursor colour picked earlier included.
class MoreOrdersSheetOptionsPopupDlg : public MoreOptionsPopupBarDlgBase {
public:
    static constexpr unsigned kTemplateId = 883;

    MoreOrdersSheetOptionsPopupDlg(
        Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
        std::unique_ptr<OrdersSheetOptionsModule> module = std::make_unique<OrdersSheetOptionsModule>());

    void OnColorPicked() override;
    void OnColorHover(COLORREF color) override;
    void OnHoverEnded() override;

private:
    // The window's own value before the first hover of this pick; none
    // while nothing is previewed.
    struct Earlier {
        std::optional<int> value;
    };

    void EndPreview();

    OrdersSheetOptionsModule* m_sheet;
    std::optional<Earlier> m_earlier;
    bool m_defaultHovered = false;
};

using MoreOrdersSheetOptionsPopupManager = MoreOptionsPopupManager<MoreOrdersSheetOptionsPopupDlg>;
