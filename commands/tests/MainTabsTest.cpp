/*
 * Checks that the main ribbon tabs are built with the right groups, controls, pictures and
 * galleries, and that the galleries fill, sort, size and scroll as expected. A fake host supplies
 * what the tabs ask for, such as open windows, indicator descriptions and themes, and measures
 * text with fixed numbers so that sizes can be worked out by hand. Most tests fill the host, call
 * Build and then look up controls and galleries through the factory. The fixture publishes its
 * host and factory as globals and withdraws both when it ends. The two tests of the open-windows
 * gallery fill it directly, without a ribbon.
 */
#include "commands/IMainTabsHost.h"
#include "commands/RibbonFormationMainTab.h"
#include "commands/ShowedWindowGaleryHelper.h"
#include "commands/TAPointersTab.h"
#include "commands/ValmoroMainTabsV4Orbis.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/GalleryScrollBar.h"
#include "platform/kit/MultiMonitor.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "commands/CmdTargetGeneral.h"
#include "commands/CmdTargetGeneralProcessorV4Orbis.h"
#include "commands/tests/FakeGeneralCommandHost.h"
#include "platform/kit/ControlNotify.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/ApplicationThemes.h"
#include "ribbon/DynamicGallery.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/modules/indicators/TAPointerFactory.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"
#include "ribbon/IApplicationThemeHost.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/tests/RibbonTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

// Text is 7 pixels a character and 13 high.
class FakeMainTabsHost : public IMainTabsHost {
public:
    std::vector<ModuleImage> CollectModuleImages() const override { return windows; }
    void CloseRibbonPopups() override { calls.push_back(L"close popups"); }
    void ShowModuleWnd(WndHandle window) override
    {
        // The handle is logged as a number, so showing the window with handle 9 leaves "show 9".
        calls.push_back(L"show " + std::to_wstring(static_cast<std::uint64_t>(window)));
    }
    CSize MeasureText(const std::wstring& text) const override
    {
        return {7 * static_cast<int>(text.size()), 13};
    }
    IndicatorDescriptions GetIndicatorDescriptions() const override
    {
        // Normally a test sees just the descriptions it put into the map. With fromLibrary set,
        // the base class answers instead and lists the kinds of the indicator library.
        return fromLibrary ? IMainTabsHost::GetIndicatorDescriptions() : indicators;
    }
    const ApplicationThemes* GetThemes() const override { return themes; }

    std::vector<ModuleImage> windows;
    IndicatorDescriptions indicators;
    bool fromLibrary = false;
    std::vector<std::wstring> calls;
    // Null unless a test sets it, and then the ribbon gets no theme gallery.
    const ApplicationThemes* themes = nullptr;
};

class ThemeHost : public IApplicationThemeHost {
public:
    int GetEditionCode() const override { return 2; }
    int FindStyleId(const std::wstring&) const override { return 0; }
    IGenericModule* FindModuleByName(const std::wstring&) const override { return nullptr; }
    // Keeps the last name handed over, so a test can see that a picked theme was stored as well as
    // selected.
    void StoreApplicationStyle(const std::wstring& name) override { stored = name; }
    void ApplySkin(const std::wstring&, const std::wstring&, const std::wstring&) override {}
    std::wstring stored;
};

class MainTabsTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the global receives a complete host.
    MainTabsTest() { IMainTabsHost::Set(&host); }
    ~MainTabsTest() override
    {
        // This body runs while the members are still alive. Without it the global would point at a
        // destroyed host, and the global factory would outlive the frame whose address it was
        // given.
        IMainTabsHost::Set(nullptr);
        SetGlobalRibbonsFactory({});
    }
    // The factory becomes global before the bar and the tabs are made, and false comes back if
    // either step fails. Tests put their data into the host before this call, because the
    // galleries take their contents from it.
    bool Build()
    {
        SetGlobalRibbonsFactory(factory);
        if (!factory->CreateRibbonBar())
            return false;
        ValmoroMainTabsV4Orbis creator(factory.get(), factory->GetRibbonBar());
        return creator.CreateTabs();
    }
    // Lists the ids in the order of the controls. An unknown tab or group gives an empty list, so
    // a wrong id fails the comparison instead of stopping the test program.
    std::vector<unsigned> ControlIds(unsigned tabId, unsigned groupId) const
    {
        std::vector<unsigned> ids;
        const RibbonTab* tab = factory->GetRibbonBar()->FindTab(tabId);
        for (int i = 0; tab && i < tab->GetGroupCount(); ++i) {
            const RibbonTabGroup* group = tab->GetGroup(i);
            if (group->GetID() != groupId)
                continue;
            for (int c = 0; c < group->GetControls().GetCount(); ++c)
                ids.push_back(group->GetControls().GetAt(c)->GetID());
        }
        return ids;
    }
    // Names run W100, W101 and so on, which keeps them at four characters for up to 900 items and
    // makes the expected gallery width the same whatever the count. The type is the index.
    static std::vector<IMainTabsHost::IndicatorDescription> Indicators(int count)
    {
        std::vector<IMainTabsHost::IndicatorDescription> list;
        for (int i = 0; i < count; ++i)
            list.push_back({L"W" + std::to_wstring(100 + i), i});
        return list;
    }

    FakeMainTabsHost host;
    FakeRibbonFrame frame;
    // Declared after frame because it takes its address.
    std::shared_ptr<RibbonsFactory> factory = std::make_shared<RibbonsFactory>(&frame);
};

TEST_F(MainTabsTest, BuildsTheThreeMainTabsWithTheirGroupsInOrder)
{
    ASSERT_TRUE(Build());
    const auto& tabs = factory->GetMainTabs();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0]->GetCaption(), L"Narzędzia główne");
    EXPECT_EQ(tabs[1]->GetCaption(), L"Wskaźniki");
    EXPECT_EQ(tabs[2]->GetCaption(), L"Formacje");
    EXPECT_TRUE(tabs[0]->AreGroupsCreated()) << "shown at start";
    EXPECT_FALSE(tabs[1]->AreGroupsCreated()) << "built when first selected";
    EXPECT_FALSE(tabs[2]->AreGroupsCreated());
    // Selecting a tab builds the groups of that tab alone, so the third one must still be without
    // them.
    factory->GetRibbonBar()->SetCurrentTab(tabs[1]);
    EXPECT_TRUE(tabs[1]->AreGroupsCreated());
    EXPECT_FALSE(tabs[2]->AreGroupsCreated());
    // A command that looks for a control of a tab not built yet finds it.
    EXPECT_NE(FindRibbonControl(RibbonFormationMainTab::kGannGroup, 33543), nullptr);
    // The lookup above built the third tab by itself, without the tab being selected.
    EXPECT_TRUE(tabs[2]->AreGroupsCreated());

    // Compared as vectors, so the order of the buttons counts as well as their presence.
    EXPECT_EQ(ControlIds(109, 116), (std::vector<unsigned>{32990, 32991, 32996, 32992, 32993, 32994, 33837, 32995}));
    EXPECT_EQ(ControlIds(109, 117), (std::vector<unsigned>{32770, 32768, 32771}));
    EXPECT_EQ(ControlIds(109, 120), (std::vector<unsigned>{32999, 32997})) << "no cloud alert on the tab";
    EXPECT_EQ(ControlIds(109, 48), (std::vector<unsigned>{33581, 33598, 33599, 33612}));
    EXPECT_EQ(ControlIds(83, 36), (std::vector<unsigned>{32884, 32881, 32882, 33934, 33345, 33935}));

    const RibbonTabGroup* newWindow = tabs[0]->GetGroup(0);
    EXPECT_EQ(newWindow->GetCaption(), L"Otwórz nowe okno");
    const Control* chart = newWindow->GetControls().GetAt(0);
    EXPECT_EQ(chart->GetCaption(), L"Wykres");
    EXPECT_FALSE(chart->GetTooltip().empty());
    // Index 7 is the eighth control, which has to start a new section within the group.
    EXPECT_TRUE(newWindow->GetControls().GetAt(7)->GetBeginGroup());
    const ImageManager& images = frame.bars.GetImageManager();
    // One id has a separate picture for each size: 32990 uses 615 at size 16 and 416 at size 32.
    // Groups have pictures as well, looked up by group id, as with 116.
    EXPECT_EQ(images.GetIcon(32990, 16)->pngId, 615);
    EXPECT_EQ(images.GetIcon(32990, 32)->pngId, 416);
    EXPECT_EQ(images.GetIcon(116, 16)->pngId, 816);

    EXPECT_NE(dynamic_cast<DynamicGallery*>(factory->FindGallery(33598)), nullptr);
    EXPECT_EQ(factory->FindGallery(33612), nullptr) << "no themes, no theme gallery";
    EXPECT_EQ(factory->FindGallery(33599), nullptr) << "no gallery host, no move gallery";
}

TEST_F(MainTabsTest, StyleGalleryPickSwitchesTheApplicationTheme)
{
    ThemeHost themeHost;
    ApplicationThemes themes(themeHost);
    ASSERT_TRUE(themes.LoadAll());
    ASSERT_GE(themes.GetCount(), 2);
    // Starts from a known theme, so that picking index 1 is a real change. The check above makes
    // sure that index exists.
    themes.SelectByIndex(0);
    // Has to be set before Build, since without themes the gallery would not be made.
    host.themes = &themes;
    ASSERT_TRUE(Build());
    ControlGallery* gallery = factory->FindGallery(CmdTargetGeneral::kApplicationStyle);
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->GetItems()->GetItemCount(), themes.GetCount());

    CallLog log;
    FakeGeneralCommandHost commands{log};
    FakeDialogs dialogs{log};
    commands.themes = &themes;
    // The command host is given the very gallery that the ribbon built, so the check mark set by
    // the update further down can be read from it.
    commands.galleries[CmdTargetGeneral::kApplicationStyle] = gallery;
    CmdTargetGeneral target(std::make_shared<CmdTargetGeneralProcessorV4Orbis>(), commands, dialogs);

    // The index of the item is also the index of the theme: picking item 1 must select the theme
    // at 1.
    gallery->SetSelectedItem(1);
    ControlNotifyHeader header;
    header.idFrom = CmdTargetGeneral::kApplicationStyle;
    header.code = CmdTargetGeneral::kNotifyExecute;
    header.control = gallery;
    LResult result = 0;
    NotifyExtra extra{&header, &result};
    ASSERT_TRUE(target.OnCmdMsg(header.idFrom, NotifyCode(header.code), &extra, nullptr));
    EXPECT_EQ(themes.GetCurrent(), themes.GetAt(1));
    EXPECT_EQ(themeHost.stored, themes.GetAt(1)->GetName());

    CmdUI update(CmdTargetGeneral::kApplicationStyle);
    update.DoUpdate(target, true);
    EXPECT_EQ(gallery->GetCheckedItem(), 1);

    // The gallery being sized asks the same.
    header.code = CmdTargetGeneral::kNotifyColourQuery;
    // No theme has this index, so the 1 expected below must have been written by the handler.
    result = -1;
    ASSERT_TRUE(target.OnCmdMsg(header.idFrom, NotifyCode(header.code), &extra, nullptr));
    EXPECT_EQ(result, 1);
}

TEST_F(MainTabsTest, IndicatorGalleriesScrollFromSeventeenItems)
{
    // Key 0 feeds the standard gallery and key 1 the averages. Key 2 is left out, so no gallery is
    // made for the oscillators.
    host.indicators[0] = Indicators(16);
    host.indicators[1] = Indicators(17);
    ASSERT_TRUE(Build());
    const ControlGallery* sixteen = factory->FindGallery(TAPointersTab::kStandard);
    const ControlGallery* seventeen = factory->FindGallery(TAPointersTab::kAverages);
    ASSERT_TRUE(sixteen && seventeen);
    // "W100 " is 5 characters: 35 wide, with the 4 px an item draws its
    // caption in from either side and 3 more: 46 wide, 26 high.
    EXPECT_FALSE(sixteen->IsShowScrollBar());
    EXPECT_EQ(sixteen->GetSize(), (CSize{46, 16 * 26}));
    EXPECT_TRUE(seventeen->IsShowScrollBar());
    // With 17 items the height stays at 16 rows, 416. The width grows by 20, from 46 to 66, to
    // make room for the scroll bar.
    EXPECT_EQ(seventeen->GetSize(), (CSize{66, 16 * 26}));
    EXPECT_EQ(seventeen->GetItems()->GetItemCount(), 17);
    EXPECT_EQ(factory->FindGallery(TAPointersTab::kOscillators), nullptr) << "missing group: empty popup";
}

TEST_F(MainTabsTest, TheGalleriesListEveryKindOfTheIndicatorLibraryInItsGroup)
{
    host.fromLibrary = true;
    ASSERT_TRUE(Build());
    TAPointerFactory::DescriptionMap library;
    // The expected lists are read from the library itself, so a new indicator kind doesn't need to
    // be named here.
    TAPointerFactory::GetMapDescriptions(library);
    std::size_t total = 0;
    for (const auto& [group, id] : {std::pair{TAGroupStandard, TAPointersTab::kStandard},
                                    std::pair{TAGroupAverages, TAPointersTab::kAverages},
                                    std::pair{TAGroupOscillators, TAPointersTab::kOscillators}}) {
        // Sets leave the order out of the comparison, which has a test of its own. Name and type
        // are kept together, so two kinds that share a name still count as two.
        std::set<std::pair<std::wstring, int>> expected;
        for (const auto& description : library[group])
            expected.emplace(description->name, description->type);
        const ControlGallery* gallery = factory->FindGallery(id);
        ASSERT_TRUE(gallery) << id;
        std::set<std::pair<std::wstring, int>> shown;
        for (int i = 0; i < gallery->GetItems()->GetItemCount(); ++i) {
            const GalleryItem* item = gallery->GetItems()->GetItem(i);
            shown.emplace(item->GetCaption(), std::get<int>(item->GetData()));
        }
        EXPECT_EQ(shown, expected) << id;
        EXPECT_FALSE(shown.empty()) << id;
        total += shown.size();
    }
    // Catches a kind that belongs to none of the three groups. It would be absent from both sides
    // of the comparisons above, and only the total would fall short.
    EXPECT_EQ(total, static_cast<std::size_t>(kTAPointersCount));
}

TEST_F(MainTabsTest, TheUserFormulaGalleryEnablesOnlyTheScriptsThatDraw)
{
    const std::filesystem::path root = UniqueTestFolder("udi-gallery");
    // Has to come before the scripts folder is looked up, so that the files are written under the
    // temporary root.
    OPath::SetTestRoot(OPath::FromFsPath(root));
    const std::wstring folder = OPath::Combine(OFLFasade::GetScriptsFolder(), L"Moje");
    ASSERT_TRUE(OFiles::CreateFolders(folder));
    // One script plots a line, one only assigns a value and one breaks off inside a call. Only the
    // first can be drawn.
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::Combine(folder, L"Srednia.ofl"), "plot: MA(C, 5)"));
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::Combine(folder, L"Bez linii.ofl"), "x = C"));
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::Combine(folder, L"Zla.ofl"), "plot: MA(C,"));
    // Kept for later, because a failing ASSERT returns at once: asserted here, it would skip the
    // clean-up and leave the test root set for the tests that follow.
    const bool built = Build();
    // The second tab makes its groups when it is first selected, so this must happen while the
    // scripts are still on disk.
    if (built)
        factory->GetRibbonBar()->SetCurrentTab(factory->GetMainTabs()[1]);
    OPath::SetTestRoot(L"");
    std::filesystem::remove_all(root);
    ASSERT_TRUE(built);
    const ControlGallery* gallery = factory->FindGallery(TAPointersTab::kUserFormulas);
    ASSERT_TRUE(gallery);
    ASSERT_EQ(gallery->GetItems()->GetItemCount(), 3);
    // A caption is the path below the scripts folder with a forward slash and no extension, and
    // the items are sorted by it. A script that can't be drawn stays in the list but is disabled.
    const std::pair<const wchar_t*, bool> expected[] = {
        {L"Moje/Bez linii", false}, {L"Moje/Srednia", true}, {L"Moje/Zla", false}};
    for (int i = 0; i < 3; ++i) {
        const GalleryItem* item = gallery->GetItems()->GetItem(i);
        EXPECT_EQ(item->GetCaption(), expected[i].first);
        // A user script is identified by its name, so the data is text, where the built-in
        // indicators carry their type as an int.
        EXPECT_EQ(item->GetData(), GalleryItem::Data{std::wstring(expected[i].first)});
        EXPECT_EQ(item->IsEnabled(), expected[i].second) << i;
    }
}

TEST_F(MainTabsTest, IndicatorsAreSortedByNameThenType)
{
    // Key 2 is the oscillators group. MACD is given with type 9 ahead of type 2, so keeping the
    // order of the input would not pass.
    host.indicators[2] = {{L"MACD", 9}, {L"ADX", 4}, {L"MACD", 2}, {L"ATR", 1}};
    ASSERT_TRUE(Build());
    const ControlGallery* gallery = factory->FindGallery(TAPointersTab::kOscillators);
    ASSERT_TRUE(gallery);
    std::vector<std::pair<std::wstring, int>> items;
    for (int i = 0; i < gallery->GetItems()->GetItemCount(); ++i) {
        const GalleryItem* item = gallery->GetItems()->GetItem(i);
        items.emplace_back(item->GetCaption(), std::get<int>(item->GetData()));
    }
    EXPECT_EQ(items, (std::vector<std::pair<std::wstring, int>>{{L"ADX", 4}, {L"ATR", 1}, {L"MACD", 2}, {L"MACD", 9}}));
}

TEST_F(MainTabsTest, OpenWindowsGallerySortsWithoutCaseAndShowsThePick)
{
    // At 20 high, the picture is taller than the text at 13, so this one window decides the row
    // height for the others too.
    auto picture = std::make_shared<Image>(16, 20);
    host.windows = {{WndHandle{5}, nullptr, L"wykres b"},
                    {WndHandle{7}, picture, L"Tabela"},
                    {WndHandle{9}, nullptr, L"Wykres A"},
                    {WndHandle{11}, nullptr, L"tabela"}};
    ShowedWindowGaleryHelper helper(host);
    DynamicGallery gallery(nullptr);
    helper.FillItems(gallery);
    std::vector<std::wstring> captions;
    for (int i = 0; i < gallery.GetItems()->GetItemCount(); ++i)
        captions.push_back(gallery.GetItems()->GetItem(i)->GetCaption());
    // "Tabela" and "tabela" are equal without case and come out in the order the host gave them. A
    // sort by character code would put both lower-case captions last.
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"Tabela", L"tabela", L"Wykres A", L"wykres b"}));
    // 12 + picture 16 + text 8 * 7 wide; twice the larger of 13 and 20 high.
    EXPECT_EQ(gallery.GetItems()->GetItem(0)->GetSize(), (CSize{84, 40}));
    // Four rows of 40 make 160. Item 0 has only six characters, so its width of 84 shows that
    // items take the width of the longest caption.
    EXPECT_EQ(gallery.GetSize(), (CSize{84, 160}));

    // Item 2 is "Wykres A", whose handle is 9. The popups have to be closed before the window is
    // shown.
    helper.OnItemExecuted(gallery, *gallery.GetItems()->GetItem(2));
    EXPECT_EQ(host.calls, (std::vector<std::wstring>{L"close popups", L"show 9"}));

    // A refill replaces the old items instead of adding to them, and with no windows left the
    // gallery shrinks to nothing.
    host.windows.clear();
    helper.FillItems(gallery);
    EXPECT_EQ(gallery.GetItems()->GetItemCount(), 0);
    EXPECT_EQ(gallery.GetSize(), (CSize{0, 0}));
}

TEST_F(MainTabsTest, OpenWindowsGalleryWithManyWindowsStaysOnTheScreenAndScrolls)
{
    // The source is global, so the fixed work area of 1280 by 600 is withdrawn again at the end of
    // the test.
    MultiMonitor::SetWorkAreaSource([](const CRect&) { return CRect{0, 0, 1280, 600}; });
    // Handles start at 1, so no window gets a zero handle.
    for (int i = 0; i < 300; ++i)
        host.windows.push_back({WndHandle{static_cast<std::uint64_t>(i + 1)}, nullptr, L"Okno " + std::to_wstring(i)});
    ShowedWindowGaleryHelper helper(host);
    DynamicGallery gallery(nullptr);
    helper.FillItems(gallery);
    EXPECT_EQ(gallery.GetItems()->GetItemCount(), 300);
    // No window has a picture, so a row is twice the text height, 26. Two thirds of 600 is 400,
    // and 400 / 26 leaves 15 whole rows, 390 high.
    const CSize item = gallery.GetItems()->GetItem(0)->GetSize();
    // Two thirds of 600 hold 15 rows of 26.
    EXPECT_EQ(gallery.GetSize(), (CSize{item.cx + GalleryScrollBar::kWidth, 15 * item.cy}));
    EXPECT_TRUE(gallery.IsShowScrollBar());

    // Three rows need 78 of the 400 available, so the refill must take away both the scroll bar
    // and the width it added.
    host.windows.resize(3);
    helper.FillItems(gallery);
    const CSize few = gallery.GetItems()->GetItem(0)->GetSize();
    EXPECT_EQ(gallery.GetSize(), (CSize{few.cx, 3 * few.cy})) << "a few windows: all shown, no scroll bar";
    EXPECT_FALSE(gallery.IsShowScrollBar());
    // The checks above are EXPECT ones, so this line is reached even when one of them fails.
    MultiMonitor::SetWorkAreaSource(nullptr);
}

} // namespace
