#pragma once
#include "commands/CmdTargetBase.h"
#include "commands/ICloudAlertCommands.h"

#include <memory>
#include <optional>
#include <string>

class AlertModule;
class IRibbonFrame;

// The commands of the alerts manager's tab on the selected alert: its flags,
// its name, new, edit, delete, delete all and clear history. A cloud alert's
// row goes to the cloud alerts, any other to the local alerts module. UI
// thread only.
class CmdTargetAlerts : public CmdTargetBase {
public:
    // `module` and `frame` may be null: the commands then do nothing and the
    // controls are disabled.
    CmdTargetAlerts(AlertModule* module, std::shared_ptr<ICloudAlertCommands> cloud, IRibbonFrame* frame);

    // Whether the local commands of a kind (0 to 5) may run now.
    bool IsCommandAllowed(int kind) const;

    // Flags of the selected alert.
    bool OnFlag(unsigned id);
    void OnUpdateFlag(CmdUI* ui);
    // The name box.
    void OnNameExecuted(NotifyHeader* header, LResult* result);
    void OnUpdateName(CmdUI* ui);
    void OnUpdateNotifyLabel(CmdUI* ui);
    // Operations.
    void OnNewAlert();
    void OnUpdateNewAlert(CmdUI* ui);
    void OnDeleteAlert();
    void OnUpdateDeleteAlert(CmdUI* ui);
    void OnEditAlert();
    void OnUpdateEditAlert(CmdUI* ui);
    void OnDeleteAll();
    void OnUpdateDeleteAll(CmdUI* ui);
    void OnClearHistory();
    void OnUpdateClearHistory(CmdUI* ui);

    DECLARE_MESSAGE_MAP()

private:
    struct Flag {
        unsigned id;
        int localNumber;   // -1: cloud only
        int cloudOption;   // -1: local only
        unsigned cloudBit; // 0: the cloud "once" flag
    };
    static const Flag* FlagOf(unsigned id);
    // The selected row's cloud alert; nothing for a local row or none.
    std::optional<ICloudAlertCommands::CloudAlert> SelectedCloudAlert() const;
    bool IsManagerOnTab(int tab) const;
    bool HasSelectedRow() const;
    void SetCloudOnlyVisible(unsigned id, bool visible);
    void PutName(const std::wstring& name);

    AlertModule* m_module;
    std::shared_ptr<ICloudAlertCommands> m_cloud;
    IRibbonFrame* m_frame;
    std::wstring m_shownName;
};
