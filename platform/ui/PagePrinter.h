#pragma once
#include "platform/util/Geometry.h"

#include <functional>
#include <string>

class Graphics;
class Image;
class Wnd;

// Prints a document of pages: on a printer the user picks, into a PDF
// file, or as a picture of one page for a preview. A page is drawn through
// Graphics at its own size in pixels and comes out scaled to fit the paper,
// its shape kept. The window system's backend does the work (installing its
// functions); without one nothing prints and every call answers false.
// UI thread only.
class PagePrinter {
public:
    struct Document {
        std::wstring name;
        // One page as the document draws it, in pixels.
        CSize pageSize;
        bool landscape = false;
        int pageCount = 0;
        // Draws page `page` (0-based) over (0, 0, pageSize).
        std::function<void(Graphics& graphics, int page)> paintPage;
    };
    struct Backend {
        std::function<bool(const Document&, Wnd* parent)> printWithDialog;
        std::function<bool(const Document&, const std::wstring& pdfPath)> printToPdf;
        std::function<bool(const Document&, int page, CSize size, Image& image)> renderPage;
    };

    static void SetBackend(Backend backend);

    // Asks for the printer and its settings; false when cancelled or failed.
    static bool PrintWithDialog(const Document& document, Wnd* parent);
    // Writes every page into the file, replacing it whole; false when it
    // could not.
    static bool PrintToPdf(const Document& document, const std::wstring& pdfPath);
    // The page on paper scaled into `size` pixels, white around it.
    static bool RenderPage(const Document& document, int page, CSize size, Image& image);

    // Where a page of `page` pixels goes on paper of `paper`: scaled to fit,
    // centred.
    static CRect FitPage(CSize page, const CRect& paper);
    // The PDF file proposed for a document of that name, in the user's
    // documents folder (OPath::GetDocumentsFolder), or the nearest folder
    // above it that exists: "<name>.pdf", or "Wydruk.pdf" for a name that
    // cannot name a file.
    static std::wstring ProposedPdfFileName(const std::wstring& documentName);
    static std::wstring ProposedPdfPath(const std::wstring& documentName);
};
