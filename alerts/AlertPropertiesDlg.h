#pragma once
#include "alerts/AssociatedAlertComboBox.h"
#include "platform/ui/Dialog.h"

class AlertDefinitionModel;
class AlertExprArgDesc;

// The properties of the alert being defined (dialog 134): its name, checked
// at every keystroke, "Informuj o:" with the arguments the rows use, the
// generation options and the ways of notification. A bad name or a missing
// associated argument is framed in red. UI thread only.
class AlertPropertiesDlg : public Dialog {
public:
    static constexpr unsigned kTemplate = 134;

    explicit AlertPropertiesDlg(AlertDefinitionModel& model) : m_model(model) {}

    bool CreateIn(Wnd& parent);
    // Shows the properties and the argument lines from the model.
    void Refresh();
    // Reads the controls into the model.
    void StoreIntoModel();
    // An argument dropped at a point of the panel (client coordinates):
    // taken only over the combo box.
    bool DropArgumentAt(CPoint point, const AlertExprArgDesc& argument);
    AssociatedAlertComboBox& GetAssociatedCombo() { return m_associated; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    void OnPaint(Graphics& graphics) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void RefreshArguments();

    AlertDefinitionModel& m_model;
    AssociatedAlertComboBox m_associated;
    int m_onlyOnce = 0;
    int m_synchronous = 0;
    int m_sound = 0;
    int m_window = 0;
    int m_mail = 0;
    std::wstring m_name;
    bool m_refreshing = false;
};
