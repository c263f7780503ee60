#pragma once
#include "platform/ui/Graphics.h"
#include "platform/ui/Wnd.h"

#include <string>
#include <vector>

class ChartConsumer;
class ChartWnd;

// The chart inspector: a small tool window over the current panel, kept in
// front of the panel's module windows, showing the bar under the mouse on
// the chart the mouse was last over (else the active chart's last bar).
// Its close button turns the inspector off. It deletes itself when
// destroyed. UI thread only.
class ChartInspectorWnd : public Wnd {
public:
    static constexpr const wchar_t* kCaption = L"Inspektor";

    explicit ChartInspectorWnd(ChartConsumer& consumer) : m_consumer(consumer) {}

    // Created in the panel view at its top right corner.
    bool CreateIn(Wnd& panelView);
    // Moves into another panel view, inside it and in front.
    void MoveToView(Wnd& panelView);

    struct Row {
        std::wstring label;
        std::wstring value;
        COLORREF colour = 0;
    };
    // The chart's instrument, then the bar's time, prices and volume; empty
    // without a chart or bars.
    static std::vector<Row> RowsOf(const ChartWnd* chart);

protected:
    void OnPaint(Graphics& graphics) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    ChartConsumer& m_consumer;
};
