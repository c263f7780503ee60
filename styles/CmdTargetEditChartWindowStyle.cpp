/*
 * Handles the ribbon commands that edit a chart window's style: fonts, colours, grid pen,
 * indicator colours and the related styles of its parts. A table maps command ids to style
 * parameters, and the base class carries out most of the work from it. This class adds two things:
 * it answers the fill requests of the related-style galleries from the style being edited, and it
 * paints the indicator colours as icons on their ribbon buttons. The icons are painted at the
 * start and again after each PrepareEditedStyle, so they follow the edited style.
 */
#include "styles/CmdTargetEditChartWindowStyle.h"

#include "platform/kit/CommandBars.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/PaintManager.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/ui/Image.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"

#include <iterator>

namespace {

using Kind = StyleEditCmdTarget::CommandKind;
using S = StyleChartWindow;

// Several commands may share one key: font name and size edit the same font, and pen colour, style
// and width the same pen. The indicator ids are not in numeric order, as 33597 comes before 33596,
// so a colour can't be computed from its command id.
constexpr StyleEditCmdTarget::ParameterRow kRows[] = {
    {33310, Kind::FontName, S::HeaderFont},
    {33311, Kind::FontSize, S::HeaderFont},
    {33312, Kind::Colour, S::HeaderText},
    {33313, Kind::Colour, S::HeaderTextUp},
    {33314, Kind::Colour, S::HeaderTextDown},
    {33315, Kind::Toggle, S::ColorLabels},
    {33317, Kind::Toggle, S::HorizontalGrid},
    {33318, Kind::Toggle, S::VerticalGrid},
    {33319, Kind::PenColour, S::GridPen},
    {33320, Kind::PenStyle, S::GridPen},
    {33321, Kind::PenWidth, S::GridPen},
    {33323, Kind::Colour, S::Background},
    {33328, Kind::FontName, S::AxisFont},
    {33329, Kind::FontSize, S::AxisFont},
    {33330, Kind::Colour, S::MajorGridColor},
    {33332, Kind::Colour, S::LabelText},
    {33333, Kind::Colour, S::LabelTextUp},
    {33334, Kind::Colour, S::LabelTextDown},
    {33335, Kind::Colour, S::LabelBackUp},
    {33336, Kind::Colour, S::LabelBackDown},
    {33464, Kind::Colour, S::Pointer},
    {33585, Kind::RelatedStyle, S::PriceStyle, true, StyleChartElement::Type},
    {33588, Kind::RelatedStyle, S::VolumeStyle, true, StyleChartElement::Type},
    {33589, Kind::RelatedStyle, S::OpenInterestStyle, true, StyleChartElement::Type},
    {33592, Kind::Colour, S::FirstIndicatorColor},
    {33593, Kind::Colour, S::FirstIndicatorColor + 1},
    {33594, Kind::Colour, S::FirstIndicatorColor + 2},
    {33595, Kind::Colour, S::FirstIndicatorColor + 3},
    {33597, Kind::Colour, S::FirstIndicatorColor + 4},
    {33596, Kind::Colour, S::LastIndicatorColor},
    {33619, Kind::RelatedStyle, S::FormationStyle, true, StyleFormation::Type},
    {33621, Kind::Colour, S::Markers},
    {33623, Kind::Colour, S::SeriesHighlight},
    // The alert symbols change on a click only; the item id is the symbol.
    {33626, Kind::Colour, S::BuyAlertSymbol, false},
    {33628, Kind::Colour, S::SellAlertSymbol, false},
};

// A COLORREF keeps red in its lowest byte, while the image wants alpha, red, green, blue from the
// top down. RGB(1, 2, 3) is 0x00030201 and becomes 0xFF010203, fully opaque.
std::uint32_t Argb(COLORREF colour)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

} // namespace

// The swatches are painted here directly, because a PrepareEditedStyle call made while the base
// class is being built would not reach the override below.
CmdTargetEditChartWindowStyle::CmdTargetEditChartWindowStyle(std::shared_ptr<StyleBase> style)
    : StyleEditCmdTarget(std::move(style), kIds, Layout::Plain, StyleEditCmdHelper::RedrawActiveModuleWindow)
{
    AddCommands(kRows);
    PaintSwatches();
    ActiveObjectsContainer::ReCreateActiveChart();
}

std::span<const StyleEditCmdTarget::ParameterRow> CmdTargetEditChartWindowStyle::Rows() { return kRows; }

bool CmdTargetEditChartWindowStyle::OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo)
{
    const ParameterCommand* command = FindParameterCommand(id);
    const auto* notify = static_cast<NotifyExtra*>(extra);
    // Only a fill request for a related-style command is answered here. The extra pointer may
    // refer to another type for other codes, so notify is read only after the code has matched. A
    // query with handlerInfo set goes to the base class as well.
    if (!handlerInfo && command && command->kind == CommandKind::RelatedStyle && notify &&
        code == NotifyCode(StylePreviewGalleryHelper::kNotifyFillRequest)) {
        AnswerRelatedStyleFill(command->key, notify->result);
        return true;
    }
    return StyleEditCmdTarget::OnCmdMsg(id, code, extra, handlerInfo);
}

// The base class goes first, so the swatches are painted from the style as it leaves it.
void CmdTargetEditChartWindowStyle::PrepareEditedStyle()
{
    StyleEditCmdTarget::PrepareEditedStyle();
    PaintSwatches();
}

// The key tells which related style the gallery is for, such as price or volume. The gallery gets
// the id to check and the background of the edited style, so its previews follow a background that
// has just been changed.
void CmdTargetEditChartWindowStyle::AnswerRelatedStyleFill(int key, LResult* result)
{
    const StyleBase& edited = *GetEditedStyle();
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    info.checkedStyleId = StyleBase::SafeGetId(edited.GetRelatedStyle(key));
    info.backgroundColour = static_cast<COLORREF>(edited.GetValue(S::Background));
    info.ownStyle = edited.GetOwnStyle(key);
    // An own style gets its separate group only if it has a name; an unnamed one is still passed
    // on in ownStyle.
    if (info.ownStyle && !info.ownStyle->GetName().empty()) {
        info.usedOwnStylesTitle = L"Style lokalne";
        info.usedOwnStyles.push_back(info.ownStyle);
    }
    AnswerFillRequest(std::move(info), result);
}

// Paints a 13 by 13 square into a 16 by 16 image, at pixels 1 to 13 both ways. The outermost ring
// takes the frame colour, which leaves 11 by 11 for the colour itself. Row and column 0, 14 and 15
// are not written.
Image CmdTargetEditChartWindowStyle::PaintSwatch(COLORREF colour, COLORREF frame)
{
    constexpr int kSize = 16;
    constexpr int kFirst = 1;
    constexpr int kLast = kFirst + 13 - 1;
    Image swatch(kSize, kSize);
    for (int y = kFirst; y <= kLast; ++y)
        for (int x = kFirst; x <= kLast; ++x) {
            const bool edge = x == kFirst || x == kLast || y == kFirst || y == kLast;
            swatch.SetPixel(x, y, Argb(edge ? frame : colour));
        }
    return swatch;
}

void CmdTargetEditChartWindowStyle::PaintSwatches() const
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    CommandBars* bars = factory ? factory->GetCommandBars() : nullptr;
    // Without a ribbon there is nothing to paint on, and the style can still be edited.
    if (!bars)
        return;
    const COLORREF frame = PaintManager::Get().GetPalette().controlBorder;
    // Entry i of kSwatchCommands must be the command for colour FirstIndicatorColor + i, in the
    // same order as in the command table; otherwise a button would show another indicator's
    // colour. Commands with no control in the group are skipped.
    for (int i = 0; i < static_cast<int>(std::size(kSwatchCommands)); ++i) {
        const unsigned command = kSwatchCommands[i];
        if (!FindRibbonControl(kIndicatorColoursGroup, command))
            continue;
        const auto colour = static_cast<COLORREF>(GetEditedStyle()->GetValue(S::FirstIndicatorColor + i));
        bars->GetImageManager().SetCustomIcon(command, PaintSwatch(colour, frame));
    }
}
