#pragma once
#include "alerts/AlertsInfoGridHandlerBase.h"

class BLAlertsListGrid;

// Paints the defined-alerts grid ("Zdefiniowane"): name and instrument, grey
// for an alert that is off or cannot be edited, a cloud mark on cloud rows.
// Delete removes the selected alert and a double click edits it.
class DefinedAlertsGridHandler : public AlertsInfoGridHandlerBase {
public:
    DefinedAlertsGridHandler(IAlertsGridOwner& owner, const BLAlertsListGrid& model)
        : AlertsInfoGridHandlerBase(owner), m_model(model)
    {
    }

    int DrawRow(Graphics& dc, int row, const CRect& rect) override;
    int OnKey(int key) override;
    void OnClick(int row, CPoint point) override;
    void OnDoubleClick() override;
    // Selects the first line of that kind showing that name.
    void SelectRow(const std::wstring& name, int kind);

private:
    bool MeasuredText(int line, int columnId, std::wstring& text) const override;
    int ExtraCellWidth(int line, int columnId) const override;
    const BLAlertsListGrid& m_model;
};
