#pragma once
#include "ribbon/ToolTipsHTMLBase.h"

#include <map>
#include <string>

class MoreOptionsPopupBarDlgBase;

// The HTML tooltips of one "Więcej opcji" popup, by control id, on the
// popup's light background. The first registration of an id holds.
class TooltipMoreOptionsDlgs : public ToolTipsHTMLBase {
public:
    static constexpr COLORREF kBackground = RGB(255, 255, 255);

    TooltipMoreOptionsDlgs(ToolTipContext* context, MoreOptionsPopupBarDlgBase* dialog)
        : m_context(context), m_dialog(dialog)
    {
    }

    ToolTipContext* GetToolTipContext() const override { return m_context; }
    Wnd* GetOwnerWindow() const override;
    COLORREF GetBackgroundColor() const override { return kBackground; }

    // The string `stringId` as the control's tooltip.
    void AddToolTip(unsigned controlId, unsigned stringId);
    // The control's HTML; null when it has none.
    const std::wstring* Find(unsigned controlId) const;

private:
    std::map<unsigned, std::wstring> m_tooltips;
    ToolTipContext* m_context;
    MoreOptionsPopupBarDlgBase* m_dialog;
};
