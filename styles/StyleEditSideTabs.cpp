/*
 * Builds the groups of a grid style's text-field sides by forwarding to a shared side builder, and
 * the style group through the base class.
 */
#include "styles/StyleEditSideTabs.h"

#include <utility>

// The ids are kept by reference and must outlive this object.
StyleEditSideTabs::StyleEditSideTabs(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar,
                                     const StyleEditCommandIds& ids, StyleType type,
                                     TextFieldSideBuilder::SideIds firstSide, TextFieldSideBuilder::Look look)
    : StyleEditTabsCreator(factory, ribbonBar), m_ids(ids), m_type(type), m_sides(*this, std::move(firstSide), look)
{
}

RibbonGroup* StyleEditSideTabs::CreateStyleChooserGroup(RibbonTab* tab, const SideIdMap& side)
{
    return m_sides.CreateStyleChooserGroup(tab, side);
}

RibbonGroup* StyleEditSideTabs::CreateTextParametersGroup(RibbonTab* tab, const SideIdMap& side)
{
    return m_sides.CreateTextParametersGroup(tab, side);
}

bool StyleEditSideTabs::CreateStyleGroup(RibbonTab* tab)
{
    return AddStyleGroupControls(AddGroup(tab, m_ids.styleGroup), m_ids, m_type);
}

bool StyleEditSideTabs::CreateSide(RibbonTab* tab, const SideIdMap& side)
{
    // The chooser comes first; if it is refused, the text group is not attempted.
    return CreateStyleChooserGroup(tab, side) && CreateTextParametersGroup(tab, side);
}
