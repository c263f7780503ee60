/*
 * Builds the ribbon groups that edit one side of a text field style: a chooser group with two
 * galleries, and a text group with font, size and colour controls. A side is a map from the
 * builder's base ids to its own, made by MapSides, and the group creators look their ids up
 * through it, so the same code serves different sides. IdentityMap gives the map for the base side
 * itself. A control or group id of 0 means absent and stops a group before it is added to the tab.
 */
#include "styles/TextFieldSideBuilder.h"

#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlPopup.h"
#include "platform/core/StyleTextField.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "styles/StyleEditTabsCreator.h"

#include <iterator>
#include <utility>

namespace {

// Single icons of the six colours in order; strips of the chooser and copy-from.
constexpr int kFirstColourIcon = 901;
constexpr int kLargeStrip = 353;
constexpr int kSmallStrip = 354;
constexpr unsigned kNoCommand = 33576;
constexpr size_t kBackgroundColour = 3;
constexpr const wchar_t* kColourCaptions[] = {L"Kolor czcionki", L"Kolor czcionki gdy wzrost",
                                              L"Kolor czcionki gdy spadek", L"Kolor tła",
                                              L"Kolor tła gdy wzrost", L"Kolor tła gdy spadek"};
// A new order's font and background colours: where they go and their icons.
constexpr size_t kNewOrderColoursOrder[] = {0, 1, 2, 6, 3, 4, 5, 7};
constexpr int kNewOrderFontIcon = 911;
constexpr int kNewOrderBackgroundIcon = 913;

} // namespace

TextFieldSideBuilder::TextFieldSideBuilder(StyleEditTabsCreator& creator, SideIds base, Look look)
    : m_creator(creator), m_base(std::move(base)), m_look(look)
{
}

TextFieldSideBuilder::SideIds TextFieldSideBuilder::SideOf(const StyleEditCmdTarget::TextFieldSideIds& ids,
                                                          unsigned chooserGroup, unsigned chooserCaption,
                                                          unsigned textGroup, unsigned copyFromCaption)
{
    SideIds side = ParametersOf(ids.parameters, textGroup);
    side.chooserGroup = chooserGroup;
    side.chooser = ids.chooser;
    side.chooserCaption = chooserCaption;
    side.copyFrom = ids.copyFrom;
    side.copyFromCaption = copyFromCaption;
    return side;
}

TextFieldSideBuilder::SideIds TextFieldSideBuilder::ParametersOf(const StyleEditCmdTarget::TextFieldIds& ids,
                                                                unsigned textGroup)
{
    SideIds side;
    side.textGroup = textGroup;
    side.fontName = ids.fontName;
    side.fontSize = ids.fontSize;
    // The position in this list selects the caption, the icon and the group breaks in
    // CreateTextParametersGroup, so a changed order would mislabel the buttons.
    side.colours = {ids.text, ids.riseText, ids.fallText, ids.background, ids.riseBackground, ids.fallBackground};
    return side;
}

TextFieldSideBuilder::SideIdMap TextFieldSideBuilder::IdentityMap() const
{
    return MapSides(m_base, m_base);
}

TextFieldSideBuilder::SideIdMap TextFieldSideBuilder::MapSides(const SideIds& first, const SideIds& side)
{
    const std::pair<unsigned, unsigned> fields[] = {
        {first.chooserGroup, side.chooserGroup}, {first.chooser, side.chooser},
        {first.chooserCaption, side.chooserCaption}, {first.copyFrom, side.copyFrom},
        {first.copyFromCaption, side.copyFromCaption}, {first.textGroup, side.textGroup},
        {first.fontName, side.fontName}, {first.fontSize, side.fontSize}};
    SideIdMap map;
    // A base id of 0 is an unused field and gets no entry, so it cannot pass for a real key in a
    // lookup.
    for (const auto& [base, id] : fields)
        if (base != 0)
            map[base] = id;
    // Stops at the shorter list. A base colour without a partner gets no entry, and
    // CreateTextParametersGroup then refuses the side.
    for (size_t i = 0; i < first.colours.size() && i < side.colours.size(); ++i)
        map[first.colours[i]] = side.colours[i];
    return map;
}

unsigned TextFieldSideBuilder::IdOf(const SideIdMap& side, unsigned baseId)
{
    const auto found = side.find(baseId);
    return found == side.end() ? 0 : found->second;
}

// Unlike IdOf, a caption without an entry falls back to the base caption, so a side can share it.
// A caption mapped to 0 stays 0, and the chooser group then sets no caption for that control.
unsigned TextFieldSideBuilder::CaptionOf(const SideIdMap& side, unsigned baseCaption)
{
    const auto found = side.find(baseCaption);
    return baseCaption == 0 || found == side.end() ? baseCaption : found->second;
}

RibbonGroup* TextFieldSideBuilder::AddSideGroup(RibbonTab* tab, unsigned id, GroupLayout layout) const
{
    if (id == 0)
        return nullptr;
    RibbonGroup* group = AddRibbonGroup(tab, id);
    if (group) {
        StyleEditTabsCreator::SetLayout(group, layout);
    }
    return group;
}

RibbonGroup* TextFieldSideBuilder::CreateStyleChooserGroup(RibbonTab* tab, const SideIdMap& side) const
{
    const unsigned chooserId = IdOf(side, m_base.chooser);
    const unsigned copyFromId = IdOf(side, m_base.copyFrom);
    // Checked before the group is added, so a side without these ids leaves no empty group on the
    // tab.
    if (chooserId == 0 || copyFromId == 0)
        return nullptr;
    RibbonGroup* group = AddSideGroup(tab, IdOf(side, m_base.chooserGroup), m_look.chooserLayout);
    if (!group)
        return nullptr;
    using Variant = StyleEditTabsCreator::GalleryVariant;
    ControlPopup* chooser = m_creator.AddCopyFromGallery(group, chooserId, StyleTextField::Type, Variant::Plain);
    ControlPopup* copyFrom = chooser ? m_creator.AddCopyFromGallery(group, copyFromId, StyleTextField::Type,
                                                                    Variant::Plain)
                                     : nullptr;
    if (!copyFrom)
        return nullptr;
    if (const unsigned caption = CaptionOf(side, m_base.chooserCaption); caption != 0)
        chooser->SetCaption(ControlCaption(caption));
    if (const unsigned caption = CaptionOf(side, m_base.copyFromCaption); caption != 0) {
        copyFrom->SetCaption(ControlCaption(caption));
        ReplaceCaptionUnderscores(copyFrom);
    }
    // The group is built in either mode and just hidden outside the extended one.
    group->SetVisible(m_creator.IsExtended());
    SetChooserIcons(chooserId, copyFromId);
    return group;
}

void TextFieldSideBuilder::SetChooserIcons(unsigned chooser, unsigned copyFrom) const
{
    RibbonsFactory* factory = m_creator.GetRibbonsFactory();
    // The position in the list picks the picture in the strip: copy-from takes the first, the
    // chooser the third of the large strip and the fifth of the small one, with kNoCommand filling
    // the places between.
    const unsigned large[] = {copyFrom, kNoCommand, chooser};
    const unsigned small[] = {copyFrom, kNoCommand, kNoCommand, kNoCommand, chooser};
    factory->SetStripIcons(kLargeStrip, large, true);
    factory->SetStripIcons(kSmallStrip, small, false);
}

RibbonGroup* TextFieldSideBuilder::CreateTextParametersGroup(RibbonTab* tab, const SideIdMap& side) const
{
    RibbonsFactory* factory = m_creator.GetRibbonsFactory();
    const unsigned fontName = IdOf(side, m_base.fontName);
    const unsigned fontSize = IdOf(side, m_base.fontSize);
    if (!factory || fontName == 0 || fontSize == 0)
        return nullptr;
    for (unsigned colour : m_base.colours)
        if (IdOf(side, colour) == 0)
            return nullptr;
    RibbonGroup* group = AddSideGroup(tab, IdOf(side, m_base.textGroup), m_look.textLayout);
    if (!group)
        return nullptr;
    Control* name = factory->AddFontNameCombo(group, fontName);
    Control* size = factory->AddFontSizeCombo(group, fontSize);
    if (!name || !size)
        return nullptr;
    name->SetCaption(L"Czcionka");
    size->SetCaption(L"Rozmiar czcionki");
    // The order table names the indices 0 to 7, so it is used just for a list of exactly 8
    // colours; a shorter list would be read past its end.
    const bool newOrder = m_look.newOrderColours && m_base.colours.size() == std::size(kNewOrderColoursOrder);
    for (size_t at = 0; at < m_base.colours.size(); ++at) {
        // The loop counter is the place on the ribbon, i the index in the id list: in the new
        // order place 3 shows colour 6 and place 4 shows colour 3.
        const size_t i = newOrder ? kNewOrderColoursOrder[at] : at;
        const unsigned id = IdOf(side, m_base.colours[i]);
        const bool known = i < std::size(kColourCaptions);
        // The icons count down from 901, so colour 5 has 896. In the new order colours 6 and 7
        // have icons of their own; otherwise an extra colour gets 0, which AddColour takes as no
        // icon to set.
        const int icon = known      ? kFirstColourIcon - static_cast<int>(i)
                         : newOrder ? (i == 6 ? kNewOrderFontIcon : kNewOrderBackgroundIcon)
                                    : 0;
        // Tied to the colour and not to its place, so in the new order the second run starts at
        // the fifth button and colour 6 stays with the font colours.
        const bool beginGroup = i == 0 || i == kBackgroundColour;
        if (!AddColour(group, id, icon, beginGroup, known ? kColourCaptions[i] : ControlCaption(id)))
            return nullptr;
    }
    return group;
}

Control* TextFieldSideBuilder::AddColour(RibbonGroup* group, unsigned id, int icon, bool beginGroup,
                                         const std::wstring& caption) const
{
    RibbonsFactory* factory = m_creator.GetRibbonsFactory();
    Control* colour = id == 0 ? nullptr : factory->AddColorButton(group, id);
    if (!colour)
        return nullptr;
    colour->SetBeginGroup(beginGroup);
    colour->SetCaption(m_look.colourCaptions ? caption : L"");
    if (icon != 0)
        factory->SetControlIcons(id, icon, 0);
    return colour;
}

bool TextFieldSideBuilder::CreateSide(RibbonTab* tab, const SideIdMap& side) const
{
    // The text group is not tried when the chooser group fails, so a side whose chooser id is 0
    // gets neither from here.
    return CreateStyleChooserGroup(tab, side) && CreateTextParametersGroup(tab, side);
}
