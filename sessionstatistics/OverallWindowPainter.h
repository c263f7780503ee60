#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/util/Geometry.h"

#include <memory>
#include <span>

class Graphics;
class IOverallWindowStyle;
class OverallWindowItemBase;

// Paints the overall pane: three groups side by side in its bottom band,
// each a title, one bar split into the rising, unchanged and falling parts
// in proportion, and a legend with the three values. The statistics window
// and the style preview both use it.
class OverallWindowPainter {
public:
    int horizontalMargin = 5;
    int legendTextMargin = 4;
    int verticalGap = 5;
    int legendHeight = 13;
    int titleHeight = 13;
    int barHeight = 20;
    int paneHeight = 56;
    // What three groups need side by side: their titles and the shortest
    // forms of their values whole (Fit measures it).
    int neededWidth = 0;
    // The largest character height the style's font is drawn in
    // (DrawnFontCap; 0 for none).
    int fontCap = 0;

    // Both text rows take the style's text height; the pane height follows.
    void SetTextHeight(int height);
    // Both text rows as high as a line of the style's font (no lower than
    // its text height) and the width its texts need, measured as the screen
    // shows them: a larger font cuts no value at the bottom or the right.
    void Fit(const IOverallWindowStyle& style, std::span<const std::shared_ptr<OverallWindowItemBase>> items);

    // Without a style nothing is painted.
    void Paint(Graphics& dc, const IOverallWindowStyle* style, const CRect& client,
               std::span<const std::shared_ptr<OverallWindowItemBase>> items) const;

    // The x where the rising part ends and where the unchanged part ends, for a
    // bar from `left` to `right`.
    static std::pair<int, int> SplitBar(int left, int right, double increasing, double unchanged, double total);
    // The colour mixed with `percent` per cent of white.
    static COLORREF Tint(COLORREF colour, int percent);

private:
    Font DrawnFont(const IOverallWindowStyle& style) const;
    void PaintItem(Graphics& dc, const IOverallWindowStyle& style, OverallWindowItemBase& item,
                   const CRect& column) const;
    void PaintBars(Graphics& dc, const IOverallWindowStyle& style, OverallWindowItemBase& item,
                   const CRect& bar) const;
    static void PaintBar(Graphics& dc, const CRect& rect, COLORREF colour);
    void PaintLegend(Graphics& dc, const IOverallWindowStyle& style, const OverallWindowItemBase& item,
                     const CRect& row) const;
    void PaintLegendEntry(Graphics& dc, const CRect& entry, COLORREF colour, double value) const;
};
