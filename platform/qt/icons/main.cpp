// Draws the program's icon strips into resources/images and its window icon
// into resources/Style: run by hand after changing a glyph, then commit the
// PNG files it wrote.
#include "platform/qt/icons/IconCanvas.h"
#include "platform/qt/icons/IconStrips.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

QImage DrawStrip(const IconStrip& strip)
{
    QImage image(strip.width * static_cast<int>(strip.glyphs.size()), strip.height,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    IconCanvas canvas(painter);
    for (size_t i = 0; i < strip.glyphs.size(); ++i) {
        canvas.Push(static_cast<qreal>(i) * strip.width, 0, static_cast<qreal>(strip.width) / strip.gridWidth);
        strip.glyphs[i](canvas);
        canvas.Pop();
    }
    return image;
}

bool Save(const IconStrip& strip, const QString& path)
{
    if (DrawStrip(strip).save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    // The chart-type pictures carry captions, which need the font database.
    QGuiApplication application(argc, argv);
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    if (!resources.exists("images") || !resources.exists("Style")) {
        std::fprintf(stderr, "no images and Style folders in %s\n", argv[1]);
        return 1;
    }
    int failed = 0;
    for (const IconStrip& strip : AllIconStrips())
        failed += Save(strip, resources.filePath("images/" + QString::number(strip.pngId) + ".png")) ? 0 : 1;
    failed += Save(AppIconImage(), resources.filePath("Style/AppIcon.png")) ? 0 : 1;
    return failed == 0 ? 0 : 1;
}
