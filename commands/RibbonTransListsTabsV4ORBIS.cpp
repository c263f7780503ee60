/*
 * Builds the transaction-list tab: a content group for columns, scrolling, session day and
 * linking, then a display group if HasDisplayOptionsGroup asks for one. The column gallery and the
 * date popup both work on the consumer from GetTransListConsumer, the gallery through two
 * callbacks and the popup through a date manager.
 */
#include "commands/RibbonTransListsTabsV4ORBIS.h"

#include "platform/modules/translist/StyleTransactionList.h"
#include "commands/CmdTargetTransList.h"
#include "commands/ShowColumnsGalleryHelper.h"
#include "moreoptions/MoreTransListOptionsPopupDlg.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/modules/translist/ActiveTranslistDateManager.h"
#include "platform/modules/translist/TransListCons.h"
#include "ribbon/DatePickerPopupWindowManager.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"

using T = CmdTargetTransList;

RibbonTransListsTabsV4ORBIS::RibbonTransListsTabsV4ORBIS(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : GridTabsCreator(factory, ribbonBar, T::kTabId, L"Transakcje")
{
}

IGenericModule* RibbonTransListsTabsV4ORBIS::Module() const { return GetTransListConsumer(); }

Control* RibbonTransListsTabsV4ORBIS::CreateSessionDateControl(RibbonGroup* group)
{
    auto manager = std::make_shared<DatePickerPopupWindowManager>(
        std::make_shared<ActiveTranslistDateManager>(GetTransListConsumer()));
    auto control = std::make_unique<RibbonControlPopupEx>(manager, ControlType::SplitButtonPopup);
    // The manager must learn of its control while this function still owns it; after the move
    // below, control is null and get() would give nothing.
    manager->OnRibbonPopupControlCreated(control.get());
    Control* added = AddGroupControlObject(group, std::move(control), T::kSessionDate);
    if (!added)
        return nullptr;
    added->SetCaption(L"Data");
    GetRibbonsFactory()->SetControlIcons(T::kSessionDate, 851, 0);
    return added;
}

bool RibbonTransListsTabsV4ORBIS::CreateMainTabGroups(ValmoroTab& tab)
{
    // A column's id is its position in this list: 0 for "Czas", 1 for "Kurs", 2 for "Wolumen", 3
    // for "LOP". The consumer gets these numbers, so reordering the names would switch the wrong
    // columns.
    auto columns = std::make_shared<ShowColumnsGalleryHelper>(
        std::vector<std::wstring>{L"Czas", L"Kurs", L"Wolumen", L"LOP"},
        [](int id) { return GetTransListConsumer()->IsColumnVisibleInActiveTransList(id); },
        [](int id, bool show) { GetTransListConsumer()->ShowColumnInActiveTransList(id, show); });
    RibbonGroup* content = AddGroup(tab, T::kContentGroup, 1429);
    // The upper part of "Data" shows today's session, the calendar a past one.
    if (!content || !AddButton(content, T::kLockColumns, 885, 886) || !AddButton(content, T::kHideScroll, 448, 0, true) ||
        !AddColumnsPopup(content, T::kShowColumns, T::kColumnsGallery, std::move(columns)) ||
        !CreateSessionDateControl(content) || !AddButton(content, T::kSynchronise, 628, 512, true) ||
        !AddConnectPopup(content, T::kConnect))
        return false;
    // A tab without display options is complete, so this is a success.
    if (!HasDisplayOptionsGroup())
        return true;
    RibbonGroup* display = AddGroup(tab, 60, 33804);
    // Matched with kColourIcons by position, so an id must not be moved alone.
    const unsigned colours[] = {33875, 33896, 33876, 33879, 33897, 33880, 33877, 33878, 33891, 33881, 33898, 33882};
    const bool built = display && AddStylePopup(display, T::kStyle, T::kStyleGallery, StyleTransactionList::Type, L"okna transakcji", 33079) &&
                       AddColourButtons(display, colours, kColourIcons, {}) &&
                       AddFontButtons(display, T::kFontLarger, T::kFontSmaller, T::kFontRestore) &&
                       AddMoreOptions(display, T::kMoreOptions, std::make_shared<MoreTransListOptionsPopupManager>());
    // Runs whether or not the chain succeeded, which is why its result is kept in built and
    // returned afterwards.
    SetStylePreviewIcons(T::kStyle);
    return built;
}
