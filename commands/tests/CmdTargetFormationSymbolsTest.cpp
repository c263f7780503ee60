/*
 * Follows the symbols gallery in both directions: an update must check the container's current
 * symbol in the gallery, and an apply notification must carry the gallery's selected item back
 * into the container. The tab has to be added and its groups created first, because the gallery is
 * then looked up through the factory.
 */
#include "commands/CmdTargetFormationSymbols.h"
#include "commands/FormationsMainTabOrbis.h"

#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryItem.h"
#include "platform/modules/chart/FormationSymbolsContainer.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/tests/RibbonTestSupport.h"

using Tab = FormationsMainTabOrbis;

// The drawing tab's "Symbole" drop-down holds the chart library's symbols;
// the current symbol shows checked and a pick changes it.
TEST_F(RibbonFactoryFixture, TheSymbolsGalleryShowsAndSetsTheCurrentSymbol)
{
    ValmoroTab* drawing = factory->GetRibbonBar()->AddTab(Tab::kTabId, std::make_unique<Tab>(nullptr, *factory));
    ASSERT_NE(drawing, nullptr);
    ASSERT_TRUE(drawing->EnsureGroupsCreated());
    ASSERT_NE(FindRibbonControl(Tab::kLinesAndSymbolsGroup, Tab::kSymbols), nullptr);
    auto* gallery = dynamic_cast<DynamicGallery*>(factory->FindGallery(Tab::kSymbolsGallery));
    ASSERT_NE(gallery, nullptr);
    gallery->CalcDynamicSize();   // as when the drop-down opens
    ASSERT_EQ(gallery->GetItems()->GetItemCount(), 8);

    FormationSymbolsContainer& symbols = *GetFormationSymbolsContainerInstance();
    symbols.CurrentSymbolId(FormationSymbolsContainer::Flag);
    CmdTargetFormationSymbols target;
    CmdUI ui(Tab::kSymbolsGallery);
    ui.DoUpdate(target, false);
    EXPECT_EQ(ui.GetEnabled(), true);
    EXPECT_EQ(gallery->GetCheckedItem(), FormationSymbolsContainer::Flag);

    // Selection goes by position while the container stores an item id, so the expectation below
    // turns position 1 into an id through GetItem(1).
    gallery->SetSelectedItem(1);   // the second symbol
    ControlNotifyHeader header;
    header.control = gallery;
    LResult result = 0;
    NotifyExtra extra{&header, &result};
    EXPECT_TRUE(target.OnCmdMsg(Tab::kSymbolsGallery, NotifyCode(CmdTargetBase::kNotifyPreviewApply), &extra, nullptr));
    EXPECT_EQ(symbols.CurrentSymbolId(), gallery->GetItems()->GetItem(1)->GetID());
    // The container is a shared instance and would keep the picked symbol after this test, so a
    // fixed one is put in.
    symbols.CurrentSymbolId(FormationSymbolsContainer::ArrowUp);
}
