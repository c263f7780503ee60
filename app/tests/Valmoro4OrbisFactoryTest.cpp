/*
 * Checks a factory that makes one edition's objects: about-box data, ribbon tab creators, style
 * gallery helpers, the main frame and the service objects. The tests share no state, and those
 * that need a factory build their own. Products are mostly judged by comparing typeid on the
 * dereferenced pointer, which demands the exact dynamic type, so a base or a further derived class
 * fails too. The ribbon pointers are opaque addresses that go in through the create calls and come
 * back through the getters, where they are compared and nothing more.
 */
#include "app/AboutDlgData.h"
#include "app/ArgumentParser.h"
#include "app/ChooseAssetChartParamsV4Orbis.h"
#include "app/ConsumerManagerV4Orbis.h"
#include "app/DataVersionUpdater.h"
#include "app/HelpV4Orbis.h"
#include "app/MainFrame.h"
#include "app/PulpitFrameV4Orbis.h"
#include "app/Valmoro4CrashReportHandler.h"
#include "app/Valmoro4OrbisFactory.h"
#include "app/ValmoroUpateHandler.h"
#include "commands/CmdTargetChartProcessorV4ORBIS.h"
#include "commands/CmdTargetGeneralProcessorV4Orbis.h"
#include "commands/RibbonChartsTabsV4ORBIS.h"
#include "commands/RibbonDetailsTabsV4ORBIS.h"
#include "commands/RibbonOffersTabsV4ORBIS.h"
#include "commands/RibbonOrdersSheetV4ORBIS.h"
#include "commands/RibbonSessionStatisticsV4ORBIS.h"
#include "commands/RibbonTablesTabsV4ORBIS.h"
#include "commands/RibbonTransListsTabsV4ORBIS.h"
#include "commands/RibbonTransactionsMonitorTabsV4ORBIS.h"
#include "commands/ValmoroMainTabsV4Orbis.h"
#include "orderssheet/OrdersSheetManager.h"
#include "ribbon/RibbonStyleEditTabs.h"
#include "styles/RibbonStyleFormation.h"
#include "styles/RibbonStyleTextFieldTabs.h"
#include "styles/StylePreviewGalleryHelperV4ORBIS.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <typeinfo>

namespace {

// Stand-ins for the ribbon objects the creators keep; never dereferenced.
RibbonsFactory* const kRibbonsFactory = reinterpret_cast<RibbonsFactory*>(0x1000);
ValmoroRibbonBar* const kRibbonBar = reinterpret_cast<ValmoroRibbonBar*>(0x2000);

TEST(Valmoro4OrbisFactoryTest, IsTheOrbisEdition)
{
    Valmoro4OrbisFactory factory;
    EXPECT_EQ(factory.GetEditionCode(), 2);
    EXPECT_EQ(factory.GetProductName(), L"Valmoro 4 ORBIS");
}

TEST(Valmoro4OrbisFactoryTest, HandsOutCopiesOfItsAboutData)
{
    Valmoro4OrbisFactory factory;
    std::shared_ptr<AboutDlgData> first = factory.GetAboutDlgData();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetX(), 163);
    EXPECT_EQ(first->GetY(), 72);
    // `first` still owns its object here, so a new object cannot reuse that address; unequal
    // pointers therefore prove that the second call made another instance.
    EXPECT_NE(factory.GetAboutDlgData(), first);
}

// Pins the position, font height and colour index for each code listed. Codes 2, 5 and 6 have no
// row, so a change to their data passes this test unnoticed.
TEST(Valmoro4OrbisFactoryTest, AboutDataFollowsTheEditionCode)
{
    struct Case {
        int code;
        int x, y, fontHeight, colorIndex;
    };
    const Case cases[] = {{1, 163, 72, 0, 0},  {3, 165, 150, 0, 1}, {4, 184, 163, -15, 0}, {7, 167, 44, 0, 0},
                          {8, 307, 174, 0, 0}, {9, 10, 10, 0, 2},   {10, 47, 35, 0, 1},    {11, 163, 72, 0, 0}};
    for (const Case& c : cases) {
        const auto data = MakeAboutDlgData(c.code);
        // A null result ends the whole test, not just this row, so the rows after it stay
        // unchecked; the streamed code tells which row failed.
        ASSERT_TRUE(data) << c.code;
        EXPECT_EQ(data->GetX(), c.x) << c.code;
        EXPECT_EQ(data->GetY(), c.y) << c.code;
        EXPECT_EQ(data->GetFontHeight(), c.fontHeight) << c.code;
        EXPECT_EQ(data->GetColorIndex(), c.colorIndex) << c.code;
    }
    // 0 and 12 lie just outside the listed range of 1 to 11 and give an empty pointer, so a caller
    // with an unknown code has to test the result before using it.
    EXPECT_FALSE(MakeAboutDlgData(0));
    EXPECT_FALSE(MakeAboutDlgData(12));
}

// The list is an in-out argument: a call adds to what is already there and does not clear it, so a
// caller who wants a fresh set must pass an empty list.
TEST(Valmoro4OrbisFactoryTest, StyleEditTabsAreAppendedOnEveryCall)
{
    Valmoro4OrbisFactory factory;
    std::list<std::shared_ptr<RibbonStyleEditTabs>> creators;
    factory.CreateStyleEditTabs(creators, kRibbonsFactory, kRibbonBar);
    factory.CreateStyleEditTabs(creators, kRibbonsFactory, kRibbonBar);

    // Two calls leave 22 entries, so one call adds 11: indexes 0 to 10 come from the first call
    // and 11 to 21 from the second.
    ASSERT_EQ(creators.size(), 22u);
    EXPECT_EQ(typeid(*creators.front()), typeid(RibbonStyleTextFieldTabs));
    // Index 10 is the last creator of the first call and index 11 the first of the second, which
    // shows that the order repeats. std::next gives an iterator to a shared_ptr, hence the two
    // dereferences.
    EXPECT_EQ(typeid(**std::next(creators.begin(), 10)), typeid(RibbonStyleFormation));
    EXPECT_EQ(typeid(**std::next(creators.begin(), 11)), typeid(RibbonStyleTextFieldTabs));
    for (const auto& creator : creators) {
        EXPECT_EQ(creator->GetRibbonsFactory(), kRibbonsFactory);
        EXPECT_EQ(creator->GetRibbonBar(), kRibbonBar);
    }
}

TEST(Valmoro4OrbisFactoryTest, TabCreatorsAreTheEditionsAndKeepTheRibbonTheyAreMadeFor)
{
    Valmoro4OrbisFactory factory;
    using Slot = std::shared_ptr<RibbonTabsCreator> (Valmoro4FactoryBase::*)(RibbonsFactory*, ValmoroRibbonBar*);
    // Pointers to members of the base class let one loop call nine creators that share a
    // signature. A new tab kind needs just another row, as long as its create method takes the
    // same two arguments.
    const struct {
        Slot slot;
        // A type_info cannot be copied, so the row holds a reference; the object typeid refers to
        // lives until the program ends.
        const std::type_info& kind;
    } slots[] = {
        {&Valmoro4FactoryBase::CreateMainTabs, typeid(ValmoroMainTabsV4Orbis)},
        {&Valmoro4FactoryBase::CreateChartsTabs, typeid(RibbonChartsTabsV4ORBIS)},
        {&Valmoro4FactoryBase::CreateTransListsTabs, typeid(RibbonTransListsTabsV4ORBIS)},
        {&Valmoro4FactoryBase::CreateTransactionsMonitorTabs, typeid(RibbonTransactionsMonitorTabsV4ORBIS)},
        {&Valmoro4FactoryBase::CreateOffersTabs, typeid(RibbonOffersTabsV4ORBIS)},
        {&Valmoro4FactoryBase::CreateDetailsTabs, typeid(RibbonDetailsTabsV4ORBIS)},
        {&Valmoro4FactoryBase::CreateOrdersSheetTabs, typeid(RibbonOrdersSheetV4ORBIS)},
        {&Valmoro4FactoryBase::CreateSessionStatisticsTabs, typeid(RibbonSessionStatisticsV4ORBIS)},
        {&Valmoro4FactoryBase::CreateTablesTabs, typeid(RibbonTablesTabsV4ORBIS)},
    };
    for (const auto& s : slots) {
        const auto creator = (factory.*s.slot)(kRibbonsFactory, kRibbonBar);
        ASSERT_TRUE(creator) << s.kind.name();
        EXPECT_EQ(typeid(*creator), s.kind);
        EXPECT_EQ(creator->GetRibbonsFactory(), kRibbonsFactory);
        EXPECT_EQ(creator->GetRibbonBar(), kRibbonBar);
    }
    // This edition has no creator of this kind and answers with an empty pointer, so it is checked
    // apart from the table, whose rows must all be non-null.
    EXPECT_FALSE(factory.CreatePAPTabs(kRibbonsFactory, kRibbonBar));
}

// These factory methods return raw pointers that the caller must delete; wrapping each result in a
// unique_ptr at once frees it even when a later check fails.
TEST(Valmoro4OrbisFactoryTest, GalleryHelpersAndFrameBelongToTheCaller)
{
    Valmoro4OrbisFactory factory;
    // The two tags serve by address alone. Both hold 0, yet they are separate objects with
    // different addresses, so a helper that kept the wrong tag would be noticed.
    static const int kStyleTag = 0;
    static const int kModuleTag = 0;
    std::unique_ptr<StylePreviewGalleryHelper> chart(factory.CreateChartStyleGalleryHelper(nullptr, true, true));
    std::unique_ptr<StylePreviewGalleryHelper> style(factory.CreateStyleGalleryHelper(&kStyleTag, true));
    std::unique_ptr<StylePreviewGalleryHelper> module(factory.CreateModuleStyleGalleryHelper(&kModuleTag, L"tabeli"));
    EXPECT_EQ(typeid(*chart), typeid(StylePreviewGalleryHelperV4ORBIS));
    EXPECT_TRUE(chart->IsRenameMode());
    EXPECT_TRUE(chart->IsOwnMenuOnly());
    EXPECT_EQ(style->GetStyleType(), &kStyleTag);
    EXPECT_TRUE(style->IsRenameMode());
    // This create call takes no own-menu argument, and the flag must then be false, unlike the
    // chart helper above, which was given true for both.
    EXPECT_FALSE(style->IsOwnMenuOnly());
    EXPECT_EQ(module->GetStyleType(), &kModuleTag);
    EXPECT_EQ(module->GetNoun(), L"tabeli");

    std::unique_ptr<PulpitFrame> frame(factory.CreateMainFrame());
    EXPECT_EQ(typeid(*frame), typeid(MainFrame));
}

TEST(Valmoro4OrbisFactoryTest, MakesTheEditionsServiceObjects)
{
    Valmoro4OrbisFactory factory;
    const auto consumers = factory.CreateConsumerManager();
    ASSERT_TRUE(consumers);
    EXPECT_EQ(typeid(*consumers), typeid(ConsumerManagerV4Orbis));
    EXPECT_EQ(typeid(*factory.CreateGeneralProcessor()), typeid(CmdTargetGeneralProcessorV4Orbis));
    EXPECT_EQ(typeid(*factory.CreateChartProcessor()), typeid(CmdTargetChartProcessorV4ORBIS));
    EXPECT_EQ(typeid(*factory.CreateChooseAssetChartParams()), typeid(ChooseAssetChartParamsV4Orbis));
    const auto sheets = factory.CreateOrdersSheetManager();
    ASSERT_TRUE(sheets);
    EXPECT_EQ(typeid(*sheets), typeid(OrdersSheetManager));
    EXPECT_EQ(sheets->GetModuleName(), L"Arkusz zlecen");
    // Stored sheet styles read back: the program knows the style's type.
    EXPECT_TRUE(StyleBase::CreateStyleFromTypeName(L"StyleOrdersSheet"));
    // Each product is the kind the edition uses, not only something.
    const auto expectKind = [](const auto& product, const std::type_info& kind) {
        // The assertion returns from the lambda only, so a missing product is reported and the
        // kinds after it are still checked.
        ASSERT_TRUE(product) << kind.name();
        EXPECT_EQ(typeid(*product), kind);
    };
    expectKind(factory.CreateArgumentParser(), typeid(ArgumentParser));
    expectKind(factory.CreateHelp(), typeid(HelpV4Orbis));
    expectKind(factory.CreateUpdatesHandler(), typeid(ValmoroUpateHandler));
    expectKind(factory.CreateCrashReportHandler(), typeid(Valmoro4CrashReportHandler));
    expectKind(factory.CreateDataVersionUpdater(), typeid(DataVersionUpdater));
}

}  // namespace
