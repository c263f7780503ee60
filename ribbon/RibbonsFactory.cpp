/*
 * Creates the ribbon bar, runs a list of tab creators over it and then decides which tabs show as
 * the active module changes. CreateTabs fixes the order: the bar comes first because the icon
 * calls and command bar lookups go through it, then the default icons, then the creators. The
 * Register methods record tabs and galleries in containers of raw pointers. UpdateContextTabs
 * works on those records, together with a level remembered by the bar, to show, hide and select
 * tabs. The Add methods build popup galleries and combo boxes, whose items all come from
 * CreateItems.
 */
#include "ribbon/RibbonsFactory.h"

#include "platform/core/UpdateRibbonContext.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlCreateRequest.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/MenuBarLoader.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/res/ResourceManager.h"
#include "platform/threading/Log.h"
#include "ribbon/AppStylePreviewGalleryItem.h"
#include "ribbon/ApplicationThemes.h"
#include "ribbon/ColorGalleryBuilder.h"
#include "ribbon/ControlGalleryEx.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/GalleryItemFont.h"
#include "ribbon/IRibbonEditionFactory.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/LineTypeCombo.h"
#include "ribbon/LineTypeGalleryItem.h"
#include "ribbon/MainStylesGalleryCtrl.h"
#include "ribbon/OControlComboBoxEx.h"
#include "ribbon/RibbonAlertsTabs.h"
#include "ribbon/RibbonFilesGeneratorTabs.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonOFLTabsCreator.h"
#include "ribbon/RibbonStyleEditTabs.h"
#include "ribbon/RibbonToolTipsManagement.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroTab.h"

#include <algorithm>

namespace {

constexpr unsigned kSkinMenuId = 151;
constexpr unsigned kExportThemeId = 33601;
constexpr int kExpandCollapseStrip = 700;
constexpr int kFileCommandsStrip = 278;
// The chart line colour, whose button offers the chart's default colour.
constexpr unsigned kChartLineColorId = 1346;
// The colour buttons' control flag; the chart line colour's button goes without.
constexpr unsigned kColorButtonFlag = 0x20;

std::shared_ptr<RibbonsFactory> g_ribbonsFactory;

// A tab that is not a ValmoroTab counts as ertlNone, and so does a null pointer, since
// dynamic_cast passes null through. Callers can therefore compare levels without checking the
// tab's type.
ERibbonTabLevel LevelOf(const RibbonTab* tab)
{
    const auto* valmoroTab = dynamic_cast<const ValmoroTab*>(tab);
    return valmoroTab ? valmoroTab->GetLevel() : ertlNone;
}

// A popup bar holding the entries of a menu resource's popup.
constexpr int kNumberItemHeight = 18;
// The width of a vertical scroll bar, as the kit draws it.
constexpr int kVerticalScrollBarWidth = 17;

// Valid only for combos made by AddComboWithGallery, which puts the gallery in as the first
// control of the drop-down bar. The cast is unchecked, so nothing may be inserted ahead of the
// gallery.
ControlGallery* DropDownGallery(const ControlComboBox* combo)
{
    return static_cast<ControlGallery*>(combo->GetCommandBar()->GetControls().GetAt(0));
}

// Reuses a popup bar that is already there, so a gallery can join entries added earlier. Ownership
// passes to the bar's controls; the returned raw pointer is what callers register.
ControlGallery* AddToPopup(ControlPopup* popup, std::unique_ptr<ControlGallery> gallery, unsigned commandId)
{
    if (!popup->GetCommandBar())
        popup->SetCommandBar(std::make_unique<PopupBar>());
    return static_cast<ControlGallery*>(popup->GetCommandBar()->GetControls().Add(std::move(gallery), commandId));
}

} // namespace

// The frame is kept as a plain pointer and used without a null check, so it must be valid and
// outlive the factory.
RibbonsFactory::RibbonsFactory(IRibbonFrame* frame) : m_pFrame(frame) { PopupBar::SetMaxWidthDivisor(0.75); }

RibbonsFactory::~RibbonsFactory() = default;

// Null until CreateRibbonBar has stored the bar, even if the frame already has command bars. Icon
// calls made earlier are dropped silently for that reason.
CommandBars* RibbonsFactory::GetCommandBars() const
{
    return m_pRibbonBar ? m_pRibbonBar->GetCommandBars() : nullptr;
}

// Stops at the first failure without undoing earlier steps: the bar and the tabs of the creators
// that succeeded stay in place. A null creator counts as a failure.
bool RibbonsFactory::CreateTabs()
{
    if (!CreateRibbonBar())
        return false;
    SetDefaultIcons();
    MakeCreators();
    for (const auto& creator : m_creators)
        if (!creator || !creator->CreateTabs())
            return false;
    return true;
}

// Runs from CreateTabs and not from the constructor, so overrides of the virtual Create methods in
// a derived factory take effect.
void RibbonsFactory::MakeCreators()
{
    IRibbonEditionFactory* edition = m_pFrame->GetEditionFactory();
    ValmoroRibbonBar* bar = m_pRibbonBar;
    if (!edition) {
        Log::WriteError(L"Brak fabryki edycji: Wstążka nie zostanie zbudowana", L"Valmoro 4",
                        L"RibbonsFactory::MakeCreators", __LINE__);
        // The null entry makes the loop in CreateTabs return false; an empty list would let it
        // report success with no tabs.
        m_creators.push_back(nullptr);
        return;
    }
    m_creators = {
        edition->CreateMainTabs(this, bar),
        edition->CreateChartsTabs(this, bar),
        edition->CreateTablesTabs(this, bar),
        CreateAlertsTabsCreator(),
        edition->CreateOrdersSheetTabs(this, bar),
        CreateFilesGeneratorTabsCreator(),
        edition->CreateDetailsTabs(this, bar),
        edition->CreateOffersTabs(this, bar),
        edition->CreateTransListsTabs(this, bar),
        edition->CreateTransactionsMonitorTabs(this, bar),
        edition->CreateSessionStatisticsTabs(this, bar),
        CreateFormationsTabsCreator(),
        CreateOFLTabsCreator(),
    };
}

std::shared_ptr<RibbonTabsCreator> RibbonsFactory::CreateAlertsTabsCreator()
{
    return std::make_shared<RibbonAlertsTabs>(this, m_pRibbonBar);
}

std::shared_ptr<RibbonTabsCreator> RibbonsFactory::CreateFilesGeneratorTabsCreator()
{
    return std::make_shared<RibbonFilesGeneratorTabs>(this, m_pRibbonBar);
}

std::shared_ptr<RibbonTabsCreator> RibbonsFactory::CreateFormationsTabsCreator()
{
    IRibbonEditionFactory* edition = m_pFrame->GetEditionFactory();
    return edition ? edition->CreateFormationsTabs(this, m_pRibbonBar) : nullptr;
}

std::shared_ptr<RibbonTabsCreator> RibbonsFactory::CreateOFLTabsCreator()
{
    return std::make_shared<RibbonOFLTabsCreator>(this, m_pRibbonBar);
}

// Each later step needs m_pRibbonBar, so it is stored before icons, tooltips or the skin menu are
// touched.
bool RibbonsFactory::CreateRibbonBar()
{
    CommandBars* bars = m_pFrame->GetCommandBars();
    if (!bars)
        return false;
    m_pRibbonBar = bars->Add<ValmoroRibbonBar>(L"The Ribbon", BarPosition::Top);
    if (!m_pRibbonBar)
        return false;
    m_pRibbonBar->EnableDocking(false);
    if (!m_pRibbonBar->AddSystemButton(SystemButtonId))
        return false;

    Controls& tabRow = m_pRibbonBar->GetControls();
    // Icon-only buttons: their strings say what they do when hovered.
    for (const unsigned id : {ExpandRibbonId, MinimizeRibbonId}) {
        Control* button = tabRow.Add(ControlType::Button, id);
        button->SetFlags(xtpFlagRightAlign);
        RegisterControlToolTip(button);
    }
    // Icons go to commands by position, so the strip's first icon belongs to the minimise command
    // and its second to the expand command. This order is independent of the order in which the
    // buttons were added above.
    const unsigned expandCollapse[] = {MinimizeRibbonId, ExpandRibbonId};
    SetStripIcons(kExpandCollapseStrip, expandCollapse, false);

    m_pRibbonBar->SetFlags(BarFlags, 0);
    m_pRibbonBar->EnableFrameTheme(true);
    bars->GetToolTipContext().ShowTitleAndDescription(true);
    bars->GetToolTipContext().ShowImage(true);
    // Both the factory and the installed formatter share this object, so the tooltips do not
    // depend on the factory staying alive.
    m_toolTips = std::make_shared<RibbonToolTipsManagement>(bars->GetSite(), *bars);
    RibbonToolTipsManagement::Install(m_toolTips);
    if (m_pFrame->IsExtendedMode())
        AddSkinMenu();
    return true;
}

// Uses just the first popup of the menu resource, for the caption as well as the items. The export
// entry is added after the fill, which puts it behind the loaded items in a group of its own.
void RibbonsFactory::AddSkinMenu()
{
    const std::vector<MenuItem>* menu = ResourceManager::Instance().LoadMenu(kSkinMenuId);
    if (!menu || menu->empty())
        return;
    auto popup = std::make_unique<ControlPopup>(ControlType::Popup);
    popup->SetFlags(xtpFlagRightAlign);
    popup->SetCaption(menu->front().caption);
    auto items = std::make_unique<PopupBar>();
    items->SetCommandBars(GetCommandBars());
    MenuBarLoader::Fill(*items, menu->front().items);
    // The theme export goes with the skins: both only with "--extended".
    if (Control* exportTheme = items->GetControls().Add(ControlType::Button, kExportThemeId)) {
        exportTheme->SetCaption(L"Eksportuj motyw...");
        exportTheme->SetBeginGroup(true);
    }
    popup->SetCommandBar(std::move(items));
    // No command of its own, so the idle update leaves it enabled; its items
    // carry the commands.
    m_pRibbonBar->GetControls().Add(std::move(popup), 0);
}

// Has an effect only once the ribbon bar exists. A large icon id of 0, as for command 57665, means
// that the command gets a small icon alone.
void RibbonsFactory::SetDefaultIcons()
{
    struct Icons {
        unsigned command;
        int small;
        int large;
    };
    static constexpr Icons icons[] = {{57665, 408, 0}, {33466, 584, 585}, {33029, 580, 581},
                                      {33677, 706, 707}, {33685, 872, 871}, {57664, 836, 837},
                                      {33577, 586, 587}, {33467, 582, 583}, {32989, 641, 640}};
    for (const Icons& each : icons)
        SetControlIcons(each.command, each.small, each.large);
    static constexpr unsigned fileCommands[] = {33000, 32886, 33959, 32914, 32913, 33960, 32769};
    SetStripIcons(kFileCommandsStrip, fileCommands, true);
}

void RibbonsFactory::SetControlIcons(unsigned commandId, int smallPngId, int largePngId)
{
    const unsigned command[] = {commandId};
    SetStripIcons(smallPngId, command, false);
    if (largePngId != 0)
        SetStripIcons(largePngId, command, true);
}

// Small icons are registered at 16 pixels and large ones at 32, and the strip's icons are matched
// to commandIds by index. Reordering a command list therefore reassigns its icons.
void RibbonsFactory::SetStripIcons(int pngId, std::span<const unsigned> commandIds, bool large)
{
    if (CommandBars* bars = GetCommandBars())
        bars->GetImageManager().SetIcons(pngId, commandIds, large ? 32 : 16);
}

// The creator list doubles as the "already built" mark. Once it has entries, further calls return
// true at once, also after a creator failed. Without an edition factory the list stays empty, the
// result is true and the next call tries again.
bool RibbonsFactory::CreateStyleEditTabs()
{
    if (!m_styleEditCreators.empty())
        return true;
    if (IRibbonEditionFactory* edition = m_pFrame->GetEditionFactory())
        edition->CreateStyleEditTabs(m_styleEditCreators, this, m_pRibbonBar);
    for (const auto& creator : m_styleEditCreators)
        if (!creator->CreateTabs())
            return false;
    return true;
}

// Module tabs start hidden and appear when UpdateContextTabs is called for their module.
// Registering a second tab under the same stringId replaces the first in FindTab's map, while the
// module's list keeps both.
void RibbonsFactory::RegisterModuleTab(unsigned stringId, IGenericModule* module, RibbonTab* tab)
{
    m_mapTabsById[stringId] = tab;
    m_mapModuleTabs[module].push_back(tab);
    tab->SetVisible(false);
}

// Shares the id map with the module tabs, so a style-edit tab whose own ID equals a module tab's
// stringId takes over that entry.
void RibbonsFactory::RegisterStyleEditTab(ValmoroTab* tab)
{
    tab->SetVisible(false);
    m_styleEditTabs.push_back(tab);
    m_mapTabsById[tab->GetID()] = tab;
}

// The set keeps a gallery once however often it is registered. Nothing here removes entries, so a
// gallery must live as long as lookups can return it.
void RibbonsFactory::RegisterGallery(unsigned commandId, ControlGallery* gallery)
{
    m_mapGalleries[commandId].insert(gallery);
}

// Covers module and style-edit tabs. RegisterMainTab does not write to this map, so a tab
// registered that way alone gives null.
RibbonTab* RibbonsFactory::FindTab(unsigned stringId) const
{
    const auto found = m_mapTabsById.find(stringId);
    return found == m_mapTabsById.end() ? nullptr : found->second;
}

const std::list<RibbonTab*>* RibbonsFactory::FindModuleTabs(IGenericModule* module) const
{
    const auto found = m_mapModuleTabs.find(module);
    return found == m_mapModuleTabs.end() ? nullptr : &found->second;
}

// Const because the factory's own members are not reassigned, yet building groups can still
// register galleries through the factory. Building must not register another main tab: growing the
// deque would invalidate the iterators of this loop.
bool RibbonsFactory::CreateRemainingMainTabs() const
{
    bool created = false;
    for (ValmoroTab* tab : m_mainTabs) {
        if (!tab->AreGroupsCreated()) {
            tab->EnsureGroupsCreated();
            created = true;
        }
    }
    return created;
}

// The map is searched again after the build because an end iterator from the first search does not
// notice entries added since. The set is ordered by pointer value, so with several galleries the
// one returned does not follow the order of registration.
ControlGallery* RibbonsFactory::FindGallery(unsigned commandId) const
{
    auto found = m_mapGalleries.find(commandId);
    if ((found == m_mapGalleries.end() || found->second.empty()) && CreateRemainingMainTabs())
        found = m_mapGalleries.find(commandId);
    return found == m_mapGalleries.end() || found->second.empty() ? nullptr : *found->second.begin();
}

// Builds the main tabs even when the command already has a gallery, since a tab not built yet may
// add one more. The result is a copy, so later registrations do not change it.
std::vector<ControlGallery*> RibbonsFactory::FindGalleries(unsigned commandId) const
{
    CreateRemainingMainTabs();
    const auto found = m_mapGalleries.find(commandId);
    if (found == m_mapGalleries.end())
        return {};
    return {found->second.begin(), found->second.end()};
}

// Null has three causes: no bar yet, no selected tab, or a selected tab that is not a ValmoroTab.
ValmoroTab* RibbonsFactory::GetCurrentTab() const
{
    return m_pRibbonBar ? dynamic_cast<ValmoroTab*>(m_pRibbonBar->GetSelectedTab()) : nullptr;
}

void RibbonsFactory::SelectFirstMainTab()
{
    if (!m_mainTabs.empty())
        m_pRibbonBar->SetCurrentTab(m_mainTabs.front());
}

// Handles three kinds of request: a pure change of selection, no active module, and an active
// module. The level is remembered only if the request does not ask to preserve the tab context.
void RibbonsFactory::UpdateContextTabs(const UpdateRibbonContext& request)
{
    if (!m_pRibbonBar)
        return;
    if (request.IsJustChangeTabSelectionRequest()) {
        if (SelectModuleTabOfLevel(request.Module(), request.LevelOfTabToSelect()) &&
            !request.PreseveRibbonTabContext())
            m_pRibbonBar->RememberSelectedTabLevel(request.LevelOfTabToSelect());
        return;
    }
    // Read before any tab is shown or hidden, so it is the tab the user was on.
    // SelectByRememberedLevel later checks whether that tab is still visible.
    ValmoroTab* current = GetCurrentTab();
    if (!request.Module()) {
        // A main tab that is already current is kept. Otherwise the first main tab is selected
        // before the module tabs are hidden, so the selection has left them by then.
        if (!current || current->GetLevel() != ertlMain)
            SelectFirstMainTab();
        HideAllModuleTabs();
        if (!request.PreseveRibbonTabContext())
            m_pRibbonBar->RememberSelectedTabLevel(ertlMain);
        return;
    }
    ShowModuleTabs(request);
    if (!current) {
        SelectFirstMainTab();
        return;
    }
    SelectByRememberedLevel(current, request);
}

// Walks the tabs of every module, so tabs of the previous module are hidden in the same pass that
// shows the new ones. Groups are built when a tab is first shown, which spares the cost for
// modules never opened.
void RibbonsFactory::ShowModuleTabs(const UpdateRibbonContext& request)
{
    for (auto& [module, tabs] : m_mapModuleTabs) {
        for (RibbonTab* tab : tabs) {
            auto* valmoroTab = dynamic_cast<ValmoroTab*>(tab);
            // Availability is a ValmoroTab notion; other tabs of the active module are shown
            // unconditionally.
            if (module != request.Module() || (valmoroTab && !valmoroTab->IsAvailable())) {
                tab->SetVisible(false);
                continue;
            }
            if (LevelOf(tab) != ertlMain) {
                // Hidden first so that the header is drawn again.
                tab->SetContextCaption(L"");
                tab->SetVisible(false);
                tab->SetContextCaption(request.ContextText());
            }
            tab->SetVisible(true);
            if (valmoroTab)
                valmoroTab->EnsureGroupsCreated();
        }
    }
}

// Tries, in order, the current tab if nothing is remembered, the remembered tab if it is visible,
// and then the module's best tab by level. If none fits, the selection is left as it is.
void RibbonsFactory::SelectByRememberedLevel(ValmoroTab* current, const UpdateRibbonContext& request)
{
    const ERibbonTabLevel remembered = m_pRibbonBar->GetRememberedLevel();
    if (current->IsVisible() && remembered == ertlNone) {
        m_pRibbonBar->SetCurrentTab(current);
        return;
    }
    if (RibbonTab* rememberedTab = m_pRibbonBar->GetRememberedTab(); rememberedTab && rememberedTab->IsVisible()) {
        m_pRibbonBar->SetCurrentTab(rememberedTab);
        return;
    }
    // The limit is the remembered level, or the current tab's level when none is remembered. Among
    // visible tabs above ertlMain the highest level not over the limit wins. Say a module shows
    // tabs of levels A and B, with ertlMain < A < B: a limit of B picks B, while a limit between
    // them picks A. Of equal levels the first registered wins, because the comparison is strict.
    const ERibbonTabLevel limit = remembered != ertlNone ? remembered : current->GetLevel();
    RibbonTab* best = nullptr;
    for (RibbonTab* tab : m_mapModuleTabs[request.Module()]) {
        const ERibbonTabLevel level = LevelOf(tab);
        if (tab->IsVisible() && level > ertlMain && level <= limit && (!best || level > LevelOf(best)))
            best = tab;
    }
    if (!best)
        return;
    m_pRibbonBar->SetCurrentTab(best);
    // A fallback below the chosen level is not a new choice: keeping the
    // chosen level brings its tab back on the next module that has it.
    const bool fallback = remembered != ertlNone && LevelOf(best) < remembered;
    if (!request.PreseveRibbonTabContext() && !fallback)
        m_pRibbonBar->RememberSelectedTabLevel(LevelOf(best));
}

// True means that a selection was made, including the fallback to the first main tab for a module
// that has no entry. False means that the module is known but has no visible tab of that level,
// and the selection is unchanged.
bool RibbonsFactory::SelectModuleTabOfLevel(IGenericModule* module, ERibbonTabLevel level)
{
    const auto found = m_mapModuleTabs.find(module);
    if (found == m_mapModuleTabs.end()) {
        SelectFirstMainTab();
        return true;
    }
    for (RibbonTab* tab : found->second) {
        if (tab->IsVisible() && LevelOf(tab) == level) {
            m_pRibbonBar->SetCurrentTab(tab);
            return true;
        }
    }
    return false;
}

void RibbonsFactory::HideAllModuleTabs()
{
    for (auto& [module, tabs] : m_mapModuleTabs)
        for (RibbonTab* tab : tabs)
            tab->SetVisible(false);
}

// Applies to tabs of any level but ertlMain, hidden ones included, so the caption is in place when
// they are shown later.
void RibbonsFactory::SetModuleContextCaption(IGenericModule* module, const std::wstring& caption)
{
    const auto found = m_mapModuleTabs.find(module);
    if (found == m_mapModuleTabs.end())
        return;
    for (RibbonTab* tab : found->second) {
        if (LevelOf(tab) == ertlMain)
            continue;
        const bool selected = tab->IsSelected();
        const bool visible = tab->IsVisible();
        // Flipping the visibility and restoring it around the caption change forces the header to
        // be redrawn. The flip can cost the tab its selection, which is why the selected state is
        // saved first and set again at the end.
        tab->SetVisible(!visible);
        tab->SetContextCaption(caption);
        tab->SetVisible(visible);
        if (selected)
            tab->Select();
    }
}

// Entering shows the marked style-edit tabs, selects the first of them in registration order and
// hides main and module tabs. Leaving hides the style-edit tabs and brings back the main tabs
// alone; module tabs return with the next UpdateContextTabs, and no tab is selected here.
void RibbonsFactory::ShowStyleEditTabs(bool entering, const std::set<RibbonTab*>& marked)
{
    // Works on a copy, so that a change to the caller's set while tabs are shown or selected
    // cannot affect the loop.
    const std::set<RibbonTab*> tabs = marked;
    bool selected = false;
    for (ValmoroTab* tab : m_styleEditTabs) {
        const bool show = entering && tabs.contains(tab);
        tab->SetVisible(show);
        if (show && !selected) {
            tab->Select();
            selected = true;
        }
    }
    for (ValmoroTab* tab : m_mainTabs)
        tab->SetVisible(!entering);
    if (entering)
        HideAllModuleTabs();
}

// The first creator that accepts the request ends the search, with the regular creators asked
// before the style-edit ones. The null check in the first loop covers the entry MakeCreators
// leaves when there is no edition factory.
bool RibbonsFactory::OnCreateControl(ControlCreateRequest* request)
{
    if (!request)
        return false;
    for (const auto& creator : m_creators)
        if (creator && creator->OnCreateControl(*request))
            return true;
    for (const auto& creator : m_styleEditCreators)
        if (creator->OnCreateControl(*request))
            return true;
    return false;
}

// Turns the weak pointer into shared ownership, so the factory lives at least until the global is
// replaced or reset. An expired pointer clears the global. The reference returned is the global
// itself, and resetting it releases this share.
std::shared_ptr<RibbonsFactory>& SetGlobalRibbonsFactory(const std::weak_ptr<RibbonsFactory>& factory)
{
    g_ribbonsFactory = factory.lock();
    return g_ribbonsFactory;
}

RibbonsFactory* GetGlobalRibbonsFactory() { return g_ribbonsFactory.get(); }

// Without command bars the collection is still usable, but only its shared pointers keep it alive.
std::shared_ptr<ControlGalleryItems> RibbonsFactory::CreateItems(unsigned commandId)
{
    CommandBars* bars = GetCommandBars();
    return bars ? bars->CreateItems(commandId) : std::make_shared<ControlGalleryItems>(commandId);
}

// The gallery is fully set up before it moves into the popup. What gets registered is the pointer
// returned by the popup's controls, as the local one is empty after the move.
void RibbonsFactory::AddGalleryToPopup(std::unique_ptr<ControlGallery> gallery, ControlPopup* popup,
                                       unsigned commandId)
{
    if (!popup)
        return;
    if (!gallery)
        gallery = std::make_unique<ControlGalleryEx>();
    gallery->SetSize(CSize{128, 145});
    gallery->ShowLabels(true);
    gallery->ShowScrollBar(true);
    gallery->SetItems(CreateItems(commandId));
    RegisterGallery(commandId, AddToPopup(popup, std::move(gallery), commandId));
}

void RibbonsFactory::AddDynamicGalleryToPopup(ControlPopup* popup, unsigned commandId,
                                              std::shared_ptr<IDynamicGalleryHelper> helper)
{
    AddGalleryToPopup(std::make_unique<DynamicGallery>(std::move(helper)), popup, commandId);
}

// The drop-down bar is attached last, complete with its gallery. Unlike the popup galleries, this
// one is not passed to RegisterGallery; callers reach it through DropDownGallery.
ControlComboBox* RibbonsFactory::AddComboWithGallery(RibbonTabGroup* group, std::unique_ptr<ControlComboBox> combo,
                                                     unsigned commandId, int width)
{
    if (!group)
        return nullptr;
    combo->SetWidth(width);
    auto* added = dynamic_cast<ControlComboBox*>(group->GetControls().Add(std::move(combo), commandId));
    if (!added)
        return nullptr;
    RegisterControlToolTip(added);
    auto dropDown = std::make_unique<PopupBar>();
    dropDown->SetCommandBars(GetCommandBars());
    auto gallery = std::make_unique<ControlGallery>();
    gallery->SetItems(CreateItems(commandId));
    gallery->ShowLabels(true);
    dropDown->GetControls().Add(std::move(gallery), commandId);
    added->SetCommandBar(std::move(dropDown));
    return added;
}

// The combo is used before the group is checked, so it must not be null even when the group may
// be.
ControlComboBox* RibbonsFactory::AddNumberCombo(RibbonTabGroup* group, std::unique_ptr<ControlComboBox> combo,
                                                unsigned commandId, int width, std::span<const int> numbers)
{
    // A sorted list box orders its entries as text, which would put 10 ahead of 2. The numbers
    // must keep the order in which they are passed.
    combo->SetListStyle(combo->GetListStyle() & ~LBS_SORT);
    ControlComboBox* added = AddComboWithGallery(group, std::move(combo), commandId, width);
    if (!added)
        return nullptr;
    ControlGallery* gallery = DropDownGallery(added);
    const auto& items = gallery->GetItems();
    items->SetItemSize(CSize{0, kNumberItemHeight});
    // Each number serves as the item's caption, its id and its data, so 12 becomes an item reading
    // "12" with id 12 and data 12.
    for (const int number : numbers)
        items->AddItem(std::to_wstring(number), number)->SetData(number);
    // Tall enough for all items without scrolling: eight numbers at 18 pixels each give 144.
    gallery->SetSize(CSize{64, static_cast<int>(numbers.size()) * kNumberItemHeight});
    return added;
}

ControlComboBox* RibbonsFactory::AddListCombo(RibbonTabGroup* group, std::unique_ptr<ControlComboBox> combo,
                                              unsigned commandId, int width, std::span<const int> numbers)
{
    combo->SetDropDownList(true);
    ControlComboBox* added = AddNumberCombo(group, std::move(combo), commandId, width, numbers);
    if (added) {
        DropDownGallery(added)->ShowScrollBar(false);
        DropDownGallery(added)->SetResizable(false, false);
    }
    return added;
}

// The gallery's 508 pixels hold about nineteen and a half rows of 26, so longer font lists need
// scrolling or resizing.
ControlComboBox* RibbonsFactory::AddFontNameCombo(RibbonTabGroup* group, unsigned commandId)
{
    static constexpr int kFontItemHeight = 26;
    static constexpr unsigned kSpacerId = 0xFFFF;
    ControlComboBox* combo = AddComboWithGallery(group, std::make_unique<ControlComboBox>(), commandId, 150);
    if (!combo)
        return nullptr;
    ControlGallery* gallery = DropDownGallery(combo);
    gallery->GetItems()->SetItemSize(CSize{0, kFontItemHeight});
    GalleryItemFont::FillFontItems(*gallery->GetItems());
    gallery->SetSize(CSize{290, 508});
    gallery->SetResizable(false, true);
    Control* spacer = group->GetControls().Add(ControlType::Label, kSpacerId);
    spacer->SetWidth(2);
    return combo;
}

// The 23 sizes make the gallery 23 * 18 = 414 pixels high. Resizing is switched on afterwards, as
// AddNumberCombo leaves that setting alone.
ControlComboBox* RibbonsFactory::AddFontSizeCombo(RibbonTabGroup* group, unsigned commandId)
{
    static constexpr int sizes[] = {4, 6, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 36, 48, 56, 72, 96, 120, 150};
    ControlComboBox* combo = AddNumberCombo(group, std::make_unique<XTPControlComboBoxFontSize>(), commandId, 48, sizes);
    if (combo)
        DropDownGallery(combo)->SetResizable(false, true);
    return combo;
}

ControlComboBox* RibbonsFactory::AddElementWidthCombo(RibbonTabGroup* group)
{
    static constexpr unsigned kElementWidthCommand = 33347;
    static constexpr int widths[] = {1, 2, 5, 10, 20, 50, 75, 100};
    return AddListCombo(group, std::make_unique<OControlComboBoxEx>(), kElementWidthCommand, 48, widths);
}

ControlComboBox* RibbonsFactory::AddLineWidthCombo(RibbonTabGroup* group, unsigned commandId)
{
    static constexpr int widths[] = {1, 2, 3, 4, 5, 6, 7};
    return AddListCombo(group, std::make_unique<ControlComboBox>(), commandId, 32, widths);
}

// The narrow form affects just the combo's own width, 48 instead of 80; the drop-down stays 80
// wide.
ControlComboBox* RibbonsFactory::AddLineTypeCombo(RibbonTabGroup* group, unsigned commandId, bool narrow)
{
    ControlComboBox* combo = AddComboWithGallery(group, std::make_unique<LineTypeCombo>(), commandId, narrow ? 48 : 80);
    if (!combo)
        return nullptr;
    ControlGallery* gallery = DropDownGallery(combo);
    static constexpr int kPenStyles = 5;
    static constexpr int kLineItemHeight = 16;
    gallery->GetItems()->SetItemSize(CSize{0, kLineItemHeight});
    for (int style = 0; style < kPenStyles; ++style)
        gallery->GetItems()->AddItem(std::make_unique<LineTypeGalleryItem>(style));
    // The height is the five pen styles times 16 pixels. Changing either constant means changing
    // this 80 too, because the scroll bar is off and further rows would be out of reach.
    gallery->SetSize(CSize{80, 80});
    gallery->ShowScrollBar(false);
    return combo;
}

// The gallery's id is the popup's own command id, and each item's ID is its theme's index in
// `themes`. That index must stay in step with the theme list for a choice to be mapped back.
void RibbonsFactory::AddMainStylesGallery(ControlPopup* popup, const ApplicationThemes& themes)
{
    if (!popup)
        return;
    const unsigned commandId = popup->GetID();
    auto items = CreateItems(commandId);
    int widest = 0;
    int tallest = 0;
    // Two columns: each row is as tall as its taller item, and an odd last
    // item has a row of its own.
    int rowsHeight = 0;
    for (int i = 0; i < themes.GetCount(); ++i) {
        const ApplicationTheme* theme = themes.GetAt(i);
        GalleryItem* item = items->AddItem(std::make_unique<AppStylePreviewGalleryItem>(
            theme->GetSharedPreview(), theme->GetName(), theme->GetWindowStyles()));
        item->SetID(i);
        const CSize itemSize = item->GetSize();
        widest = std::max(widest, itemSize.cx);
        tallest = std::max(tallest, itemSize.cy);
        // A left item adds its full height and a right item only what it exceeds its neighbour by.
        // Heights of 40, 50 and 30 give 40, then 50, then 80 for the two rows.
        if (i % 2 == 0)
            rowsHeight += itemSize.cy;
        else
            rowsHeight += std::max(0, itemSize.cy - items->GetItem(i - 1)->GetSize().cy);
    }
    auto gallery = std::make_unique<MainStylesGalleryCtrl>();
    // Six themes 40 pixels high need 120, but the limit is 2.25 * 40 = 90, so the gallery stays at
    // 90, scrolls and grows 17 wider to keep both columns clear of the bar. Two such themes need
    // 40, and the height shrinks to that.
    CSize size{2 * widest, static_cast<int>(2.25 * tallest)};
    const bool scrolls = size.cy < rowsHeight;
    gallery->ShowScrollBar(scrolls);
    if (scrolls)
        size.cx += kVerticalScrollBarWidth;
    else
        size.cy = rowsHeight;
    gallery->SetItems(std::move(items));
    gallery->SetSize(size);
    RegisterGallery(commandId, AddToPopup(popup, std::move(gallery), commandId));
}

// The items have to be filled first, because the value FillItems returns is an input to
// MakeGallery.
void RibbonsFactory::AddColorGallery(const std::wstring& defaultCaption, ControlPopup* popup, unsigned commandId,
                                     bool withDefault)
{
    if (!popup)
        return;
    auto items = CreateItems(commandId);
    const int heightBase = ColorGalleryBuilder::FillItems(*items, withDefault, defaultCaption);
    auto gallery = ColorGalleryBuilder::MakeGallery(std::move(items), heightBase);
    RegisterGallery(commandId, AddToPopup(popup, std::move(gallery), commandId));
}

ControlPopup* RibbonsFactory::AddColorButtonControl(RibbonTabGroup* group, unsigned commandId,
                                                    const std::wstring& defaultCaption, bool withDefault,
                                                    unsigned flags)
{
    auto* button = static_cast<ControlPopup*>(AddGroupControl(group, ControlType::ButtonPopup, commandId));
    if (!button)
        return nullptr;
    AddColorGallery(defaultCaption, button, commandId, withDefault);
    // The flags are added to those the button already has, so passing 0 leaves them unchanged, as
    // AddDefaultColorButton does.
    button->SetFlags(button->GetFlags() | flags);
    return button;
}

ControlPopup* RibbonsFactory::AddColorButton(RibbonTabGroup* group, unsigned commandId)
{
    return AddColorButtonControl(group, commandId, {}, false, kColorButtonFlag);
}

ControlPopup* RibbonsFactory::AddDefaultColorButton(RibbonTabGroup* group)
{
    return AddColorButtonControl(group, kChartLineColorId, L"Domyślny", true, 0);
}

ControlPopup* RibbonsFactory::AddColorButtonWithDefault(const std::wstring& defaultCaption, RibbonTabGroup* group,
                                                        unsigned commandId)
{
    return AddColorButtonControl(group, commandId, defaultCaption, true, kColorButtonFlag);
}
