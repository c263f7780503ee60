/*
 * Checks which image the paint manager names for the group area: the plain one without a tab,
 * without a context colour or on a main tab, otherwise the one of the tab's context colour.
 */
#include "ribbon/OrtelanRibbonPaintManager.h"
#include "ribbon/tests/RibbonTestSupport.h"

#include <gtest/gtest.h>

TEST(OrtelanRibbonPaintManagerTest, GroupAreaFollowsTheContextColourExceptOnMainTabs)
{
    EXPECT_EQ(OrtelanRibbonPaintManager::GroupImageName(nullptr), L"RIBBONGROUPS");
    CountingTab plain(ertlModule);
    EXPECT_EQ(OrtelanRibbonPaintManager::GroupImageName(&plain), L"RIBBONGROUPS");
    CountingTab main(ertlMain);
    // The main tab gets a colour too, so only its level can lead to the plain image.
    main.SetContextTab(ContextColor::Orange, L"Wykres");
    EXPECT_EQ(OrtelanRibbonPaintManager::GroupImageName(&main), L"RIBBONGROUPS");
    CountingTab chart(ertlModule);
    chart.SetContextTab(ContextColor::Orange, L"Wykres");
    EXPECT_EQ(OrtelanRibbonPaintManager::GroupImageName(&chart), L"CONTEXTTABORANGECLIENT");
    CountingTab object(ertlObject);
    object.SetContextTab(ContextColor::Green, L"Obiekt");
    EXPECT_EQ(OrtelanRibbonPaintManager::GroupImageName(&object), L"CONTEXTTABGREENCLIENT");
}
