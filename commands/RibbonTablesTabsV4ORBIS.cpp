/*
 * Adds the four context tabs of the quote table and fills them with buttons, popups and galleries.
 * CreateTabs pairs each tab id with a member function and gives both to a TableTab; that function
 * later builds the tab's groups, with one of the Create...DisplayOptions methods adding the groups
 * for looks. The builders chain their calls, so a failed one ends the chain with false while the
 * controls added before it stay. The order of the calls is therefore also the order on the ribbon.
 * They dereference the factory without a test and rely on the check in CreateTabs.
 */
#include "commands/RibbonTablesTabsV4ORBIS.h"

#include "commands/MainTabControls.h"
#include "moreoptions/MoreTableOptionsPopupDlg.h"
#include "commands/TableGalleryHelpers.h"
#include "commands/TableTab.h"
#include "ribbon/RibbonEditExControl.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/MenuBarLoader.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/kit/RibbonTab.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/res/ResourceManager.h"
#include "ribbon/CheckBoxGalleryControl.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

using namespace MainTabControls;

namespace {

// One button for AddRows. The id is both the command and the caption's string id; a button
// captioned by another string needs AddButton itself. An icon of 0 means none is given for that
// size.
struct Row {
    unsigned id;
    int smallIcon;
    int largeIcon;
    bool beginGroup = false;
};

// A null group returns false, so the result of AddGroup can be passed in directly. Rows are added
// in list order, and those before a failed row stay.
bool AddRows(RibbonsFactory& factory, RibbonGroup* group, std::initializer_list<Row> rows)
{
    if (!group)
        return false;
    for (const Row& row : rows)
        if (!AddButton(factory, group, row.id, row.id, row.smallIcon, row.largeIcon, row.beginGroup))
            return false;
    return true;
}

// The caption may come from another string than the command's own: 32775 is captioned by 32776.
bool AddCheckBox(RibbonGroup* group, unsigned id, unsigned captionId, bool beginGroup)
{
    Control* box = AddGroupControl(group, ControlType::CheckBox, id);
    if (!box)
        return false;
    box->SetBeginGroup(beginGroup);
    box->SetCaption(ControlCaption(captionId));
    return true;
}

// Wide enough for the longest default column name ("Zlecenia sprzedaży").
constexpr int kNameBoxWidth = 130;

bool AddEdit(RibbonGroup* group, unsigned id)
{
    // The table's and the column's name: text set 3 pixels in from the frame.
    auto edit = std::make_unique<RibbonEditExControl>();
    edit->SetLeftOffset(3);
    edit->SetWidth(kNameBoxWidth);
    // The group takes over the control, so only the returned pointer tells whether it was added.
    return AddGroupControlObject(group, std::move(edit), id) != nullptr;
}

} // namespace

// An empty getter is replaced by the global GetTableConsumer, so m_consumer can be called without
// a test. The getter is kept instead of its result, and the consumer is looked up anew at each
// use.
RibbonTablesTabsV4ORBIS::RibbonTablesTabsV4ORBIS(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar,
                                                 ConsumerGetter consumer)
    : RibbonTabsCreator(factory, ribbonBar), m_consumer(consumer ? std::move(consumer) : ConsumerGetter(::GetTableConsumer))
{
}

bool RibbonTablesTabsV4ORBIS::CreateTabs()
{
    TableConsumer* consumer = m_consumer();
    // The builders use the factory with no test of their own, so no tab may be made without it.
    if (!consumer || !GetRibbonBar() || !GetRibbonsFactory())
        return false;
    // A member function needs an object to run on, so each TableTab below gets this creator along
    // with its builder.
    const std::pair<unsigned, TableTab::Builder> tabs[] = {
        {kMainTab, &RibbonTablesTabsV4ORBIS::AddTableMainTabGroups},
        {kAssetTab, &RibbonTablesTabsV4ORBIS::AddTableAssetTabGroups},
        {kColumnTab, &RibbonTablesTabsV4ORBIS::AddTableColumnTabGroups},
        {kCellTab, &RibbonTablesTabsV4ORBIS::AddTableCellTabGroups}};
    // A tab that cannot be added ends the loop with false; the tabs before it stay added and
    // registered.
    for (const auto& [id, builder] : tabs) {
        ValmoroTab* tab = GetRibbonBar()->AddTab(id, std::make_unique<TableTab>(this, builder));
        if (!tab)
            return false;
        GetRibbonsFactory()->RegisterModuleTab(id, consumer, tab);
        tab->SetContextTab(ContextColor::Green, L"Tabela");
    }
    return true;
}

bool RibbonTablesTabsV4ORBIS::AddStyleButton(RibbonGroup* group, unsigned id, unsigned galleryId, const std::wstring& noun,
                                             int icon, unsigned captionId, bool beginGroup)
{
    // The style galleries exist only in the extended mode.
    const IRibbonFrame* frame = GetRibbonsFactory()->GetFrame();
    // Outside that mode the answer is true, not false: the button is left out on purpose, and the
    // && chains of the callers must go on to the colour and font buttons.
    if (!frame || !frame->IsExtendedMode())
        return true;
    ControlPopup* popup = AddStylePreviewGalleryPopup(group, id, galleryId, 0, noun);
    if (!popup)
        return false;
    popup->SetBeginGroup(beginGroup);
    if (captionId != 0)
        popup->SetCaption(ControlCaption(captionId));
    // The table's style button passes 0 and gets the preview icons; the instrument's passes 33804
    // and gets that one as its small icon.
    if (icon != 0)
        GetRibbonsFactory()->SetControlIcons(id, icon, 0);
    else
        SetStylePreviewIcons(id);
    return true;
}

bool RibbonTablesTabsV4ORBIS::AddMenuPopup(RibbonGroup* group, unsigned id, unsigned captionId, int icon, bool beginGroup)
{
    ControlPopup* popup = AddPopup(*GetRibbonsFactory(), group, id, captionId, icon, 0);
    if (!popup)
        return false;
    popup->SetBeginGroup(beginGroup);
    // A missing menu resource or command bar leaves the drop-down empty, and the method still
    // returns true.
    if (const std::vector<MenuItem>* menu = ResourceManager::Instance().LoadMenu(id); menu && popup->GetCommandBar())
        MenuBarLoader::FillDropDown(*popup->GetCommandBar(), *menu);
    return true;
}

bool RibbonTablesTabsV4ORBIS::AddTableMainTabGroups(RibbonTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    // The groups are made in the order 15, 245, 18, 17: CreateTableDisplayOptions adds 245 in the
    // middle of this test, so moving the call would move the group.
    RibbonGroup* content = AddGroup(factory, tab, 15, 819);
    if (!content || !CreateTableDisplayOptions(tab))
        return false;
    RibbonGroup* notes = AddGroup(factory, tab, 18, 820);
    // Made after the notes group but filled before it; the place on the tab follows the making,
    // not the filling.
    RibbonGroup* sorting = AddGroup(factory, tab, 17, 821);
    // The || chain runs from left to right and stops at the first failure, so it also sets the
    // order of the controls. In AddMenuPopup the menu id comes first, then the caption, then the
    // icon: menu 33049 is captioned by 33051 and shows icon 33050.
    if (!AddEdit(content, 33932) || !AddRows(factory, content, {{33039, 446, 0}, {32922, 885, 0}}) ||
        !AddMenuPopup(content, 33049, 33051, 33050, true) || !AddMenuPopup(content, 344, 344, 708, false) ||
        !AddRows(factory, content, {{32782, 613, 0}}) || !AddCheckBox(content, 32773, 32773, true) ||
        !AddCheckBox(content, 32774, 32774, false) || !AddCheckBox(content, 32775, 32776, false) ||
        !AddRows(factory, content, {{32823, 737, 738, true}}))
        return false;
    if (!AddRows(factory, sorting, {{32783, 711, 0}, {32784, 713, 0}, {32785, 712, 0}}))
        return false;
    // The cast of a null control is null too, so one test covers both a control that was not added
    // and one of another type.
    auto* sort = dynamic_cast<ControlPopup*>(AddGroupControl(sorting, ControlType::SplitButtonPopup, 32786));
    if (!sort)
        return false;
    AttachComplexAreaPopupBar(sort);
    sort->SetCaption(ControlCaption(32786));
    factory.SetControlIcons(32786, 709, 710);
    // The helper gets the consumer found at this moment, not the getter, so it does not look it up
    // again through m_consumer.
    factory.AddDynamicGalleryToPopup(sort, 32857, std::make_shared<SortGalleryHelper>(m_consumer()));
    if (!AddButton(factory, notes, 32791, 32792, 714, 715) || !AddButton(factory, notes, 32921, 32924, 716, 717) ||
        !AddButton(factory, notes, 32793, 32794, 718, 719))
        return false;
    // The consumer is asked for again and may be null by now; then the tab is complete without the
    // log group. When the group is wanted, AddRows also turns a group that could not be made into
    // false.
    if (TableConsumer* consumer = m_consumer(); consumer && consumer->IsLogTableStateAvailable())
        return AddRows(factory, AddGroup(factory, tab, 33957, 0), {{33958, 926, 0}});
    return true;
}

bool RibbonTablesTabsV4ORBIS::AddTableAssetTabGroups(RibbonTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* add = AddGroup(factory, tab, 19, 823);
    // Adds group 20 between 19 and 21, so the display options stand in the middle of the tab.
    if (!add || !CreateInstrumentDisplayOptions(tab))
        return false;
    RibbonGroup* position = AddGroup(factory, tab, 21, 825);
    if (!AddButton(factory, add, 32795, 32796, 763, 764) || !AddRows(factory, add, {{32797, 724, 725}}) ||
        !AddButton(factory, add, 32798, 32799, 726, 727))
        return false;
    if (!AddButton(factory, position, 32804, 32802, 761, 762) || !AddButton(factory, position, 32805, 32803, 759, 760) ||
        !AddRows(factory, position, {{32806, 411, 0}, {32807, 412, 0}, {32858, 720, 721, true}, {32788, 722, 723},
                                     {32808, 743, 744, true}}))
        return false;
    // Added here to stand between button 32788's row block and button 32810. Its gallery is filled
    // in at the end, which does not change its place.
    ControlPopup* show = AddPopup(factory, position, 32809, 32809, 747, 748);
    if (!show || !AddButton(factory, position, 32810, 32811, 745, 746, true))
        return false;
    // The helper's kind decides what the check boxes list: instruments here, columns in
    // AddTableColumnTabGroups. The gallery itself is handed over to the popup.
    auto gallery = std::make_unique<CheckBoxGalleryControl>(
        std::make_shared<ShowHiddenGalleryHelper>(m_consumer(), ShowHiddenGalleryHelper::Kind::Instruments));
    factory.AddGalleryToPopup(std::move(gallery), show, 32844);
    return true;
}

bool RibbonTablesTabsV4ORBIS::AddTableColumnTabGroups(RibbonTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* add = AddGroup(factory, tab, 22, 826);
    // Adds group 23 between 22 and 24, as on the instrument tab.
    if (!add || !CreateColumnDisplayOptions(tab))
        return false;
    RibbonGroup* position = AddGroup(factory, tab, 24, 828);
    if (!AddRows(factory, add, {{32813, 751, 752}, {32929, 753, 754}, {32814, 757, 758}}) ||
        !AddRows(factory, position, {{32817, 749, 750}}))
        return false;
    // Stands after button 32817 and before 32819, which begins a new block.
    ControlPopup* show = AddPopup(factory, position, 32818, 32818, 755, 756);
    if (!show || !AddRows(factory, position, {{32819, 765, 766, true}, {32820, 767, 768}, {32821, 413, 0}, {32822, 414, 0}}))
        return false;
    auto gallery = std::make_unique<CheckBoxGalleryControl>(
        std::make_shared<ShowHiddenGalleryHelper>(m_consumer(), ShowHiddenGalleryHelper::Kind::Columns));
    factory.AddGalleryToPopup(std::move(gallery), show, 32859);
    return true;
}

bool RibbonTablesTabsV4ORBIS::AddTableCellTabGroups(RibbonTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* content = AddRibbonGroup(&tab, 25);
    // Unlike on the other tabs, the display options come last: the groups are made in the order
    // 25, 27, 38, 279. The two pointers are tested only after CreateCellDisplayOptions has run.
    RibbonGroup* copy = AddGroup(factory, tab, 27, 830);
    if (!CreateCellDisplayOptions(tab) || !content || !copy)
        return false;
    // A failed first button gives a null split as well, so the single test below covers both
    // buttons.
    Control* split = AddRows(factory, content, {{32887, 733, 0}}) ? AddRibbonGroupButton(content, 33033, true) : nullptr;
    if (!split)
        return false;
    split->SetCaption(ControlCaption(33033));
    factory.SetControlIcons(33033, 735, 0);
    auto* copyButton = dynamic_cast<ControlPopup*>(AddGroupControl(copy, ControlType::SplitButtonPopup, 32827));
    if (!copyButton)
        return false;
    // Comes before the menu is filled in, because the items go into the popup's command bar and
    // are skipped when GetCommandBar gives null.
    AttachComplexAreaPopupBar(copyButton);
    copyButton->SetCaption(ControlCaption(32827));
    factory.SetControlIcons(32827, 731, 732);
    if (const std::vector<MenuItem>* menu = ResourceManager::Instance().LoadMenu(32827); menu && copyButton->GetCommandBar())
        MenuBarLoader::FillDropDown(*copyButton->GetCommandBar(), *menu);
    return true;
}

// The parameter takes an array of six, so a longer list does not compile, but a shorter one does
// and is filled up with zero ids. Give all six.
bool RibbonTablesTabsV4ORBIS::AddColourBlock(RibbonGroup* group, const unsigned (&ids)[6], int firstIcon,
                                             bool beginGroup)
{
    for (int i = 0; i < 6; ++i) {
        ControlPopup* button = GetRibbonsFactory()->AddColorButtonWithDefault(L"", group, ids[i]);
        if (!button)
            return false;
        button->SetCaption(L"");
        // Only the first button can open a new block; the other five stay joined to it.
        button->SetBeginGroup(beginGroup && i == 0);
        // The icons count down while the ids go forward: with firstIcon 901 the six buttons get
        // 901, 900, 899, 898, 897 and 896.
        GetRibbonsFactory()->SetControlIcons(ids[i], firstIcon - i, 0);
    }
    return true;
}

bool RibbonTablesTabsV4ORBIS::AddFontButtons(RibbonGroup* group, unsigned larger, unsigned smaller, unsigned restore)
{
    // The first button begins a new block, which sets the three apart from the controls before
    // them.
    return AddRows(*GetRibbonsFactory(), group, {{larger, 903, 0, true}, {smaller, 902, 0}, {restore, 919, 0}});
}

bool RibbonTablesTabsV4ORBIS::AddMoreOptions(RibbonGroup* group)
{
    auto popup = std::make_unique<RibbonControlPopupEx>(std::make_shared<MoreTableOptionsPopupManager>());
    // The popup is moved into the group here, so the caption and icon are set through the returned
    // pointer.
    Control* more = AddGroupControlObject(group, std::move(popup), 33785);
    if (!more)
        return false;
    more->SetBeginGroup(true);
    more->SetCaption(ControlCaption(33785));
    GetRibbonsFactory()->SetControlIcons(33785, 926, 0);
    return true;
}

bool RibbonTablesTabsV4ORBIS::CreateTableDisplayOptions(RibbonTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* group = AddGroup(factory, tab, 245, 822);
    // The two colour blocks use one run of icons: the first takes 901 down to 896, the second 895
    // down to 890 behind a separator. Changing a start number can make them overlap.
    return group && AddStyleButton(group, 33069, 33069, L"tabeli", 0, 33066, false) && AddColourBlock(group, {33699, 33700, 33701, 33702, 33703, 33704}, 901, false) &&
           AddColourBlock(group, {33705, 33706, 33707, 33708, 33709, 33710}, 895, true) &&
           AddFontButtons(group, 33716, 33717, 33751) && AddMoreOptions(group) &&
           AddRows(factory, group, {{33786, 930, 0}});
}

bool RibbonTablesTabsV4ORBIS::CreateInstrumentDisplayOptions(RibbonTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* group = AddGroup(factory, tab, 20, 824);
    // The menu popup comes first, so outside the extended mode it is followed directly by button
    // 33789.
    return group && AddMenuPopup(group, 345, 346, 610, false) &&
           AddStyleButton(group, 32801, 32840, L"instrumentu", 33804, 32801, false) && AddRows(factory, group, {{33789, 928, 0}}) &&
           AddColourBlock(group, {33726, 33727, 33728, 33729, 33730, 33731}, 901, true) &&
           AddFontButtons(group, 33732, 33733, 33753);
}

bool RibbonTablesTabsV4ORBIS::CreateColumnDisplayOptions(RibbonTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* group = AddGroup(factory, tab, 23, 827);
    // The name box comes first and does not depend on the extended mode; the style button after it
    // does.
    return group && AddEdit(group, 32815) && AddStyleButton(group, 32816, 32841, L"kolumny", 33804, 32816, false) &&
           AddRows(factory, group, {{33791, 928, 0}}) &&
           AddColourBlock(group, {33742, 33743, 33744, 33745, 33746, 33747}, 901, true) &&
           AddFontButtons(group, 33748, 33749, 33755);
}

bool RibbonTablesTabsV4ORBIS::CreateCellDisplayOptions(RibbonTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    // Both groups are made before either is filled, so this one stands first. The chain below
    // switches between them, and only the order of the calls for the same group matters: cell gets
    // its style, colours, fonts and then 33792, sisters the same with 33793.
    RibbonGroup* cell = AddGroup(factory, tab, 38, 831);
    RibbonGroup* sisters = AddGroup(factory, tab, 279, 831);
    return cell && sisters && AddStyleButton(cell, 32824, 32842, L"komórki", 739, 32825, false) &&
           AddStyleButton(sisters, 32932, 32933, L"komórek", 831, 32934, true) && AddColourBlock(cell, {33758, 33759, 33760, 33776, 33777, 33778}, 901, false) &&
           AddFontButtons(cell, 33764, 33765, 33766) && AddRows(factory, cell, {{33792, 928, 0, true}}) &&
           AddColourBlock(sisters, {33767, 33768, 33769, 33779, 33780, 33781}, 901, true) &&
           AddFontButtons(sisters, 33773, 33774, 33775) && AddRows(factory, sisters, {{33793, 928, 0}});
}
