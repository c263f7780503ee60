#pragma once
#include "alerts/AlertDefinitionModel.h"
#include "alerts/AlertDefinitionReportControl.h"
#include "alerts/AlertPropertiesDlg.h"
#include "alerts/DirectAlertPanelDlg.h"
#include "alerts/IAlertDefinitionWindow.h"
#include "platform/core/DragAndDropDataProcess.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/ODropTarget.h"
#include "platform/ui/Dialog.h"

#include <memory>

class AlertModule;

// "Definicja alertu" (dialog 125): the buy side, the sell side and the
// properties of one alert, over the definition model. OK stores the alert
// through the module or says what is wrong; "Anuluj" and Esc hide the
// window and drop the copy. One per alerts module. UI thread only, except
// PostDeactivateArgUsageMsg.
class AlertDefinitionDlg : public Dialog,
                           public ModuleWndBase,
                           public IAlertDefinitionWindow,
                           public DragAndDropDataProcess,
                           public std::enable_shared_from_this<AlertDefinitionDlg> {
public:
    static constexpr unsigned kTemplate = 125;
    static constexpr unsigned kDeactivateArgUsage = 0x402;

    explicit AlertDefinitionDlg(AlertModule& module);
    ~AlertDefinitionDlg() override;

    bool CreateIn(Wnd* parent);
    AlertDefinitionModel& GetModel() { return m_model; }
    // The expression rows of a side (AlertDefinitionModel::kBuySide or kSellSide).
    AlertSubexpressionsReportControl& GetSideReport(int side);
    AlertDefinitionReportControl& GetDefinitionReport() { return m_report; }
    AlertPropertiesDlg& GetPropertiesPanel() { return m_properties; }

    // An alert argument dropped at a point of the screen: on an operand of
    // a side's row it becomes that operand, on "Informuj o:" the associated
    // argument. False when refused. Drag and drop ends here.
    bool DropArgumentAt(CPoint screenPoint, const AlertExprArgDesc& argument);
    // Everything shown again from the model.
    void RefreshFromModel();

    // IAlertDefinitionWindow.
    bool HasWindow() const override { return GetSafeHwnd() != WndHandle{}; }
    bool IsShown() const override { return m_shown; }
    void SetAlert(std::shared_ptr<BLAlert> alert) override;
    void Show() override;
    void BringToTop() override { BringWindowToTop(); }
    void MoveToView(Wnd& view) override;
    void PostDeactivateArgUsageMsg(const AlertExprArgDesc& description) override;
    void Destroy() override { DestroyWindow(); }

    // ModuleWndBase.
    Wnd* GetWnd() override { return this; }
    IGenericModule* GetModule() const override;
    std::wstring GetWindowName() const override { return L"Definicja alertu"; }
    bool Visible() const override { return IsWindowVisible(); }
    void ForceActivate() override { BringWindowToTop(); }
    bool CanBeCloseOnCommand() const override { return false; }

    // DragAndDropDataProcess: a dragged alert argument lands where it is dropped.
    bool DragDropAllowed(CPoint point, const DDBaseDataObject& object) override;
    bool ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    void Hide();
    // The report's height changed by `dy`: the window and its buttons follow.
    void OnRelayout(int dy);

    AlertModule& m_module;
    AlertDefinitionModel m_model;
    AlertDefinitionReportControl m_report;
    DirectAlertPanelDlg m_buyPanel;
    DirectAlertPanelDlg m_sellPanel;
    AlertPropertiesDlg m_properties;
    bool m_shown = false;
    ODropTarget m_dropTarget;
    std::shared_ptr<AlertDefinitionDlg> m_keepAlive;
};
