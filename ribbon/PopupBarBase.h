#pragma once
#include "platform/kit/KeyboardManager.h"
#include "platform/kit/MouseManager.h"
#include "platform/ui/Dialog.h"

// A self-closing popup panel: a dialog shown below an anchor that watches
// the kit's global mouse and keyboard while it exists and destroys itself on
// a button press outside it (client or frame), on Esc, on the Windows keys
// and on the menu key; the keys it held go back to the window that had them
// when it was shown. Its owner makes it, shows it with ShowBelow and
// deletes the object after the window is gone; a derived class destroys
// its window before its own part goes. UI thread only.
class PopupBarBase : public Dialog,
                     public MouseManager::IMouseEventsObserver,
                     public KeyboardManager::IKeyboardEventsObserver {
public:
    // Told where the popup shows and when it goes, so that a popup it hangs
    // from can count the area as its own.
    class IPopupAreaObserver {
    public:
        virtual ~IPopupAreaObserver() = default;
        virtual void OnPopupAreaShown(const CRect& screenRect) = 0;
        virtual void OnPopupAreaClosed() = 0;
    };

    explicit PopupBarBase(IPopupAreaObserver* areaObserver = nullptr) : m_areaObserver(areaObserver) {}
    ~PopupBarBase() override;

    IPopupAreaObserver* GetPopupAreaObserver() const { return m_areaObserver; }

    // Creates the window, places it below the anchor (screen coordinates)
    // in the work area of the anchor's monitor, shows it on top and answers
    // OnShown; false when the window could not be made.
    bool ShowBelow(const CRect& anchor);

    // Creates the popup's window (hidden or shown); false when it fails.
    virtual bool CreatePopupWindow() = 0;
    // A mouse message outside the popup that does not close it.
    virtual void OnOutsideMouseMessage(unsigned message) = 0;
    // Ends whatever the popup shows; its window is going.
    virtual void ClosePopup() = 0;
    // The popup has been placed and shown.
    virtual bool OnShown() { return true; }

    bool OnMouseEvent(unsigned message, CPoint screenPoint) override;
    bool OnKeyboardEvent(unsigned message, WParam key, LParam flags) override;

protected:
    int OnCreate() override;
    void OnDestroy() override;

private:
    void StopWatching();
    // Destroys the window; the keys it held go back where they were.
    void CloseGivingKeysBack();

    IPopupAreaObserver* m_areaObserver;
    WndHandle m_keysBefore{};
};
