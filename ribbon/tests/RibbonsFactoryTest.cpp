/*
 * Checks how the ribbons factory builds the bar, runs its tab creators and registers tabs.
 * Recording versions of the edition and of the factory replace all thirteen creators with ones
 * that write their names into a shared log, which shows the order and the point where a build
 * stops. Other tests use the real edition, or build only the bar, to look at its tabs, buttons,
 * icons and skin menu. The frame must have its edition and mode set before the factory builds
 * anything, since that is when they are read.
 */
#include "ribbon/tests/RibbonTestSupport.h"

#include "platform/kit/ControlPopup.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::wstring>;

// The edition factory's nine creators, recording; `failing` answers false.
class RecordingEdition : public Valmoro4OrbisFactory {
public:
    // A name that matches none of the creators makes all of them succeed.
    RecordingEdition(Log* log, std::wstring failing) : m_log(log), m_failing(std::move(failing)) {}
    std::shared_ptr<RibbonTabsCreator> Make(const std::wstring& name)
    {
        // Making a creator writes nothing; the name enters the log when its CreateTabs runs. The
        // log therefore shows the order of building, not of creation.
        return std::make_shared<RecordingCreator>(name, m_log, name != m_failing);
    }
    using Bar = ValmoroRibbonBar;
    std::shared_ptr<RibbonTabsCreator> CreateMainTabs(RibbonsFactory*, Bar*) override { return Make(L"main"); }
    std::shared_ptr<RibbonTabsCreator> CreateChartsTabs(RibbonsFactory*, Bar*) override { return Make(L"charts"); }
    std::shared_ptr<RibbonTabsCreator> CreateTablesTabs(RibbonsFactory*, Bar*) override { return Make(L"tables"); }
    std::shared_ptr<RibbonTabsCreator> CreateOrdersSheetTabs(RibbonsFactory*, Bar*) override
    {
        return Make(L"orders");
    }
    std::shared_ptr<RibbonTabsCreator> CreateDetailsTabs(RibbonsFactory*, Bar*) override { return Make(L"details"); }
    std::shared_ptr<RibbonTabsCreator> CreateOffersTabs(RibbonsFactory*, Bar*) override { return Make(L"offers"); }
    std::shared_ptr<RibbonTabsCreator> CreateTransListsTabs(RibbonsFactory*, Bar*) override
    {
        return Make(L"translists");
    }
    std::shared_ptr<RibbonTabsCreator> CreateTransactionsMonitorTabs(RibbonsFactory*, Bar*) override
    {
        return Make(L"monitor");
    }
    std::shared_ptr<RibbonTabsCreator> CreateSessionStatisticsTabs(RibbonsFactory*, Bar*) override
    {
        return Make(L"statistics");
    }

private:
    Log* m_log;
    std::wstring m_failing;
};

// The factory's own four creators, recording through the edition.
class RecordingRibbonsFactory : public RibbonsFactory {
public:
    // The factory's own creators are made through the edition, so both groups share one log and
    // one failing name, and the order between them can be checked.
    RecordingRibbonsFactory(IRibbonFrame* frame, RecordingEdition* edition) : RibbonsFactory(frame), m_edition(edition)
    {
    }

protected:
    std::shared_ptr<RibbonTabsCreator> CreateAlertsTabsCreator() override { return m_edition->Make(L"alerts"); }
    std::shared_ptr<RibbonTabsCreator> CreateFilesGeneratorTabsCreator() override
    {
        return m_edition->Make(L"files");
    }
    std::shared_ptr<RibbonTabsCreator> CreateFormationsTabsCreator() override
    {
        return m_edition->Make(L"formations");
    }
    std::shared_ptr<RibbonTabsCreator> CreateOFLTabsCreator() override { return m_edition->Make(L"ofl"); }

private:
    RecordingEdition* m_edition;
};

// The order in which the creators must build. The factory's own four are spread among the nine of
// the edition, with "alerts" in fourth place and "formations" and "ofl" at the end.
const Log kAllCreators = {L"main",    L"charts",     L"tables",  L"alerts",     L"orders",     L"files", L"details",
                          L"offers", L"translists", L"monitor", L"statistics", L"formations", L"ofl"};

TEST(RibbonsFactoryTest, CreatorsBuildInTheirOrderAndTheFirstFailureStopsTheBuild)
{
    struct Case {
        std::wstring failing;
        size_t asked;
    };
    // The number includes the creator that fails: "alerts" is fourth, so four names are logged.
    // With "ofl" all thirteen are logged as in a full build, and only the result tells the two
    // apart.
    for (const Case& c : {Case{L"", 13}, Case{L"alerts", 4}, Case{L"main", 1}, Case{L"ofl", 13}}) {
        FakeRibbonFrame frame;
        Log log;
        RecordingEdition edition(&log, c.failing);
        frame.edition = &edition;
        RecordingRibbonsFactory factory(&frame, &edition);

        EXPECT_EQ(factory.CreateTabs(), c.failing.empty()) << c.failing;
        EXPECT_EQ(log, Log(kAllCreators.begin(), kAllCreators.begin() + static_cast<long>(c.asked))) << c.failing;
        // A failure stops the building but does not shorten the list: all thirteen creators are
        // there even when "main" fails first.
        EXPECT_EQ(factory.GetCreators().size(), 13u);
    }
}

TEST(RibbonsFactoryTest, NoCommandBarsOrNoEditionFailsTheBuild)
{
    FakeRibbonFrame frame;
    RibbonsFactory factory(&frame);
    EXPECT_FALSE(factory.CreateTabs()) << "no edition factory";
    // The bar exists although the build failed, so a false result does not mean that nothing was
    // created.
    EXPECT_TRUE(factory.GetRibbonBar());
}

TEST(RibbonsFactoryTest, RealEditionBuildsARibbonWithTheHomeTabSelected)
{
    FakeRibbonFrame frame;
    Valmoro4OrbisFactory edition;
    frame.edition = &edition;
    RibbonsFactory factory(&frame);
    ASSERT_TRUE(factory.CreateTabs());

    ValmoroRibbonBar* bar = factory.GetRibbonBar();
    // The first of these tabs is read below, so the test ends here if the count is wrong.
    ASSERT_EQ(factory.GetMainTabs().size(), 3u) << "main tools, indicators, drawing tools";
    EXPECT_EQ(bar->GetSelectedTab(), factory.GetMainTabs().front());
    EXPECT_EQ(bar->GetSelectedTab()->GetCaption(), L"Narzędzia główne");
    EXPECT_FALSE(bar->IsQuickAccessVisible());
    EXPECT_EQ(bar->GetFlags(), RibbonsFactory::BarFlags);
    ASSERT_TRUE(bar->GetSystemButton());
    EXPECT_EQ(bar->GetSystemButton()->GetID(), RibbonsFactory::SystemButtonId);
    // This is the count outside extended mode; the skin menu would be a third control.
    EXPECT_EQ(bar->GetControls().GetCount(), 2) << "expand and minimise only";
    const auto icon = frame.bars.GetImageManager().GetIcon(RibbonsFactory::ExpandRibbonId, 16);
    // The icon is optional and is read on the next line, so a missing one must end the test first.
    ASSERT_TRUE(icon);
    EXPECT_EQ(*icon, (ImageManager::Icon{700, 1}));
    EXPECT_EQ(*frame.bars.GetImageManager().GetIcon(32769, 32), (ImageManager::Icon{278, 6}));
    // A missing size gives an empty result here, not the small icon in its place.
    EXPECT_FALSE(frame.bars.GetImageManager().GetIcon(57665, 32));

    EXPECT_TRUE(factory.CreateStyleEditTabs());
    const size_t styleCreators = factory.GetStyleEditCreators().size();
    EXPECT_GT(styleCreators, 0u);
    // The second call succeeds without adding creators, so callers may repeat it without building
    // the style tabs twice.
    EXPECT_TRUE(factory.CreateStyleEditTabs());
    EXPECT_EQ(factory.GetStyleEditCreators().size(), styleCreators) << "built once";
}

TEST(RibbonsFactoryTest, ExtendedModeAddsTheSkinMenuToTheTabRow)
{
    FakeRibbonFrame frame;
    // The mode is set before the bar is created, because the tab row gets its controls at that
    // moment.
    frame.extended = true;
    RibbonsFactory factory(&frame);
    ASSERT_TRUE(factory.CreateRibbonBar());
    Controls& tabRow = factory.GetRibbonBar()->GetControls();
    ASSERT_EQ(tabRow.GetCount(), 3);
    // The menu follows the expand and minimise controls, which puts it at index 2.
    auto* skins = dynamic_cast<ControlPopup*>(tabRow.GetAt(2));
    ASSERT_TRUE(skins);
    EXPECT_TRUE(skins->GetFlags() & xtpFlagRightAlign);
    ASSERT_TRUE(skins->GetCommandBar());
    EXPECT_TRUE(skins->GetCommandBar()->GetControls().Find(33604));
    EXPECT_TRUE(skins->GetCommandBar()->GetControls().Find(33601)) << "the theme export";
    // The grey group headers name the two kit styles.
    for (const auto& [id, caption] : {std::pair{33602, L"Office 2007"}, std::pair{33603, L"Office 2010"}}) {
        const Control* header = skins->GetCommandBar()->GetControls().Find(id);
        ASSERT_TRUE(header) << id;
        EXPECT_EQ(header->GetCaption(), caption);
    }
}

TEST(RibbonsFactoryTest, RegistriesKeepOrderAndTheLastTabOfAnId)
{
    FakeRibbonFrame frame;
    RibbonsFactory factory(&frame);
    ASSERT_TRUE(factory.CreateRibbonBar());
    // The pointer serves only as a key for the registry. No object lies behind it, so nothing
    // called in this test may dereference it.
    auto* module = reinterpret_cast<IGenericModule*>(0x10);
    RibbonTab* first = factory.GetRibbonBar()->AddTab(L"A", 1);
    RibbonTab* second = factory.GetRibbonBar()->AddTab(L"B", 2);
    factory.RegisterModuleTab(500, module, first);
    // The same id and module are registered again with another tab. The lookup by id then gives
    // the newer tab, while the module's list keeps both in the order they were registered.
    factory.RegisterModuleTab(500, module, second);

    EXPECT_EQ(factory.FindTab(500), second);
    EXPECT_EQ(*factory.FindModuleTabs(module), (std::list<RibbonTab*>{first, second}));
    EXPECT_FALSE(first->IsVisible());
}

} // namespace
