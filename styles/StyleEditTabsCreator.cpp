/*
 * Builds the ribbon tabs for style editing from reusable pieces: a tab, its groups, and in them
 * check boxes, combos, popups and galleries. CreateCommonTabs drives the usual path: add a tab,
 * fill the first one with grid lines and the style group, then register it with the factory. When
 * a control is refused, the builder gives up and passes the failure on as null or false; what was
 * added before stays. Icons are assigned separately, by listing command ids in the order of the
 * images in a strip.
 */
#include "styles/StyleEditTabsCreator.h"

#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/MenuBarLoader.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/RibbonGroupsLayout.h"
#include "platform/kit/RibbonTab.h"
#include "platform/res/ResourceManager.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroTab.h"
#include "styles/StyleNameValidator.h"
#include "styles/StylePreviewGalleryHelperV4ORBIS.h"

#include <utility>

namespace {

// Style-edit tabs have their groups from the start.
class StyleEditTab : public ValmoroTab {
public:
    StyleEditTab() : ValmoroTab(ertlModule, nullptr) {}

protected:
    // The creator adds the groups to the tab from outside, so there is nothing to build and this
    // just reports success.
    bool CreateGroups() override { return true; }
};

// Strips 353 (32 pixels) and 354 (16 pixels): copy, save, chooser, discard.
constexpr int kLargeStrip = 353;
constexpr int kSmallStrip = 354;
// Fills a place in a strip's id list whose image no control should take; without it the ids after
// it would move to the wrong image.
constexpr unsigned kNoCommand = 33576;
constexpr int kNameBoxWidth = 130;

constexpr int kColourStrip = 358;
// Highlighting, its row colour, the cursor colour, alternate colouring.
constexpr int kColouringStrip = 359;

// The galleries in the bars a control drops down, at any depth.
void UseStylePreviewsIn(const Controls& controls)
{
    // Recurses into the bar a control drops down and ends where there is none. A gallery gets the
    // preview code and has its own bar searched too; popups and combos just lead further down.
    for (int i = 0; i < controls.GetCount(); ++i) {
        Control* control = controls.GetAt(i);
        const CommandBar* bar = nullptr;
        if (auto* gallery = dynamic_cast<ControlGallery*>(control)) {
            gallery->SetPreviewCode(kitNotifyStylePreview);
            bar = gallery->GetCommandBar();
        } else if (const auto* popup = dynamic_cast<const ControlPopup*>(control)) {
            bar = popup->GetCommandBar();
        } else if (const auto* combo = dynamic_cast<const ControlComboBox*>(control)) {
            bar = combo->GetCommandBar();
        }
        if (bar)
            UseStylePreviewsIn(bar->GetControls());
    }
}

} // namespace

bool StyleEditTabsCreator::IsExtended() const
{
    // Without a factory or a frame the answer is false, so the extra controls are left out.
    const IRibbonFrame* frame = GetRibbonsFactory() ? GetRibbonsFactory()->GetFrame() : nullptr;
    return frame && frame->IsExtendedMode();
}

ValmoroTab* StyleEditTabsCreator::AddTab(unsigned tabId, bool registerNow)
{
    if (!GetRibbonBar())
        return nullptr;
    // Ownership of the new tab passes to the bar, which hands back a plain pointer.
    ValmoroTab* tab = GetRibbonBar()->AddTab(tabId, std::make_unique<StyleEditTab>());
    if (tab && registerNow)
        RegisterTab(tab);
    return tab;
}

void StyleEditTabsCreator::RegisterTab(ValmoroTab* tab)
{
    if (tab && GetRibbonsFactory())
        GetRibbonsFactory()->RegisterStyleEditTab(tab);
}

RibbonGroup* StyleEditTabsCreator::AddGroup(RibbonTab* tab, unsigned groupId)
{
    return AddRibbonGroup(tab, groupId);
}

ControlPopup* StyleEditTabsCreator::AddCopyFromGallery(RibbonTabGroup* group, unsigned id, StyleType type,
                                                       GalleryVariant variant)
{
    auto* popup = dynamic_cast<ControlPopup*>(AddGroupControl(group, ControlType::Popup, id));
    if (!popup || !GetRibbonsFactory())
        return nullptr;
    popup->SetCaption(ControlCaption(id));
    ReplaceCaptionUnderscores(popup);
    AttachComplexAreaPopupBar(popup);
    const bool chart = variant == GalleryVariant::Chart;
    // The same id serves the popup and the gallery inside it.
    GetRibbonsFactory()->AddDynamicGalleryToPopup(
        popup, id, std::make_shared<StylePreviewGalleryHelperV4ORBIS>(type, true, chart));
    return popup;
}

bool StyleEditTabsCreator::AddNameBox(RibbonTabGroup* group, unsigned id)
{
    auto box = std::make_unique<RibbonEditExControl>();
    box->SetupTextValueValidator(std::make_shared<StyleNameValidator>());
    // The box pointer is empty after the move, so the returned control is used from here on. The
    // cast below relies on that control being the RibbonEditExControl made above.
    Control* added = AddGroupControlObject(group, std::move(box), id);
    if (!added)
        return false;
    added->SetBeginGroup(true);
    added->SetCaption(L"");
    // Wide enough for a duplicate's name ("Domyślny-2") whole.
    added->SetWidth(kNameBoxWidth);
    static_cast<RibbonEditExControl*>(added)->SetEditText(StyleEditCmdHelper::kOwnStyleName);
    return true;
}

bool StyleEditTabsCreator::AddStyleGroupControls(RibbonGroup* group, const StyleEditCommandIds& ids, StyleType type,
                                                 GalleryVariant variant, Extras extras)
{
    if (!group || !GetRibbonsFactory())
        return false;
    // Always ignores the mode, None leaves the extras out, and IfExtended asks IsExtended. If
    // either the gallery or the name box is refused, the whole group fails.
    const bool extended = extras == Extras::Always || (extras == Extras::IfExtended && IsExtended());
    if (extended && (!AddCopyFromGallery(group, ids.copyFrom, type, variant) || !AddNameBox(group, ids.nameBox)))
        return false;
    for (unsigned id : {ids.discard, ids.save}) {
        Control* button = AddRibbonGroupButton(group, id, true);
        if (!button)
            return false;
        button->SetCaption(ControlCaption(id));
        ReplaceCaptionUnderscores(button);
        // The OR keeps the flags the button already has.
        button->SetFlags(button->GetFlags() | RibbonGroupsLayout::kEndsModeFlag);
    }
    // The position in the array picks the image: Discard is at index 3 of the large strip but at
    // index 4 of the small one, hence the extra filler.
    const unsigned large[] = {ids.copyFrom, ids.save, kNoCommand, ids.discard};
    const unsigned small[] = {ids.copyFrom, ids.save, kNoCommand, kNoCommand, ids.discard};
    GetRibbonsFactory()->SetStripIcons(kLargeStrip, large, true);
    GetRibbonsFactory()->SetStripIcons(kSmallStrip, small, false);
    return true;
}

bool StyleEditTabsCreator::AddGridLinesGroup(RibbonTab* tab, const GridLineIds& ids)
{
    RibbonGroup* group = AddGroup(tab, ids.group);
    RibbonsFactory* factory = GetRibbonsFactory();
    if (!group || !factory)
        return false;
    group->SetControlsGrouping(true);
    group->SetControlsCentering(true);
    const std::pair<unsigned, unsigned> boxes[] = {{ids.horizontal, ids.horizontalCaption},
                                                   {ids.vertical, ids.verticalCaption}};
    for (const auto& [id, caption] : boxes) {
        Control* box = AddGroupControl(group, ControlType::CheckBox, id);
        if (!box)
            return false;
        // The caption is read from a different id than the one that identifies the box.
        box->SetCaption(ControlCaption(caption));
    }
    Control* colour = factory->AddColorButton(group, ids.colour);
    Control* type = factory->AddLineTypeCombo(group, ids.lineType, false);
    Control* width = factory->AddLineWidthCombo(group, ids.lineWidth);
    if (!colour || !type || !width)
        return false;
    for (Control* control : {colour, type, width})
        control->SetBeginGroup(true);
    colour->SetCaption(ControlCaption(ids.colour));
    // The pen colour is the fifth image of the colour strip.
    const unsigned strip[] = {kNoCommand, kNoCommand, kNoCommand, kNoCommand, ids.colour};
    factory->SetStripIcons(kColourStrip, strip, false);
    SetLayout(group, GroupLayout::RowsCentred);
    return true;
}

void StyleEditTabsCreator::SetLayout(RibbonTabGroup* group, GroupLayout layout)
{
    // Default turns both switches off, Rows turns on grouping alone, RowsCentred turns on both.
    // Both are written, so an earlier layout is overwritten.
    group->SetControlsGrouping(layout != GroupLayout::Default);
    group->SetControlsCentering(layout == GroupLayout::RowsCentred);
}

ControlPopup* StyleEditTabsCreator::AddMenuPopup(RibbonTabGroup* group, unsigned id, unsigned shortCaption)
{
    auto* popup = dynamic_cast<ControlPopup*>(AddGroupControl(group, ControlType::Popup, id));
    if (!popup)
        return nullptr;
    AttachComplexAreaPopupBar(popup);
    // A short caption of 0 means none was given, and the popup's own id supplies the text.
    popup->SetCaption(ControlCaption(shortCaption != 0 ? shortCaption : id));
    const std::vector<MenuItem>* menu = ResourceManager::Instance().LoadMenu(id);
    // Takes the items under the menu's first entry. A missing or empty menu leaves the popup
    // unfilled but still counts as success.
    if (menu && !menu->empty() && popup->GetCommandBar())
        MenuBarLoader::Fill(*popup->GetCommandBar(), menu->front().items);
    return popup;
}

bool StyleEditTabsCreator::AddColouringGroup(RibbonTab* tab, unsigned groupId, unsigned popupId,
                                             unsigned gridColourId)
{
    RibbonGroup* group = AddGroup(tab, groupId);
    if (!group || !AddMenuPopup(group, popupId))
        return false;
    SetLayout(group, GroupLayout::Rows);
    // The strip's boxes would read as check boxes beside the popup: only the pen is used.
    const unsigned icons[] = {kNoCommand, kNoCommand, kNoCommand, kNoCommand, gridColourId};
    GetRibbonsFactory()->SetStripIcons(kColourStrip, icons, false);
    // The three ids left out are 0 and become kNoCommand, so the fourth image alone gets a
    // command.
    SetColouringIcons({.colouring = popupId});
    return true;
}

void StyleEditTabsCreator::SetColouringIcons(const ColouringIcons& ids)
{
    const auto orNone = [](unsigned id) { return id != 0 ? id : kNoCommand; };
    const unsigned icons[] = {orNone(ids.highlighting), orNone(ids.highlightColour), orNone(ids.cursorColour),
                              orNone(ids.colouring)};
    GetRibbonsFactory()->SetStripIcons(kColouringStrip, icons, false);
}

bool StyleEditTabsCreator::CreateCommonTabs(const CommonTabs& common)
{
    // With no tabs listed the loop does not run and the result is true.
    for (unsigned id : common.tabs) {
        ValmoroTab* tab = AddTab(id);
        if (!tab)
            return false;
        // This compares ids, not positions, so the ids must be distinct: in {10, 11, 10} the third
        // tab would be given the first tab's groups as well.
        if (id == common.tabs.front()) {
            if (common.grid && !AddGridLinesGroup(tab, *common.grid))
                return false;
            // A refused group arrives as null, which AddStyleGroupControls turns into false.
            if (!AddStyleGroupControls(AddGroup(tab, common.styleGroup), common.ids, common.type, common.variant,
                                       common.extras))
                return false;
        }
        // Comes after the groups, so a tab whose groups failed is not registered, while tabs
        // finished earlier remain registered.
        RegisterTab(tab);
    }
    return true;
}

RibbonGroup* StyleEditTabsCreator::AddControlsGroup(RibbonTab* tab, unsigned groupId, GroupLayout layout,
                                                   std::span<const ControlSpec> controls)
{
    RibbonGroup* group = AddGroup(tab, groupId);
    RibbonsFactory* factory = GetRibbonsFactory();
    if (!group || !factory)
        return nullptr;
    SetLayout(group, layout);
    using Kind = ControlSpec::Kind;
    for (const ControlSpec& spec : controls) {
        Control* control = nullptr;
        switch (spec.kind) {
        case Kind::CheckBox: control = AddGroupControl(group, ControlType::CheckBox, spec.id); break;
        case Kind::Label: control = AddGroupControl(group, ControlType::Label, spec.id); break;
        case Kind::Colour: control = factory->AddColorButton(group, spec.id); break;
        case Kind::FontName: control = factory->AddFontNameCombo(group, spec.id); break;
        case Kind::FontSize: control = factory->AddFontSizeCombo(group, spec.id); break;
        case Kind::LineType: control = factory->AddLineTypeCombo(group, spec.id, false); break;
        case Kind::NarrowLineType: control = factory->AddLineTypeCombo(group, spec.id, true); break;
        case Kind::LineWidth: control = factory->AddLineWidthCombo(group, spec.id); break;
        // This call takes no id, so the spec's id matters here just for the caption.
        case Kind::ElementWidth: control = factory->AddElementWidthCombo(group); break;
        }
        if (!control)
            return nullptr;
        control->SetCaption(ControlCaption(spec.shortCaption != 0 ? spec.shortCaption : spec.id));
        // Written even when false, so the spec and not the factory decides where a column starts.
        control->SetBeginGroup(spec.beginGroup);
    }
    return group;
}

ControlPopup* StyleEditTabsCreator::AddStyleChooser(RibbonTabGroup* group, unsigned id, unsigned shortCaption,
                                                    StyleType type, GalleryVariant variant)
{
    ControlPopup* popup = AddCopyFromGallery(group, id, type, variant);
    // Replaces the copy-from caption that AddCopyFromGallery has just set; the rest of the popup
    // is the same.
    if (popup)
        popup->SetCaption(ControlCaption(shortCaption));
    return popup;
}

// Call this once the groups are filled, because it changes the controls present at that moment. A
// null tab is accepted and nothing happens.
void StyleEditTabsCreator::UseStylePreviews(RibbonTab* tab)
{
    for (int g = 0; tab && g < tab->GetGroupCount(); ++g)
        UseStylePreviewsIn(tab->GetGroup(g)->GetControls());
}
