/*
 * Keeps the symbols gallery and the shared symbols container in step: updates check the
 * container's current symbol, and a pick writes the chosen item's id back. No drawing tool is
 * switched on here.
 */
#include "commands/CmdTargetFormationSymbols.h"

#include "commands/FormationsMainTabOrbis.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryItem.h"
#include "platform/modules/chart/FormationSymbolsContainer.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/RibbonsFactory.h"

namespace {
constexpr unsigned kGallery = FormationsMainTabOrbis::kSymbolsGallery;
}

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetFormationSymbols, CmdTargetBase)
    E::UpdateCommandUI<&ThisClass::OnUpdateSymbols>(kGallery),
    E::Notify<&ThisClass::OnSymbolPicked>(kNotifyPreviewApply, kGallery),
END_MESSAGE_MAP()
// clang-format on

void CmdTargetFormationSymbols::OnUpdateSymbols(CmdUI* ui)
{
    const RibbonsFactory* factory = GetGlobalRibbonsFactory();
    // The gallery may not exist yet, in which case only the enabling below takes effect.
    if (ControlGallery* gallery = factory ? factory->FindGallery(kGallery) : nullptr)
        gallery->SetCheckedItem(GetFormationSymbolsContainerInstance()->CurrentSymbolId());
    ui->Enable(true);
}

void CmdTargetFormationSymbols::OnSymbolPicked(NotifyHeader* header, LResult*)
{
    const auto* notify = static_cast<ControlNotifyHeader*>(header);
    const auto* gallery = notify ? dynamic_cast<const ControlGallery*>(notify->control) : nullptr;
    // The selected position is turned into an item first, because the container stores the item's
    // id and not its place in the gallery. A missing header, gallery, item list or item leaves the
    // current symbol as it was.
    const GalleryItem* item =
        gallery && gallery->GetItems() ? gallery->GetItems()->GetItem(gallery->GetSelectedItem()) : nullptr;
    if (item)
        GetFormationSymbolsContainerInstance()->CurrentSymbolId(
            static_cast<FormationSymbolsContainer::ESymbolId>(item->GetID()));
}
