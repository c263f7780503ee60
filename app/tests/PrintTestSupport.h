#pragma once
#include "app/MainFrame.h"
#include "app/tests/OffscreenTestSupport.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/PrintDialog_ver2.h"
#include "platform/qt/QtImageSurface.h"
#include "platform/qt/QtTestInput.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/PagePrinter.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/util/OFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

// What a PDF file holds, as far as the print tests look.
struct PdfFacts {
    bool isPdf = false;
    int pages = 0;
    double width = 0; // the first page's, in points
    double height = 0;
};

inline PdfFacts ReadPdfFacts(const std::wstring& path)
{
    PdfFacts facts;
    std::string bytes;
    if (!OFiles::ReadFile(path, bytes))
        return facts;
    facts.isPdf = bytes.starts_with("%PDF-");
    static const std::regex page(R"(/Type\s*/Page[^s])");
    facts.pages = static_cast<int>(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), {}));
    static const std::regex box(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    if (std::smatch match; std::regex_search(bytes, match, box)) {
        facts.width = std::stod(match[1]);
        facts.height = std::stod(match[2]);
    }
    return facts;
}

// The print dialog shown in the frame's last active panel, or null.
inline PrintDialog_ver2* ShownPrintDialog(MainFrame& frame)
{
    if (Wnd* view = frame.GetLastActivePanelView())
        for (Wnd* child : view->GetChildren())
            if (auto* dialog = dynamic_cast<PrintDialog_ver2*>(child))
                return dialog;
    return nullptr;
}

// "Drukuj..." on the active window: the dialog fills its panel, the frame
// keeps the dialog's least size, the pages go to a PDF file of A4 paper,
// and "Zamknij" gives the frame back. `pages` 0: as many as the window
// lays out, at least one. Writes the frame with the preview and
// the first page as the printer gets it, as <name>-dialog.png and
// <name>-page.png.
inline void PrintActiveWindowToPdf(QtUIHost& ui, MainFrame& frame, const std::wstring& pdfPath,
                                   const std::string& name, bool landscape, int pages)
{
    ModuleWndBase* printed = frame.GetActiveModuleWnd();
    ASSERT_NE(printed, nullptr);
    frame.SendMessage(WM_COMMAND, 33677);
    PrintDialog_ver2* dialog = ShownPrintDialog(frame);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetClientRect(), frame.GetLastActivePanelView()->GetClientRect());
    EXPECT_TRUE(frame.GetPrintLayout().IsMinTrackSizeSet());
    EXPECT_FALSE(printed->GetWnd()->IsWindowEnabled()) << "the printed panel's windows wait";
    // A second "Drukuj..." while it is open makes no second dialog, and the
    // keys that open windows open none over it.
    frame.SendMessage(WM_COMMAND, 33677);
    const std::size_t panelWindows = frame.GetLastActivePanelView()->GetChildren().size();
    for (const unsigned key : {VK_F2, VK_F3, VK_F5})
        EXPECT_TRUE(QtTestInput::PressKeyInFocus(frame, key));
    OffscreenUI::DrainPosted(ui);
    ui.ProcessEvents(std::chrono::milliseconds(100));
    EXPECT_EQ(frame.GetLastActivePanelView()->GetChildren().size(), panelWindows);
    EXPECT_EQ(ShownPrintDialog(frame), dialog);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, name + "-dialog.png"));

    const PagePrinter::Document document = dialog->MakeDocument();
    if (pages == 0)
        pages = document.pageCount;
    ASSERT_GT(pages, 0);
    EXPECT_EQ(document.pageCount, pages);
    EXPECT_EQ(document.landscape, landscape);
    Image page;
    ASSERT_TRUE(PagePrinter::RenderPage(document, 0, landscape ? CSize{842, 595} : CSize{595, 842}, page));
    QtImageSurface surface(page.GetWidth(), page.GetHeight());
    surface.Paint([&page](Graphics& graphics) { graphics.DrawImage(page, CPoint{0, 0}); });
    EXPECT_TRUE(surface.SavePng(OPath::FromFsPath(OffscreenUI::OutputFolder() / (name + "-page.png"))));

    ASSERT_TRUE(dialog->SaveToPdf(pdfPath));
    const PdfFacts facts = ReadPdfFacts(pdfPath);
    EXPECT_TRUE(facts.isPdf);
    EXPECT_EQ(facts.pages, pages);
    // A4: 595 x 842 points.
    EXPECT_NEAR(facts.width, landscape ? 841.9 : 595.3, 1.0);
    EXPECT_NEAR(facts.height, landscape ? 595.3 : 841.9, 1.0);

    dialog->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(ShownPrintDialog(frame), nullptr);
    EXPECT_FALSE(frame.GetPrintLayout().IsMinTrackSizeSet());
    EXPECT_TRUE(printed->GetWnd()->IsWindowEnabled());
    EXPECT_EQ(frame.GetActiveModuleWnd(), printed);
}
