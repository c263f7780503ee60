#pragma once
#include "alerts/AddExpressionButton.h"
#include "alerts/AlertSubexpressionsReportControl.h"
#include "platform/ui/Dialog.h"
#include "ribbon/CheckBoxStaticCtrl.h"

#include <functional>

class AlertDefinitionModel;

// One side of the alert definition window (dialog 131): the side's check box
// over its frame, its expression rows, how they are joined ("Generuj alert,
// gdy:", shown with more than one row) and "dodaj nowe wyrażenie". Its
// height follows the rows.
class DirectAlertPanelDlg : public Dialog, public CheckBoxStaticCtrl::ICheckBoxStaticEventsHandler {
public:
    static constexpr unsigned kTemplate = 131;

    // `changed` runs after every change of the side (the window relays out
    // and refreshes "Informuj o:").
    DirectAlertPanelDlg(AlertDefinitionModel& model, int side, std::function<void()> changed);

    bool CreateIn(Wnd& parent);
    // Shows the side from the model.
    void Refresh();
    // The height the side needs for its rows.
    int NeededHeight() const;
    AlertSubexpressionsReportControl& GetReport() { return m_report; }
    AddExpressionButton& GetAddButton() { return m_addButton; }
    void OnCheckStateChanged() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    void OnPaint(Graphics& graphics) override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    // The join choices as wide as their texts, the second after the first.
    void FitJoinChoices();
    void LayoutControls();
    bool HasWindowHandle() const;

    AlertDefinitionModel& m_model;
    int m_side;
    std::function<void()> m_changed;
    AlertSubexpressionsReportControl m_report;
    CheckBoxStaticCtrl m_check;
    AddExpressionButton m_addButton;
    int m_join = 1;
    CRect m_reportPlace;
};
