/*
 * Chooses the picture that suits a requested size, converts it to a pixmap and shrinks it when it
 * is too large. Both pixmap and actualSize choose through Best, so the size reported matches the
 * pixmap handed out, and paint draws what pixmap returns. The icon's mode and state change
 * nothing.
 */
#include "platform/qt/QtImageIconEngine.h"

#include "platform/qt/QtConvert.h"
#include "platform/ui/Image.h"

#include <QPainter>
#include <QPixmap>

namespace {

QSize SizeOf(const Image& image)
{
    return {image.GetWidth(), image.GetHeight()};
}

// UI thread only, as pixmaps are.
QPixmap Converted(const std::shared_ptr<const Image>& image)
{
    // Shared by all engines. The weak pointer doesn't keep the picture alive, and once the picture
    // is gone it locks to null, so a new picture at the same address isn't mistaken for the old
    // one.
    static std::weak_ptr<const Image> source;
    static QImage converted;
    if (source.lock() != image) {
        converted = QtConvert::ToQImage(*image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        source = image;
    }
    return QPixmap::fromImage(converted);
}

} // namespace

QtImageIconEngine::QtImageIconEngine(const std::vector<std::shared_ptr<const Image>>& images)
{
    // Best dereferences the pictures unchecked and relies on this filter.
    for (const std::shared_ptr<const Image>& image : images) {
        if (image && !image->IsNull())
            m_images.push_back(image);
    }
}

// Needs at least one picture, so callers test for an empty list first. The reference points into
// m_images.
const std::shared_ptr<const Image>& QtImageIconEngine::Best(const QSize& size) const
{
    const auto fills = [&size](const Image& image) {
        return image.GetWidth() >= size.width() && image.GetHeight() >= size.height();
    };
    const auto area = [](const Image& image) { return image.GetWidth() * image.GetHeight(); };
    const std::shared_ptr<const Image>* best = &m_images.front();
    for (const std::shared_ptr<const Image>& image : m_images) {
        // A picture that fills the size beats one that doesn't; between two that fill, the smaller
        // area wins, otherwise the larger. With squares of 16, 32 and 48, a request for 24 goes
        // from 16 to 32 and stays there, and a request for 64 ends at 48. On a tie the earlier
        // picture stays.
        const bool better = fills(*image) == fills(**best) ? (fills(*image) ? area(*image) < area(**best)
                                                                            : area(*image) > area(**best))
                                                           : fills(*image);
        if (better)
            best = &image;
    }
    return *best;
}

QPixmap QtImageIconEngine::pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    if (m_images.empty())
        return {};
    QPixmap pixmap = Converted(Best(size));
    // Pictures are shrunk but not enlarged: 48 x 48 asked for at 64 x 64 stays as it is, and paint
    // centres it with 8 pixels on each side.
    if (pixmap.width() > size.width() || pixmap.height() > size.height())
        pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}

void QtImageIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap shown = pixmap(rect.size(), mode, state);
    painter->drawPixmap(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2, (rect.height() - shown.height()) / 2),
                        shown);
}

QSize QtImageIconEngine::actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    if (m_images.empty())
        return {};
    const QSize best = SizeOf(*Best(size));
    // The same rule as in pixmap: a 32 x 16 picture in 24 x 24 gives 24 x 12.
    return best.width() > size.width() || best.height() > size.height() ? best.scaled(size, Qt::KeepAspectRatio)
                                                                          : best;
}

QList<QSize> QtImageIconEngine::availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    QList<QSize> sizes;
    for (const std::shared_ptr<const Image>& image : m_images)
        sizes.append(SizeOf(*image));
    return sizes;
}

QIconEngine* QtImageIconEngine::clone() const
{
    // The copy shares the pictures through their shared pointers.
    return new QtImageIconEngine(m_images);
}

QString QtImageIconEngine::key() const
{
    return QStringLiteral("QtImageIconEngine");
}

bool QtImageIconEngine::isNull()
{
    return m_images.empty();
}
