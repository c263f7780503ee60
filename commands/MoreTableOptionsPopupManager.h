#pragma once
#include "platform/kit/PopupWindowManager.h"
#include "platform/ui/Wnd.h"

// The drop-down of the quote table's "Więcej opcji": a small window that
// says the further options are on the tabs. Stand-in until the option
// popups arrive; it keeps the button working as a popup.
class MoreTableOptionsPopupManager : public PopupWindowManager, public IEventObserver {
public:
    bool CreateWindowObj(Wnd* parent) override;
    Wnd* GetWindowObj() override { return &m_window; }
    void UpdateWindowObjData() override {}
    IEventObserver* GetWindowEventObserver() override { return this; }

private:
    class Note : public Wnd {
    protected:
        void OnPaint(Graphics& graphics) override;
    };
    Note m_window;
};
