/*
 * Shows one page of a print source as paper on a grey desk, with buttons to leaf, print and save.
 * The timer and the leafing buttons meet in ShowPage, which drops the cached image so that OnPaint
 * renders it again. Printing, saving and the preview each take a fresh document from MakeDocument,
 * so they follow the source's present state. The closing handler is called from OnCancel or
 * OnDestroy, and once created the object is deleted in PostNcDestroy.
 */
#include "platform/core/PrintDialog_ver2.h"

#include "platform/core/IPrintSource.h"
#include "platform/ui/DialogControl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Pen.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/OPath.h"

#include <algorithm>
#include <utility>

namespace {

constexpr COLORREF kDeskColour = RGB(128, 128, 128);
constexpr COLORREF kShadowColour = RGB(64, 64, 64);
constexpr int kButtonRowHeight = 30;
constexpr int kPaperGap = 12;
// A4's sides in tenths of a millimetre.
constexpr CSize kA4{2100, 2970};

// Pages count from zero inside and from one for the user: page 0 of 3 reads "Strona 1 z 3", and
// without pages the text is "Strona 0 z 0".
std::wstring PageText(int page, int count)
{
    return L"Strona " + std::to_wstring(count > 0 ? page + 1 : 0) + L" z " + std::to_wstring(count);
}

} // namespace

PrintDialog_ver2::PrintDialog_ver2(std::shared_ptr<IPrintSource> source, ClosedHandler onClosed)
    : Dialog(0, nullptr), m_source(std::move(source)), m_onClosed(std::move(onClosed))
{
    m_template.caption = L"Drukowanie";
    m_template.cx = 330;
    m_template.cy = 230;
    // WS_CLIPCHILDREN keeps OnPaint, which fills the button row too, from drawing over the
    // buttons.
    m_template.styles = {"WS_CHILD", "WS_VISIBLE", "WS_CLIPCHILDREN"};
    m_template.controls = {
        {"button", kIdPrint, 4, 3, 56, 14, L"Drukuj...", {"BS_DEFPUSHBUTTON", "WS_TABSTOP", "WS_GROUP"}},
        {"button", kIdSavePdf, 64, 3, 76, 14, L"Zapisz jako PDF...", {"BS_PUSHBUTTON", "WS_TABSTOP"}},
        {"button", kIdPrevious, 150, 3, 20, 14, L"<", {"BS_PUSHBUTTON", "WS_TABSTOP"}},
        {"static", kIdPage, 172, 5, 64, 10, L"", {"SS_CENTER"}},
        {"button", kIdNext, 238, 3, 20, 14, L">", {"BS_PUSHBUTTON", "WS_TABSTOP"}},
        {"button", IDCANCEL, 268, 3, 56, 14, L"Zamknij", {"BS_PUSHBUTTON", "WS_TABSTOP"}},
    };
}

bool PrintDialog_ver2::Create(Wnd& parent)
{
    if (!CreateIndirect(m_template, &parent))
        return false;
    // Set only once the window exists, so PostNcDestroy does not delete an object whose creation
    // failed and which the caller still holds.
    m_ownsItself = true;
    // It fills the panel and follows its size.
    ModifyStyle(0, WS_MAXIMIZE);
    MoveWindow(parent.GetClientRect());
    BringWindowToTop();
    return true;
}

CSize PrintDialog_ver2::GetMinimalSize() const
{
    const CRect size = MapDialogRect({0, 0, m_template.cx, m_template.cy});
    return {size.Width(), size.Height()};
}

PagePrinter::Document PrintDialog_ver2::MakeDocument() const
{
    PagePrinter::Document document;
    if (!m_source || !m_source->GetSourceWnd())
        return document;
    document.name = m_source->GetPrintTitle();
    document.pageSize = m_source->GetPageSize();
    document.landscape = m_source->IsLandscape();
    document.pageCount = m_source->GetPageCount();
    // The lambda holds its own share of the source, so the source stays alive as long as the
    // document does, even past this dialog.
    document.paintPage = [source = m_source](Graphics& graphics, int page) { source->PaintPage(graphics, page); };
    return document;
}

void PrintDialog_ver2::ShowPage(int page)
{
    const int count = MakeDocument().pageCount;
    // With 3 pages a request for page 3 gives 2 and one for -1 gives 0. Without pages the upper
    // bound is raised from -1 to 0, since clamp needs bounds in order.
    m_page = std::clamp(page, 0, std::max(count - 1, 0));
    m_preview = {};
    UpdatePageControls();
    Invalidate();
}

bool PrintDialog_ver2::SaveToPdf(const std::wstring& path)
{
    if (PagePrinter::PrintToPdf(MakeDocument(), path))
        return true;
    MessageBox(this, L"Nie udało się zapisać wydruku do pliku:\n" + path, L"Drukowanie", MB_OK | MB_ICONERROR);
    return false;
}

bool PrintDialog_ver2::OnInitDialog()
{
    Dialog::OnInitDialog();
    UpdatePageControls();
    SetTimer(kRefreshTimer, kRefreshMs);
    return true;
}

// Going through ShowPage also pulls m_page back when the source has lost pages since the last
// tick.
void PrintDialog_ver2::OnTimer(unsigned id)
{
    if (id != kRefreshTimer)
        return Dialog::OnTimer(id);
    // The printed window goes on changing: the preview shows what a print now would.
    ShowPage(m_page);
}

bool PrintDialog_ver2::OnCommand(WParam wParam, LParam lParam)
{
    switch (static_cast<unsigned>(wParam & 0xFFFF)) {
    case kIdPrint:
        PagePrinter::PrintWithDialog(MakeDocument(), this);
        return true;
    case kIdSavePdf:
        AskPdfPathAndSave();
        return true;
    case kIdPrevious:
        // No bounds check is needed here, as ShowPage clamps.
        ShowPage(m_page - 1);
        return true;
    case kIdNext:
        ShowPage(m_page + 1);
        return true;
    default:
        return Dialog::OnCommand(wParam, lParam);
    }
}

void PrintDialog_ver2::AskPdfPathAndSave()
{
    const std::wstring title = m_source ? m_source->GetPrintTitle() : std::wstring{};
    FileDialog dialog(false, L"pdf", PagePrinter::ProposedPdfFileName(title),
                      OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST, L"Dokument PDF (*.pdf)|*.pdf||",
                      this);
    // Where the user keeps documents, not wherever the program was started.
    dialog.SetInitialFolder(OPath::GetDocumentsFolder());
    if (dialog.DoModal() == IDOK)
        SaveToPdf(dialog.GetPathName());
}

void PrintDialog_ver2::OnCancel()
{
    // The owner is told first, while the printed window can still be named.
    Wnd* printed = m_source ? m_source->GetSourceWnd() : nullptr;
    // The handler is taken into a local because DestroyWindow can reach PostNcDestroy, which
    // deletes this object; past that call only locals are used.
    ClosedHandler onClosed = std::move(m_onClosed);
    DestroyWindow();
    if (onClosed)
        onClosed(printed);
}

void PrintDialog_ver2::UpdatePageControls()
{
    const int count = MakeDocument().pageCount;
    if (Wnd* page = GetDlgItem(kIdPage))
        page->SetWindowText(PageText(m_page, count));
    if (Wnd* previous = GetDlgItem(kIdPrevious))
        previous->EnableWindow(m_page > 0);
    // m_page counts from zero: at index 2 of 3 pages, 3 < 3 is false and the button goes off.
    if (Wnd* next = GetDlgItem(kIdNext))
        next->EnableWindow(m_page + 1 < count);
    if (Wnd* print = GetDlgItem(kIdPrint))
        print->EnableWindow(count > 0);
    if (Wnd* save = GetDlgItem(kIdSavePdf))
        save->EnableWindow(count > 0);
}

CRect PrintDialog_ver2::PaperRect() const
{
    const CRect client = GetClientRect();
    const CRect area{client.left + kPaperGap, client.top + kButtonRowHeight + kPaperGap, client.right - kPaperGap,
                     client.bottom - kPaperGap};
    const bool landscape = m_source && m_source->IsLandscape();
    // A landscape source gets the sides swapped, 2970 by 2100.
    return PagePrinter::FitPage(landscape ? CSize{kA4.cy, kA4.cx} : kA4, area);
}

bool PrintDialog_ver2::OnEraseBkgnd(Graphics&)
{
    return true; // OnPaint covers the whole client area
}

void PrintDialog_ver2::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    graphics.FillSolidRect({client.left, client.top, client.right, kButtonRowHeight}, DialogControl::Look::Face);
    graphics.FillSolidRect({client.left, kButtonRowHeight, client.right, client.bottom}, kDeskColour);
    const CRect paper = PaperRect();
    // A panel too small to hold any paper shows just the button row and the desk.
    if (paper.IsRectEmpty())
        return;
    graphics.FillSolidRect({paper.left + 4, paper.top + 4, paper.right + 4, paper.bottom + 4}, kShadowColour);
    // The image is rendered when its size is not the paper's, which is also how one emptied by
    // ShowPage or OnSize gets made again. A failed rendering leaves it null: blank white paper is
    // drawn and the next paint tries again.
    if (m_preview.GetWidth() != paper.Width() || m_preview.GetHeight() != paper.Height())
        if (!PagePrinter::RenderPage(MakeDocument(), m_page, {paper.Width(), paper.Height()}, m_preview))
            m_preview = {};
    if (m_preview.IsNull())
        graphics.FillSolidRect(paper, RGB(255, 255, 255));
    else
        graphics.DrawImage(m_preview, paper, {0, 0, m_preview.GetWidth(), m_preview.GetHeight()});
    graphics.DrawRectangle(paper, Pen{Pen::Solid, 1, kShadowColour});
}

void PrintDialog_ver2::OnSize(unsigned type, int cx, int cy)
{
    Dialog::OnSize(type, cx, cy);
    m_preview = {};
    Invalidate();
}

void PrintDialog_ver2::OnDestroy()
{
    Dialog::OnDestroy();
    // The member is emptied before the call, so the handler cannot run from here a second time.
    // The printed window is not looked up at this point, hence the null.
    if (ClosedHandler onClosed = std::exchange(m_onClosed, nullptr))
        onClosed(nullptr);
}

void PrintDialog_ver2::PostNcDestroy()
{
    // Nothing may touch the object after the delete, so this stays the last statement.
    if (m_ownsItself)
        delete this;
}
