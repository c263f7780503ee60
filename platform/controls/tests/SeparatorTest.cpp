/*
 * Paints a separator into a small pixel raster and checks which rows hold a line and where it
 * begins. RasterGraphics catches two calls: DrawLine sets pixels and DrawText notes the caption's
 * box, so a test can work out the line's start from the caption's right edge. The raster is in the
 * control's own coordinates, with 0 as the colour of an untouched pixel, so a line drawn in colour
 * 0 would not be seen.
 */
#include "platform/controls/Separator.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/Pen.h"
#include "platform/ui/UILoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A small raster: the pixels the lines set, in their colours, and the box
// each text took.
class RasterGraphics : public FixedPitchGraphics {
public:
    RasterGraphics(int width, int height) : m_width(width), m_pixels(static_cast<std::size_t>(width * height), 0) {}

    void DrawLine(CPoint from, CPoint to, const Pen& pen) override
    {
        ASSERT_EQ(from.y, to.y) << "a separator draws level lines";
        // The right end is left out: 3 to 7 and 7 to 3 both set pixels 3 to 6. A separator must
        // therefore draw up to its width to fill the last column.
        for (int x = std::min(from.x, to.x); x < std::max(from.x, to.x); ++x)
            Set(x, from.y, pen.color);
    }
    int DrawText(const std::wstring& text, CRect& rect, unsigned format) override
    {
        const CSize size = GetTextExtent(text);
        texts.push_back({rect.left, rect.top, rect.left + size.cx, rect.top + size.cy});
        return FixedPitchGraphics::DrawText(text, rect, format);
    }
    void Set(int x, int y, COLORREF color)
    {
        // x is checked against the width on its own, because x equal to the width would otherwise
        // land on the first pixel of the next row.
        if (x >= 0 && x < m_width && y >= 0 && static_cast<std::size_t>(y * m_width + x) < m_pixels.size())
            m_pixels[static_cast<std::size_t>(y * m_width + x)] = color;
    }
    // The row's set pixels as [first, last + 1); {0, 0} for none.
    std::pair<int, int> Run(int y) const
    {
        // For pixels 5, 6 and 9 the answer is {5, 10}: only the outermost pixels count.
        int first = -1;
        int last = -1;
        for (int x = 0; x < m_width; ++x)
            if (m_pixels[static_cast<std::size_t>(y * m_width + x)] != 0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        return first < 0 ? std::pair{0, 0} : std::pair{first, last + 1};
    }
    COLORREF At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y * m_width + x)]; }

    std::vector<CRect> texts;

private:
    int m_width;
    std::vector<COLORREF> m_pixels;
};

} // namespace

// The line runs through the middle after the caption (position 0, also any
// unknown value) or along the bottom row under it (position 1); no other
// row has a pixel.
TEST(Separator, DrawsItsLineWhereItsPositionSaysWithAndWithoutCaption)
{
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd parent;
    ASSERT_TRUE(parent.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 400, 100}));
    constexpr int kWidth = 300;
    constexpr int kHeight = 13;
    struct Case {
        const wchar_t* caption;
        int pos;
        int row;
        bool afterCaption;
    };
    // With a height of 13 the middle row is 6 and the bottom row 12. Position 7 is unknown and
    // reads back as the middle.
    for (const Case& c : {Case{L"Linie siatki", 0, kHeight / 2, true}, Case{L"", 0, kHeight / 2, false},
                          Case{L"Linie siatki", 1, kHeight - 1, false}, Case{L"", 1, kHeight - 1, false},
                          Case{L"Kolorowanie", 7, kHeight / 2, true}}) {
        Separator separator;
        ASSERT_TRUE(separator.Create(c.caption, WS_CHILD | WS_VISIBLE, {10, 20, 10 + kWidth, 20 + kHeight}, &parent,
                                     1145));
        EXPECT_EQ(separator.GetLinePos(), Separator::kLineMiddle) << "the default";
        separator.SetLinePos(c.pos);
        EXPECT_EQ(separator.GetLinePos(), c.pos == 1 ? Separator::kLineBottom : Separator::kLineMiddle);
        RasterGraphics raster(kWidth, kHeight);
        separator.Paint(raster);

        const std::wstring caption = c.caption;
        ASSERT_EQ(raster.texts.size(), caption.empty() ? 0u : 1u) << c.pos;
        // The middle line starts a gap after the caption's measured right edge; the other cases
        // span the full width from 0.
        const int from = c.afterCaption ? raster.texts[0].right + Separator::kCaptionGap : 0;
        EXPECT_EQ(raster.Run(c.row), (std::pair{from, kWidth})) << c.pos << " " << caption.size();
        EXPECT_EQ(raster.At(kWidth - 1, c.row), Separator::kLineColor);
        for (int y = 0; y < kHeight; ++y) {
            if (y != c.row) {
                EXPECT_EQ(raster.Run(y), (std::pair{0, 0})) << "row " << y << ", position " << c.pos;
            }
        }
        if (!caption.empty()) {
            EXPECT_TRUE(raster.texts[0].left == 0 && raster.texts[0].top == 0) << "the caption at the top left";
        }
    }
}

// A caption as wide as the control leaves no room for a middle line; the
// bottom line is drawn under it all the same.
TEST(Separator, ACaptionFillingTheControlLeavesNoMiddleLine)
{
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd parent;
    ASSERT_TRUE(parent.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 400, 100}));
    Separator separator;
    // Forty letters in 60 pixels would leave a pixel and a half for each, so the caption overruns
    // the control.
    ASSERT_TRUE(separator.Create(std::wstring(40, L'W'), WS_CHILD | WS_VISIBLE, {0, 0, 60, 12}, &parent, 1));
    RasterGraphics middle(60, 12);
    separator.Paint(middle);
    // The raster notes a caption's box but sets no pixels for it, so a set pixel would be a line.
    for (int y = 0; y < 12; ++y)
        EXPECT_EQ(middle.Run(y), (std::pair{0, 0})) << y;
    separator.SetLinePos(Separator::kLineBottom);
    RasterGraphics bottom(60, 12);
    separator.Paint(bottom);
    EXPECT_EQ(bottom.Run(11), (std::pair{0, 60}));
}
