#pragma once
#include "alerts/LatestAlertNotification.h"
#include "platform/ui/Wnd.h"

#include <cstddef>
#include <string>
#include <vector>

// The small dark popup that announces a fired alert beside the task bar: it
// slides up in ten steps, stays for the alert settings' display time (longer
// while the mouse rests on it) and closes by itself or when clicked. Each
// side's popups stack away from the task bar; notifications that find no
// room wait in their queue until a popup of theirs closes. It deletes itself
// when its window goes. UI thread only.
class CloudAlertNotificationPopup : public Wnd {
public:
    // The window layer has no timer 0.
    static constexpr unsigned kDisplayTimer = 2;
    static constexpr unsigned kSlideTimer = 1;

    // Shows the waiting notifications for which there is room; `displayTimeMs`
    // 0 keeps them until clicked.
    static void ShowLatestNotification(LatestAlertNotification& queue, int displayTimeMs);
    static void CloseAllPopups();
    static const std::vector<CloudAlertNotificationPopup*>& GetOpenPopups();

    const LatestAlertNotification::Notification& GetData() const { return m_data; }
    int GetSlot() const { return m_slot; }
    int GetSlideStepsLeft() const { return m_slideStepsLeft; }

    // Lays a text out in lines no wider than `width` (measured with `dc`),
    // no taller than `height`: words too long end in "...", and the last
    // line holds the rest of a text that does not fit, for the drawing to cut
    // it with "...".
    static std::vector<std::wstring> WrapText(Graphics& dc, const std::wstring& text, int width, int height);

protected:
    void OnTimer(unsigned id) override;
    void OnPaint(Graphics& graphics) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    CloudAlertNotificationPopup(LatestAlertNotification::Notification data, int displayTimeMs, CPoint anchor,
                                const CRect& workArea, int slot);
    // The place where the slide ends, kept clear of the notices shown.
    void ClaimRestingPlace();
    bool CreatePopupWindow();
    void SlideStep();
    void Close();
    static bool Show(const LatestAlertNotification::Notification& data, int displayTimeMs);

    LatestAlertNotification::Notification m_data;
    int m_displayTimeMs;
    CPoint m_anchor;
    CRect m_workArea;
    int m_slot;
    int m_slideStepsLeft;
};
