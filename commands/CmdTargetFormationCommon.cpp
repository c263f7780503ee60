/*
 * Handles the commands that drawings' tabs share, aimed at the chart's active drawing. The
 * switches run through the base class's table, and the name is written on execute and read back on
 * update. The style gallery works in stages: a fill request is answered with the styles' data,
 * hovering changes the style for the time being, leaving the items cancels that, and executing an
 * item applies it. Deleting a drawing also updates the ribbon's context.
 */
#include "commands/CmdTargetFormationCommon.h"

#include "commands/FormationTab.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/UpdateRibbonContext.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/ui/CmdUI.h"
#include "platform/util/SimpleValue.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonsFactory.h"

using AOC = ActiveObjectsContainer;

namespace {

// Each style call here that takes a context gets this one, so reading, previewing and applying
// concern the same kind of element.
constexpr int kFormationContext = 3;

// kExtendToEnd and kExtendFan share ExtendAfter, so toggling either changes the check mark of
// both. The map's range from kExtendToEnd to kExtendToBeginning covers just 33483 and 33484, which
// is why the label and the fan have entries of their own.
constexpr CmdTargetFormationBase::BoolParam kBools[] = {
    {CmdTargetFormationCommon::kLabel, FormationParam::ShowLabel},
    {CmdTargetFormationCommon::kExtendToEnd, FormationParam::ExtendAfter},
    {CmdTargetFormationCommon::kExtendFan, FormationParam::ExtendAfter},
    {CmdTargetFormationCommon::kExtendToBeginning, FormationParam::ExtendBefore},
};

RibbonTabGroup* FindGroupOf(RibbonTab& tab, unsigned groupId)
{
    // A null group is stepped over, and the first group with the id is returned.
    for (int i = 0; i < tab.GetGroupCount(); ++i)
        if (RibbonTabGroup* group = tab.GetGroup(i); group && group->GetID() == groupId)
            return group;
    return nullptr;
}

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationCommon, CmdTargetFormationBase)
    E::CommandRange<&ThisClass::OnToggleBoolParam>(kExtendToEnd, kExtendToBeginning),
    E::CommandRange<&ThisClass::OnToggleBoolParam>(kLabel, kLabel),
    E::CommandRange<&ThisClass::OnToggleBoolParam>(kExtendFan, kExtendFan),
    E::UpdateCommandUIRange<&ThisClass::OnUpdateBoolParam>(kExtendToEnd, kExtendToBeginning),
    E::UpdateCommandUI<&ThisClass::OnUpdateBoolParam>(kLabel),
    E::UpdateCommandUI<&ThisClass::OnUpdateBoolParam>(kExtendFan),
    E::Notify<&ThisClass::OnNameExecute>(kNotifyExecute, kName),
    E::UpdateCommandUI<&ThisClass::OnUpdateName>(kName),
    E::Command<&ThisClass::OnDelete>(kDelete),
    E::Command<&ThisClass::OnDuplicate>(kDuplicate),
    E::UpdateCommandUI<&ThisClass::OnUpdateEnableIfActive>(kDelete),
    E::UpdateCommandUI<&ThisClass::OnUpdateEnableIfActive>(kDuplicate),
    E::UpdateCommandUI<&ThisClass::OnUpdateEnableIfActive>(kBinding),
    E::UpdateCommandUI<&ThisClass::OnUpdateEnableIfActive>(kBaseLineColour),
    E::UpdateCommandUI<&ThisClass::OnUpdateEnableIfActive>(kExtensionColour),
    E::UpdateCommandUI<&ThisClass::OnUpdateEnableIfActive>(kMoreOptions),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kStylePopup),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kCopy),
    E::Command<&ThisClass::DoNothing>(kCopy),
    E::UpdateCommandUI<&ThisClass::OnUpdateStyleGallery>(kStyleGallery),
    E::Notify<&ThisClass::OnStyleFill>(kNotifyStyleFill, kStyleGallery),
    E::Notify<&ThisClass::OnStylePreviewChange>(kitNotifyStylePreview, kStyleGallery),
    E::Notify<&ThisClass::OnStylePreviewApply>(kNotifyPreviewApply, kStyleGallery),
END_MESSAGE_MAP()
// clang-format on

CmdTargetFormationCommon::CmdTargetFormationCommon() : CmdTargetFormationBase(kBools, {}) {}

void CmdTargetFormationCommon::OnNameExecute(NotifyHeader* header, LResult*)
{
    const auto* notify = static_cast<const ControlNotifyHeader*>(header);
    // A notification from anything but an edit changes nothing. The text is passed on as it
    // stands, an empty one included.
    if (const auto* edit = notify ? dynamic_cast<const ControlEdit*>(notify->control) : nullptr)
        AOC::UpdateActiveFormationParameter(FormationParam::Name, SimpleValue(edit->GetEditText()));
}

void CmdTargetFormationCommon::OnUpdateName(CmdUI* ui)
{
    if (!AOC::IsFormationActive()) {
        ui->Enable(false);
        return;
    }
    FormationTab* tab = SelectedFormationTab();
    if (!tab) {
        ui->Enable(false);
        return;
    }
    RibbonTabGroup* group = FindGroupOf(*tab, kFormationGroup);
    if (!group)
        return;   // the tab's groups are made when it is first shown: left as it is
    // The control found may be of another type, so the cast decides whether there is an edit to
    // fill.
    auto* edit = dynamic_cast<RibbonEditExControl*>(group->GetControls().Find(ui->GetID()));
    if (!edit) {
        ui->Enable(false);
        return;
    }
    // The name is read again at each update, so the edit follows when another drawing becomes
    // active.
    edit->SetEditText(AOC::GetActiveFormationParameter(FormationParam::Name).AsText());
    ui->Enable(true);
}

void CmdTargetFormationCommon::OnDelete()
{
    // The removal comes before the context update, so that the ribbon is worked out with the
    // drawing already gone.
    AOC::RemoveActiveFormation();
    // The tab of the drawing goes with it.
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->UpdateRibbonContext(true, ::UpdateRibbonContext());
}

void CmdTargetFormationCommon::OnDuplicate() { AOC::DuplicateActiveFormation(); }

void CmdTargetFormationCommon::OnUpdateStyleGallery(CmdUI* ui)
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    // More than one gallery can carry this id, so each gets the check mark. Without a factory the
    // list is empty and the command's state is left as it was.
    const std::vector<ControlGallery*> galleries =
        factory ? factory->FindGalleries(kStyleGallery) : std::vector<ControlGallery*>{};
    if (galleries.empty())
        return;
    const int styleId = AOC::GetActiveElementStyleId(kFormationContext);
    for (ControlGallery* gallery : galleries)
        gallery->SetCheckedItem(styleId);
    ui->Enable(true);
}

void CmdTargetFormationCommon::OnStyleFill(NotifyHeader*, LResult* result)
{
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    // The automatic style and the drawing's present style are asked for separately, since the
    // checked item need not be the default one.
    info.defaultStyle = AOC::GetAutoStyle(kFormationContext);
    info.checkedStyleId = AOC::GetActiveElementStyleId(kFormationContext);
    info.backgroundColour = AOC::GetActiveViewBackgroundColor();
    info.editDefaultAllowed = true;
    // All fields are set before this call because std::move gives info away. The member is passed,
    // not a local, as the answer has to outlive this handler.
    StylePreviewGalleryHelper::AnswerFillRequest(std::move(info), m_stylesInfo, result);
}

void CmdTargetFormationCommon::OnStylePreviewChange(NotifyHeader* header, LResult*)
{
    const GalleryItem* item = HotItemOf(header);
    // No hovered item ends the preview; if it were ignored, the last hovered style would stay on
    // the drawing.
    if (!item) {
        CancelStylePreview();
        return;
    }
    // This change lasts until OnApplyStyle keeps it or OnCancelStyle takes it back. The chart is
    // recreated afterwards, so that it is drawn with the new style.
    AOC::OnChangeStyle(kFormationContext, item->GetID());
    AOC::ReCreateActiveChart();
}

void CmdTargetFormationCommon::CancelStylePreview()
{
    // The style is put back before the chart is recreated; in the other order the chart would
    // still be built with the previewed one.
    AOC::OnCancelStyle();
    AOC::ReCreateActiveChart();
}

void CmdTargetFormationCommon::OnStylePreviewApply(NotifyHeader* header, LResult*)
{
    // The item executed, also one no hover previewed ("Edytuj" from its
    // menu, the pointer gone off the gallery meanwhile), is what the drawing
    // takes.
    if (const GalleryItem* item = HotItemOf(header))
        AOC::OnChangeStyle(kFormationContext, item->GetID());
    // This runs without an item too, and then applies the style set by the last preview. If style
    // 5 was hovered and style 7 executed, the change to 7 comes first and 7 is applied.
    AOC::OnApplyStyle();
}
