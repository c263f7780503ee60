#pragma once
#include "platform/core/StyleBase.h"
#include "ribbon/RibbonStyleEditTabs.h"
#include "styles/StyleEditCmdTarget.h"

#include <memory>
#include <string>
#include <vector>

class ControlPopup;
class RibbonGroup;
class RibbonTab;
class RibbonTabGroup;
class ValmoroTab;

// What every style-edit tab creator builds with: its tabs, registered as
// style-edit tabs (hidden until a style of their type is edited), and the
// groups that recur in every style type's tabs. A kit refusal (null) makes
// the builder answer false.
class StyleEditTabsCreator : public RibbonStyleEditTabs {
public:
    // Where the copy-from gallery's helper comes from: the chart window's
    // may also rename and offers only the own item's menu.
    enum class GalleryVariant { Plain, Chart };

    using RibbonStyleEditTabs::RibbonStyleEditTabs;

    // Started with "--extended": the copy-from galleries, name boxes and
    // side style choosers are made.
    bool IsExtended() const;
    // The caption of a command: its string's text after the last line feed.
    static std::wstring TitleOf(unsigned stringId);
    // The copy-from gallery popup ("Skopiuj z..." with a no-break space).
    ControlPopup* AddCopyFromGallery(RibbonTabGroup* group, unsigned id, StyleType type, GalleryVariant variant);

protected:
    // A tab captioned by the string of its id; registered as a style-edit
    // tab when `registerNow`, else by RegisterTab once its groups exist.
    ValmoroTab* AddTab(unsigned tabId, bool registerNow = false);
    void RegisterTab(ValmoroTab* tab);
    RibbonGroup* AddGroup(RibbonTab* tab, unsigned groupId);

    // Whether the style group holds the copy-from gallery and the name box.
    enum class Extras { IfExtended, Always, None };
    // The style group: the copy-from gallery of `type` styles and the name
    // box "Własny" as `extras` says, then Discard and Save.
    bool AddStyleGroupControls(RibbonGroup* group, const StyleEditCommandIds& ids, StyleType type,
                               GalleryVariant variant = GalleryVariant::Plain, Extras extras = Extras::IfExtended);
    // The name box of the edited style: empty caption, text "Własny",
    // names the container refuses are refused with the reason.
    bool AddNameBox(RibbonTabGroup* group, unsigned id);
    // Grid lines: horizontal and vertical check boxes (short captions),
    // then colour, line type and width each in a new column; rows, centred.
    struct GridLineIds {
        unsigned group, horizontal, horizontalCaption, vertical, verticalCaption, colour, lineType, lineWidth;
    };
    bool AddGridLinesGroup(RibbonTab* tab, const GridLineIds& ids);
    // A drop-down button whose id is also a menu's: it shows that menu's items.
    ControlPopup* AddMenuPopup(RibbonTabGroup* group, unsigned id);

    // What a creator's tabs hold of the common groups: its tabs in the
    // order they are registered, the first holding the grid lines (when
    // `grid` is given) and the style group.
    struct CommonTabs {
        std::vector<unsigned> tabs;
        const GridLineIds* grid = nullptr;
        unsigned styleGroup = 0;
        const StyleEditCommandIds& ids;
        StyleType type;
        GalleryVariant variant = GalleryVariant::Plain;
        Extras extras = Extras::IfExtended;
    };
    bool CreateCommonTabs(const CommonTabs& common);
};
