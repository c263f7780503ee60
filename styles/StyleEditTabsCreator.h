#pragma once
#include "platform/core/StyleBase.h"
#include "ribbon/RibbonStyleEditTabs.h"
#include "styles/StyleEditCmdTarget.h"

#include <memory>
#include <span>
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

    // One control of a style-edit group, captioned by the title of its id's
    // string or of `shortCaption`; `beginGroup` starts a new column.
    struct ControlSpec {
        enum class Kind { CheckBox, Colour, FontName, FontSize, LineType, NarrowLineType, LineWidth, ElementWidth, Label };
        Kind kind;
        unsigned id;
        unsigned shortCaption = 0;
        bool beginGroup = false;
    };
    // The kit's two layout switches: controls in rows, and centred.
    enum class GroupLayout { Default, Rows, RowsCentred };

    // Started with "--extended": the copy-from galleries, name boxes and
    // side style choosers are made.
    bool IsExtended() const;
    static void SetLayout(RibbonTabGroup* group, GroupLayout layout);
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
    // The colouring group of a grid style's general tab: its popup (menu of
    // the same id) laid out in rows; the grid colour takes the grid strip's
    // pen icon.
    bool AddColouringGroup(RibbonTab* tab, unsigned groupId, unsigned popupId, unsigned gridColourId);
    // The icons of the colouring and highlighting commands (0: none of that
    // kind on the tab).
    struct ColouringIcons {
        unsigned highlighting = 0, highlightColour = 0, cursorColour = 0, colouring = 0;
    };
    void SetColouringIcons(const ColouringIcons& ids);

    // A popup dropping down the items of the menu resource of its id,
    // captioned by `shortCaption` when given.
    ControlPopup* AddMenuPopup(RibbonTabGroup* group, unsigned id, unsigned shortCaption = 0);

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

    // A group of the tab holding `controls` in order; null when the kit
    // refuses the group or a control.
    RibbonGroup* AddControlsGroup(RibbonTab* tab, unsigned groupId, GroupLayout layout,
                                  std::span<const ControlSpec> controls);
    // A gallery popup choosing a style of `type` (the copy-from gallery's
    // kind) under a short caption.
    ControlPopup* AddStyleChooser(RibbonTabGroup* group, unsigned id, unsigned shortCaption, StyleType type,
                                  GalleryVariant variant);
    // Every gallery and list of the tab previews with the style-edit
    // notification, which also reports the end of a hover.
    static void UseStylePreviews(RibbonTab* tab);
};
