/*
 * Supplies the three functions of the printing backend: printing through a dialog, writing a PDF
 * and rendering one page as a picture. The first two go through PaintDocument, which sets the page
 * layout and starts the pages; the picture is laid out by RenderPage itself. All of them draw with
 * PaintPage, which maps the document's own page units onto the paper. A false result means a
 * failure or, from the dialog, also a cancelled print.
 */
#include "platform/qt/QtPagePrinter.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/Image.h"
#include "platform/util/OFiles.h"

#include <QBuffer>
#include <QEvent>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cstring>

namespace {

// Dots per inch: the 190 mm left between the side margins of an upright A4 page come to about 2244
// pixels.
constexpr int kPdfResolution = 300;
const QMarginsF kMarginsMm{10, 10, 10, 10};

// One page drawn into `paper` (device pixels) through the painter.
void PaintPage(QPainter& painter, const PagePrinter::Document& document, int page, const CRect& paper)
{
    const CRect placed = PagePrinter::FitPage(document.pageSize, paper);
    painter.save();
    // The move comes before the scaling, so the offset stays in device pixels. With a page 1000
    // units wide placed 500 pixels wide at left 20, x = 100 lands at 20 + 50 = 70.
    painter.translate(placed.left, placed.top);
    painter.scale(static_cast<double>(placed.Width()) / document.pageSize.cx,
                  static_cast<double>(placed.Height()) / document.pageSize.cy);
    const CRect area{0, 0, document.pageSize.cx, document.pageSize.cy};
    // Set under the scaling, so the clip is in page units, like the area given to QtGraphics.
    painter.setClipRect(QtConvert::ToQRect(area));
    QtGraphics graphics(painter, area);
    document.paintPage(graphics, page);
    painter.restore();
}

// Every page on the device, in A4 with the document's orientation.
bool PaintDocument(QPagedPaintDevice& device, const PagePrinter::Document& document)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     kMarginsMm, QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The part of the sheet inside the margins. The painter's origin is already at its corner, so
    // only its width and height are passed on.
    const QRect paper = device.pageLayout().paintRectPixels(device.logicalDpiX());
    for (int page = 0; page < document.pageCount; ++page) {
        // The painter's begin has opened the first page; a new page before it would leave a blank
        // sheet.
        if (page > 0 && !device.newPage())
            return false;
        PaintPage(painter, document, page, {0, 0, paper.width(), paper.height()});
    }
    return painter.end();
}

bool PrintToPdf(const PagePrinter::Document& document, const std::wstring& path)
{
    // The PDF is built in memory and reaches the disk only when complete, so a failed paint leaves
    // a file already at the path untouched.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before its bytes are read.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(QtConvert::ToQString(document.name));
        writer.setCreator(QStringLiteral("Valmoro 4"));
        if (!PaintDocument(writer, document))
            return false;
    }
    const QByteArray& bytes = buffer.data();
    return !bytes.isEmpty() &&
           OFiles::WriteFileAtomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Qt proposes the working folder for "Drukuj do pliku (PDF)"; the program
// proposes the user's documents, as "Zapisz jako PDF..." does. Qt fills the
// file name as the dialog is shown, so it is replaced once shown.
class PdfFileProposal : public QObject {
public:
    explicit PdfFileProposal(QString path) : m_path(std::move(path)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A dialog without such a field is left as it is. The event is passed on in each case, so
        // the dialog still handles its own showing.
        if (event->type() == QEvent::Show)
            if (auto* file = watched->findChild<QLineEdit*>(QStringLiteral("filename")))
                file->setText(m_path);
        return false;
    }

private:
    QString m_path;
};

bool PrintWithDialog(const PagePrinter::Document& document, Wnd* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QtConvert::ToQString(document.name));
    printer.setPageOrientation(document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFromTo(1, document.pageCount);
    QPrintDialog dialog(&printer, parent ? QtWndPeer::WidgetOf(*parent) : nullptr);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    PdfFileProposal proposal(QtConvert::ToQString(PagePrinter::ProposedPdfPath(document.name)));
    dialog.installEventFilter(&proposal);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PagePrinter::Document chosen = document;
    int first = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        // The dialog counts pages from 1, the document from 0. Pages 3 to 5 of 10 give first = 2,
        // last = 5 and a count of 3. The lower bound for last keeps at least one page: a range of
        // 5 to 2 prints page 5 alone.
        first = std::clamp(printer.fromPage(), 1, document.pageCount) - 1;
        const int last = std::clamp(printer.toPage(), first + 1, document.pageCount);
        chosen.pageCount = last - first;
        // PaintDocument counts from 0 again, so the offset is added here: its page 0 is the
        // document's page 2 in that example. The reference to the document holds because printing
        // ends before this function returns.
        chosen.paintPage = [&document, first](Graphics& graphics, int page) { document.paintPage(graphics, first + page); };
    }
    return PaintDocument(printer, chosen);
}

bool RenderPage(const PagePrinter::Document& document, int page, CSize size, Image& image)
{
    // The preview shows the page on A4 paper of the document's orientation.
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // Whole millimetres, 210 x 297, with the sides swapped for landscape.
    const CSize paperMm = document.landscape ? CSize{static_cast<int>(a4.height()), static_cast<int>(a4.width())}
                                             : CSize{static_cast<int>(a4.width()), static_cast<int>(a4.height())};
    const CRect paper = PagePrinter::FitPage(paperMm, {0, 0, size.cx, size.cy});
    QImage picture(size.cx, size.cy, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        // The scope ends the painter before the picture is converted.
        QPainter painter(&picture);
        // Pixels per millimetre: upright paper 420 pixels wide gives 2, so each margin takes 20
        // pixels and 380 remain across.
        const double perMm = static_cast<double>(paper.Width()) / paperMm.cx;
        const CRect printable{paper.left + static_cast<int>(kMarginsMm.left() * perMm),
                              paper.top + static_cast<int>(kMarginsMm.top() * perMm),
                              paper.right - static_cast<int>(kMarginsMm.right() * perMm),
                              paper.bottom - static_cast<int>(kMarginsMm.bottom() * perMm)};
        PaintPage(painter, document, page, printable);
    }
    image = QtConvert::ToImage(picture);
    return !image.IsNull();
}

} // namespace

PagePrinter::Backend QtPagePrinter::MakeBackend()
{
    // The order must match the order of the Backend's members.
    return {&PrintWithDialog, &PrintToPdf, &RenderPage};
}
