/*
 * Builds the ribbon tabs of the orders sheet. CreateTabs adds four context tabs and pairs each
 * with the member function that fills it. The main tab gets a content, a visibility and a display
 * group; the first two are added empty, kept in members for a moment and filled through
 * SetupMainTabGroup. The column and row tabs have a display group alone, made with the same
 * colour, font and restore helpers. In display groups the first failure ends the && chain, whereas
 * the content and visibility groups carry on past a control that was not added.
 */
#include "commands/RibbonOrdersSheetV4ORBIS.h"

#include "commands/MainTabControls.h"
#include "moreoptions/MoreOrdersSheetOptionsPopupDlg.h"
#include "commands/OrdersSheetTab.h"
#include "commands/ShowColumnsListOrdersSheet.h"
#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/OrdersSheetSummSettContainer.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/kit/RibbonTab.h"
#include "platform/res/ResourceManager.h"
#include "ribbon/CheckBoxGalleryControl.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <stdexcept>

namespace {

constexpr unsigned kNewOrderLabel = 33571;
constexpr unsigned kVisiblePanesLabel = 486;
constexpr unsigned kVisibleColumnsGallery = 463;

} // namespace

RibbonOrdersSheetV4ORBIS::RibbonOrdersSheetV4ORBIS(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar,
                                                   OrdersSheetManager* manager)
    : GridTabsCreator(factory, ribbonBar, kMainTab, L"Arkusz zlecen"), m_manager(manager)
{
}

IGenericModule* RibbonOrdersSheetV4ORBIS::Module() const { return m_manager; }

bool RibbonOrdersSheetV4ORBIS::CreateTabs()
{
    // Without a manager there is no sheet to serve, so adding no tabs counts as success; a missing
    // bar or factory does not.
    if (!m_manager)
        return true;
    if (!GetRibbonBar() || !GetRibbonsFactory())
        return false;
    // One tab class serves all four ids; the builder given with the id decides which groups a tab
    // gets. A new tab needs a row here and a builder of the same signature.
    const std::pair<unsigned, OrdersSheetTab::Builder> tabs[] = {
        {kMainTab, &RibbonOrdersSheetV4ORBIS::CreateMainTabGroups},
        {kColumnTab, &RibbonOrdersSheetV4ORBIS::CreateColumnTabGroups},
        {kOrderRowTab, &RibbonOrdersSheetV4ORBIS::CreateOrderRowTabGroups},
        {kRowCurrValueTab, &RibbonOrdersSheetV4ORBIS::CreateRowCurrValueTabGroups}};
    for (const auto& [id, builder] : tabs) {
        ValmoroTab* tab = GetRibbonBar()->AddTab(id, std::make_unique<OrdersSheetTab>(this, builder));
        if (!tab)
            return false;
        tab->SetContextTab(ContextColor::Green, L"Arkusz zlecen");
        GetRibbonsFactory()->RegisterModuleTab(id, m_manager, tab);
    }
    return true;
}

RibbonGroup* RibbonOrdersSheetV4ORBIS::AddToolbarGroup(RibbonTab& tab, unsigned groupId, const std::wstring& text)
{
    auto group = std::make_unique<RibbonGroup>();
    // Only the text after the first line feed becomes the caption: "Long text\nShort" gives
    // "Short". A string without a line feed is used whole.
    const std::size_t lineFeed = text.find(L'\n');
    group->SetCaption(lineFeed == std::wstring::npos ? text : text.substr(lineFeed + 1));
    group->SetID(groupId);
    // There are no toolbar resources: SetupMainTabGroup fills the group.
    return static_cast<RibbonGroup*>(tab.AddGroup(std::move(group)));
}

bool RibbonOrdersSheetV4ORBIS::CreateMainTabGroups(ValmoroTab& tab)
{
    const ResourceManager& strings = ResourceManager::Instance();
    // Both groups are added before the display group, which fixes their order in the tab; their
    // controls follow once the display group is complete.
    m_contentGroup = AddToolbarGroup(tab, kContentGroup, strings.LoadString(471));
    m_visibilityGroup = AddToolbarGroup(tab, kVisibilityGroup, strings.LoadString(480));
    if (!CreateDisplayOptionsGroup(tab))
        return false;
    // The exchange empties the member as it hands the group over, so no pointer to it is kept
    // after the setup. A group that could not be added arrives as null and ends in the exception,
    // not in a false return.
    SetupMainTabGroup(std::exchange(m_contentGroup, nullptr));
    SetupMainTabGroup(std::exchange(m_visibilityGroup, nullptr));
    for (const unsigned id : {458u, 462u, 460u})
        SetStylePreviewIcons(id);
    return true;
}

void RibbonOrdersSheetV4ORBIS::SetupMainTabGroup(RibbonGroup* group)
{
    if (!group)
        throw std::invalid_argument("RibbonOrdersSheetV4ORBIS::SetupMainTabGroup: no group");
    // A group with any other id is left as it is, without an error.
    if (group->GetID() == kContentGroup)
        SetupContentGroup(*group);
    else if (group->GetID() == kVisibilityGroup)
        SetupVisibilityGroup(*group);
}

void RibbonOrdersSheetV4ORBIS::SetupContentGroup(RibbonGroup& group)
{
    // The results of the Add calls are not passed on here, so one control that fails does not keep
    // the later ones from being added.
    GetRibbonsFactory()->SetControlIcons(kContentGroup, 33804, 0);
    AddButton(&group, 443, 885, 886);
    // Its caption and tooltip follow the sheet's mode (the target's update).
    if (Control* mode = AddGroupControl(&group, ControlType::Button, 456)) {
        // The caption is copied from the tooltip, so the tooltip must be registered first. Its
        // text comes from id 488, not from the button's own id 456.
        RegisterControlToolTipForId(mode, 488);
        mode->SetCaption(mode->GetTooltip());
        GetRibbonsFactory()->SetControlIcons(456, 701, 465);
    }
    // "Parametry podsumowania": the band window of the active sheet.
    AddPopupEx(&group, 452, std::make_shared<OrdersSheetSummSettContainer>(), 468);
    if (ControlPopup* columns = AddPopup(&group, 455, 467, 0)) {
        // The gallery's helper is given the manager directly, while the gallery itself is moved
        // into the popup. The unchecked image comes before the checked one in the arguments.
        auto gallery = std::make_unique<CheckBoxGalleryControl>(std::make_shared<ShowColumnsListOrdersSheet>(m_manager),
                                                                CheckBoxGalleryControl::UncheckedPngId,
                                                                CheckBoxGalleryControl::CheckedPngId);
        GetRibbonsFactory()->AddGalleryToPopup(std::move(gallery), columns, kVisibleColumnsGallery);
    }
    AddConnectPopup(&group, 33682);
}

void RibbonOrdersSheetV4ORBIS::SetupVisibilityGroup(RibbonGroup& group)
{
    GetRibbonsFactory()->SetControlIcons(kVisibilityGroup, 815, 0);
    AddButton(&group, 473, 844, 845);
    AddButton(&group, 466, 454, 0);
    AddButton(&group, 447, 459, 0);
    AddButton(&group, 451, 457, 0);
    // This label heads the two check boxes added below and begins a new group. Its tooltip texts
    // are emptied because it is a caption and not a command.
    if (Control* label = AddGroupControl(&group, ControlType::Label, kVisiblePanesLabel)) {
        label->SetBeginGroup(true);
        label->SetCaption(ControlCaption(kVisiblePanesLabel));
        label->SetStyle(ControlStyle::Caption);
        label->SetTooltip(L"");
        label->SetDescription(L"");
    }
    for (const unsigned id : {449u, 444u})
        if (Control* box = AddGroupControl(&group, ControlType::CheckBox, id))
            box->SetCaption(ControlCaption(id));
}

// Adds a button that opens the manager's window and always begins a new group. The manager is
// moved into the control, so the caller's argument is used up even if the control is not added.
bool RibbonOrdersSheetV4ORBIS::AddPopupEx(RibbonGroup* group, unsigned id, std::shared_ptr<PopupWindowManager> manager,
                                          int icon)
{
    Control* popup = AddGroupControlObject(group, std::make_unique<RibbonControlPopupEx>(std::move(manager)), id);
    if (!popup)
        return false;
    popup->SetBeginGroup(true);
    popup->SetCaption(ControlCaption(id));
    GetRibbonsFactory()->SetControlIcons(id, icon, 0);
    return true;
}

// Adds a label followed by a font and a background button. The main tab's first call passes 310,
// 1388, 309 and 1389: button 310 gets icon 911 and caption 1388, then button 309 gets icon 913 and
// caption 1389.
bool RibbonOrdersSheetV4ORBIS::AddNewOrderColours(RibbonGroup* group, unsigned font, unsigned fontCaption,
                                                  unsigned background, unsigned backgroundCaption)
{
    Control* label = AddGroupControl(group, ControlType::Label, kNewOrderLabel);
    if (!label)
        return false;
    label->SetBeginGroup(true);
    label->SetCaption(ControlCaption(kNewOrderLabel));
    label->SetTooltip(L"");
    label->SetDescription(L"");
    const std::pair<unsigned, unsigned> buttons[] = {{font, fontCaption}, {background, backgroundCaption}};
    const int icons[] = {911, 913};
    for (int i = 0; i < 2; ++i) {
        const unsigned id = buttons[i].first;
        // Each button is added by a call of its own, with spans of length one over the local id
        // and its icon. Its caption has a separate id and is therefore set afterwards.
        if (!AddColourButtons(group, {&id, 1}, {&icons[i], 1}, {}))
            return false;
        if (Control* button = group->GetControls().Find(id))
            button->SetCaption(ControlCaption(buttons[i].second));
    }
    return true;
}

bool RibbonOrdersSheetV4ORBIS::AddRestoreButton(RibbonGroup* group, unsigned id)
{
    return AddButton(group, id, 928, 0, true);
}

bool RibbonOrdersSheetV4ORBIS::CreateDisplayOptionsGroup(ValmoroTab& tab)
{
    RibbonGroup* group = AddGroup(tab, kDisplayGroup, 0);
    if (!group)
        return false;
    if (!AddStylePopup(group, 458, 490, StyleOrdersSheet::Type, L"okna pełnego arkusza zleceń", 487))
        return false;
    // The first six colours are given the icons from index 0 on, the second six those from index 6
    // on, so the order of the ids decides which icon a button shows.
    const unsigned odd[] = {770, 772, 774, 776, 778, 779};
    const unsigned even[] = {771, 773, 775, 777, 769, 780};
    const unsigned evenStart[] = {771};
    return AddColourButtons(group, odd, kColourIcons, {}) && AddNewOrderColours(group, 310, 1388, 309, 1389) &&
           AddColourButtons(group, even, std::span(kColourIcons).subspan(6), evenStart) &&
           AddNewOrderColours(group, 307, 1390, 308, 1391) && AddFontButtons(group, 943, 948, 952) &&
           AddPopupEx(group, 33794, std::make_shared<MoreOrdersSheetOptionsPopupManager>(), 926) &&
           AddButton(group, 355, 930, 0);
}

bool RibbonOrdersSheetV4ORBIS::CreateColumnTabGroups(ValmoroTab& tab)
{
    RibbonGroup* group = AddGroup(tab, kDisplayGroup, 0);
    const unsigned colours[] = {909, 910, 912, 914, 916, 918};
    // The group is tested first in the chain, so a null group never reaches the helpers.
    return group && AddColourButtons(group, colours, kColourIcons, {}) &&
           AddNewOrderColours(group, 372, 1394, 373, 1395) && AddFontButtons(group, 1292, 949, 953) &&
           AddRestoreButton(group, 1430);
}

// Shared by both row tabs, which differ only in their ids. The last four parameters have the same
// type, so a swapped pair still compiles: the order is larger, smaller, restore font, restore all,
// as in 946, 950, 954, 1431.
bool RibbonOrdersSheetV4ORBIS::CreateRowTabGroups(ValmoroTab& tab, std::span<const unsigned> colours, unsigned larger,
                                                  unsigned smaller, unsigned restoreFont, unsigned restore)
{
    RibbonGroup* group = AddGroup(tab, kDisplayGroup, 0);
    return group && AddColourButtons(group, colours, kColourIcons, {}) &&
           AddFontButtons(group, larger, smaller, restoreFont) && AddRestoreButton(group, restore);
}

bool RibbonOrdersSheetV4ORBIS::CreateOrderRowTabGroups(ValmoroTab& tab)
{
    const unsigned colours[] = {920, 921, 922, 924, 927, 929};
    return CreateRowTabGroups(tab, colours, 946, 950, 954, 1431);
}

bool RibbonOrdersSheetV4ORBIS::CreateRowCurrValueTabGroups(ValmoroTab& tab)
{
    // The order of these ids matters, since they are matched with the same icons as the order row
    // tab's colours: 931 here stands where 920 stands there.
    const unsigned colours[] = {931, 932, 934, 936, 938, 940};
    return CreateRowTabGroups(tab, colours, 947, 951, 955, 1432);
}
