/*
 * Keeps one image of fixed size that Paint and PaintWindow draw into and that GetImage and SavePng
 * read. It is cleared only on construction, so later paints land on top of earlier ones.
 */
#include "platform/qt/QtImageSurface.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"

#include <QImage>
#include <QPainter>

struct QtImageSurface::Impl {
    QImage image;
};

QtImageSurface::QtImageSurface(int width, int height)
    : m_impl(std::make_unique<Impl>(Impl{QImage(width, height, QImage::Format_ARGB32_Premultiplied)}))
{
    // A new QImage holds whatever the memory held: what a paint leaves
    // untouched must read as transparent, not as old pixels.
    m_impl->image.fill(Qt::transparent);
}

QtImageSurface::~QtImageSurface() = default;

void QtImageSurface::Paint(const std::function<void(Graphics&)>& paint)
{
    QPainter painter(&m_impl->image);
    // Declared after the painter and so destroyed before it: the fills still waiting are written
    // while the painter is active.
    QtGraphics graphics(painter, CRect{0, 0, m_impl->image.width(), m_impl->image.height()});
    paint(graphics);
}

bool QtImageSurface::PaintWindow(const Wnd& window)
{
    QtWndWidget* widget = QtWndPeer::WidgetOf(window);
    if (!widget)
        return false;
    widget->render(&m_impl->image);
    return true;
}

Image QtImageSurface::GetImage(int width, int height) const
{
    // The proportions aren't kept: 200 x 100 asked for as 50 x 50 comes out squeezed.
    return QtConvert::ToImage(m_impl->image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool QtImageSurface::SavePng(const std::wstring& path) const
{
    return m_impl->image.save(QtConvert::ToQString(path), "PNG");
}
