/*
 * Checks how PagePrinter fits a page onto paper, and which requests it turns down before they
 * reach the backend. The backend is a set of three functions held by PagePrinter rather than by a
 * test object, so the test sets an empty one first and again at the end.
 */
#include "platform/ui/PagePrinter.h"

#include "platform/ui/Image.h"

#include <gtest/gtest.h>

TEST(PagePrinterTest, APageIsScaledToFitThePaperAndCentred)
{
    struct Case {
        CSize page;
        CRect paper;
        CRect placed;
    };
    // The smaller of the two side ratios is the scale. A 100x50 page on 200x200 paper could grow 2
    // or 4 times; 2 gives 200x100, and the 100 left over is split into 50 above and 50 below.
    for (const Case& c : {
             Case{{100, 50}, {0, 0, 200, 200}, {0, 50, 200, 150}},     // wide: full width
             Case{{50, 100}, {0, 0, 200, 200}, {50, 0, 150, 200}},     // tall: full height
             Case{{400, 400}, {10, 20, 110, 220}, {10, 70, 110, 170}}, // shrunk, offset paper
             Case{{0, 100}, {0, 0, 200, 200}, {0, 0, 0, 0}},           // no page: nothing
         })
        EXPECT_EQ(PagePrinter::FitPage(c.page, c.paper), c.placed) << c.page.cx << "x" << c.page.cy;
}

TEST(PagePrinterTest, NothingPrintsWithoutABackendOrWithoutPages)
{
    int painted = 0;
    PagePrinter::Document document{L"d", {100, 100}, false, 1, [&painted](Graphics&, int) { ++painted; }};
    Image image;
    PagePrinter::SetBackend({});
    EXPECT_FALSE(PagePrinter::PrintToPdf(document, L"/tmp/x.pdf"));
    EXPECT_FALSE(PagePrinter::RenderPage(document, 0, {10, 10}, image));

    // Counts the requests that reach the backend. Its functions answer true each time, so a false
    // below comes from PagePrinter's own checks.
    int calls = 0;
    PagePrinter::SetBackend({[&calls](const PagePrinter::Document&, Wnd*) { return ++calls > 0; },
                             [&calls](const PagePrinter::Document&, const std::wstring&) { return ++calls > 0; },
                             [&calls](const PagePrinter::Document&, int, CSize size, Image& out) {
                                 out = Image(size.cx, size.cy);
                                 return ++calls > 0;
                             }});
    EXPECT_TRUE(PagePrinter::PrintToPdf(document, L"/tmp/x.pdf"));
    // Pages count from 0, so a document of one page has only page 0.
    EXPECT_FALSE(PagePrinter::RenderPage(document, 1, {10, 10}, image)) << "past the last page";
    EXPECT_TRUE(PagePrinter::RenderPage(document, 0, {10, 10}, image));
    document.pageCount = 0;
    EXPECT_FALSE(PagePrinter::PrintWithDialog(document, nullptr));
    // Only the PDF and page 0 got through; the page past the end and the empty document were
    // stopped earlier.
    EXPECT_EQ(calls, 2);
    PagePrinter::SetBackend({});
}
