/*
 * Builds the formula editor's context tab and its two groups, one for the folder and one for the
 * script. CreateTabs adds only the tab, which receives this creator; the groups are made by
 * separate methods that take the tab to fill. Both groups combine name boxes and buttons through
 * the local helpers, and each method answers false as soon as a piece cannot be made.
 */
#include "ribbon/RibbonOFLTabsCreator.h"

#include "platform/kit/PaintManager.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/res/ResourceManager.h"
#include "platform/ui/ScreenGraphics.h"
#include "ribbon/OFLRibbonEditScriptFolderNameValidator.h"
#include "ribbon/OFLRibbonEditScriptNameValidator.h"
#include "ribbon/OFLRibbonTab.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

namespace {

constexpr int kFolderNameLeftOffset = 3;
constexpr wchar_t kNameSample[] = L"WWWWWWW";

std::wstring Text(unsigned stringId) { return ResourceManager::Instance().LoadString(stringId); }

// A name box captioned with its string, as wide as `caption` needs.
RibbonEditExControl* AddNameBox(RibbonGroup* group, unsigned id, unsigned captionId, int width,
                                RibbonEditExControl::ValueType type = RibbonEditExControl::ValueType::Text)
{
    // The cast holds because the object handed over is a RibbonEditExControl.
    auto* box = static_cast<RibbonEditExControl*>(
        AddGroupControlObject(group, std::make_unique<RibbonEditExControl>(type), id));
    if (!box)
        return nullptr;
    // The caption has a string of its own; the tooltip was already taken from the string of the
    // control's id.
    box->SetCaption(Text(captionId));
    box->SetWidth(width);
    return box;
}

bool AddButton(RibbonsFactory& factory, RibbonGroup* group, unsigned id, unsigned captionId, int smallIcon,
               int largeIcon)
{
    Control* button = AddRibbonGroupButton(group, id, true);
    if (!button)
        return false;
    button->SetCaption(Text(captionId));
    // Icons are registered with the factory under the command id, not set on the button.
    factory.SetControlIcons(id, smallIcon, largeIcon);
    return true;
}

} // namespace

int RibbonOFLTabsCreator::NameBoxWidth(const std::wstring& caption)
{
    const std::unique_ptr<Graphics> graphics = ScreenGraphics::Create();
    // The font has to be chosen before measuring, or the width would be that of another font.
    graphics->SetFont(PaintManager::Get().GetPalette().font);
    // The box has room for seven capital W, a wide letter. The caption "Name" is measured as "Name
    // : WWWWWWW", an empty one as "WWWWWWW" alone.
    return graphics->GetTextExtent(caption.empty() ? kNameSample : caption + L" : " + kNameSample).cx;
}

bool RibbonOFLTabsCreator::CreateTabs()
{
    ValmoroRibbonBar* bar = GetRibbonBar();
    ValmoroTab* tab = bar ? bar->AddTab(kTabId, std::make_unique<OFLRibbonTab>(this)) : nullptr;
    if (!tab)
        return false;
    // Without a factory the tab is still made and the result is still true; only the registration
    // is left out.
    if (RibbonsFactory* factory = GetRibbonsFactory())
        factory->RegisterModuleTab(kTabId, OFLFasade::GenericModuleInterface(), tab);
    tab->SetContextTab(ContextColor::Green, L"OFL");
    return true;
}

bool RibbonOFLTabsCreator::CreateFolderGroup(RibbonTab* tab)
{
    RibbonsFactory* factory = GetRibbonsFactory();
    // The factory is required up front because the buttons need it for their icons.
    RibbonGroup* group = factory ? AddRibbonGroup(tab, kFolderGroup) : nullptr;
    if (!group)
        return false;
    // The empty argument leaves the caption out of the measured width, although the box does get
    // one.
    RibbonEditExControl* name = AddNameBox(group, kFolderName, 33949, NameBoxWidth({}));
    if (!name)
        return false;
    name->SetLeftOffset(kFolderNameLeftOffset);
    name->SetupTextValueValidator(std::make_shared<OFLRibbonEditScriptFolderNameValidator>());
    // A failed first button keeps the second from being added; what is already in the group stays
    // there.
    return AddButton(*factory, group, kAddFolder, 33951, 1489, 0) &&
           AddButton(*factory, group, kDeleteFolder, 33950, 1497, 0);
}

bool RibbonOFLTabsCreator::CreateFormulaGroup(RibbonTab* tab)
{
    RibbonsFactory* factory = GetRibbonsFactory();
    RibbonGroup* group = factory ? AddRibbonGroup(tab, kFormulaGroup) : nullptr;
    if (!group)
        return false;
    // Both boxes share the width measured for the name's caption, so they line up; a longer
    // caption on the start value would not widen them.
    const int width = NameBoxWidth(Text(33952));
    RibbonEditExControl* name = AddNameBox(group, kFormulaName, 33952, width);
    if (!name || !AddNameBox(group, kStartValue, 33956, width, RibbonEditExControl::ValueType::Number))
        return false;
    // Only the name gets a validator here; the start value is restricted by its Number type.
    name->SetupTextValueValidator(std::make_shared<OFLRibbonEditScriptNameValidator>());
    return AddButton(*factory, group, kAddFormula, 33954, 1477, 1479) &&
           AddButton(*factory, group, kDeleteFormula, 33953, 1484, 1486) &&
           AddButton(*factory, group, kSaveFormula, 33955, 1474, 1475);
}
