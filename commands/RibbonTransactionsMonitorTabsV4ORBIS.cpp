/*
 * Builds the transactions-monitor tab: a content group for columns, scrolling and managing, then a
 * display group if HasDisplayOptionsGroup asks for one. The column gallery reads and changes the
 * active monitor through its ctxColumnVisible value.
 */
#include "commands/RibbonTransactionsMonitorTabsV4ORBIS.h"

#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"
#include "commands/CmdTargetTransactionsMonitor.h"
#include "commands/ShowColumnsGalleryHelper.h"
#include "moreoptions/MoreTransactionsMonitorOptionsPopupDlg.h"
#include "platform/modules/tmonitor/TMActiveObject.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "ribbon/RibbonHelpers.h"

using T = CmdTargetTransactionsMonitor;

RibbonTransactionsMonitorTabsV4ORBIS::RibbonTransactionsMonitorTabsV4ORBIS(RibbonsFactory* factory,
                                                                           ValmoroRibbonBar* ribbonBar)
    : GridTabsCreator(factory, ribbonBar, 138, L"Monitor transakcji")
{
}

IGenericModule* RibbonTransactionsMonitorTabsV4ORBIS::Module() const { return GetTransactionsMonitorConsumer(); }

bool RibbonTransactionsMonitorTabsV4ORBIS::CreateMainTabGroups(ValmoroTab& tab)
{
    // The ids given to the callbacks are positions in this list, from 0 for "Instrument" to 5 for
    // "LOP", and must agree with the monitor's column numbers.
    auto columns = std::make_shared<ShowColumnsGalleryHelper>(
        std::vector<std::wstring>{L"Instrument", L"Czas", L"Kurs", L"Zm.% do odn.", L"Wolumen", L"LOP"},
        [](int id) {
            // Looked up on each call, so the boxes follow the monitor that is active then; with
            // none, the columns show as unchecked.
            const TMActiveObject* monitor = TransactionsMonitorActiveObject();
            return monitor && monitor->GetValue(TMActiveObject::ctxColumnVisible, id).AsBool();
        },
        [](int id, bool) {
            // Only the column's id is passed on, so the second parameter has no name. Without an
            // active monitor nothing happens.
            if (TMActiveObject* monitor = TransactionsMonitorActiveObject())
                monitor->SetValue(TMActiveObject::ctxColumnVisible, id);
        });
    RibbonGroup* content = AddGroup(tab, 325, 0);
    if (!content || !AddButton(content, T::kLockColumns, 885, 0) || !AddButton(content, T::kHideScroll, 448, 0) ||
        !AddColumnsPopup(content, T::kShowColumns, T::kColumnsGallery, std::move(columns)) ||
        !AddButton(content, T::kManage, 724, 725, true))
        return false;
    if (!HasDisplayOptionsGroup())
        return true;
    RibbonGroup* display = AddGroup(tab, 287, 33804);
    // Read side by side with icons: ten entries each, with zeros at indexes 2 and 7 in both. So
    // 33905 at index 3 gets icon 898. Add or remove entries in both lists together.
    const unsigned colours[] = {33899, 33916, 0, 33905, 33915, 33900, 33901, 0, 33904, 33902};
    const int icons[] = {901, 900, 0, 898, 899, 895, 894, 0, 892, 893};
    const unsigned starts[] = {33900};
    const bool built = display && AddStylePopup(display, T::kStyle, T::kStyleGallery, StyleTransactionsMonitor::Type, L"okna monitora transakcji", 306) &&
                       AddColourButtons(display, colours, icons, starts) &&
                       AddFontButtons(display, T::kFontLarger, T::kFontSmaller, T::kFontRestore) &&
                       AddMoreOptions(display, T::kMoreOptions, std::make_shared<MoreTransactionsMonitorOptionsPopupManager>());
    // Also runs after a failed chain; built keeps the result for the return.
    SetStylePreviewIcons(T::kStyle);
    return built;
}
