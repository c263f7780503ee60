/*
 * Grabs a window's widget, children included, as an Image; `image` is assigned only after a
 * successful conversion, so on failure the caller's picture stays as it was.
 */
#include "platform/qt/QtWindowPrinter.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/Image.h"

#include <QImage>
#include <QPixmap>

bool QtWindowPrinter::PrintClient(const Wnd& window, Image& image)
{
    QtWndWidget* widget = QtWndPeer::WidgetOf(window);
    if (!widget)
        return false;
    Image printed = QtConvert::ToImage(widget->grab().toImage());
    if (printed.IsNull())
        return false;
    image = std::move(printed);
    return true;
}
