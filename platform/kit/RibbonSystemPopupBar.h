#pragma once
#include "platform/kit/PopupBar.h"

// The menu of the ribbon's application button and the pages beside it:
// a popup bar whose items may show large icons, with or without the
// gripper column.
class RibbonSystemPopupBar : public PopupBar {
public:
    int GetIconSize() const { return m_iconSize; }
    void SetIconSize(int size) { m_iconSize = size; }
    int GetItemIconSize() const override { return m_iconSize; }
    bool IsGripperShown() const { return m_showGripper; }
    void ShowGripper(bool show) { m_showGripper = show; }

private:
    int m_iconSize = 16;
    bool m_showGripper = true;
};
