#pragma once
#include "platform/kit/PopupBar.h"

// The menu of the ribbon's application button and the pages beside it:
// a popup bar whose items may show large icons, with or without the
// gripper column, and their descriptions under their captions.
class RibbonSystemPopupBar : public PopupBar {
public:
    // How the bar lays out its items.
    enum class ItemsLayout {
        Plain,
        // One item a row, its caption in bold over its description.
        CaptionOverDescription,
    };

    ItemsLayout GetItemsLayout() const { return m_layout; }
    void SetItemsLayout(ItemsLayout layout) { m_layout = layout; }
    int GetIconSize() const { return m_iconSize; }
    void SetIconSize(int size) { m_iconSize = size; }
    int GetItemIconSize() const override { return m_iconSize; }
    bool IsGripperShown() const { return m_showGripper; }
    void ShowGripper(bool show) { m_showGripper = show; }

protected:
    bool ShowsDescriptions() const override { return m_layout == ItemsLayout::CaptionOverDescription; }

private:
    ItemsLayout m_layout = ItemsLayout::Plain;
    int m_iconSize = 16;
    bool m_showGripper = true;
};
