/*
 * Stands between callers and the installed print backend. Printing and rendering go through only
 * for a document with pages, a positive page size and a paint function, and only when the backend
 * supplies the function needed; otherwise they answer false. Fitting a page on paper and proposing
 * a PDF's name and folder need no backend.
 */
#include "platform/ui/PagePrinter.h"

#include "platform/ui/Image.h"
#include "platform/util/OPath.h"

#include <filesystem>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace {

PagePrinter::Backend& Installed()
{
    static PagePrinter::Backend backend;
    return backend;
}

bool Printable(const PagePrinter::Document& document)
{
    return document.pageCount > 0 && document.pageSize.cx > 0 && document.pageSize.cy > 0 && document.paintPage;
}

} // namespace

void PagePrinter::SetBackend(Backend backend)
{
    Installed() = std::move(backend);
}

bool PagePrinter::PrintWithDialog(const Document& document, Wnd* parent)
{
    return Printable(document) && Installed().printWithDialog && Installed().printWithDialog(document, parent);
}

bool PagePrinter::PrintToPdf(const Document& document, const std::wstring& pdfPath)
{
    return Printable(document) && !pdfPath.empty() && Installed().printToPdf &&
           Installed().printToPdf(document, pdfPath);
}

bool PagePrinter::RenderPage(const Document& document, int page, CSize size, Image& image)
{
    // A backend that answers true but leaves the image null still counts as failed.
    return Printable(document) && page >= 0 && page < document.pageCount && size.cx > 0 && size.cy > 0 &&
           Installed().renderPage && Installed().renderPage(document, page, size, image) && !image.IsNull();
}

CRect PagePrinter::FitPage(CSize page, const CRect& paper)
{
    // An empty rectangle at the paper's corner; it also keeps the divisions below from dividing by
    // zero.
    if (page.cx <= 0 || page.cy <= 0 || paper.IsRectEmpty())
        return {paper.left, paper.top, paper.left, paper.top};
    // The smaller ratio wins, so the whole page fits: 200 by 100 on paper of 100 by 100 scales by
    // 0.5 to 100 by 50, starting 25 below the top.
    const double scale = std::min(static_cast<double>(paper.Width()) / page.cx,
                                  static_cast<double>(paper.Height()) / page.cy);
    const int width = static_cast<int>(std::lround(page.cx * scale));
    const int height = static_cast<int>(std::lround(page.cy * scale));
    const int left = paper.left + (paper.Width() - width) / 2;
    const int top = paper.top + (paper.Height() - height) / 2;
    return {left, top, left + width, top + height};
}

std::wstring PagePrinter::ProposedPdfFileName(const std::wstring& documentName)
{
    return OPath::IsSafePathComponent(documentName, L".pdf") ? documentName + L".pdf" : L"Wydruk.pdf";
}

std::wstring PagePrinter::ProposedPdfPath(const std::wstring& documentName)
{
    // A folder that is not there cannot take the file: the nearest one
    // above it that is (the home folder, for a missing "Documents").
    std::filesystem::path folder = OPath::ToFsPath(OPath::GetDocumentsFolder());
    std::error_code error;
    // The climb ends at a root, which is its own parent, or at a path with no parent. With the
    // error code, a check that fails counts as no folder instead of throwing.
    while (!std::filesystem::is_directory(folder, error) && folder.has_parent_path() && folder.parent_path() != folder)
        folder = folder.parent_path();
    return OPath::Combine(OPath::FromFsPath(folder), ProposedPdfFileName(documentName));
}
