#include "app/AboutDlg.h"
#include "app/AboutDlgData.h"
#include "app/AboutPicture.h"
#include "app/tests/OffscreenTestSupport.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

// Keeps the texts drawn, with their rectangle, font and colour.
class RecordingGraphics : public FixedPitchGraphics {
public:
    struct Drawn {
        std::wstring text;
        CRect rect;
        unsigned format;
        Font font;
        COLORREF colour;
    };
    std::vector<Drawn> texts;

    int DrawText(const std::wstring& text, CRect& rect, unsigned format) override
    {
        if ((format & DT_CALCRECT) == 0)
            texts.push_back({text, rect, format, GetFont(), m_colour});
        return FixedPitchGraphics::DrawText(text, rect, format);
    }
    void SetTextColor(COLORREF colour) override { m_colour = colour; }

    const Drawn* Find(const std::wstring& text) const
    {
        for (const Drawn& drawn : texts) {
            if (drawn.text == text)
                return &drawn;
        }
        return nullptr;
    }

private:
    COLORREF m_colour = 0;
};

AppVersionNumber Version()
{
    return AppVersionNumber::FromString(L"4.2.211.0").value();
}

class AboutDlgTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 900, 700})); }

    UILoop m_loop{UILoop::TimeSource::Manual};
    Wnd m_frame;
};

} // namespace

TEST_F(AboutDlgTest, VersionIsWrittenWhereTheEditionSays)
{
    struct Case {
        int editionCode;
        CPoint at;
        int fontHeight;
        COLORREF colour;
    };
    const Font defaultFont;
    for (const Case& c : {Case{2, {163, 72}, defaultFont.height, AboutDlg::TextColour(0)},
                          Case{4, {184, 163}, -15, AboutDlg::TextColour(0)},
                          Case{3, {165, 150}, defaultFont.height, AboutDlg::TextColour(1)}}) {
        AboutDlg about(Version(), MakeAboutDlgData(c.editionCode));
        ASSERT_TRUE(about.CreateAbout(&m_frame));
        RecordingGraphics graphics;
        about.Paint(graphics);
        const RecordingGraphics::Drawn* version = graphics.Find(L"Wersja: 4.2.211.0");
        ASSERT_NE(version, nullptr) << c.editionCode;
        EXPECT_EQ((CPoint{version->rect.left, version->rect.top}), c.at) << c.editionCode;
        EXPECT_EQ(version->font.height, c.fontHeight) << c.editionCode;
        EXPECT_EQ(version->colour, c.colour) << c.editionCode;
        EXPECT_EQ(version->format & (DT_CENTER | DT_VCENTER), DT_CENTER | DT_VCENTER);
    }
    AboutDlg withoutData(Version(), nullptr);
    ASSERT_TRUE(withoutData.CreateAbout(&m_frame));
    RecordingGraphics graphics;
    withoutData.Paint(graphics);
    EXPECT_EQ(graphics.Find(L"Wersja: 4.2.211.0"), nullptr);
}

TEST_F(AboutDlgTest, ShownCentredOverItsOwnerAtThePicturesSizeAndHiddenByAClickOrLosingTheFocus)
{
    AboutDlg about(Version(), MakeAboutDlgData(2));
    ASSERT_TRUE(about.CreateAbout(&m_frame));
    EXPECT_EQ(about.GetWindowText(), L"About Valmoro 4");
    EXPECT_EQ(about.GetClientRect(), (CRect{0, 0, AboutPicture::kSize.cx, AboutPicture::kSize.cy}));
    EXPECT_FALSE(about.IsWindowVisible());

    m_frame.MoveWindow(CRect{0, 0, 1000, 800});
    about.ShowOverParent();
    EXPECT_TRUE(about.IsWindowVisible());
    EXPECT_EQ(about.GetWindowRect(), (CRect{300, 300, 700, 500}));
    EXPECT_EQ(about.GetStyle() & WS_CAPTION, 0u);
    EXPECT_EQ(Wnd::GetFocus(), &about);

    about.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(20, 20));
    EXPECT_FALSE(about.IsWindowVisible());

    about.ShowOverParent();
    ASSERT_TRUE(about.IsWindowVisible());
    m_frame.SetFocus();
    EXPECT_FALSE(about.IsWindowVisible()) << "another window took the focus";
}

TEST(AboutDlgOffscreenTest, PictureWithTheVersionOnScreen)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "tests_app";
    char* argv[] = {name, nullptr};
    QtUIHost ui(argc, argv);
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 1000, 700}));
    AboutDlg about(Version(), MakeAboutDlgData(2));
    ASSERT_TRUE(about.CreateAbout(&frame));
    about.ShowOverParent();
    ui.ProcessEvents(std::chrono::milliseconds(50));

    EXPECT_TRUE(OffscreenUI::SaveScreenshot(about, "about-dlg.png"));
}
