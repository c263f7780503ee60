/*
 * Creates the files generator's context tab and fills its three groups. CreateTabs checks the
 * generator, the factory and the bar; CreateMainTabGroups uses the factory and the generator
 * without checking them, so it may run only after CreateTabs has succeeded.
 */
#include "ribbon/RibbonFilesGeneratorTabs.h"

#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/kit/RibbonTab.h"
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "platform/res/ResourceManager.h"
#include "ribbon/FilesGenHistoryRangeManager.h"
#include "ribbon/FilesGeneratorTab.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

namespace {

// The control captioned with the title of its string (its tooltip), with
// its (16x16, 32x32) icons.
Control* Dress(RibbonsFactory& factory, Control* control, int smallIcon, int largeIcon)
{
    // Null passes through, so the result of a failed add can be handed in directly.
    if (!control)
        return nullptr;
    control->SetCaption(control->GetTooltip());
    factory.SetControlIcons(control->GetID(), smallIcon, largeIcon);
    return control;
}

}   // namespace

// The fallback consumer may be null as well; CreateTabs then returns false.
RibbonFilesGeneratorTabs::RibbonFilesGeneratorTabs(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar,
                                                   AppFilesGeneratorConsumer* generator)
    : RibbonTabsCreator(factory, ribbonBar), m_generator(generator ? generator : GetAppFilesGeneratorConsumer())
{
}

bool RibbonFilesGeneratorTabs::CreateTabs()
{
    RibbonsFactory* factory = GetRibbonsFactory();
    // Everything is checked before AddTab, so a generator that is not ready leaves no empty tab on
    // the bar.
    if (!m_generator || !m_generator->IsReady() || !factory || !GetRibbonBar())
        return false;
    ValmoroTab* tab = GetRibbonBar()->AddTab(kTabId, std::make_unique<FilesGeneratorTab>(this));
    if (!tab)
        return false;
    factory->RegisterModuleTab(kTabId, m_generator, tab);
    tab->SetContextTab(ContextColor::Green, ResourceManager::Instance().LoadString(kTabId));
    return true;
}

bool RibbonFilesGeneratorTabs::CreateMainTabGroups(RibbonTab* tab)
{
    RibbonsFactory& factory = *GetRibbonsFactory();
    RibbonGroup* window = AddRibbonGroup(tab, kWindowGroupId);
    RibbonGroup* instruments = AddRibbonGroup(tab, kInstrumentsGroupId);
    RibbonGroup* operations = AddRibbonGroup(tab, kOperationsGroupId);
    // Only a missing group counts as failure; a button that could not be added is left out and the
    // result is still true.
    if (!window || !instruments || !operations)
        return false;

    Dress(factory, AddRibbonGroupButton(window, kLockColumnsId, true), 885, 886);

    // Dress has set the tooltip as caption; this button takes the text of a separate string
    // instead.
    if (Control* insert = Dress(factory, AddRibbonGroupButton(instruments, kInsertId, true), 763, 764))
        insert->SetCaption(ResourceManager::Instance().LoadString(kInsertCaptionId));
    Dress(factory, AddRibbonGroupButton(instruments, kManageId, true), 724, 725);
    Dress(factory, AddRibbonGroupButton(instruments, kRemoveId, true), 726, 727);

    // The history button is a popup control, so it is built here with its range manager and added
    // as a finished object.
    auto history = std::make_unique<RibbonControlPopupEx>(std::make_shared<FilesGenHistoryRangeManager>(*m_generator),
                                                          ControlType::ButtonPopup);
    Dress(factory, AddGroupControlObject(operations, std::move(history), kHistoryId), 631, 632);
    Dress(factory, AddRibbonGroupButton(operations, kOpenFolderId, true), 904, 906);
    return true;
}
