#pragma once
#include "styles/StyleEditTabsCreator.h"

#include <map>
#include <string>
#include <vector>

class Control;
class RibbonGroup;
class RibbonTab;

// Builds the two groups of one text-field side of a style's tabs: the
// style chooser (which text-field style the side uses, and copy-from; shown
// only with "--extended") and the text parameters (font name and size, the
// font and background colours). The ids are those of the style's first side;
// a side id map turns each into the id of the side being built, so one
// builder lays out every side of a style with the same shape. A caption id
// the map lacks captions every side.
class TextFieldSideBuilder {
public:
    // Base id -> this side's id.
    using SideIdMap = std::map<unsigned, unsigned>;

    // The first side's ids. Colours: font, on a rise, on a fall, background,
    // on a rise, on a fall, then any the style adds.
    struct SideIds {
        unsigned chooserGroup = 0;
        unsigned chooser = 0;
        unsigned chooserCaption = 0;
        unsigned copyFrom = 0;
        unsigned textGroup = 0;
        unsigned fontName = 0;
        unsigned fontSize = 0;
        std::vector<unsigned> colours;
        // The copy-from popup's caption; 0: its own.
        unsigned copyFromCaption = 0;
    };
    // A side of a command target's ids laid out in the given groups.
    static SideIds SideOf(const StyleEditCmdTarget::TextFieldSideIds& ids, unsigned chooserGroup,
                          unsigned chooserCaption, unsigned textGroup, unsigned copyFromCaption = 0);
    // Only the text parameters: a side without a style chooser.
    static SideIds ParametersOf(const StyleEditCmdTarget::TextFieldIds& ids, unsigned textGroup);

    using GroupLayout = StyleEditTabsCreator::GroupLayout;
    struct Look {
        GroupLayout chooserLayout = GroupLayout::Default;
        GroupLayout textLayout = GroupLayout::RowsCentred;
        // Off: the colour buttons show only their icons.
        bool colourCaptions = true;
        // The seventh and eighth colours are a new order's font and
        // background (orders sheet rows): each follows its three.
        bool newOrderColours = false;
    };

    TextFieldSideBuilder(StyleEditTabsCreator& creator, SideIds base, Look look);

    // The map of the first side onto itself.
    SideIdMap IdentityMap() const;
    // The first side's ids onto another side's, field by field.
    static SideIdMap MapSides(const SideIds& first, const SideIds& side);
    // The side's id for a base id; 0 when the map lacks it.
    static unsigned IdOf(const SideIdMap& side, unsigned baseId);

    // Each answers the group it added, null when the kit refused a part or
    // the map lacks an id. The chooser group is hidden without "--extended".
    RibbonGroup* CreateStyleChooserGroup(RibbonTab* tab, const SideIdMap& side) const;
    RibbonGroup* CreateTextParametersGroup(RibbonTab* tab, const SideIdMap& side) const;
    // Both groups, in that order.
    bool CreateSide(RibbonTab* tab, const SideIdMap& side) const;

    const SideIds& GetBaseIds() const { return m_base; }

private:
    RibbonGroup* AddSideGroup(RibbonTab* tab, unsigned id, GroupLayout layout) const;
    Control* AddColour(RibbonGroup* group, unsigned id, int icon, bool beginGroup, const std::wstring& caption) const;
    void SetChooserIcons(unsigned chooser, unsigned copyFrom) const;
    static unsigned CaptionOf(const SideIdMap& side, unsigned baseCaption);

    StyleEditTabsCreator& m_creator;
    SideIds m_base;
    Look m_look;
};
