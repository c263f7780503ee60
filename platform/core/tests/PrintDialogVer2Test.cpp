/*
 * Checks that the print dialog's preview keeps up with the window it prints. A source records its
 * value each time its page is painted, and a replacement printer backend paints that page whenever
 * a preview image is wanted. Since the loop's time is moved by hand, the recorded values show
 * exactly when the preview was made anew.
 */
#include "platform/core/IPrintSource.h"
#include "platform/core/PrintDialog_ver2.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// A window whose printed page is its value at the moment.
class ChangingSource : public IPrintSource {
public:
    explicit ChangingSource(Wnd& window) : m_window(window) {}
    std::wstring GetPrintTitle() const override { return L"Tabela 1"; }
    CSize GetPageSize() const override { return {400, 300}; }
    int GetPageCount() const override { return 1; }
    // Draws nothing and notes the value instead; the list is mutable because painting is const.
    void PaintPage(Graphics&, int) const override { paintedValues.push_back(value); }
    Wnd* GetSourceWnd() const override { return &m_window; }

    int value = 1;
    mutable std::vector<int> paintedValues;

private:
    Wnd& m_window;
};

} // namespace

// The preview follows the printed window: what it shows is drawn again
// each second, so it is what "Drukuj..." and the PDF would take.
TEST(PrintDialogVer2Test, ThePreviewIsDrawnAgainFromTheWindowEverySecond)
{
    UILoop loop(UILoop::TimeSource::Manual);
    // The page is painted only so that the source records it; the image handed back is blank but
    // has the requested size.
    PagePrinter::SetBackend({{}, {}, [](const PagePrinter::Document& document, int page, CSize size, Image& image) {
                                 FixedPitchGraphics graphics;
                                 document.paintPage(graphics, page);
                                 image = Image(size.cx, size.cy);
                                 return true;
                             }});
    Wnd panel;
    ASSERT_TRUE(panel.Create(L"", WS_VISIBLE, {0, 0, 900, 700}));
    auto source = std::make_shared<ChangingSource>(panel);
    auto* dialog = new PrintDialog_ver2(source, {});
    ASSERT_TRUE(dialog->Create(panel));
    loop.PumpUntilIdle();
    FixedPitchGraphics screen;
    dialog->Paint(screen);
    dialog->Paint(screen);
    EXPECT_EQ(source->paintedValues, std::vector<int>{1}) << "a repaint alone reuses the preview";

    source->value = 2;
    // Ten milliseconds past the interval let one refresh fall due, so exactly one new value is
    // recorded.
    loop.RunFor(std::chrono::milliseconds(PrintDialog_ver2::kRefreshMs + 10));
    dialog->Paint(screen);
    EXPECT_EQ(source->paintedValues, (std::vector<int>{1, 2}));
    panel.DestroyWindow();
    // The backend is shared by the process, so it is reset for the tests that follow.
    PagePrinter::SetBackend({});
}
