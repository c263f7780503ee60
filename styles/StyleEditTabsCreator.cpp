#include "styles/StyleEditTabsCreator.h"

#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/MenuBarLoader.h"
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
constexpr int kGridStrip = 358;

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
    // The line colour is the fifth icon of the grid strip.
    const unsigned lineColour[] = {kNoCommand, kNoCommand, kNoCommand, kNoCommand, ids.colour};
    factory->SetStripIcons(kGridStrip, lineColour, false);
    return true;
}

ControlPopup* StyleEditTabsCreator::AddMenuPopup(RibbonTabGroup* group, unsigned id)
{
    auto* popup = dynamic_cast<ControlPopup*>(AddGroupControl(group, ControlType::Popup, id));
    if (!popup)
        return nullptr;
    popup->SetCaption(TitleOf(id));
    AttachComplexAreaPopupBar(popup);
    const std::vector<MenuItem>* menu = ResourceManager::Instance().LoadMenu(id);
    if (menu && !menu->empty() && popup->GetCommandBar())
        MenuBarLoader::Fill(*popup->GetCommandBar(),
                            menu->front().kind == MenuItem::Kind::Popup ? menu->front().items : *menu);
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
