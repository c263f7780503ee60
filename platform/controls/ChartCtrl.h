#pragma once
#include "platform/controls/ChartSeries.h"
#include "platform/ui/IToolTipSource.h"
#include "platform/ui/Wnd.h"

#include <string>
#include <vector>

// A small chart of categories: range-bar and line series over one value axis
// of a fixed range, on a background with a border; the diagram's frame and,
// with the axes shown, the zero line are drawn in the grid colour. Bars are drawn first, lines over
// them. A point's tooltip is shown while the mouse rests over its bar or
// near its line vertex. Painted through Graphics only. UI thread only.
class ChartCtrl : public Wnd, public IToolTipSource {
public:
    struct Colors {
        COLORREF background = RGB(255, 255, 255);
        COLORREF border = RGB(148, 0, 211);   // DarkViolet
        COLORREF grid = RGB(148, 0, 211);
    };
    // A series and a point index; -1 for none.
    struct Hit {
        int series = -1;
        int point = -1;
        bool operator==(const Hit&) const = default;
    };
    static constexpr int kLineHitRadius = 4;

    ~ChartCtrl() override { DestroyWindow(); }

    ChartSeries& AddSeries(ChartSeries::Kind kind);
    int GetSeriesCount() const { return static_cast<int>(m_series.size()); }
    // Null outside the series.
    ChartSeries* GetSeries(int index);
    const ChartSeries* GetSeries(int index) const;

    // The value axis spans [minimum, maximum] (automatic range off).
    void SetValueRange(double minimum, double maximum);
    double GetValueMinimum() const { return m_minimum; }
    double GetValueMaximum() const { return m_maximum; }
    void SetAxesVisible(bool visible) { m_axesVisible = visible; }
    bool AreAxesVisible() const { return m_axesVisible; }
    void SetColors(const Colors& colors) { m_colors = colors; }
    const Colors& GetColors() const { return m_colors; }
    void EnableToolTips(bool enable) { m_toolTips = enable; }
    bool AreToolTipsEnabled() const { return m_toolTips; }

    // Where things are drawn, in client coordinates.
    CRect GetPlotRect() const;
    int GetCategoryCount() const;
    // The bar of a range-bar point, or the hit square around a line vertex;
    // empty for a point that does not exist.
    CRect GetPointRect(int series, int point) const;
    int ValueToY(double value) const;
    // Lines win over bars, later series over earlier.
    Hit HitTest(CPoint point) const;
    // The point the mouse was last over (OnMouseMove), none when it left.
    Hit GetHover() const { return m_hover; }
    // The tooltip there; a change tells the window system, so that a shown
    // tooltip follows new values under a resting mouse.
    const std::wstring& GetHoverToolTip() const { return m_hoverTip; }

    std::wstring GetToolTipText(CPoint point, CRect& area) const override;

protected:
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnPaint(Graphics& graphics) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnMouseLeave() override;

private:
    CPoint Vertex(int series, int point) const;
    CRect BarRect(const ChartSeries& series, int seriesIndex, int point) const;
    void PaintBars(Graphics& graphics) const;
    void PaintLines(Graphics& graphics) const;

    std::vector<ChartSeries> m_series;
    double m_minimum = 0.0;
    double m_maximum = 1.0;
    bool m_axesVisible = true;
    bool m_toolTips = false;
    Colors m_colors;
    Hit m_hover;
    std::wstring m_hoverTip;
};
