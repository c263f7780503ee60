#pragma once
#include "alerts/AlertsInfoGridHandlerBase.h"

class BLAlertsHistory;

// Paints the history grid ("Wygenerowane"): a buy or sell arrow before the
// alert's name, the time, value and argument, new lines in the highlight
// font for a while, a cloud mark on cloud events. Only while its page shows.
class GeneratedAlertsGridHandler : public AlertsInfoGridHandlerBase {
public:
    GeneratedAlertsGridHandler(IAlertsGridOwner& owner, const BLAlertsHistory& model)
        : AlertsInfoGridHandlerBase(owner), m_model(model)
    {
    }

    int DrawRow(Graphics& dc, int row, const CRect& rect) override;

    static constexpr int kArrowSize = 10;

private:
    bool MeasuredText(int line, int columnId, std::wstring& text) const override;
    int ExtraCellWidth(int line, int columnId) const override;
    bool MayHighlight() const override { return true; }
    const BLAlertsHistory& m_model;
};
