#pragma once
#include "platform/ui/ComboBoxCtrl.h"

#include <map>

// A drop-down list of line types drawn as sample lines: the pen styles
// solid, dash, dot, dash-dot and dash-dot-dot, item index = pen style.
class GridLineStyleCombo : public ComboBoxCtrl {
public:
    static constexpr int kPenStyles = 5;
    // The sample line's colour.
    static constexpr COLORREF kLineColour = RGB(0, 0, 0);

    ~GridLineStyleCombo() override { DestroyWindow(); }

    // The five items, each mapped to its pen style.
    void FillItems();
    // The pen style of an item; solid for an index without one (-1: none chosen).
    int GetPenStyle(int index) const;
    // Where the sample line of an item's rectangle runs: across its middle,
    // a tenth of its width in from each side.
    static std::pair<CPoint, CPoint> SampleLine(const CRect& rect);

protected:
    bool DrawItem(Graphics& graphics, int index, const CRect& rect, bool selected) override;

private:
    std::map<int, int> m_penStyles;
};
