#pragma once
#include "sessionstatistics/OverallWindowItemBase.h"
#include "sessionstatistics/OverallWindowPainter.h"

#include <array>
#include <memory>

class Graphics;
class IOverallWindowStyle;

// The overall pane of the statistics style's preview: the pane's painter
// over three groups with fixed sample values. One instance for the
// process. UI thread only.
class BottomPanePreviewPainter {
public:
    class PreviewOverallWindowItem : public OverallWindowItemBase {
    public:
        // Shown left to right as a, b, c; the total is their sum.
        PreviewOverallWindowItem(double a, double b, double c, std::wstring title);
        void Update(const OverallStatisticsWrapper&) override {}
    };

    static BottomPanePreviewPainter& Instance();

    // Both text rows take `textHeight`; the group height follows.
    void SetTextHeight(int textHeight) { m_painter.SetTextHeight(textHeight); }
    int GetHeight() const { return m_painter.paneHeight; }
    void Paint(Graphics& dc, const IOverallWindowStyle& style, const CRect& rect) const;

private:
    BottomPanePreviewPainter();

    std::array<std::shared_ptr<OverallWindowItemBase>, 3> m_items;
    OverallWindowPainter m_painter;
};
