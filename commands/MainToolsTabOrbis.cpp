/*
 * Builds the ribbon tab that opens new windows and offers the chart tools, the alerts, and the
 * window and application style commands. CreateGroups runs one builder per group, and each builder
 * adds a group through MainTabControls and fills it from a table of ButtonRow entries or with
 * popups. A null group or control turns into false and travels up through the && chain, so later
 * groups are not attempted. The factory creates the controls, while the host supplies what the
 * galleries need: the windows, the gallery helpers and the themes.
 */
#include "commands/MainToolsTabOrbis.h"

#include "commands/CmdTargetGeneral.h"
#include "commands/IMainTabsHost.h"
#include "commands/MainTabControls.h"
#include "commands/ShowedWindowGaleryHelper.h"
#include "platform/kit/ControlPopup.h"
#include "ribbon/ApplicationThemes.h"
#include "ribbon/MoveWindowToPanelGalleryHelper.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"

using namespace MainTabControls;
using G = CmdTargetGeneral;

namespace {

// One AddButton call as data, with the members in that function's argument order because the
// tables fill them by position. beginGroup may be left out of a row.
struct ButtonRow {
    unsigned id;
    unsigned caption;
    int smallIcon;
    int largeIcon;
    bool beginGroup = false;
};

// Accepts a null group so that the result of AddGroup can be passed in unchecked. It stops at the
// first button that fails; those added before it stay in the group.
bool AddButtons(RibbonsFactory& factory, RibbonGroup* group, std::initializer_list<ButtonRow> rows)
{
    if (!group)
        return false;
    for (const ButtonRow& row : rows) {
        if (!AddButton(factory, group, row.id, row.caption, row.smallIcon, row.largeIcon, row.beginGroup))
            return false;
    }
    return true;
}

} // namespace

// The factory and the host are held by reference, so both must outlive the tab.
MainToolsTabOrbis::MainToolsTabOrbis(RibbonTabsCreator* creator, RibbonsFactory& factory, IMainTabsHost& host)
    : ValmoroTab(ertlMain, creator), m_factory(factory), m_host(host)
{
}

bool MainToolsTabOrbis::CreateGroups()
{
    return CreateNewWindowGroup() && CreateChartToolsGroup() && CreateAlertsGroup() && CreateWindowsGroup();
}

// The captions come from strings other than the command's own: kNewChart, for example, shows the
// title of string 33003. The last row sets beginGroup, which sets the statistics apart from the
// window commands.
bool MainToolsTabOrbis::CreateNewWindowGroup()
{
    return AddButtons(m_factory, MainTabControls::AddGroup(m_factory, *this, kNewWindowGroup, 816),
                      {{G::kNewChart, 33003, 615, 416},
                       {G::kNewTable, 33002, 616, 421},
                       {G::kNewOrdersSheet, 33004, 621, 423},
                       {G::kNewDetails, 33005, 617, 417},
                       {G::kNewOffers, 33006, 618, 419},
                       {G::kNewTransList, 33007, 619, 422},
                       {G::kNewTransactionsMonitor, 285, 907, 908},
                       {G::kSessionStatistics, 33008, 623, 420, true}});
}

// Here each command id doubles as its caption id, so a command needs a string under its own
// number.
bool MainToolsTabOrbis::CreateChartToolsGroup()
{
    return AddButtons(m_factory, MainTabControls::AddGroup(m_factory, *this, kChartsGroup, 793),
                      {{G::kInspector, G::kInspector, 624, 406},
                       {G::kInspectorCross, G::kInspectorCross, 622, 407},
                       {G::kRuler, G::kRuler, 638, 639}});
}

bool MainToolsTabOrbis::CreateAlertsGroup()
{
    return AddButtons(m_factory, MainTabControls::AddGroup(m_factory, *this, kAlertsGroup, 792),
                      {{G::kNewAlert, G::kNewAlert, 634, 431}, {G::kAlertsManager, G::kAlertsManager, 620, 415}});
}

bool MainToolsTabOrbis::CreateWindowsGroup()
{
    RibbonGroup* group = MainTabControls::AddGroup(m_factory, *this, kWindowsGroup, 796);
    if (!AddButtons(m_factory, group, {{G::kCloseAllWindows, G::kCloseAllWindows, 604, 0}}))
        return false;
    ControlPopup* switchWindows = AddPopup(m_factory, group, G::kSwitchWindows, G::kSwitchWindows, 606, 0);
    ControlPopup* moveTo = AddPopup(m_factory, group, G::kMoveTo, G::kMoveTo, 602, 0);
    ControlPopup* style = AddPopup(m_factory, group, G::kApplicationStyle, 33600, 0, 0);
    // All three popups are checked before any gallery is attached, since the calls below use these
    // pointers.
    if (!switchWindows || !moveTo || !style)
        return false;
    m_factory.AddDynamicGalleryToPopup(switchWindows, G::kSwitchWindows,
                                       std::make_shared<ShowedWindowGaleryHelper>(m_host));
    // Without a helpers host the popup stays on the tab without a gallery, and the group still
    // counts as built. Missing themes are treated the same way below.
    if (IGalleryHelpersHost* helpers = m_host.GetGalleryHelpersHost())
        m_factory.AddDynamicGalleryToPopup(moveTo, G::kMoveTo, std::make_shared<MoveWindowToPanelGalleryHelper>(*helpers));
    style->SetBeginGroup(true);
    if (const ApplicationThemes* themes = m_host.GetThemes())
        m_factory.AddMainStylesGallery(style, *themes);
    // The style popup was added with icon ids 0, 0, so its images are set separately, by command
    // id.
    SetStylePreviewIcons(G::kApplicationStyle);
    return true;
}
