/*
 * Tests the application menu of a headless main frame built with the real ribbon: its items, its
 * two popup pages and the commands behind the provider buttons. The provider source is read when
 * the system menu is rebuilt, and each rebuild gives the provider buttons fresh command ids. A
 * test therefore installs its providers first, then looks up the ids, and finally sends the
 * command to the frame. Pressing such a button shows the provider's settings dialog and may save
 * and reload the session, which the last session file on disk reveals.
 */
#include "app/AppMenuPages.h"
#include "app/MainFrameBars.h"
#include "app/Valmoro4OrbisFactory.h"
#include "app/tests/FrameTestSupport.h"
#include "platform/core/ProviderBase.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlLabel.h"
#include "platform/kit/PngEncoder.h"
#include "platform/kit/RibbonSystemPopupBarPage.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/UniqueMessage.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A data provider with a settings dialog that reports what the test says.
class ConfigurableProvider : public ProviderBase {
public:
    // hasEntry decides whether the provider asks for a place on the providers page; it is fixed
    // for the object's life, unlike the public fields.
    explicit ConfigurableProvider(std::wstring name, bool hasEntry = true)
        : m_name(std::move(name)), m_hasEntry(hasEntry)
    {
    }

    std::wstring GetModuleName() const override { return m_name; }
    void Release() override {}
    bool SetSettingsManager(ISettingsManager*) override { return true; }
    void GetAssetSeries(const Asset&, std::set<DSProp>&) const override {}
    void GetOwnSeries(std::set<DSProp>&) const override {}
    void GetAssets(std::vector<Asset>&) const override {}
    bool RegisterReceiver(IDataReceiver*, const Asset&) override { return false; }
    void UnregisterReceiver(IDataReceiver*, const Asset&) override {}
    bool HasProvidersPageEntry() const override { return m_hasEntry; }
    std::wstring GetDescription() const override { return L"Opis " + m_name; }
    std::wstring GetIcon() const override { return icon; }
    bool IsReady() const override { return ready; }
    bool ShowSettingsDialog(Wnd* parent) override
    {
        // The parent and the count are kept so that a test can check that the frame owned the
        // dialog and that it was shown just once.
        dialogParent = parent;
        ++dialogs;
        // Returns the preset answer and leaves ready alone, so a dialog that reports changes does
        // not by itself make this provider ready.
        return changes;
    }

    std::wstring icon;
    bool ready = false;
    bool changes = false;
    Wnd* dialogParent = nullptr;
    int dialogs = 0;

private:
    std::wstring m_name;
    bool m_hasEntry;
};

// Keeps the order of the controls on the bar, so comparing the result checks positions as well as
// presence.
std::vector<unsigned> Ids(const CommandBar& bar)
{
    std::vector<unsigned> ids;
    for (int i = 0; i < bar.GetControls().GetCount(); ++i)
        ids.push_back(bar.GetControls().GetAt(i)->GetID());
    return ids;
}

// The main frame with the real ribbon, headless.
class AppMenuTest : public FrameTest {
protected:
    void SetUp() override
    {
        // Has to be set before the base class sets up, so that the frame is built with these bars.
        bars = &frameBars;
        FrameTest::SetUp();
    }
    void TearDown() override
    {
        FrameTest::TearDown();
        // Cleared after the base class has torn down, so that the global factory does not carry
        // over into the next test.
        SetGlobalRibbonsFactory({});
    }

    // Fetches the menu from the system button on each call, so a test need not keep a pointer
    // across a rebuild. The result is null if the button's bar is of another type.
    RibbonSystemPopupBar* ApplicationMenu() const
    {
        ControlPopup* button = frameBars.GetRibbonsFactory()->GetRibbonBar()->GetSystemButton();
        return dynamic_cast<RibbonSystemPopupBar*>(button->GetCommandBar());
    }
    Control* MenuItem(unsigned id) const { return ApplicationMenu()->GetControls().Find(id); }
    // Returns null both for an unknown id and for an item that is a plain button, since either
    // cast then fails. This lets a test ask whether an item has a page.
    RibbonSystemPopupBarPage* Page(unsigned id) const
    {
        auto* popup = dynamic_cast<ControlPopup*>(MenuItem(id));
        return popup ? dynamic_cast<RibbonSystemPopupBarPage*>(popup->GetCommandBar()) : nullptr;
    }
    void UseProviders(std::vector<ProviderBase*> providers)
    {
        // The lambda holds its own copy of the list, because the menu calls it again on later
        // rebuilds, after this function has returned. The providers themselves still belong to the
        // test.
        frame->GetAppMenu().SetProviderSource([providers] { return providers; });
        // Rebuilds the menu, which is when the new source takes effect.
        frame->RestoreSystemMenu();
    }

    // Declared before frameBars, which is given its address, so it is constructed first and
    // destroyed last.
    Valmoro4OrbisFactory edition;
    MainFrameBars frameBars{&edition, false, nullptr};
};

} // namespace

TEST_F(AppMenuTest, ApplicationButtonShowsTheFrameMenuWithLargeIconsGroupsAndDescriptions)
{
    RibbonSystemPopupBar* menu = ApplicationMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetIconSize(), 32);
    // The full menu has 14 items, and the order counts.
    EXPECT_EQ(Ids(*menu), (std::vector<unsigned>{33000, 32886, 33959, 32914, 32913, 33960, 32769, 33029, 33677,
                                                 33467, 33685, 57664, 33577, 33466}));
    std::set<unsigned> groupStarts;
    for (int i = 0; i < menu->GetControls().GetCount(); ++i)
        if (menu->GetControls().GetAt(i)->GetBeginGroup())
            groupStarts.insert(menu->GetControls().GetAt(i)->GetID());
    // Five items open a new group, which splits the 14 items into runs of 3, 3, 4, 1, 2 and 1.
    EXPECT_EQ(groupStarts, (std::set<unsigned>{32914, 32769, 33685, 57664, 33466}));

    EXPECT_EQ(MenuItem(32886)->GetCaption(), L"Zapisz okno...\tCtrl+S");
    EXPECT_EQ(MenuItem(32886)->GetDescription(), L"Zapisuje aktywne okno do pliku");
    EXPECT_EQ(MenuItem(33959)->GetDescription(), L"Zapisuje aktywne okno do pliku w formacie Valmorów 5");
    EXPECT_EQ(MenuItem(57664)->GetDescription(), L"Wyświetla informacje o programie");
    // The product name is taken from OPath, so the expectation follows a renamed product.
    EXPECT_EQ(MenuItem(33466)->GetDescription(), L"Zamyka program " + OPath::GetProductName());
    // Every item says what it does, under its caption.
    EXPECT_EQ(MenuItem(33685)->GetDescription(), L"Otwiera generator plików CSV");
    for (int i = 0; i < menu->GetControls().GetCount(); ++i)
        EXPECT_FALSE(menu->GetControls().GetAt(i)->GetDescription().empty()) << menu->GetControls().GetAt(i)->GetID();
    EXPECT_EQ(menu->GetItemsLayout(), RibbonSystemPopupBar::ItemsLayout::CaptionOverDescription);
}

TEST_F(AppMenuTest, ReducedMenuInStyleEditModeAndBack)
{
    frame->SetReducedSystemMenu();
    // The last three items of the full menu are all that remain.
    EXPECT_EQ(Ids(*ApplicationMenu()), (std::vector<unsigned>{57664, 33577, 33466}));
    EXPECT_EQ(ApplicationMenu()->GetIconSize(), 32);
    EXPECT_TRUE(MenuItem(33466)->GetBeginGroup());
    frame->RestoreSystemMenu();
    // Restoring brings back all 14 items, not just the ones that were removed last.
    EXPECT_EQ(ApplicationMenu()->GetControls().GetCount(), 14);
}

TEST_F(AppMenuTest, OpenWindowPageListsTheSavedWindowKindsUnderItsHeading)
{
    RibbonSystemPopupBarPage* page = Page(33000);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(MenuItem(33000)->GetType(), ControlType::ButtonPopup);
    EXPECT_EQ(MenuItem(33000)->GetCaption(), L"Otwórz okno");
    EXPECT_EQ(MenuItem(33000)->GetDescription(), L"Otwiera okno zapisane w pliku");
    EXPECT_NE(MenuItem(33000)->GetFlags() & xtpFlagManualUpdate, 0u);
    // The first id, 32, is the heading; the seven after it are the window kinds.
    EXPECT_EQ(Ids(*page), (std::vector<unsigned>{32, 33001, 32915, 32960, 32958, 32956, 33373, 33895}));
    auto* heading = dynamic_cast<ControlLabel*>(page->GetControls().GetAt(0));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->GetCaption(), L"Otwórz okno zapisane w pliku");
    EXPECT_EQ(heading->GetWidth(), 296);
    // The heading is a label among the controls, so it takes index 0 and the buttons start at 1.
    EXPECT_TRUE(heading->IsItemDefault());
    EXPECT_FALSE(page->IsGripperShown());
    EXPECT_EQ(page->GetIconSize(), 32);
    EXPECT_EQ(page->GetItemsLayout(), RibbonSystemPopupBarPage::ItemsLayout::CaptionOverDescription);
    EXPECT_EQ(page->GetControls().Find(33895)->GetCaption(), L"Monitor transakcji");

    const ImageManager& images = frameBars.GetCommandBars()->GetImageManager();
    // One command has a separate picture for each size: 862 at 16 pixels and 856 at 32.
    EXPECT_EQ(images.GetIcon(33001, 16), (ImageManager::Icon{862, 0}));
    EXPECT_EQ(images.GetIcon(33001, 32), (ImageManager::Icon{856, 0}));
    EXPECT_EQ(images.GetIcon(33895, 32), (ImageManager::Icon{917, 0}));
}

TEST_F(AppMenuTest, WithoutConfigurableProvidersTheProvidersItemStaysAPlainButton)
{
    ConfigurableProvider noEntry(L"Bez strony", false);
    ConfigurableProvider noName(L"");
    // The null pointer must be skipped, just like a provider without an entry.
    UseProviders({&noEntry, &noName, nullptr});
    // With nothing to list the item keeps the Button type, whereas an item with a page is a
    // ButtonPopup, as 33000 is.
    EXPECT_EQ(MenuItem(32769)->GetType(), ControlType::Button);
    EXPECT_EQ(MenuItem(32769)->GetDescription(), L"Konfiguruje źródła danych");
    EXPECT_TRUE(frame->GetProviderCommands().empty());
}

TEST_F(AppMenuTest, ProvidersPageHasOneButtonPerConfigurableProviderWithIdsNewOnEveryBuild)
{
    ConfigurableProvider first(L"Ortelan");
    ConfigurableProvider noEntry(L"Bez strony", false);
    ConfigurableProvider second(L"Drugi");
    const std::filesystem::path iconPath = root / "icon.png";
    ASSERT_TRUE(PngEncoder::Save(Image(32, 32, 0xFF2080C0), OPath::FromFsPath(iconPath)));
    // Only this provider names an icon file, so the image check further down can tell the two
    // apart.
    second.icon = OPath::FromFsPath(iconPath);
    UseProviders({&first, &noEntry, &second});

    RibbonSystemPopupBarPage* page = Page(32769);
    ASSERT_NE(page, nullptr);
    // The heading plus two buttons; the provider without an entry adds none.
    ASSERT_EQ(page->GetControls().GetCount(), 3);
    EXPECT_EQ(page->GetControls().GetAt(0)->GetCaption(), L"Ustawienia źródeł danych");
    std::set<unsigned> firstIds;
    for (const auto& [id, entry] : frame->GetAppMenu().GetProviderEntries()) {
        // The ids are handed out at run time from kFirstId upwards, which is why the test reads
        // them from the entries instead of expecting fixed numbers.
        EXPECT_GE(id, UniqueMessage::kFirstId);
        const Control* button = page->GetControls().Find(id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetCaption(), entry.GetProvider()->GetName());
        EXPECT_EQ(button->GetDescription(), L"Opis " + entry.GetProvider()->GetName());
        // Being on the page is not enough: the frame must also know the id, or the button's
        // command would not find its provider.
        EXPECT_TRUE(frame->GetProviderCommands().contains(id));
        firstIds.insert(id);
    }
    EXPECT_EQ(firstIds.size(), 2u);
    // Ascending ids: the first provider's button comes first.
    EXPECT_EQ(page->GetControls().GetAt(1)->GetCaption(), L"Ortelan");

    // Only the provider with an icon has one, at 32 pixels.
    const ImageManager& images = frameBars.GetCommandBars()->GetImageManager();
    for (const auto& [id, entry] : frame->GetAppMenu().GetProviderEntries())
        EXPECT_EQ(images.GetIconImage(id, 32).has_value(), entry.GetProvider() == &second);

    // Rebuilds with the same providers. The two buttons must come back under unused ids, and the
    // old ids must be gone from the frame's commands, so the count stays 2 and does not grow to 4.
    frame->RestoreSystemMenu();
    for (const auto& [id, entry] : frame->GetAppMenu().GetProviderEntries())
        EXPECT_FALSE(firstIds.contains(id));
    for (unsigned id : firstIds)
        EXPECT_FALSE(frame->GetProviderCommands().contains(id));
    EXPECT_EQ(frame->GetProviderCommands().size(), 2u);
}

// Whether pressing a provider's button reloads the desktop.
struct ProviderCommandCase {
    // What the provider answers to IsReady, both before and after its dialog.
    bool ready;
    // What the settings dialog returns, that is, whether anything was changed.
    bool changes;
    bool reloads;
};

class ProviderCommandTest : public AppMenuTest, public ::testing::WithParamInterface<ProviderCommandCase> {};

// A reload needs both a provider that was not ready and a dialog that reports changes. A provider
// that was ready already, or a dialog left without changes, keeps the session as it is.
TEST_P(ProviderCommandTest, ReloadsTheLastSessionOnlyWhenAProviderGotConfigured)
{
    ConfigurableProvider provider(L"Ortelan");
    provider.ready = GetParam().ready;
    provider.changes = GetParam().changes;
    UseProviders({&provider});
    frame->StartSession();
    // A second panel gives the session some content, so the caption check at the end would notice
    // a panel lost in the reload.
    frame->OpenNewPanel();
    const unsigned id = frame->GetAppMenu().GetProviderEntries().begin()->first;

    CmdUI update(id);
    // The update request must find a handler and enable the command; otherwise the button would
    // stay unusable.
    EXPECT_TRUE(frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &update, nullptr));
    EXPECT_EQ(update.GetEnabled(), std::optional<bool>(true));

    // SendMessage returns after the command has been handled, so the results can be checked at
    // once.
    frame->SendMessage(WM_COMMAND, id);
    EXPECT_EQ(provider.dialogs, 1);
    EXPECT_EQ(provider.dialogParent, frame.get());
    // The session is saved before it is reloaded, so the file's existence shows whether that path
    // was taken.
    EXPECT_EQ(std::filesystem::exists(OPath::ToFsPath(frame->GetLastSessionPath())), GetParam().reloads);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Ekran 1", L"Ekran 2"}));
    EXPECT_TRUE(frame->IsSessionLoaded());
}

INSTANTIATE_TEST_SUITE_P(Cases, ProviderCommandTest,
                         ::testing::Values(ProviderCommandCase{false, true, true},
                                           ProviderCommandCase{true, true, false},
                                           ProviderCommandCase{false, false, false}));

TEST_F(AppMenuTest, ProviderCommandSkipsTheReloadWhenTheSessionCouldNotBeSaved)
{
    ConfigurableProvider provider(L"Ortelan");
    // With ready left at false this is the combination that reloads, so only the failed save can
    // prevent it.
    provider.changes = true;
    UseProviders({&provider});
    frame->StartSession();
    frame->OpenNewPanel();
    // Remembered to tell the surviving panel from one recreated under the same caption.
    PanelFrame* second = Panel(1);
    // A folder of the user's own where the session's panels would go.
    const std::filesystem::path foreign = UserFolder() / "LastSession" / "notes.txt";
    std::filesystem::create_directories(foreign.parent_path());
    // A file that the program did not write stands in the session's folder. Saving must give up
    // rather than replace the folder and lose the file.
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(foreign), "keep"));

    frame->SendMessage(WM_COMMAND, frame->GetAppMenu().GetProviderEntries().begin()->first);
    EXPECT_TRUE(std::filesystem::exists(foreign));
    EXPECT_FALSE(std::filesystem::exists(OPath::ToFsPath(frame->GetLastSessionPath())));
    // The same pointer means the panels were never closed: reloading without a saved session would
    // have lost them.
    EXPECT_EQ(Panel(1), second);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Ekran 1", L"Ekran 2"}));
}

TEST_F(AppMenuTest, CloseRibbonPopupsClosesTheOpenApplicationMenu)
{
    ValmoroRibbonBar* ribbon = frameBars.GetRibbonsFactory()->GetRibbonBar();
    // The menu must really open first, or the closed state checked at the end would prove nothing.
    ASSERT_TRUE(ApplicationMenu()->PopupBelow(ribbon, ribbon->GetSystemButton(), CRect{0, 0, 40, 20}));
    EXPECT_TRUE(ApplicationMenu()->IsOpen());
    frame->CloseRibbonPopups();
    EXPECT_FALSE(ApplicationMenu()->IsOpen());
}
