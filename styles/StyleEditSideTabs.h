#pragma once
#include "styles/StyleEditTabsCreator.h"
#include "styles/TextFieldSideBuilder.h"

// What the tab creators of the grid styles with text-field sides share:
// each side is a style-chooser group and a text parameters group laid out
// through a side id map from the first side's ids; the style group ends the
// general tab.
class StyleEditSideTabs : public StyleEditTabsCreator {
public:
    StyleEditSideTabs(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar, const StyleEditCommandIds& ids,
                      StyleType type, TextFieldSideBuilder::SideIds firstSide, TextFieldSideBuilder::Look look);

protected:
    using SideIdMap = TextFieldSideBuilder::SideIdMap;
    virtual RibbonGroup* CreateStyleChooserGroup(RibbonTab* tab, const SideIdMap& side);
    virtual RibbonGroup* CreateTextParametersGroup(RibbonTab* tab, const SideIdMap& side);
    virtual bool CreateStyleGroup(RibbonTab* tab);
    // Both groups of the side.
    bool CreateSide(RibbonTab* tab, const SideIdMap& side);
    const TextFieldSideBuilder& Sides() const { return m_sides; }

private:
    const StyleEditCommandIds& m_ids;
    StyleType m_type;
    TextFieldSideBuilder m_sides;
};
