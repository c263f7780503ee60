/*
 * Builds the one ribbon tab for editing a formation style. CreateTabs lays out four groups from
 * constant control tables, fills them, gives the colour buttons their strip images and registers
 * the tab last. The copy-from gallery and the name box depend on IsExtended. Once the lines group
 * exists, its two row labels are padded to a common width, because AlignLabelControls looks them
 * up in the group by id.
 */
#include "styles/RibbonStyleFormation.h"

#include "platform/kit/PaintManager.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/ui/ScreenGraphics.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditFormationStyle.h"

#include <algorithm>

namespace {

using Spec = StyleEditTabsCreator::ControlSpec;
using Kind = Spec::Kind;

constexpr Spec kLines[] = {
    {Kind::Label, RibbonStyleFormation::kBaseLabel},
    {Kind::Colour, 33640},
    {Kind::LineType, 33642},
    {Kind::LineWidth, 33644},
    {Kind::Label, RibbonStyleFormation::kExtensionLabel, 0, true},
    {Kind::Colour, 33641},
    {Kind::LineType, 33643},
    {Kind::LineWidth, 33645},
};
constexpr Spec kTexts[] = {
    {Kind::FontName, 33647}, {Kind::FontSize, 33648}, {Kind::Colour, 33649, 0, true}, {Kind::Colour, 33646},
    {Kind::Colour, 33650},   {Kind::Colour, 33651},   {Kind::Colour, 33659},          {Kind::Colour, 33658},
};
constexpr unsigned kPasteGroup = 33636;
constexpr unsigned kNoCommand = 33576;

} // namespace

// Returns false at the first step that fails, before RegisterTab, so a half-filled tab is not
// registered.
bool RibbonStyleFormation::CreateTabs()
{
    const StyleEditCommandIds& ids = CmdTargetEditFormationStyle::kIds;
    ValmoroTab* tab = AddTab(kTab);
    RibbonGroup* lines = AddControlsGroup(tab, kLinesGroup, GroupLayout::RowsCentred, kLines);
    if (!lines || !AddControlsGroup(tab, 33639, GroupLayout::RowsCentred, kTexts))
        return false;
    // Both groups are created before either is filled, which fixes their order on the tab whatever
    // IsExtended says.
    RibbonGroup* paste = AddGroup(tab, kPasteGroup);
    RibbonGroup* changes = AddGroup(tab, ids.styleGroup);
    if (!paste || !changes)
        return false;
    // The name box goes into the style group before its standard controls. Extras::None below goes
    // with this: the gallery and the box are placed by hand here.
    if (IsExtended()) {
        if (!AddCopyFromGallery(paste, ids.copyFrom, StyleFormation::Type, GalleryVariant::Plain) ||
            !AddNameBox(changes, ids.nameBox))
            return false;
    } else {
        paste->SetVisible(false);
    }
    if (!AddStyleGroupControls(changes, ids, StyleFormation::Type, GalleryVariant::Plain, Extras::None))
        return false;
    RibbonsFactory& factory = *GetRibbonsFactory();
    // A command's place in the array selects its strip image, so the fillers put 33640, and below
    // it 33641, in the fifth place of the same strip.
    const unsigned lineColours[] = {kNoCommand, kNoCommand, kNoCommand, kNoCommand, 33640};
    const unsigned extensionColours[] = {kNoCommand, kNoCommand, kNoCommand, kNoCommand, 33641};
    const unsigned textColours[] = {33658, 33646, 33659, 33651, 33650, 33649};
    factory.SetStripIcons(358, lineColours, false);
    factory.SetStripIcons(358, extensionColours, false);
    factory.SetStripIcons(705, textColours, false);
    AlignLabelControls(lines);
    UseStylePreviews(tab);
    RegisterTab(tab);
    return true;
}

RibbonStyleFormation::Labels RibbonStyleFormation::AlignLabels(const std::wstring& first, const std::wstring& second,
                                                               const std::function<int(const std::wstring&)>& measure)
{
    // With 4-pixel spaces, captions of 40 and 60 pixels get width 72: eight spaces bring the first
    // to 72, three the second. A caption may end up past the width by less than one space.
    Labels labels{first, second, std::max({kMinLabelWidth, measure(first), measure(second)})};
    for (std::wstring* caption : {&labels.first, &labels.second}) {
        for (int width = measure(*caption); width < labels.width;) {
            const int wider = measure(L" " + *caption);
            // Stops when another space adds nothing to the measured width; the loop would
            // otherwise never end.
            if (wider <= width)
                break;
            caption->insert(caption->begin(), L' ');
            width = wider;
        }
    }
    return labels;
}

void RibbonStyleFormation::AlignLabelControls(RibbonGroup* group)
{
    Control* base = group->GetControls().Find(kBaseLabel);
    Control* extension = group->GetControls().Find(kExtensionLabel);
    if (!base || !extension)
        return;
    const std::unique_ptr<Graphics> graphics = ScreenGraphics::Create();
    // Widths hold for one font only, so the palette's font must be selected before AlignLabels
    // measures.
    graphics->SetFont(PaintManager::Get().GetPalette().font);
    const Labels labels = AlignLabels(base->GetCaption(), extension->GetCaption(),
                                      [&graphics](const std::wstring& text) { return graphics->GetTextExtent(text).cx; });
    for (Control* label : {base, extension}) {
        label->SetTooltip(L"");
        label->SetDescription(L"");
        label->SetWidth(labels.width);
    }
    base->SetCaption(labels.first);
    extension->SetCaption(labels.second);
}
