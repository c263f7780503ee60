/*
 * Builds the tab of a family of drawings in two stages. CreateTabs takes the tab object from the
 * derived MakeTab, gives it the extra kinds and the settings group id of the setup, hands it to
 * the ribbon bar and registers it with the chart consumer. CreateTabGroups fills it later with
 * three groups and calls the derived AddSettingsControls for the middle one, which is put together
 * from the small Add helpers here. A helper returns false or null when its control was not added,
 * so the && chains stop at the first failure; what was added before is not removed.
 */
#include "commands/RibbonFormationTabBase.h"

#include "platform/modules/chart/StyleFormation.h"
#include "charttools/AttachFormationToSerieHelper.h"
#include "charttools/FormationsNumericValueEditControlPainter.h"
#include "commands/FormationTab.h"
#include "commands/MainTabControls.h"
#include "moreoptions/MoreFormationOptionsPopupDlg.h"
#include "platform/kit/CommandBar.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/MenuBarLoader.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/res/ResourceManager.h"
#include "ribbon/CheckBoxGalleryControl.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

using namespace MainTabControls;

namespace {

constexpr unsigned kShowLabel = 33662;
constexpr unsigned kLabelSwitch = 33482;
constexpr unsigned kExtendLabel = 33512;
constexpr unsigned kExtendToEnd = 33483;
constexpr unsigned kExtendToEndCaption = 33489;
constexpr unsigned kExtendToBeginning = 33484;
constexpr unsigned kExtendToBeginningCaption = 33488;
constexpr unsigned kDeleteCaption = 33516;
constexpr unsigned kDuplicateCaption = 33517;
constexpr unsigned kStyleCaption = 33573;
constexpr int kColourStrip = 358;
constexpr int kSettingsGroupIcon = 1427;
constexpr int kDisplayGroupIcon = 804;
// The style kind of the drawings' style gallery (the chart's drawing part).

// The helpers register every control's tooltip; some controls show none.
void ClearToolTip(Control& control)
{
    control.SetTooltip(L"");
    control.SetDescription(L"");
}

} // namespace

RibbonFormationTabBase::RibbonFormationTabBase(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar, Setup setup)
    : RibbonTabsCreator(factory, ribbonBar), m_setup(std::move(setup))
{
}

bool RibbonFormationTabBase::CreateTabs()
{
    // The tab is configured in full before it goes to the bar, because the move leaves this
    // pointer empty. On the early return below the tab is destroyed with it.
    std::unique_ptr<FormationTab> tab = MakeTab();
    for (FormationType type : m_setup.moreTypes)
        tab->AddFormationType(type);
    tab->SetSettingsGroupId(m_setup.settingsGroupId);
    ChartConsumer* consumer = GetChartConsumer();
    RibbonsFactory* factory = GetRibbonsFactory();
    // A null factory gives a null bar, so the test of the bar below also covers the factory that
    // is used after it.
    ValmoroRibbonBar* bar = factory ? factory->GetRibbonBar() : nullptr;
    if (!consumer || !bar)
        return false;
    auto* added = static_cast<FormationTab*>(bar->AddTab(m_setup.tabId, std::move(tab)));
    if (!added)
        return false;
    factory->RegisterModuleTab(m_setup.tabId, consumer, added);
    added->SetContextTab(ContextColor::Orange, L"Formacja");
    added->SetVisible(false);
    // Set last, so GetTab stays null until a tab has been added and registered. The pointer does
    // not own the tab, which was moved into the bar.
    m_tab = added;
    return true;
}

// The groups are added in the order of the && chain. The functions called here dereference the
// factory without a test, which relies on CreateTabs adding a tab only when there is a factory.
bool RibbonFormationTabBase::CreateTabGroups(FormationTab& tab)
{
    return AddFormationGroup(tab) && AddSettingsGroup(tab) && AddDisplayOptionsGroup(tab);
}

bool RibbonFormationTabBase::AddFormationGroup(FormationTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* group = AddGroup(factory, tab, kFormationGroup, 0);
    if (!group)
        return false;
    auto* name = static_cast<RibbonEditExControl*>(
        AddGroupControlObject(group, std::make_unique<RibbonEditExControl>(), kNameEdit));
    if (!name)
        return false;
    name->SetCaption(L"");
    name->SetWidth(96);
    name->SetLeftOffset(4);
    Control* remove = AddButton(factory, group, kDelete, kDeleteCaption, 519, 0);
    // Duplicate is tried only once delete was added, so a single null test reports the failure of
    // either button.
    Control* duplicate = remove ? AddButton(factory, group, kDuplicate, kDuplicateCaption, 517, 0) : nullptr;
    return duplicate != nullptr;
}

bool RibbonFormationTabBase::AddSettingsGroup(FormationTab& tab)
{
    // The built group's id is used, not the one reported to the tab: the text box tab reports 0
    // and still gets group 214 here.
    RibbonGroup* group = AddGroup(*GetRibbonsFactory(), tab, m_setup.builtGroupId, kSettingsGroupIcon);
    return group && AddSettingsControls(*group);
}

bool RibbonFormationTabBase::AddDisplayOptionsGroup(FormationTab& tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* group = AddGroup(factory, tab, kDisplayGroup, kDisplayGroupIcon);
    if (!group)
        return false;
    // Without a frame in extended mode the group simply starts with the colour buttons; this does
    // not count as a failure.
    if (factory.GetFrame() && factory.GetFrame()->IsExtendedMode()) {
        ControlPopup* style =
            AddStylePreviewGalleryPopupLarge(group, kStylePopup, kStyleGallery, StyleFormation::Type, L"formacji");
        if (!style)
            return false;
        style->SetCaption(ControlCaption(kStyleCaption));
        // The hovered style is previewed while it is hovered, no longer.
        for (int i = 0; style->GetCommandBar() && i < style->GetCommandBar()->GetControls().GetCount(); ++i)
            if (auto* gallery = dynamic_cast<ControlGallery*>(style->GetCommandBar()->GetControls().GetAt(i)))
                gallery->SetPreviewCode(kitNotifyStylePreview);
    }
    for (unsigned colour : {kBaseLineColour, kExtensionColour}) {
        ControlPopup* button = factory.AddColorButtonWithDefault(L"Domyślny", group, colour);
        if (!button)
            return false;
        button->SetCaption(ControlCaption(colour));
    }
    Control* more = AddManagedPopup(*group, kMoreOptions, std::make_shared<MoreFormationOptionsPopupManager>(),
                                    ControlType::ButtonPopup, 926, 0, kMoreOptions);
    if (!more)
        return false;
    // Four null entries put the colour id at index 4 in both arrays, so both buttons refer to the
    // same place in the same strip.
    const unsigned baseLine[] = {kNullControl, kNullControl, kNullControl, kNullControl, kBaseLineColour};
    const unsigned extension[] = {kNullControl, kNullControl, kNullControl, kNullControl, kExtensionColour};
    factory.SetStripIcons(kColourStrip, baseLine, false);
    factory.SetStripIcons(kColourStrip, extension, false);
    factory.SetControlIcons(kRestore, 928, 0);
    return true;
}

bool RibbonFormationTabBase::AddShowLabel(RibbonGroup& group)
{
    return AddCaptionLabel(group, kShowLabel, ControlCaption(kShowLabel), false);
}

bool RibbonFormationTabBase::AddLabelSwitch(RibbonGroup& group, const std::wstring& caption)
{
    if (!AddCheckBox(group, kLabelSwitch, kLabelSwitch))
        return false;
    // An empty caption keeps the one AddCheckBox has loaded. Find is used without a null test
    // because the check box was added just above.
    if (!caption.empty())
        group.GetControls().Find(kLabelSwitch)->SetCaption(caption);
    return true;
}

bool RibbonFormationTabBase::AddExtendControls(RibbonGroup& group)
{
    // Only the label begins a new column; the check boxes set no group start and so stay in the
    // label's column.
    return AddCaptionLabel(group, kExtendLabel, ControlCaption(kExtendLabel), true) &&
           AddCheckBox(group, kExtendToEnd, kExtendToEndCaption) &&
           AddCheckBox(group, kExtendToBeginning, kExtendToBeginningCaption);
}

bool RibbonFormationTabBase::AddBindingButton(RibbonGroup& group)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    ControlPopup* popup = AddPopup(factory, &group, kBinding, kBinding, 846, 847);
    if (!popup)
        return false;
    popup->SetBeginGroup(true);
    factory.AddGalleryToPopup(
        std::make_unique<CheckBoxGalleryControl>(std::make_shared<AttachFormationToSerieHelper>(), 848, 850), popup,
        kBinding);
    return true;
}

bool RibbonFormationTabBase::AddCheckBox(RibbonGroup& group, unsigned id, unsigned captionId, bool tooltip)
{
    Control* box = AddGroupControl(&group, ControlType::CheckBox, id);
    if (!box)
        return false;
    if (!tooltip)
        ClearToolTip(*box);
    box->SetCaption(ControlCaption(captionId));
    return true;
}

bool RibbonFormationTabBase::AddCaptionLabel(RibbonGroup& group, unsigned id, const std::wstring& caption,
                                             bool beginGroup)
{
    Control* label = AddGroupControl(&group, ControlType::Label, id);
    if (!label)
        return false;
    label->SetCaption(caption);
    label->SetStyle(ControlStyle::Caption);
    // A caption, not a command: the update pass leaves it enabled.
    label->SetFlags(label->GetFlags() | xtpFlagManualUpdate);
    ClearToolTip(*label);
    label->SetBeginGroup(beginGroup);
    return true;
}

// The caption is loaded by the control's own id. The two widths go to different places: for the
// channel's deviation the edit is set to 95 and the painter receives 25.
bool RibbonFormationTabBase::AddNumericEdit(RibbonGroup& group, unsigned id, RibbonEditExControl::ValueType kind,
                                            int width, int valueWidth, bool beginGroup, bool tooltip)
{
    auto* edit = static_cast<RibbonEditExControl*>(
        AddGroupControlObject(&group, std::make_unique<RibbonEditExControl>(kind), id));
    if (!edit)
        return false;
    if (!tooltip)
        ClearToolTip(*edit);
    edit->SetCaption(ControlCaption(id));
    edit->SetWidth(width);
    edit->SetBeginGroup(beginGroup);
    edit->SetCustomPainter(std::make_shared<FormationsNumericValueEditControlPainter>(valueWidth));
    return true;
}

// Zero means "leave it alone": without a captionId no caption is set, and without a smallIcon no
// icons are set, even if largeIcon is given. The more options button passes 926 and 0, so its
// icons are set.
Control* RibbonFormationTabBase::AddManagedPopup(RibbonGroup& group, unsigned id,
                                                 std::shared_ptr<PopupWindowManager> manager, ControlType type,
                                                 int smallIcon, int largeIcon, unsigned captionId)
{
    Control* popup =
        AddGroupControlObject(&group, std::make_unique<RibbonControlPopupEx>(std::move(manager), type), id);
    if (!popup)
        return nullptr;
    if (captionId)
        popup->SetCaption(ControlCaption(captionId));
    if (smallIcon)
        GetRibbonsFactory()->SetControlIcons(id, smallIcon, largeIcon);
    return popup;
}

bool RibbonFormationTabBase::AddMenuPopup(RibbonGroup& group, unsigned id, unsigned captionId, int icon,
                                          bool beginGroup)
{
    // The same id names the button and its menu resource, so the two must be kept equal.
    ControlPopup* popup = AddPopup(*GetRibbonsFactory(), &group, id, captionId, icon, 0);
    if (!popup)
        return false;
    popup->SetBeginGroup(beginGroup);
    const std::vector<MenuItem>* menu = ResourceManager::Instance().LoadMenu(id);
    // A missing menu is no failure: the button stays without items, and the rest of the settings
    // group is still built.
    if (!menu || !popup->GetCommandBar())
        return true;
    // The resource wraps its items in one popup named like the button.
    const bool wrapped = menu->size() == 1 && menu->front().kind == MenuItem::Kind::Popup;
    // A resource holding one popup with three items puts those three straight into the drop-down;
    // one with two top-level items is taken as it stands. Without the unwrapping the user would
    // first meet a lone submenu.
    MenuBarLoader::Fill(*popup->GetCommandBar(), wrapped ? menu->front().items : *menu);
    return true;
}
