#pragma once
#include "platform/util/Geometry.h"

class Graphics;
class StyleBase;

// The upper part of the statistics style's preview: the summary arrangement
// of the four lists with sample rows, in the lists' text styles and the
// style's grid lines. One instance keeps the size of the last measured
// sample, which the painting uses. UI thread only.
class TopPanePreviewPainter {
public:
    static TopPanePreviewPainter& Instance();
    virtual ~TopPanePreviewPainter() = default;

    // Keeps and returns the sample's size: 7 columns as wide as the widest
    // "CITYINTER", 5 upper and 5 lower rows.
    CSize Measure(const StyleBase& style);
    void Paint(const StyleBase& style, Graphics& dc) const;
    CSize GetLastSize() const { return {m_width, m_height}; }

    static int GetTopRowHeight(const StyleBase& style);
    static int GetBottomRowHeight(const StyleBase& style);

private:
    struct Layout {
        int columnWidth = 0;
        int topRowHeight = 0;
        int bottomRowHeight = 0;
    };
    void PaintBlock(Graphics& dc, const Layout& layout, int firstRow, int endRow, int firstColumn, int endColumn,
                    const StyleBase& text, CPoint origin) const;

    int m_width = 0;
    int m_height = 0;
};
