#pragma once
#include "platform/kit/ReportControl.h"

#include <array>
#include <functional>

class DirectAlertPanelDlg;

// The definition window's column of panels: "Alert kupna", "Alert
// sprzedaży" and "Właściowości alertu", each a group row over the row that
// hosts its panel. A click on a group's box collapses or expands it; the
// side groups carry "dodaj nowe wyrażenie". The control's height follows
// the panels, and the window follows the control.
class AlertDefinitionReportControl : public ReportControl {
public:
    static constexpr int kGroupHeight = 24;

    // `resized` gets the change of height in pixels.
    explicit AlertDefinitionReportControl(std::function<void(int)> resized) : m_resized(std::move(resized)) {}

    void Initialize(DirectAlertPanelDlg& buy, DirectAlertPanelDlg& sell, Wnd& properties);
    // The panels' heights changed: rows and the control follow.
    void FitHeightToRows();
    bool IsExpanded(int group) const { return m_expanded[static_cast<std::size_t>(group)]; }
    void SetExpanded(int group, bool expanded);
    // Where a side group's "dodaj nowe wyrażenie" is, in client pixels.
    CRect GetAddButtonRect(int group) const;

protected:
    int GetRowCount() const override { return 6; }
    int GetRowHeight(int row) const override;
    void DrawRow(Graphics& dc, int row, const CRect& rect) override;
    Wnd* GetRowWindow(int row) const override;
    void OnItemClick(int row, int column, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;

private:
    static CRect AddButtonIn(const CRect& groupRow);

    std::function<void(int)> m_resized;
    DirectAlertPanelDlg* m_buy = nullptr;
    DirectAlertPanelDlg* m_sell = nullptr;
    Wnd* m_properties = nullptr;
    // The properties panel's own height, measured while it showed: a
    // collapsed row squeezes the panel to nothing.
    int m_propertiesHeight = 0;
    std::array<bool, 3> m_expanded{true, true, true};
    // The side group whose add button is held down (-1 none), and whether
    // the mouse is still over it: a row is added on release over it only.
    int m_pressedGroup = -1;
    bool m_pressedOver = false;
};
