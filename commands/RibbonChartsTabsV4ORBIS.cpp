/*
 * Adds the chart tabs to the ribbon bar and builds their groups of buttons, popups and galleries.
 * CreateTabs adds each tab empty and hidden and registers it for the chart consumer; the groups
 * follow when the tab's CreateGroups calls back into the creator through a stored member pointer.
 * Builders return false at the first control that cannot be made, and that result stops the rest
 * of the chain. The time-scale items are shared state: building the main tab stores them, and
 * OnCreateControl later uses them for a second gallery in the drop-down.
 */
#include "commands/RibbonChartsTabsV4ORBIS.h"

#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "charttools/ActiveChartObjects.h"
#include "charttools/AxisValueConnectedSeriesHelper.h"
#include "charttools/ChangeChartMarginsDlg.h"
#include "charttools/ChangeIntervalMultiplicityDlg.h"
#include "charttools/ChartAssetGaleryHelper.h"
#include "charttools/ChartAxisMinMaxDlg.h"
#include "charttools/ChartDayBeginEndDlg.h"
#include "charttools/ChartSeriesBaseSettingsDlg.h"
#include "charttools/ChartTransactionSeriesGaleryHelper.h"
#include "charttools/ChartTypeGalleryHelper.h"
#include "charttools/RevertHiddenSeriesHelper.h"
#include "charttools/VolumeChartTypeGalleryHandler.h"
#include "commands/IMainTabsHost.h"
#include "commands/MainTabControls.h"
#include "moreoptions/MoreChartOptionsPopupDlg.h"
#include "moreoptions/MoreSerieOptionsPopupDlg.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/GalleryView.h"
#include "platform/kit/ControlCreateRequest.h"
#include "platform/kit/ImageManager.h"
#include "platform/kit/MenuBarLoader.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/res/ResourceManager.h"
#include "ribbon/BitmapGalleryItem.h"
#include "ribbon/CheckBoxGalleryControl.h"
#include "ribbon/ConnectedTableGaleryHalper.h"
#include "ribbon/ControlGalleryEx.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/LinearChartTypeGaleryHandler.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroTab.h"

#include <array>

using namespace MainTabControls;

namespace {

// A chart tab whose groups the creator builds.
class ChartTab : public ValmoroTab {
public:
    using Builder = bool (RibbonChartsTabsV4ORBIS::*)(ValmoroTab&);
    // Takes the concrete creator type on purpose: the cast in CreateGroups relies on it.
    ChartTab(ERibbonTabLevel level, RibbonChartsTabsV4ORBIS* creator, Builder builder)
        : ValmoroTab(level, creator), m_builder(builder)
    {
    }

protected:
    // The downcast holds because the constructor accepts no other kind of creator. The tab passes
    // itself, so one builder signature serves all the chart tabs.
    bool CreateGroups() override { return (static_cast<RibbonChartsTabsV4ORBIS*>(GetCreator())->*m_builder)(*this); }

private:
    Builder m_builder;
};

// "Seria danych": offered while a series is selected, captioned with it.
class ChartSeriesTabOrbis : public ChartTab {
public:
    using ChartTab::ChartTab;
    bool IsAvailable() override { return ActiveObjectsContainer::IsSelectedSeries(); }
    bool EnsureGroupsCreated() override
    {
        // The caption is refreshed on every call, not only when the groups are first built, so it
        // can follow a change of selection. An empty name leaves the previous caption in place,
        // and the caption has no effect on the returned result.
        const bool created = ChartTab::EnsureGroupsCreated();
        if (const std::wstring name = ActiveObjectsContainer::GetActiveSeriesName(); !name.empty())
            SetCaption(name);
        return created;
    }
};

// A popup control dropping down the window of `manager`.
RibbonControlPopupEx* AddManagedPopup(RibbonsFactory& factory, RibbonGroup* group, unsigned id, unsigned caption,
                                      int smallIcon, int largeIcon, std::shared_ptr<PopupWindowManager> manager)
{
    // The cast back is valid because the object handed over is a RibbonControlPopupEx; a null
    // result stays null and is tested next. The control is given away as a unique_ptr, so the
    // returned pointer does not own it.
    auto* popup = static_cast<RibbonControlPopupEx*>(AddGroupControlObject(
        group, std::make_unique<RibbonControlPopupEx>(std::move(manager), ControlType::Popup), id));
    if (popup) {
        popup->SetCaption(ControlCaption(caption));
        // A small icon of 0 skips the icon call altogether, even if a large icon is given.
        if (smallIcon)
            factory.SetControlIcons(id, smallIcon, largeIcon);
    }
    return popup;
}

// A popup dropping down a check-box gallery served by `helper`; captioned
// `caption` where the ribbon's word is shorter than the tooltip's title.
bool AddCheckBoxPopup(RibbonsFactory& factory, RibbonGroup* group, unsigned id, int smallIcon, int largeIcon,
                      std::shared_ptr<IDynamicGalleryHelper> helper, int unchecked, int checked,
                      const wchar_t* caption = nullptr)
{
    // The id serves as command, caption and gallery id at once. The caption from the string table
    // is set first, and a non-null `caption` then replaces only the text on the ribbon.
    ControlPopup* popup = AddPopup(factory, group, id, id, smallIcon, largeIcon);
    if (!popup)
        return false;
    if (caption)
        popup->SetCaption(caption);
    factory.AddGalleryToPopup(std::make_unique<CheckBoxGalleryControl>(std::move(helper), unchecked, checked), popup, id);
    return true;
}

// A plain function so that its address can be given to the chart type handlers, which can then ask
// for the active chart when they need it instead of holding one from the time the tab was built.
IActiveChartObjects* ActiveChart() { return ActiveChartObjects::IfActive(); }

// "Styl": the style gallery popup, captioned and with the style icons.
ControlPopup* AddStylePopup(RibbonGroup* group, unsigned id, unsigned galleryId, StyleType type,
                            const std::wstring& noun)
{
    // `noun` goes to the preview gallery helper; the caption on the button comes from the string
    // of `id`.
    ControlPopup* popup = AddStylePreviewGalleryPopupLarge(group, id, galleryId, type, noun);
    if (popup)
        popup->SetCaption(ControlCaption(id));
    return popup;
}

// "Rekordy": its tooltip keeps the command's own title.
bool AddRecordsButton(RibbonsFactory& factory, RibbonGroup* group)
{
    Control* records = AddButton(factory, group, 33927, 33927, 1359, 0, true);
    if (records)
        records->SetCaption(L"Rekordy");
    return records != nullptr;
}

// "Kolor tła", "Kolor wskaźnika" and "Kolor etykiet" of the window (1332,
// 1333, 1335) or the panel (1341-1343): colour buttons captioned by their
// titles, each with its icon.
bool AddDisplayColourButtons(RibbonsFactory& factory, RibbonGroup* group, const std::array<unsigned, 3>& ids)
{
    // Matched to `ids` by position, so callers must keep the order background, pointer, labels.
    // For {1332, 1333, 1335} the icon 937 goes to 1332, 939 to 1333 and 895 to 1335.
    constexpr int kIcons[] = {937, 939, 895};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ControlPopup* button = factory.AddColorButtonWithDefault(L"Domyślny", group, ids[i]);
        if (!button)
            return false;
        button->SetCaption(ControlCaption(ids[i]));
        factory.SetControlIcons(ids[i], kIcons[i], 0);
    }
    return true;
}


}   // namespace

bool RibbonChartsTabsV4ORBIS::CreateTabs()
{
    // The tabs are registered under the chart consumer, so without one this fails before the
    // ribbon bar is touched.
    if (!GetChartConsumer())
        return false;
    return AddTab(kMainTab, std::make_unique<ChartTab>(ertlModule, this, &RibbonChartsTabsV4ORBIS::CreateMainTabGroups)) &&
           AddTab(kPanelTab, std::make_unique<ChartTab>(ertlModule, this, &RibbonChartsTabsV4ORBIS::CreatePanelTabGroups)) &&
           AddTab(kAxisTab, std::make_unique<ChartTab>(ertlModule, this, &RibbonChartsTabsV4ORBIS::AddValueAxisTabGroups)) &&
           AddTab(kSeriesTab, std::make_unique<ChartSeriesTabOrbis>(ertlObject, this,
                                                                     &RibbonChartsTabsV4ORBIS::CreateSeriesTabGroups));
}

// The ribbon bar takes ownership of the tab and `added` is only a view of it. A null result ends
// the work before anything is registered for the consumer.
bool RibbonChartsTabsV4ORBIS::AddTab(unsigned id, std::unique_ptr<ValmoroTab> tab)
{
    ValmoroTab* added = GetRibbonBar()->AddTab(id, std::move(tab));
    if (!added)
        return false;
    GetRibbonsFactory()->RegisterModuleTab(id, GetChartConsumer(), added);
    added->SetContextTab(ContextColor::Orange, L"");
    // The tab starts hidden, as it belongs to a context and is not a permanent part of the ribbon.
    added->SetVisible(false);
    return true;
}

bool RibbonChartsTabsV4ORBIS::CreateMainTabGroups(ValmoroTab& tab)
{
    // The order of the calls is the order in which the groups are added to the tab.
    return CreateTimeScaleGroup(tab) && CreateZoomGroup(tab) && CreateContentGroup(tab) && CreateDataGroup(tab) &&
           CreateWindowDisplayGroup(tab);
}

// Builds a gallery with all the scales in one row, gives it a drop-down that can show them again,
// and adds the day begin and end popup beside it.
bool RibbonChartsTabsV4ORBIS::CreateTimeScaleGroup(ValmoroTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* group = AddGroup(factory, tab, 39, 805);
    if (!group)
        return false;
    auto gallery = std::make_unique<ControlGalleryEx>();
    auto items = std::make_shared<ControlGalleryItems>(kTimeScaleGallery);
    const Image strip = ImageManager::LoadPng(kTimeScaleGallery);
    CSize widest{};
    // The first number of a pair is both the image index in the strip and the item id; the second
    // is the tooltip string. {2, 52} makes item 2 from image 2 with the text of string 52.
    for (const auto& [id, text] : {std::pair{0, 50u}, std::pair{1, 51u}, std::pair{2, 52u}}) {
        auto item = std::make_unique<BitmapGalleryItem>(std::make_shared<const Image>(strip.StripImage(id, 60)), L"");
        item->SetID(id);
        SetGalleryItemToolTip(item.get(), ResourceManager::Instance().LoadString(text));
        item->SetCaption(L"");
        item->SetSize({68, 51});
        // Only widths are compared, but the whole size is taken over, so the height used below is
        // that of the widest item.
        widest = item->GetSize().cx > widest.cx ? item->GetSize() : widest;
        items->AddItem(std::move(item));
    }
    items->SetItemSize({68, 51});
    // Kept as a shared pointer because OnCreateControl needs the same items after this method has
    // returned. It must be set before the drop-down can ask for its gallery.
    m_timeScaleItems = items;
    const int count = items->GetItemCount();
    gallery->SetItems(items);
    gallery->ShowScrollBar(false);
    gallery->SetResizable(true, true);
    // Three items 68 wide give a size of 204 by 51; the width set next adds room for the scroll
    // buttons.
    gallery->SetSize({widest.cx * count, widest.cy});
    // All the scales in one row, beside the group's scroll column.
    gallery->SetWidth(widest.cx * count + GalleryView::kButtonsWidth);
    ControlGallery* added = static_cast<ControlGallery*>(AddGroupControlObject(group, std::move(gallery), kTimeScaleGallery));
    if (!added)
        return false;
    factory.RegisterGallery(kTimeScaleGallery, added);
    // Its drop-down holds the gallery again, in two rows (OnCreateControl).
    if (const std::vector<MenuItem>* menu = ResourceManager::Instance().LoadMenu(kTimeScaleMenu);
        menu && !menu->empty()) {
        // Reached only when the menu resource exists and has an entry; otherwise the gallery
        // simply has no drop-down and the group is still built. The command bars are set before
        // the menu items are loaded into the bar.
        auto dropDown = std::make_unique<PopupBar>();
        dropDown->SetCommandBars(factory.GetCommandBars());
        MenuBarLoader::Fill(*dropDown, menu->front().items);
        added->SetCommandBar(std::move(dropDown));
    }
    // The popup's pointer becomes the result, so null means failure. Its caption comes from string
    // 33016, not from its command id 33015.
    return AddManagedPopup(factory, group, 33015, 33016, 644, 645, std::make_shared<ChartDayBeginEndManager>());
}

bool RibbonChartsTabsV4ORBIS::OnCreateControl(ControlCreateRequest& request)
{
    // Declines other ids, and also the gallery's own id while the main tab's groups have not yet
    // stored the items. In both cases the request is left untouched.
    if (request.id != kTimeScaleGallery || !m_timeScaleItems)
        return false;
    std::unique_ptr<ControlGallery> gallery = CreateTwoRowGallery(m_timeScaleItems);
    // Registration has to come before the move, which leaves `gallery` null. The same id then
    // covers this gallery as well as the one on the ribbon.
    GetRibbonsFactory()->RegisterGallery(kTimeScaleGallery, gallery.get());
    request.control = std::move(gallery);
    return true;
}

std::unique_ptr<ControlGallery> RibbonChartsTabsV4ORBIS::CreateTwoRowGallery(std::shared_ptr<ControlGalleryItems> items)
{
    constexpr CSize kItem{68, 51};
    // The count is read before `items` is moved into the gallery below; afterwards the pointer
    // would be empty.
    const int count = items ? items->GetItemCount() : 0;
    auto gallery = std::make_unique<ControlGalleryEx>();
    gallery->SetItems(std::move(items));
    gallery->ShowScrollBar(false);
    // Up to two items stay in one row, and an empty list still gets the width of one item. Beyond
    // that the columns are half the count rounded up: three items give (3 + 1) / 2 = 2 columns, so
    // 136 by 102.
    if (count <= 2)
        gallery->SetSize({kItem.cx * std::max(count, 1), kItem.cy});
    else
        gallery->SetSize({(count + 1) / 2 * kItem.cx, 2 * kItem.cy});
    return gallery;
}

bool RibbonChartsTabsV4ORBIS::CreateZoomGroup(ValmoroTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* group = AddGroup(factory, tab, 40, 806);
    // The group is tested first in the chain, so a null group never reaches AddButton. The last
    // button starts a new section within the group.
    return group && AddButton(factory, group, 32853, 32853, 626, 477) && AddButton(factory, group, 32854, 32854, 659, 0) &&
           AddButton(factory, group, 32855, 32855, 658, 0) && AddButton(factory, group, 32856, 32856, 660, 0, true);
}

bool RibbonChartsTabsV4ORBIS::CreateContentGroup(ValmoroTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* group = AddGroup(factory, tab, 334, 1427);
    // The last two numbers are the images for an unchecked and a checked entry, in that order.
    if (!group || !AddCheckBoxPopup(factory, group, 33032, 331, 600, std::make_shared<RevertHiddenSeriesHelper>(), 1364, 1365))
        return false;
    ControlPopup* connect = AddPopup(factory, group, 33681, 33681, 843, 842);
    if (!connect)
        return false;
    // Without a helpers host the connect popup remains but gets no gallery, and the group still
    // counts as complete.
    if (IGalleryHelpersHost* host = IMainTabsHost::Get().GetGalleryHelpersHost())
        factory.AddDynamicGalleryToPopup(connect, 33681, std::make_shared<ConnectedTableGaleryHalper>(*host));
    return true;
}

bool RibbonChartsTabsV4ORBIS::CreateDataGroup(ValmoroTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* group = AddGroup(factory, tab, 46, 803);
    // Several commands take their caption from another string: 33009 uses 33014, 33948 uses 44 and
    // 33970 uses 33590. The two check-box popups keep their own command string as the source but
    // show the shorter words given here. Control order follows the chain, so moving a call moves
    // its control.
    return group &&
           AddManagedPopup(factory, group, 33010, 33011, 629, 630,
                           std::make_shared<ChangeIntervalMultiplicityWindowManager>()) &&
           AddButton(factory, group, 33478, 33478, 628, 512) && AddButton(factory, group, 33009, 33014, 631, 632) &&
           AddButton(factory, group, 33948, 44, 1506, 1507) && AddRecordsButton(factory, group) &&
           AddButton(factory, group, 33970, 33590, 1508, 1509) &&
           AddCheckBoxPopup(factory, group, 33930, 1369, 0, std::make_shared<ChartAssetGaleryHelper>(), 1366, 1363,
                            L"Instrument") &&
           AddCheckBoxPopup(factory, group, 33929, 1367, 0, std::make_shared<ChartTransactionSeriesGaleryHelper>(), 1364,
                            1365, L"Serie");
}

bool RibbonChartsTabsV4ORBIS::CreateWindowDisplayGroup(ValmoroTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* group = AddGroup(factory, tab, 43, 804);
    if (!group)
        return false;
    // The style popup is offered only in extended mode, and a missing frame counts as not
    // extended. Outside that mode the popup is skipped without failing the group; within it, a
    // popup that cannot be made fails the build.
    if (factory.GetFrame() && factory.GetFrame()->IsExtendedMode() &&
        !AddStylePopup(group, 33080, 33081, StyleChartWindow::Type, L"okna wykresu"))
        return false;
    return AddButton(factory, group, 1329, 1329, 903, 0) && AddButton(factory, group, 1330, 1330, 902, 0) &&
           AddButton(factory, group, 1331, 1331, 919, 0) && AddDisplayColourButtons(factory, group, {1332, 1333, 1335}) &&
           AddManagedPopup(factory, group, 1336, 1336, 926, 0, std::make_shared<MoreChartOptionsPopupManager>(0)) &&
           AddManagedPopup(factory, group, 33013, 33013, 505, 0, std::make_shared<ChangeMarginsWindowsManager>()) &&
           AddButton(factory, group, 33926, 33926, 930, 0);
}

bool RibbonChartsTabsV4ORBIS::CreatePanelTabGroups(ValmoroTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    // This group has no icon for its collapsed state, hence the 0.
    RibbonGroup* content = AddGroup(factory, tab, 336, 0);
    if (!content || !AddButton(factory, content, 32847, 32848, 646, 647) ||
        !AddButton(factory, content, 32852, 32851, 648, 649) || !AddButton(factory, content, 33019, 33019, 642, 643))
        return false;
    RibbonGroup* display = AddGroup(factory, tab, 338, 804);
    if (!display)
        return false;
    if (factory.GetFrame() && factory.GetFrame()->IsExtendedMode() &&
        !AddStylePopup(display, 33082, 33083, StyleChartWindow::Type, L"okna wykresu"))
        return false;
    // The panel has command ids of its own but borrows the window commands' captions and icons:
    // 1338 shows the title of 1329 with icon 903. A changed string therefore shows on both tabs.
    // The options popup likewise uses the same manager class, told apart by the argument 1 here
    // and 0 for the window.
    return AddButton(factory, display, 1338, 1329, 903, 0) && AddButton(factory, display, 1339, 1330, 902, 0) &&
           AddButton(factory, display, 1340, 1331, 919, 0) &&
           AddDisplayColourButtons(factory, display, {1341, 1342, 1343}) &&
           AddManagedPopup(factory, display, 1344, 1344, 926, 0, std::make_shared<MoreChartOptionsPopupManager>(1));
}

// Adds the range and settings groups itself and leaves the scale group, the last on the tab, to
// CreateScaleGroup.
bool RibbonChartsTabsV4ORBIS::AddValueAxisTabGroups(ValmoroTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* range = AddGroup(factory, tab, 74, 808);
    if (!range || !AddManagedPopup(factory, range, 33034, 33036, 675, 676, std::make_shared<ChartMinMaxWindowManager>()) ||
        !AddButton(factory, range, 32860, 32861, 627, 508))
        return false;
    RibbonGroup* settings = AddGroup(factory, tab, 75, 807);
    if (!settings ||
        !AddCheckBoxPopup(factory, settings, 32862, 673, 674, std::make_shared<AxisValueConnectedSeriesHelper>(), 1364, 1365))
        return false;
    return CreateScaleGroup(tab);
}

bool RibbonChartsTabsV4ORBIS::CreateScaleGroup(ValmoroTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* group = AddGroup(factory, tab, 76, 809);
    if (!group)
        return false;
    Control* logarithmic = AddButton(factory, group, 32863, 32865, 669, 670);
    if (!logarithmic)
        return false;
    // The button is created and then hidden, so it still occupies its place in the group's control
    // list. It counts for success as well: if it cannot be made, the whole tab build fails.
    logarithmic->SetVisible(false);
    return AddButton(factory, group, 32864, 32866, 671, 672) && AddButton(factory, group, 33686, 33684, 852, 853);
}

bool RibbonChartsTabsV4ORBIS::CreateSeriesTabGroups(ValmoroTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* types = AddGroup(factory, tab, 77, 0);
    // The type controls are placed in their group before the next group is added, which keeps the
    // groups in order: types, series options, editing.
    if (!types || !CreateChartTypeControls(types))
        return false;
    factory.SetControlIcons(330, 804, 0);
    RibbonGroup* series = AddGroup(factory, tab, 67, 812);
    if (!series || !CreateSeriesOptionsControls(series))
        return false;
    // The line colour is the fifth image of the colour strip (the first four
    // belong to a placeholder); the candle colours have a strip of their own.
    const unsigned lineColour[] = {kNullControl, kNullControl, kNullControl, kNullControl, 1346};
    // The position in the array is the position in the strip: the first image goes to 1347 and the
    // fourth to 1350.
    const unsigned candleColours[] = {1347, 1348, 1349, 1350};
    factory.SetStripIcons(358, lineColour, false);
    factory.SetStripIcons(401, candleColours, false);
    RibbonGroup* edit = AddGroup(factory, tab, 87, 811);
    return edit && AddButton(factory, edit, 33579, 33579, 591, 592) && AddButton(factory, edit, 414, 414, 1502, 1503);
}

bool RibbonChartsTabsV4ORBIS::CreateChartTypeControls(RibbonGroup* group)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    // Split buttons: the button sets the kind, the arrow offers its variants.
    ControlPopup* line = AddPopup(factory, group, 32875, 32871, 681, 682, ControlType::SplitButtonPopup);
    // The second popup is made only if the first one was, so testing `column` alone covers both.
    ControlPopup* column = line ? AddPopup(factory, group, 32876, 32872, 683, 684, ControlType::SplitButtonPopup) : nullptr;
    if (!column)
        return false;
    // The galleries have ids of their own, 33580 and 33578, separate from the button commands
    // 32875 and 32876. The line popup gets the linear handler and the column popup the volume
    // handler; both receive the function that finds the chart, not a chart.
    factory.AddDynamicGalleryToPopup(
        line, 33580,
        std::make_shared<ChartTypeGalleryHelper>(std::vector<std::pair<int, int>>{{0, 593}, {7, 594}, {6, 595}},
                                                 std::make_shared<LinearChartTypeGaleryHandler>(&ActiveChart)));
    factory.AddDynamicGalleryToPopup(
        column, 33578,
        std::make_shared<ChartTypeGalleryHelper>(std::vector<std::pair<int, int>>{{1, 588}, {4, 590}, {5, 589}},
                                                 std::make_shared<VolumeChartTypeGalleryHandler>(&ActiveChart)));
    // The remaining two types are plain buttons without variants. The next button starts a new
    // section, which the series settings popup then joins.
    return AddButton(factory, group, 32877, 32873, 679, 680) && AddButton(factory, group, 32878, 32874, 677, 678) &&
           AddButton(factory, group, 33024, 33023, 656, 0, true) &&
           AddManagedPopup(factory, group, 33022, 33020, 657, 0, std::make_shared<ChartSeriesBaseSettingsDlg>());
}

bool RibbonChartsTabsV4ORBIS::CreateSeriesOptionsControls(RibbonGroup* group)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    if (!AddButton(factory, group, 33027, 33028, 667, 668) || !AddButton(factory, group, 32867, 32868, 663, 664))
        return false;
    // As on the other tabs, the style popup exists only in extended mode; the buttons before it
    // and the colour button after it do not depend on the mode.
    if (factory.GetFrame() && factory.GetFrame()->IsExtendedMode()) {
        ControlPopup* style = AddStylePopup(group, 32879, 32972, StyleChartElement::Type, L"elementu wykresu");
        if (!style)
            return false;
        style->SetBeginGroup(true);
    }
    ControlPopup* colour = factory.AddDefaultColorButton(group);
    if (!colour)
        return false;
    // The factory chooses the id of the default colour button, so the caption is looked up from
    // the control itself.
    colour->SetCaption(ControlCaption(colour->GetID()));
    return AddManagedPopup(factory, group, 1353, 1353, 926, 0, std::make_shared<MoreSerieOptionsPopupManager>());
}
