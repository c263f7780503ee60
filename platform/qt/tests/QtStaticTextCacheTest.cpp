#include "platform/qt/QtStaticTextCache.h"

#include "QtTestSupport.h"

#include <QFont>

#include <algorithm>

// Live prices make new texts without end: the pictures of one font stay
// within their budget however many are drawn, and each still shows its text.
TEST(QtStaticTextCacheTest, PicturesStayWithinTheirBudget)
{
    QtStaticTextCache::Lines lines(QFont(QStringLiteral("DejaVu Sans"), 11));
    qsizetype most = 0;
    for (int i = 0; i < 30000; ++i) {
        const QImage& picture = lines.GetPicture(QString::number(1000 + i * 0.0137, 'f', 4), qRgb(0, 0, 0));
        ASSERT_FALSE(picture.isNull());
        most = std::max(most, lines.GetPictureBytes());
    }
    EXPECT_LE(most, QtStaticTextCache::kMaxPictureBytes + 16 * 1024);
    const QImage& eights = lines.GetPicture(QStringLiteral("8888"), qRgb(0, 0, 0));
    int inked = 0;
    for (int y = 0; y < eights.height(); ++y)
        for (int x = 0; x < eights.width(); ++x)
            inked += qAlpha(eights.pixel(x, y)) > 128;
    EXPECT_GT(inked, 20);
}
