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
#include "app/tests/ProgramFolderFixture.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "platform/util/TextHelper.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <QString> // before QtWarnings.h, which uses it

#include "platform/qt/tests/QtWarnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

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

std::wstring WithoutMnemonic(std::wstring caption)
{
    caption.erase(std::remove(caption.begin(), caption.end(), L'&'), caption.end());
    return caption;
}

// Opens the control's popup from the ribbon, checks it shows, closes it with Esc.
void OpenAndEscape(QtUIHost& ui, RibbonBar& ribbon, Control& control, const std::string& where)
{
    PopupBar* popup = PopupBar::OfControl(&control);
    ASSERT_TRUE(ribbon.OpenPopup(&control)) << where;
    ASSERT_TRUE(popup->IsOpen()) << where;
    ui.ProcessEvents(0ms);
    EXPECT_TRUE(popup->IsWindowVisible()) << where;
    popup->PostMessage(WM_KEYDOWN, VK_ESCAPE);
    ui.ProcessEvents(0ms);
    EXPECT_FALSE(popup->IsOpen()) << where;
}

} // namespace

TEST_F(MainTabsOffscreenTest, EveryEnabledPopupOfTheMainTabsOpensAndClosesAndTheStyleGallerySwitchesTheTheme)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    const QtWarnings warnings;
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    std::unique_ptr<MainFrame>& frame = run.frame;
    ApplicationThemesHost& themes = run.themes;
    frame->OpenNewPanel(L"Drugi");
    EXPECT_EQ(frame->GetPanelCount(), 2);

    RibbonsFactory* factory = frame->GetFrameBars().GetRibbonsFactory();
    ASSERT_NE(factory, nullptr);
    ValmoroRibbonBar* ribbon = factory->GetRibbonBar();
    ASSERT_NE(ribbon, nullptr);

    int opened = 0;
    Control* style = nullptr;
    RibbonTab* styleTab = nullptr;
    for (const std::wstring caption : {L"Narzędzia główne", L"Wskaźniki"}) {
        RibbonTab* tab = nullptr;
        for (int i = 0; i < ribbon->GetTabCount() && !tab; ++i)
            if (WithoutMnemonic(ribbon->GetTab(i)->GetCaption()) == caption)
                tab = ribbon->GetTab(i);
        ASSERT_NE(tab, nullptr) << TextHelper::ToUtf8(caption);
        ribbon->SetCurrentTab(tab);
        // The idle pass enables what the frame handles and lays the tab out.
        ui.ProcessEvents(50ms);
        for (int g = 0; g < tab->GetGroupCount(); ++g) {
            RibbonTabGroup* group = tab->GetGroup(g);
            for (int c = 0; c < group->GetControls().GetCount(); ++c) {
                Control* control = group->GetControls().GetAt(c);
                if (group->GetID() == kWindowsGroup && WithoutMnemonic(control->GetCaption()) == L"Styl") {
                    style = control;
                    styleTab = tab;
                }
                if (!control->GetEnabled() || !PopupBar::OfControl(control))
                    continue;
                const std::wstring where = group->GetCaption() + L" / " + control->GetCaption();
                OpenAndEscape(ui, *ribbon, *control, TextHelper::ToUtf8(where));
                ++opened;
            }
        }
    }
    EXPECT_GT(opened, 0);

    // The theme picked from the "Styl" gallery of "Okna".
    ASSERT_NE(style, nullptr);
    ribbon->SetCurrentTab(styleTab);
    ui.ProcessEvents(50ms);
    ASSERT_TRUE(ribbon->OpenPopup(style));
    PopupBar* stylePopup = PopupBar::OfControl(style);
    ControlGallery* gallery = nullptr;
    for (int i = 0; i < stylePopup->GetControls().GetCount() && !gallery; ++i)
        gallery = dynamic_cast<ControlGallery*>(stylePopup->GetControls().GetAt(i));
    ASSERT_NE(gallery, nullptr);
    ASSERT_NE(themes.GetThemes().GetCurrent(), nullptr);
    const std::wstring before = themes.GetThemes().GetCurrent()->GetName();
    const COLORREF panelBefore = PanelView::GetBackColor();
    int other = -1;
    for (int i = 0; i < themes.GetThemes().GetCount() && other < 0; ++i)
        if (themes.GetThemes().GetAt(i)->GetName() == L"Niebieski")
            other = i;
    ASSERT_GE(other, 0);
    gallery->SetSelectedItem(other);
    gallery->OnExecute();
    ui.ProcessEvents(20ms);
    EXPECT_FALSE(stylePopup->IsOpen());
    EXPECT_EQ(themes.GetThemes().GetCurrent()->GetName(), L"Niebieski");
    EXPECT_NE(themes.GetThemes().GetCurrent()->GetName(), before);
    EXPECT_NE(PanelView::GetBackColor(), panelBefore);

    ui.ProcessEvents(50ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*frame, "main-tabs-blue.png"));

    frame->SendMessage(WM_CLOSE);
    ui.ProcessEvents(20ms);
    EXPECT_EQ(QtWarnings::All(), "");
}

TEST_F(MainTabsOffscreenTest, NewChartRunsTheChooserOverTheSimulatedMarket)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());

    ScriptTimerWnd script(ui.GetLoop(), {[](Wnd& sheet) {
                                             EXPECT_TRUE(OffscreenUI::SaveScreenshot(sheet, "new-chart-instrument.png"));
                                             PostTextToFocus(L"p");
                                             PostKeyToFocus(VK_RETURN);
                                         },
                                         [](Wnd& sheet) {
                                             EXPECT_TRUE(OffscreenUI::SaveScreenshot(sheet, "new-chart-parameters.png"));
                                             PostKeyToFocus(VK_RETURN);
                                         }});
    ASSERT_TRUE(script.Start(150));
    // "Wykres" of the main tab.
    run.frame->SendMessage(WM_COMMAND, 32990);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(ui.GetLoop().GetModalWindow(), nullptr);
}
