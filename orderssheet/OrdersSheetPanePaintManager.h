#pragma once
#include "platform/kit/DockingPanePaintManager.h"

class OrdersSheetSettings;

// The sheet's splitters: 2 pixels in the colour of the summary panes.
class OrdersSheetPanePaintManager : public DockingPanePaintManager {
public:
    static constexpr int kSplitterSize = 2;
    // The sheet style's parameter of the summary panel background.
    static constexpr int kSplitterColorParameter = 12;
    static constexpr COLORREF kNoStyleColor = RGB(100, 100, 100);

    explicit OrdersSheetPanePaintManager(const OrdersSheetSettings* settings);

    COLORREF GetSplitterColor() const;
    void DrawSplitter(Graphics& graphics, Wnd& splitter) override;

private:
    const OrdersSheetSettings* m_settings;
};
