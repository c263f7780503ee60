#pragma once
#include "moreoptions/MoreOptionsPopupBarDlgBase.h"
#include "ribbon/PopupBarBase.h"
#include "ribbon/PopupWindowManagerEx.h"

#include <memory>

// The manager of a "Więcej opcji" button: makes its popup at the first
// drop-down (again after the popup's window is gone) and refreshes it from
// the module at every drop-down, its first control taking the keys. While
// the popup's colour picker or name popup is open, a press inside that
// window counts as inside the drop-down, and while the name popup is open
// keys pass on to it.
class MoreOptionsPopupManagerBase : public PopupWindowManagerEx, public PopupBarBase::IPopupAreaObserver {
public:
    // The popup goes while the manager can still hear its sub-popups close.
    ~MoreOptionsPopupManagerBase() override;

    bool CreateWindowObj(Wnd* parent) override;
    void UpdateWindowObjData() override;
    IEventObserver* GetWindowEventObserver() override { return nullptr; }
    bool OnMouseHitTest(CPoint screenPoint) override;
    bool IsForwardingKeyHookToNextHookRequired() override;

    void OnPopupAreaShown(const CRect& screenRect) override { m_popupArea = screenRect; }
    void OnPopupAreaClosed() override { m_popupArea = {}; }

    // The popup while its window exists, else null.
    MoreOptionsPopupBarDlgBase* GetDialog() const;
    const CRect& GetPopupArea() const { return m_popupArea; }

protected:
    virtual std::shared_ptr<MoreOptionsPopupBarDlgBase> MakeDialog(Wnd* parent) = 0;
    virtual unsigned TemplateId() const = 0;
    // The popup's window has just been made.
    virtual void OnDialogCreated(MoreOptionsPopupBarDlgBase& /*dialog*/) {}

private:
    CRect m_popupArea{};
    std::shared_ptr<MoreOptionsPopupBarDlgBase> m_dialog;
};

// The manager of the popup `Dialog`.
template <class Dialog>
class MoreOptionsPopupManager : public MoreOptionsPopupManagerBase {
protected:
    std::shared_ptr<MoreOptionsPopupBarDlgBase> MakeDialog(Wnd* parent) override
    {
        return std::make_shared<Dialog>(parent, this);
    }
    unsigned TemplateId() const override { return Dialog::kTemplateId; }
};
