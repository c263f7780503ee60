/*
 * Ties the commands of a drawing-tool style to its parameters through one constant table, which
 * the constructor registers and Rows() hands out. Redrawing is delegated to the chart redraw
 * function passed to the base, and the copy-from previews get their background from the active
 * view.
 */
#include "styles/CmdTargetEditFormationStyle.h"

#include "platform/modules/chart/StyleFormation.h"
#include "styles/StyleEditChartRedraw.h"

namespace {

using Kind = StyleEditCmdTarget::CommandKind;

// One parameter can need several rows: BaseLine is a pen, so 33640, 33642 and 33644 handle its
// colour, style and width separately.
constexpr StyleEditCmdTarget::ParameterRow kRows[] = {
    {33640, Kind::PenColour, StyleFormation::BaseLine},
    {33641, Kind::PenColour, StyleFormation::Extension},
    {33642, Kind::PenStyle, StyleFormation::BaseLine},
    {33643, Kind::PenStyle, StyleFormation::Extension},
    {33644, Kind::PenWidth, StyleFormation::BaseLine},
    {33645, Kind::PenWidth, StyleFormation::Extension},
    {33646, Kind::Colour, StyleFormation::Fill},
    {33647, Kind::FontName, StyleFormation::TextFont},
    {33648, Kind::FontSize, StyleFormation::TextFont},
    {33649, Kind::Colour, StyleFormation::TextColor},
    {33650, Kind::Colour, StyleFormation::LabelText},
    {33651, Kind::Colour, StyleFormation::LabelBack},
    {33658, Kind::Colour, StyleFormation::Connector},
    {33659, Kind::Colour, StyleFormation::LabelFrame},
};

} // namespace

CmdTargetEditFormationStyle::CmdTargetEditFormationStyle(std::shared_ptr<StyleBase> style)
    : StyleEditCmdTarget(std::move(style), kIds, Layout::Plain, StyleEditChartRedraw::Redraw)
{
    AddCommands(kRows);
}

// The span refers to static storage, so it stays valid after the call.
std::span<const StyleEditCmdTarget::ParameterRow> CmdTargetEditFormationStyle::Rows() { return kRows; }

void CmdTargetEditFormationStyle::FillCopyFromInfo(StylePreviewGalleryHelper::SpecialStylesInfo& info) const
{
    // Read each time the info is filled, so the colour is that of the view active then.
    info.backgroundColour = ActiveObjectsContainer::GetActiveViewBackgroundColor();
}
