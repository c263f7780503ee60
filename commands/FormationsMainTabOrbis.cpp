/*
 * Builds the tab's single group, whose split button opens a gallery of symbols. A failed group or
 * button makes the whole build return false.
 */
#include "commands/FormationsMainTabOrbis.h"

#include "charttools/FormationSymbolsGalleryHelper.h"
#include "commands/MainTabControls.h"
#include "platform/kit/ControlPopup.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"

bool FormationsMainTabOrbis::CreateGroups()
{
    RibbonGroup* group = MainTabControls::AddGroup(m_factory, *this, kLinesAndSymbolsGroup, 801);
    auto* symbols = group ? dynamic_cast<ControlPopup*>(AddGroupControl(group, ControlType::SplitButtonPopup, kSymbols))
                          : nullptr;
    // Covers both failures: no group, or a control that is not a ControlPopup, since dynamic_cast
    // then gives null.
    if (!symbols)
        return false;
    symbols->SetCaption(MainTabControls::TitleOf(kSymbols));
    AttachComplexAreaPopupBar(symbols);
    m_factory.SetControlIcons(kSymbols, 571, 572);
    m_factory.AddDynamicGalleryToPopup(symbols, kSymbolsGallery, std::make_shared<FormationSymbolsGalleryHelper>());
    return true;
}
