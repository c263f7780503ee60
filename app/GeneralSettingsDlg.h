#pragma once
#include "app/GroupsTaskPanel.h"
#include "app/ParameterPropertyGrid.h"
#include "app/SettingsChanges.h"
#include "platform/ui/Dialog.h"

#include <set>
#include <vector>

class GeneralSettingsGroupBase;
class GeneralSettingsManager;

// "Opcje": the registered settings groups in a task panel on the left, the
// parameters of the chosen group or page in a property grid on the right.
// Edits wait in a map until OK writes them and saves the groups they
// touched; Cancel drops them. A group that does not save is named in a
// message box and the dialog stays open with the edits, OK tries again. "Przywróć ustawienia domyślne" saves every
// group with its factory values at once (Cancel does not undo it).
class GeneralSettingsDlg : public Dialog {
public:
    static constexpr unsigned IDD = 352;
    static constexpr unsigned kTaskPanelId = 1004;
    static constexpr unsigned kPropertyGridId = 1028;
    static constexpr unsigned kRestoreDefaultsId = 1003;

    explicit GeneralSettingsDlg(const GeneralSettingsManager& groups, Wnd* parent = nullptr);

    GroupsTaskPanel& GetTaskPanel() { return m_taskPanel; }
    ParameterPropertyGrid& GetPropertyGrid() { return m_propertyGrid; }
    const SettingsChanges& GetChanges() const { return m_changes; }
    // The link shown, -1 while a group itself is shown.
    int GetCurrentLinkId() const { return m_currentLinkId; }

    // Shows a task-panel group or link in the grid.
    void ShowItem(TaskPanel::Item* item);
    void RestoreDefaults();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    void OnSize(unsigned type, int cx, int cy) override;

private:
    // Where a control stays when the dialog is resized: each edge follows
    // the right or bottom edge of the dialog (1) or stays (0).
    struct Anchor {
        unsigned id;
        int left, top, right, bottom;
        CRect initial{};
    };

    void OnValueChanged(PropertyGridItem& item);
    // False when the group's file could not be written (logged by its manager).
    bool SaveGroup(TaskPanelGroupWrapper& wrapper);
    // False, with the group shown and its problem told, when a touched
    // group refuses its values.
    bool CheckTouchedGroups();
    void ReportUnsavedGroups(const std::wstring& groups);
    // The keyboard to the field's row of the grid, when the grid shows it.
    void SelectField(const Settings* field);

    const GeneralSettingsManager& m_groups;
    GroupsTaskPanel m_taskPanel;
    ParameterPropertyGrid m_propertyGrid;
    SettingsChanges m_changes;
    std::set<GeneralSettingsGroupBase*> m_touchedGroups;
    int m_currentLinkId = -1;
    TaskPanel::Item* m_currentGroup = nullptr;
    std::vector<Anchor> m_anchors;
    CSize m_initialSize{};
};
