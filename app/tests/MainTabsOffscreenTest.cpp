// The main ribbon tabs of the real frame shown by Qt offscreen: every popup
// and gallery a frame without a module window enables opens and closes with
// Esc, the theme is switched from the "Styl" gallery of "Okna", and Qt has
// nothing to warn about.
#include "app/ApplicationThemesHost.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/MediatorStartHost.h"
#include "app/PanelView.h"
#include "app/Valmoro4App.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/PaintedTexts.h"
#include "app/tests/ProgramFolderFixture.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/qt/QtTestInput.h"
#include "platform/qt/QtWarningLog.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "platform/util/TextHelper.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The group ID that, together with the caption "Styl", picks out the theme control. The caption
// alone is not relied on.
constexpr unsigned kWindowsGroup = 48;

class MainTabsOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }
};

// Drops each ampersand, so that "&Styl" compares equal to "Styl" and the tests do not depend on
// which letter is the access key.
std::wstring WithoutMnemonic(std::wstring caption)
{
    caption.erase(std::remove(caption.begin(), caption.end(), L'&'), caption.end());
    return caption;
}

// The "Styl" control of "Okna" on the tab with that caption, made current.
Control* FindStyleControl(QtUIHost& ui, RibbonBar& ribbon, const std::wstring& tabCaption)
{
    // Returns null when no tab has the caption or the tab lacks the control. The tab is made
    // current and its events are handled before its groups are walked, so a control that is found
    // can have its popup opened at once.
    for (int i = 0; i < ribbon.GetTabCount(); ++i) {
        RibbonTab* tab = ribbon.GetTab(i);
        if (WithoutMnemonic(tab->GetCaption()) != tabCaption)
            continue;
        ribbon.SetCurrentTab(tab);
        ui.ProcessEvents(50ms);
        for (int g = 0; g < tab->GetGroupCount(); ++g) {
            RibbonTabGroup* group = tab->GetGroup(g);
            // The group's ID stands in the loop condition, so a group with another ID ends the
            // loop before its first control is looked at.
            for (int c = 0; group->GetID() == kWindowsGroup && c < group->GetControls().GetCount(); ++c)
                if (WithoutMnemonic(group->GetControls().GetAt(c)->GetCaption()) == L"Styl")
                    return group->GetControls().GetAt(c);
        }
    }
    return nullptr;
}

// Gives the first gallery among the popup's controls, or null when it has none; callers assert on
// the result before they use it.
ControlGallery* GalleryOf(PopupBar& popup)
{
    for (int i = 0; i < popup.GetControls().GetCount(); ++i)
        if (auto* gallery = dynamic_cast<ControlGallery*>(popup.GetControls().GetAt(i)))
            return gallery;
    return nullptr;
}

// Opens the control's popup from the ribbon, checks it shows, closes it with Esc.
void OpenAndEscape(QtUIHost& ui, RibbonBar& ribbon, Control& control, const std::string& where)
{
    // The control must have a popup, which the caller checks first, as the pointer is used here
    // without a test. A failed ASSERT leaves just this function: the test is marked failed, but
    // the caller goes on with the next control.
    PopupBar* popup = PopupBar::OfControl(&control);
    ASSERT_TRUE(ribbon.OpenPopup(&control)) << where;
    ASSERT_TRUE(popup->IsOpen()) << where;
    ui.ProcessEvents(0ms);
    EXPECT_TRUE(popup->IsWindowVisible()) << where;
    // The key is posted, not sent, so the popup gets it from the event queue in the next call;
    // before that it would still be open.
    popup->PostMessage(WM_KEYDOWN, VK_ESCAPE);
    ui.ProcessEvents(0ms);
    EXPECT_FALSE(popup->IsOpen()) << where;
}

} // namespace

TEST_F(MainTabsOffscreenTest, EveryEnabledPopupOfTheMainTabsOpensAndClosesAndTheStyleGallerySwitchesTheTheme)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    // Made before the program starts, so that warnings from the start are covered too when the log
    // is compared with an empty text at the end.
    const QtWarningLog warnings;
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    std::unique_ptr<MainFrame>& frame = run.frame;
    ApplicationThemesHost& themes = run.themes;
    // A second panel is still no module window, so the popups that need one are expected to stay
    // disabled below.
    frame->OpenNewPanel(L"Drugi");
    EXPECT_EQ(frame->GetPanelCount(), 2);

    RibbonsFactory* factory = frame->GetFrameBars().GetRibbonsFactory();
    ASSERT_NE(factory, nullptr);
    ValmoroRibbonBar* ribbon = factory->GetRibbonBar();
    ASSERT_NE(ribbon, nullptr);

    // Each popup found counts in `popups` and then goes one of two ways: its name into `disabled`,
    // or through OpenAndEscape into `opened`.
    int opened = 0;
    int popups = 0;
    std::vector<std::string> disabled;
    Control* style = nullptr;
    RibbonTab* styleTab = nullptr;
    for (const std::wstring caption : {L"Narzędzia główne", L"Wskaźniki"}) {
        RibbonTab* tab = nullptr;
        for (int i = 0; i < ribbon->GetTabCount() && !tab; ++i)
            if (WithoutMnemonic(ribbon->GetTab(i)->GetCaption()) == caption)
                tab = ribbon->GetTab(i);
        ASSERT_NE(tab, nullptr) << TextHelper::ToUtf8(caption);
        ribbon->SetCurrentTab(tab);
        // The idle pass enables what the frame handles; the paint lays the tab out.
        ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
        ui.GetLoop().RunIdle();
        ASSERT_TRUE(QtUIHost::WaitUntilPainted(*ribbon, 20s));
        for (int g = 0; g < tab->GetGroupCount(); ++g) {
            RibbonTabGroup* group = tab->GetGroup(g);
            for (int c = 0; c < group->GetControls().GetCount(); ++c) {
                Control* control = group->GetControls().GetAt(c);
                // Noted before the popup checks below, so the control and its tab are remembered
                // for the second half of the test whether or not its popup is enabled.
                if (group->GetID() == kWindowsGroup && WithoutMnemonic(control->GetCaption()) == L"Styl") {
                    style = control;
                    styleTab = tab;
                }
                if (!PopupBar::OfControl(control))
                    continue;
                ++popups;
                const std::wstring where = group->GetCaption() + L" / " + control->GetCaption();
                if (!control->GetEnabled()) {
                    // Names are kept as "group / control" without ampersands, in the order of
                    // tabs, groups and controls. The comparison after the loop depends on that
                    // order as well as on the names.
                    disabled.push_back(TextHelper::ToUtf8(WithoutMnemonic(where)));
                    continue;
                }
                OpenAndEscape(ui, *ribbon, *control, TextHelper::ToUtf8(where));
                ++opened;
            }
        }
    }
    // Every popup of the two tabs opened, but those that act on a module
    // window or a chart, of which the frame has none.
    EXPECT_EQ(disabled, (std::vector<std::string>{"Okna / Przełącz okna", "Okna / Przenieś na",
                                                  "Wskaźniki i formuły / Standardowe", "Wskaźniki i formuły / Średnie",
                                                  "Wskaźniki i formuły / Oscylatory",
                                                  "Wskaźniki i formuły / Użytkownika"}));
    // Seven popups less the six disabled ones leave one that was opened: the "Styl" gallery, which
    // is used again below. A popup added to either tab changes this number, and the list above too
    // if it starts disabled.
    EXPECT_EQ(popups, 7);
    EXPECT_EQ(opened, popups - static_cast<int>(disabled.size()));

    // The theme picked from the "Styl" gallery of "Okna".
    ASSERT_NE(style, nullptr);
    // The loop left its last tab, "Wskaźniki", current, so the tab that holds the control is
    // brought back before its popup is opened.
    ribbon->SetCurrentTab(styleTab);
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    ASSERT_TRUE(ribbon->OpenPopup(style));
    PopupBar* stylePopup = PopupBar::OfControl(style);
    ControlGallery* gallery = GalleryOf(*stylePopup);
    ASSERT_NE(gallery, nullptr);
    ASSERT_NE(themes.GetThemes().GetCurrent(), nullptr);
    // The name and the panel colour are copied before the switch, so the checks after it compare
    // old values with new ones.
    const std::wstring before = themes.GetThemes().GetCurrent()->GetName();
    const COLORREF panelBefore = PanelView::GetBackColor();
    // The index of the theme in the list serves as the item index in the gallery, so both must
    // keep the same order. It stays -1 when no theme has the name, and the assertion then stops
    // the test before the gallery is touched.
    int other = -1;
    for (int i = 0; i < themes.GetThemes().GetCount() && other < 0; ++i)
        if (themes.GetThemes().GetAt(i)->GetName() == L"Niebieski")
            other = i;
    ASSERT_GE(other, 0);
    gallery->SetSelectedItem(other);
    // Carries out the selected item directly, without a click. The popup may need some events to
    // close, so the next line waits for that, up to 20 seconds, before the theme is checked.
    gallery->OnExecute();
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return !stylePopup->IsOpen(); }, 20s));
    EXPECT_EQ(themes.GetThemes().GetCurrent()->GetName(), L"Niebieski");
    EXPECT_NE(themes.GetThemes().GetCurrent()->GetName(), before);
    EXPECT_NE(PanelView::GetBackColor(), panelBefore);

    ASSERT_TRUE(QtUIHost::WaitUntilPainted(*frame, 20s));
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*frame, "main-tabs-blue.png"));

    // The handle is copied before the close, so the wait below needs nothing from the frame while
    // its window goes away.
    const WndHandle frameWindow = frame->GetSafeHwnd();
    frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return !Wnd::IsWindow(frameWindow); }, 20s));
    EXPECT_EQ(QtWarningLog::All(), "");
}

// With "--extended" the skins menu at the right of the tab row, clicked,
// heads its two groups of skins "Office 2007" and "Office 2010".
TEST_F(MainTabsOffscreenTest, TheExtendedSkinsMenuHeadsItsGroupsByTheKitStyles)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    // The app is initialised here directly, not through run.Start(), because the switch has to be
    // passed in. The frame is checked as well, since the next line uses it.
    ASSERT_TRUE(run.app.InitInstance({L"--extended"}) && run.frame);
    ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    // The idle pass and the events come before the search, which reads where the controls were
    // placed on the ribbon.
    ui.GetLoop().RunIdle();
    ui.ProcessEvents(100ms);
    // The menu is recognised by the command 33604 inside it, not by a caption. Places whose
    // control is no popup, or a popup without a command bar, are passed over.
    const auto skins = std::ranges::find_if(ribbon.GetControlPlaces(), [](const ControlPlace& place) {
        const auto* popup = dynamic_cast<const ControlPopup*>(place.control);
        return popup && popup->GetCommandBar() && popup->GetCommandBar()->GetControls().Find(33604);
    });
    ASSERT_NE(skins, ribbon.GetControlPlaces().end()) << "no skins menu on the tab row";
    // The rectangle is copied, as the click may lay the ribbon out again. The click goes to its
    // middle: edges at 100 and 140 give 120.
    const CRect place = skins->rect;
    ASSERT_TRUE(QtTestInput::ClickAt(ribbon, {(place.left + place.right) / 2, (place.top + place.bottom) / 2}));
    OffscreenUI::DrainPosted(ui);
    PopupBar* menu = PopupBar::GetOpenChain();
    ASSERT_NE(menu, nullptr) << "the click opens the menu";
    ui.ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*menu, "skins-menu.png"));
    std::vector<std::wstring> texts;
    // The texts are collected from what the menu paints, so the checks below cover what the user
    // sees and not just the captions the controls hold.
    for (const PaintedText& painted : PaintTexts(*menu))
        texts.push_back(painted.text);
    for (const wchar_t* header : {L"Office 2007", L"Office 2010"})
        EXPECT_NE(std::ranges::find(texts, header), texts.end()) << TextHelper::ToUtf8(header);
    // No painted text may begin with "Styl", so the groups must not be headed by that word.
    EXPECT_EQ(std::ranges::count_if(texts, [](const std::wstring& text) { return text.starts_with(L"Styl"); }), 0);
    EXPECT_EQ(std::ranges::count(texts, L"Niebieski"), 2) << "a blue skin of each";
}

TEST_F(MainTabsOffscreenTest, NewChartRunsTheChooserOverTheSimulatedMarket)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());

    // One step for each sheet of the chooser: the first types "p" and confirms the instrument, the
    // second accepts the parameters as they stand. Each screenshot is taken before the keys that
    // leave the sheet.
    ScriptTimerWnd script(ui.GetLoop(), {[](Wnd& sheet) {
                                             EXPECT_TRUE(OffscreenUI::SaveScreenshot(sheet, "new-chart-instrument.png"));
                                             PostTextToFocus(L"p");
                                             PostKeyToFocus(VK_RETURN);
                                         },
                                         [](Wnd& sheet) {
                                             EXPECT_TRUE(OffscreenUI::SaveScreenshot(sheet, "new-chart-parameters.png"));
                                             PostKeyToFocus(VK_RETURN);
                                         }});
    // Must be running before the command is sent: the chooser is modal and runs inside that
    // SendMessage, so nothing after it could press the keys.
    ASSERT_TRUE(script.Start(150));
    // "Wykres" of the main tab.
    run.frame->SendMessage(WM_COMMAND, 32990);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(ui.GetLoop().GetModalWindow(), nullptr);
}

// More themes than the gallery shows at once: the program's own themes and
// three more made from one of them.
class ManyThemesOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        const fs::path style = m_root / "program" / "Style";
        // The folder beside the test binary is copied, not linked, because three files are added
        // to it next and must not end up in the original.
        fs::copy(fs::canonical("/proc/self/exe").parent_path() / "Style", style);
        for (const char* name : {"Fioletowy", "Grafitowy", "Zielony"})
            fs::copy_file(style / "Niebieski.v4theme", style / (std::string(name) + ".v4theme"));
    }
};

TEST_F(ManyThemesOffscreenTest, TheThemeGalleryShowsTheCurrentThemeCheckedAndScrollsToIt)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ValmoroRibbonBar* ribbon = run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    Control* style = FindStyleControl(ui, *ribbon, L"Narzędzia główne");
    ASSERT_NE(style, nullptr);
    PopupBar* popup = PopupBar::OfControl(style);
    ASSERT_NE(popup, nullptr);
    ControlGallery* gallery = GalleryOf(*popup);
    ASSERT_NE(gallery, nullptr);
    const ApplicationThemes& themes = run.themes.GetThemes();
    // Three of the program's own themes and the three copies make six, so the last index is 5. The
    // copied files hold the same content, so the name "Zielony" has to come from the file name.
    ASSERT_EQ(themes.GetCount(), 6);
    ASSERT_EQ(themes.GetAt(5)->GetName(), L"Zielony");

    // Picked from the gallery: the last theme, in the last row.
    ASSERT_TRUE(ribbon->OpenPopup(style));
    ASSERT_TRUE(gallery->IsShowScrollBar()) << "three rows where two and a quarter show";
    EXPECT_EQ(gallery->GetScrollPos(), 0);
    // Six themes in three rows are two to a row, so item 5 is in the third row, out of full view
    // while the scroll position is 0.
    gallery->SetSelectedItem(5);
    gallery->OnExecute();
    ui.ProcessEvents(20ms);
    ASSERT_EQ(themes.GetCurrent(), themes.GetAt(5));

    // Opened again it asks for the current theme, whatever it showed before.
    gallery->SetCheckedItem(0);
    ASSERT_TRUE(ribbon->OpenPopup(style));
    EXPECT_EQ(gallery->GetCheckedItem(), 5);
    // Kept to be compared after the wheel has gone up and down again.
    const int scrolledToCurrent = gallery->GetScrollPos();
    EXPECT_GT(scrolledToCurrent, 0) << "the checked theme is in the last row";
    ui.ProcessEvents(20ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*popup, "theme-gallery-current-checked.png"));

    // The wheel over the gallery scrolls it back a row, to the top.
    const ControlPlace& place = popup->GetControlPlaces().front();
    // A point 20 pixels inside the popup's first control, the gallery. It is turned into screen
    // coordinates because WM_MOUSEWHEEL carries the pointer's place on the screen, unlike other
    // mouse messages.
    CPoint over{place.rect.left + 20, place.rect.top + 20};
    popup->ClientToScreen(over);
    popup->SendMessage(WM_MOUSEWHEEL, MakeWParam(0, WHEEL_DELTA), MakeLParam(over.x, over.y));
    EXPECT_EQ(gallery->GetScrollPos(), 0);
    // One notch down. The cast keeps the 16 bits of the negative step: -120 becomes 65416 in the
    // high word, which reads as -120 again when taken as signed. With 2.25 of 3 rows in view, 0.75
    // of a row is left to scroll, so a single notch covers the whole way.
    popup->SendMessage(WM_MOUSEWHEEL, MakeWParam(0, static_cast<unsigned short>(-WHEEL_DELTA)),
                       MakeLParam(over.x, over.y));
    EXPECT_EQ(gallery->GetScrollPos(), scrolledToCurrent);
    popup->SendMessage(WM_MOUSEWHEEL, MakeWParam(0, WHEEL_DELTA), MakeLParam(over.x, over.y));
    ui.ProcessEvents(20ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*popup, "theme-gallery-scrolled-to-top.png"));
    EXPECT_TRUE(popup->IsOpen());
    popup->PostMessage(WM_KEYDOWN, VK_ESCAPE);
    ui.ProcessEvents(20ms);
    EXPECT_FALSE(popup->IsOpen());
}
