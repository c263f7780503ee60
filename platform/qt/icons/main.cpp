// Draws the program's icon strips into resources/images: run by hand after
// changing a glyph, then commit the PNG files it wrote.
#include "platform/qt/icons/IconCanvas.h"
#include "platform/qt/icons/IconStrips.h"

#include <QDir>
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

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources/images folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "no folder %s\n", argv[1]);
        return 1;
    }
    int failed = 0;
    for (const IconStrip& strip : AllIconStrips()) {
        const QString path = folder.filePath(QString::number(strip.pngId) + ".png");
        if (!DrawStrip(strip).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
