/*
 * Builds the groups of the drawing tools tab, one routine for each group, from tables of command
 * and icon numbers. Each routine asks the factory for a group and passes it to AddTools or adds
 * its controls itself, returning false at the first refusal. The routines share only the factory
 * reference, so the factory must outlive the object.
 */
#include "commands/RibbonFormationMainTab.h"

#include "charttools/FormationSymbolsGalleryHelper.h"
#include "commands/CmdTargetFormationMainTab.h"
#include "commands/MainTabControls.h"
#include "platform/kit/ControlPopup.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"

#include <initializer_list>
#include <memory>

using namespace MainTabControls;
using Target = CmdTargetFormationMainTab;

namespace {

// A tool button: its command, its icons (16x16, 32x32; 0 none) and
// whether it starts a new column.
struct ToolButton {
    unsigned id;
    int smallIcon;
    int largeIcon = 0;
    bool newColumn = false;
};

// Adds the buttons in list order and stops at the first failure, with the earlier ones left in the
// group. Each id serves as both command and caption number.
bool AddTools(RibbonsFactory& factory, RibbonGroup* group, std::initializer_list<ToolButton> buttons)
{
    // Accepting null lets callers pass the result of AddGroup straight in.
    if (!group)
        return false;
    for (const ToolButton& button : buttons)
        if (!AddButton(factory, group, button.id, button.id, button.smallIcon, button.largeIcon, button.newColumn))
            return false;
    return true;
}

} // namespace

bool RibbonFormationMainTab::CreateGannGroup(RibbonTab& tab)
{
    return AddTools(m_factory, AddGroup(m_factory, tab, kGannGroup, 800),
                    {{33543, 553, 554}, {33544, 557, 558}, {33545, 555, 556}});
}

bool RibbonFormationMainTab::CreateMiscGroup(RibbonTab& tab)
{
    // The fifth entry, 33530, writes out 0 for the large icon only to reach the newColumn flag,
    // which leaves four tools before the break and four from it on. A null group also ends here,
    // so the code below can use the pointer.
    RibbonGroup* group = AddGroup(m_factory, tab, kMiscGroup, 802);
    if (!AddTools(m_factory, group,
                  {{33536, 528}, {33529, 527}, {33537, 530}, {33528, 531}, {33530, 534, 0, true}, {33531, 532},
                   {33532, 529}, {Target::kRegressionChannel, 686}}))
        return false;
    // Their tooltips name them.
    for (int i = 0; i < group->GetControls().GetCount(); ++i)
        group->GetControls().GetAt(i)->SetCaption(L"");
    group->SetControlsGrouping(true);
    group->SetControlsCentering(true);
    return true;
}

bool RibbonFormationMainTab::CreateFiboGroup(RibbonTab& tab)
{
    return AddTools(m_factory, AddGroup(m_factory, tab, kFiboGroup, 799),
                    {{33533, 546, 535},
                     {33534, 540, 541},
                     {33535, 542, 543},
                     {33540, 536, 537},
                     {33541, 538, 539},
                     {33542, 544, 545}});
}

bool RibbonFormationMainTab::CreateEditGroup(RibbonTab& tab)
{
    RibbonGroup* group = AddGroup(m_factory, tab, kEditGroup, 798);
    // Entries with two values have a small icon only, as with 704 for the eraser; largeIcon stays
    // 0.
    if (!AddTools(m_factory, group, {{Target::kEraser, 704}, {Target::kRemoveAll, 519}, {Target::kShowLabels, 573}}))
        return false;
    group->SetControlsGrouping(false);
    return true;
}

bool RibbonFormationMainTab::CreateLinesAndSymbolsGroup(RibbonTab& tab)
{
    RibbonGroup* group = AddGroup(m_factory, tab, kLinesAndSymbolsGroup, 801);
    if (!AddTools(m_factory, group,
                  {{33522, 561, 562},
                   {33523, 567, 568},
                   {33524, 565, 566},
                   {33527, 563, 564},
                   {33525, 569, 570},
                   {33526, 559, 560}}))
        return false;
    // The cast gives null both for a refused control and for one that is not a ControlPopup, so
    // one test covers both.
    auto* symbols = dynamic_cast<ControlPopup*>(AddGroupControl(group, ControlType::SplitButtonPopup, Target::kSymbols));
    if (!symbols)
        return false;
    symbols->SetCaption(ControlCaption(Target::kSymbols));
    symbols->SetBeginGroup(true);
    AttachComplexAreaPopupBar(symbols);
    // Icons are set through the factory by command number, not on the control.
    m_factory.SetControlIcons(Target::kSymbols, 571, 572);
    m_factory.AddDynamicGalleryToPopup(symbols, Target::kSymbolsGallery,
                                       std::make_shared<FormationSymbolsGalleryHelper>());
    // This tool has its own call because it follows the split button, and it starts a new column.
    return AddTools(m_factory, group, {{33538, 533, 687, true}});
}

bool RibbonFormationMainTab::CreateDrawGroup(RibbonTab& tab)
{
    RibbonGroup* group = AddGroup(m_factory, tab, kDrawGroup, 817);
    if (!group)
        return false;
    // Each mode's caption is the string before its command's; its tooltip
    // and description are the command's own.
    for (const unsigned id : {Target::kSnapMode, Target::kAutomaticMode, Target::kFreeMode}) {
        // The modes are added in list order, and a refusal leaves the earlier radio buttons in
        // place.
        Control* radio = AddGroupControl(group, ControlType::RadioButton, id);
        if (!radio)
            return false;
        radio->SetCaption(ControlCaption(id - 1));
    }
    return true;
}
