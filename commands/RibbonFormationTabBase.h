#pragma once
#include "platform/kit/Control.h"
#include "platform/modules/chart/FormationType.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonTabsCreator.h"

#include <memory>
#include <string>
#include <vector>

class FormationTab;
class PopupWindowManager;
class RibbonGroup;

// Builds the context tab of one family of drawings: the tab (a context tab
// of the chart module, hidden until a drawing of its kinds is selected) and,
// when it is first shown, its three groups: "Formacja" (name, delete,
// duplicate), the tool's settings and "Opcje wyświetlania".
class RibbonFormationTabBase : public RibbonTabsCreator {
public:
    static constexpr unsigned kFormationGroup = 262;
    static constexpr unsigned kDisplayGroup = 330;
    static constexpr unsigned kNameEdit = 33481;
    static constexpr unsigned kDelete = 33515;
    static constexpr unsigned kDuplicate = 33514;
    static constexpr unsigned kBinding = 33683;
    static constexpr unsigned kStylePopup = 33572;
    static constexpr unsigned kStyleGallery = 33574;
    static constexpr unsigned kBaseLineColour = 1351;
    static constexpr unsigned kExtensionColour = 1352;
    static constexpr unsigned kMoreOptions = 1355;
    static constexpr unsigned kRestore = 1356;

    struct Setup {
        unsigned tabId;
        // The kinds beyond the tab's first, in order.
        std::vector<FormationType> moreTypes;
        // The tab's settings group as the targets find it (0: none).
        unsigned settingsGroupId;
        // The settings group built; the tab's one unless it has none.
        unsigned builtGroupId;
    };

    RibbonFormationTabBase(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar, Setup setup);

    // Adds the tab; false without the chart module or the ribbon bar.
    bool CreateTabs() override;
    // The groups of `tab`; false at the first group or control not added.
    bool CreateTabGroups(FormationTab& tab);

    unsigned GetTabId() const { return m_setup.tabId; }
    FormationTab* GetTab() const { return m_tab; }

protected:
    virtual std::unique_ptr<FormationTab> MakeTab() = 0;
    // The tool's own controls in its settings group.
    virtual bool AddSettingsControls(RibbonGroup& group) = 0;

    // Pieces the settings groups share.
    bool AddShowLabel(RibbonGroup& group);
    // "Etykietę", or the caption given.
    bool AddLabelSwitch(RibbonGroup& group, const std::wstring& caption = {});
    // "Przedłużaj" over "Do końca" and "Do początku", in a new column.
    bool AddExtendControls(RibbonGroup& group);
    // The series the drawing belongs to, in a new column.
    bool AddBindingButton(RibbonGroup& group);
    bool AddCheckBox(RibbonGroup& group, unsigned id, unsigned captionId, bool tooltip = true);
    bool AddCaptionLabel(RibbonGroup& group, unsigned id, const std::wstring& caption, bool beginGroup);
    // A number edit drawn with its value in front of its caption.
    bool AddNumericEdit(RibbonGroup& group, unsigned id, RibbonEditExControl::ValueType kind, int width,
                        int valueWidth, bool beginGroup, bool tooltip = true);
    // A button dropping down the items of the menu of its id.
    bool AddMenuPopup(RibbonGroup& group, unsigned id, unsigned captionId, int icon, bool beginGroup);
    // A button dropping down the window of `manager`.
    Control* AddManagedPopup(RibbonGroup& group, unsigned id, std::shared_ptr<PopupWindowManager> manager,
                             ControlType type, int smallIcon, int largeIcon, unsigned captionId);

private:
    bool AddFormationGroup(FormationTab& tab);
    bool AddSettingsGroup(FormationTab& tab);
    bool AddDisplayOptionsGroup(FormationTab& tab);

    Setup m_setup;
    FormationTab* m_tab = nullptr;
};
