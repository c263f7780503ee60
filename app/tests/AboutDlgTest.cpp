/*
 * Checks the program's about box: where its version line lands for three edition codes, its size
 * and place over the owner, and the ways it gets hidden. The fixture's tests create the box on a
 * plain owner window, then paint it into a recorder that keeps the drawing calls, or send it
 * messages and look at its visibility. The last test takes another path: it shows the box on an
 * offscreen screen with and without version data, reads both screenshots back and compares them
 * pixel by pixel.
 */
#include "app/AboutDlg.h"
#include "app/AboutDlgData.h"
#include "app/AboutPicture.h"
#include "app/tests/OffscreenTestSupport.h"
#include "platform/kit/PngDecoder.h"
#include "platform/qt/QtUIHost.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        // A call with DT_CALCRECT measures and draws nothing, so it is left out; otherwise Find
        // could return a measuring call. The entry is stored before the base call, which gets the
        // rectangle by reference, so it holds what the dialog passed in.
        if ((format & DT_CALCRECT) == 0)
            texts.push_back({text, rect, format, GetFont(), m_colour});
        return FixedPitchGraphics::DrawText(text, rect, format);
    }
    // Applies to texts drawn after this call; entries already stored keep the colour they were
    // drawn in.
    void SetTextColor(COLORREF colour) override { m_colour = colour; }
    void DrawLine(CPoint from, CPoint to, const Pen& pen) override
    {
        lines.push_back({from, to});
        FixedPitchGraphics::DrawLine(from, to, pen);
    }
    std::vector<std::pair<CPoint, CPoint>> lines;

    // Matches the whole text and returns the first one drawn, or null. The pointer goes into
    // `texts`, so painting again into the same recorder can leave it dangling.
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

    // Declared before the frame, so the loop is built first and is still there when the frame is
    // destroyed.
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
    // Edition 4 is the case with a font height of its own, edition 3 the one with the other text
    // colour. The edition code is streamed into the checks because the loop runs the same lines
    // for all three.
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
    // Null data is a valid argument: the box is still created and painted, just without the
    // version line.
    AboutDlg withoutData(Version(), nullptr);
    ASSERT_TRUE(withoutData.CreateAbout(&m_frame));
    RecordingGraphics graphics;
    withoutData.Paint(graphics);
    EXPECT_EQ(graphics.Find(L"Wersja: 4.2.211.0"), nullptr);
}

TEST_F(AboutDlgTest, AClickOnTheCloseMarkInItsCornerHidesIt)
{
    AboutDlg about(Version(), MakeAboutDlgData(2));
    ASSERT_TRUE(about.CreateAbout(&m_frame));
    RecordingGraphics graphics;
    about.Paint(graphics);
    const CRect mark = AboutDlg::CloseMarkRect();
    EXPECT_GE(mark.left, AboutPicture::kSize.cx / 2);   // the top-right corner
    EXPECT_LT(mark.top, AboutPicture::kSize.cy / 4);
    // Both ends must lie inside the mark and a level line is not counted, so a horizontal edge
    // crossing the corner cannot pass for one of the cross's two strokes.
    const auto inMark = [&](const std::pair<CPoint, CPoint>& line) {
        return mark.PtInRect(line.first) && mark.PtInRect(line.second) && line.first.y != line.second.y;
    };
    EXPECT_EQ(std::ranges::count_if(graphics.lines, inMark), 2) << "a cross";
    about.ShowOverParent();
    about.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam((mark.left + mark.right) / 2, (mark.top + mark.bottom) / 2));
    EXPECT_FALSE(about.IsWindowVisible());
}

TEST_F(AboutDlgTest, ShownCentredOverItsOwnerAtThePicturesSizeAndHiddenByAClickOrLosingTheFocus)
{
    AboutDlg about(Version(), MakeAboutDlgData(2));
    ASSERT_TRUE(about.CreateAbout(&m_frame));
    EXPECT_EQ(about.GetWindowText(), L"O programie Valmoro 4");
    EXPECT_EQ(about.GetClientRect(), (CRect{0, 0, AboutPicture::kSize.cx, AboutPicture::kSize.cy}));
    EXPECT_FALSE(about.IsWindowVisible());

    // Moved after CreateAbout, so the place must be worked out when the box is shown. The owner's
    // centre is now (500, 400); a box of 400 by 200 around it gives 300 to 700 across and 300 to
    // 500 down.
    m_frame.MoveWindow(CRect{0, 0, 1000, 800});
    about.ShowOverParent();
    EXPECT_TRUE(about.IsWindowVisible());
    EXPECT_EQ(about.GetWindowRect(), (CRect{300, 300, 700, 500}));
    EXPECT_EQ(about.GetStyle() & WS_CAPTION, 0u);
    EXPECT_EQ(Wnd::GetFocus(), &about);

    about.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(20, 20));
    EXPECT_FALSE(about.IsWindowVisible());

    // Every way of closing starts from a box shown again. The assertion matters: on a box still
    // hidden, the check after the key or the focus change would pass without proving anything.
    about.ShowOverParent();
    ASSERT_TRUE(about.IsWindowVisible());
    about.SendMessage(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_FALSE(about.IsWindowVisible()) << "Esc closes it";

    about.ShowOverParent();
    ASSERT_TRUE(about.IsWindowVisible());
    m_frame.SetFocus();
    EXPECT_FALSE(about.IsWindowVisible()) << "another window took the focus";
}

// The box on screen with and without the version: every pixel the text
// changes lies in the text's place from (163, 72), and they are many.
TEST(AboutDlgOffscreenTest, PictureWithTheVersionOnScreen)
{
    OffscreenUI offscreen;
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 1000, 700}));
    // Uses EXPECT because the fatal ASSERT macros cannot stand in a lambda that returns a value; a
    // failed picture is caught by the IsNull checks below. The box lives only for one shot, so the
    // two never share the screen.
    const auto shot = [&](std::shared_ptr<const AboutDlgData> data, const std::string& name) {
        AboutDlg about(Version(), std::move(data));
        EXPECT_TRUE(about.CreateAbout(&frame));
        about.ShowOverParent();
        EXPECT_TRUE(QtUIHost::WaitUntilPainted(about, std::chrono::seconds(20)));
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(about, name));
        std::string bytes;
        OFiles::ReadFile(OPath::FromFsPath(OffscreenUI::OutputFolder() / name), bytes);
        return PngDecoder::Decode(bytes, name);
    };
    const Image withVersion = shot(MakeAboutDlgData(2), "about-dlg.png");
    const Image picture = shot(nullptr, "about-dlg-without-version.png");
    ASSERT_FALSE(withVersion.IsNull());
    ASSERT_FALSE(picture.IsNull());
    ASSERT_EQ(withVersion.GetWidth(), AboutPicture::kSize.cx);
    ASSERT_EQ(picture.GetWidth(), withVersion.GetWidth());
    ASSERT_EQ(picture.GetHeight(), withVersion.GetHeight());

    // Starts inside out, so the first differing pixel sets all four sides: one at (170, 78) gives
    // {170, 78, 171, 79}. Right and bottom are one past the last changed pixel.
    CRect changed{withVersion.GetWidth(), withVersion.GetHeight(), 0, 0};
    int count = 0;
    for (int y = 0; y < withVersion.GetHeight(); ++y) {
        for (int x = 0; x < withVersion.GetWidth(); ++x) {
            if (withVersion.GetPixel(x, y) == picture.GetPixel(x, y))
                continue;
            ++count;
            changed = {std::min<int>(changed.left, x), std::min<int>(changed.top, y), std::max<int>(changed.right, x + 1),
                       std::max<int>(changed.bottom, y + 1)};
        }
    }
    EXPECT_GT(count, 100) << "the version is drawn";
    // The glyphs start a little inside the measured rectangle's corner.
    EXPECT_GE(changed.left, 163);
    EXPECT_LE(changed.left, 168);
    EXPECT_GE(changed.top, 72);
    EXPECT_LE(changed.top, 80);
    // The limits are 323 across and 96 down.
    EXPECT_LE(changed.right, 163 + 160) << "one line of \"Wersja: 4.2.211.0\"";
    EXPECT_LE(changed.bottom, 72 + 24);
}
