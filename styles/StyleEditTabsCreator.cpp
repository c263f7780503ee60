#include "styles/StyleEditTabsCreator.h"

#include "platform/kit/ControlComboBox.h"
#include "platform/core/StyleTextField.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/MenuBarLoader.h"
#include "platform/kit/RibbonTabGroup.h"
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
    bool CreateGroups() override { return true; }
};

// Strips 353 (32 pixels) and 354 (16 pixels): copy, save, chooser, discard.
constexpr int kLargeStrip = 353;
constexpr int kSmallStrip = 354;
constexpr unsigned kNoCommand = 33576;

constexpr int kColourStrip = 358;
// The single icons of a side's six colours, in the order of the ids.
constexpr int kFirstColourIcon = 901;

} // namespace

std::wstring StyleEditTabsCreator::TitleOf(unsigned stringId)
{
    const std::wstring text = ResourceManager::Instance().LoadString(stringId);
    const size_t lineFeed = text.rfind(L'\n');
    return lineFeed == std::wstring::npos ? text : text.substr(lineFeed + 1);
}

bool StyleEditTabsCreator::IsExtended() const
{
    const IRibbonFrame* frame = GetRibbonsFactory() ? GetRibbonsFactory()->GetFrame() : nullptr;
    return frame && frame->IsExtendedMode();
}

ValmoroTab* StyleEditTabsCreator::AddTab(unsigned tabId, bool registerNow)
{
    if (!GetRibbonBar())
        return nullptr;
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
    popup->SetCaption(TitleOf(id));
    ReplaceCaptionUnderscores(popup);
    AttachComplexAreaPopupBar(popup);
    const bool chart = variant == GalleryVariant::Chart;
    GetRibbonsFactory()->AddDynamicGalleryToPopup(
        popup, id, std::make_shared<StylePreviewGalleryHelperV4ORBIS>(type, true, chart));
    return popup;
}

bool StyleEditTabsCreator::AddNameBox(RibbonTabGroup* group, unsigned id)
{
    auto box = std::make_unique<RibbonEditExControl>();
    box->SetupTextValueValidator(std::make_shared<StyleNameValidator>());
    Control* added = AddGroupControlObject(group, std::move(box), id);
    if (!added)
        return false;
    added->SetBeginGroup(true);
    added->SetCaption(L"");
    static_cast<RibbonEditExControl*>(added)->SetEditText(StyleEditCmdHelper::kOwnStyleName);
    return true;
}

bool StyleEditTabsCreator::AddStyleGroupControls(RibbonGroup* group, const StyleEditCommandIds& ids, StyleType type,
                                                 GalleryVariant variant, Extras extras)
{
    if (!group || !GetRibbonsFactory())
        return false;
    const bool extended = extras == Extras::Always || (extras == Extras::IfExtended && IsExtended());
    if (extended && (!AddCopyFromGallery(group, ids.copyFrom, type, variant) || !AddNameBox(group, ids.nameBox)))
        return false;
    for (unsigned id : {ids.discard, ids.save}) {
        Control* button = AddRibbonGroupButton(group, id, true);
        if (!button)
            return false;
        button->SetCaption(TitleOf(id));
        ReplaceCaptionUnderscores(button);
    }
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
    const std::pair<unsigned, unsigned> boxes[] = {{ids.horizontal, ids.horizontalCaption},
                                                   {ids.vertical, ids.verticalCaption}};
    for (const auto& [id, caption] : boxes) {
        Control* box = AddGroupControl(group, ControlType::CheckBox, id);
        if (!box)
            return false;
        box->SetCaption(TitleOf(caption));
    }
    Control* colour = factory->AddColorButton(group, ids.colour);
    Control* type = factory->AddLineTypeCombo(group, ids.lineType, false);
    Control* width = factory->AddLineWidthCombo(group, ids.lineWidth);
    if (!colour || !type || !width)
        return false;
    for (Control* control : {colour, type, width})
        control->SetBeginGroup(true);
    colour->SetCaption(TitleOf(ids.colour));
    // The pen colour is the fifth image of the colour strip.
    const unsigned strip[] = {kNoCommand, kNoCommand, kNoCommand, kNoCommand, ids.colour};
    factory->SetStripIcons(kColourStrip, strip, false);
    SetRows(group, true);
    return true;
}

void StyleEditTabsCreator::SetRows(RibbonTabGroup* group, bool centred)
{
    group->SetControlsGrouping(true);
    group->SetControlsCentering(centred);
}

bool StyleEditTabsCreator::AddTextParameterControls(RibbonGroup* group, const StyleEditCmdTarget::TextFieldIds& ids,
                                                    bool captions)
{
    RibbonsFactory* factory = GetRibbonsFactory();
    if (!group || !factory || !factory->AddFontNameCombo(group, ids.fontName) ||
        !factory->AddFontSizeCombo(group, ids.fontSize))
        return false;
    const unsigned colours[] = {ids.text,       ids.riseText,       ids.fallText,
                                ids.background, ids.riseBackground, ids.fallBackground};
    for (int i = 0; i < 6; ++i) {
        ControlPopup* button = factory->AddColorButton(group, colours[i]);
        if (!button)
            return false;
        button->SetBeginGroup(i == 0 || i == 3);
        button->SetCaption(captions ? TitleOf(colours[i]) : L"");
        factory->SetControlIcons(colours[i], kFirstColourIcon - i, 0);
    }
    return true;
}

bool StyleEditTabsCreator::AddTextParametersGroup(RibbonTab* tab, unsigned groupId,
                                                  const StyleEditCmdTarget::TextFieldIds& ids, bool captions)
{
    RibbonGroup* group = AddGroup(tab, groupId);
    if (!AddTextParameterControls(group, ids, captions))
        return false;
    SetRows(group, true);
    return true;
}

bool StyleEditTabsCreator::AddStyleChooserGroup(RibbonTab* tab, const StyleChooserIds& ids)
{
    RibbonGroup* group = AddGroup(tab, ids.group);
    if (!group)
        return false;
    ControlPopup* chooser = AddCopyFromGallery(group, ids.chooser, StyleTextField::Type, GalleryVariant::Plain);
    ControlPopup* copy = AddCopyFromGallery(group, ids.copyFrom, StyleTextField::Type, GalleryVariant::Plain);
    if (!chooser || !copy)
        return false;
    chooser->SetCaption(TitleOf(ids.chooserCaption));
    if (ids.copyCaption != 0) {
        copy->SetCaption(TitleOf(ids.copyCaption));
        ReplaceCaptionUnderscores(copy);
    }
    group->SetVisible(IsExtended());
    const unsigned large[] = {ids.copyFrom, kNoCommand, ids.chooser};
    const unsigned small[] = {ids.copyFrom, kNoCommand, kNoCommand, ids.chooser};
    GetRibbonsFactory()->SetStripIcons(kLargeStrip, large, true);
    GetRibbonsFactory()->SetStripIcons(kSmallStrip, small, false);
    return true;
}

ControlPopup* StyleEditTabsCreator::AddMenuPopup(RibbonTabGroup* group, unsigned id, unsigned shortCaption)
{
    auto* popup = dynamic_cast<ControlPopup*>(AddGroupControl(group, ControlType::Popup, id));
    if (!popup)
        return nullptr;
    AttachComplexAreaPopupBar(popup);
    popup->SetCaption(TitleOf(shortCaption != 0 ? shortCaption : id));
    const std::vector<MenuItem>* menu = ResourceManager::Instance().LoadMenu(id);
    if (menu && !menu->empty() && popup->GetCommandBar())
        MenuBarLoader::Fill(*popup->GetCommandBar(), menu->front().items);
    return popup;
}


bool StyleEditTabsCreator::CreateCommonTabs(const CommonTabs& common)
{
    for (unsigned id : common.tabs) {
        ValmoroTab* tab = AddTab(id);
        if (!tab)
            return false;
        if (id == common.tabs.front()) {
            if (common.grid && !AddGridLinesGroup(tab, *common.grid))
                return false;
            if (!AddStyleGroupControls(AddGroup(tab, common.styleGroup), common.ids, common.type, common.variant,
                                       common.extras))
                return false;
        }
        RegisterTab(tab);
    }
    return true;
}
