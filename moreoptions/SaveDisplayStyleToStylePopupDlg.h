#pragma once
#include "platform/core/StyleBase.h"
#include "platform/ui/EditCtrl.h"
#include "ribbon/PopupBarBase.h"
#include "ribbon/TransparentStaticCtrl.h"

#include <string>

class MoreOptionsPopupBarDlgBase;

// The small popup under "Utwórz styl" that asks for the new style's name.
// "Ok" (or Enter) takes a name that is not empty and not used by another
// style of the same kind (letter case aside), closes the popup and has the
// owner make the style; a name refused, or an owner without a window to
// take the style from, keeps the popup open with the reason under the name.
class SaveDisplayStyleToStylePopupDlg : public PopupBarBase {
public:
    static constexpr unsigned kTemplateId = 923;
    static constexpr unsigned kNameId = 1212;
    static constexpr unsigned kOkId = 1215;
    static constexpr unsigned kReasonId = 1216;
    static constexpr COLORREF kReasonColour = RGB(192, 0, 0);

    SaveDisplayStyleToStylePopupDlg(MoreOptionsPopupBarDlgBase* owner, IPopupAreaObserver* areaObserver,
                                    StyleType styleType);
    ~SaveDisplayStyleToStylePopupDlg() override;

    // Why a style of the kind cannot take the name; empty when it can.
    static std::wstring CheckName(const std::wstring& name, StyleType styleType);

    bool CreatePopupWindow() override;
    void OnOutsideMouseMessage(unsigned /*message*/) override {}
    void ClosePopup() override {}
    // A fresh start: no name, no reason, the name box focused.
    bool OnShown() override;

    bool IsNameValid() const { return m_reason.empty(); }
    const std::wstring& GetReason() const { return m_reason; }
    EditCtrl& GetNameEdit() { return m_nameEdit; }

    void OnOK() override;
    void OnCancel() override { DestroyWindow(); }

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnCommand(WParam wParam, LParam lParam) override;

private:
    void ShowReason(const std::wstring& reason);

    MoreOptionsPopupBarDlgBase* m_owner;
    StyleType m_styleType;
    std::wstring m_name;
    std::wstring m_reason;
    EditCtrl m_nameEdit;
    TransparentStaticCtrl m_reasonText;
};
