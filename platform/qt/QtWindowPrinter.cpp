#include "platform/qt/QtWindowPrinter.h"

#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/Image.h"

#include <QImage>
#include <QPixmap>

#include <cstring>

bool QtWindowPrinter::PrintClient(const Wnd& window, Image& image)
{
    QtWndWidget* widget = QtWndPeer::WidgetOf(window);
    if (!widget)
        return false;
    // Both keep a pixel as the word 0xAARRGGBB.
    const QImage grabbed = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    Image printed(grabbed.width(), grabbed.height());
    if (printed.IsNull())
        return false;
    for (int y = 0; y < grabbed.height(); ++y)
        std::memcpy(printed.Bits() + static_cast<std::size_t>(y) * static_cast<std::size_t>(grabbed.width()),
                    grabbed.constScanLine(y), static_cast<std::size_t>(grabbed.width()) * sizeof(std::uint32_t));
    image = std::move(printed);
    return true;
}
