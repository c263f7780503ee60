#pragma once
#include <QIconEngine>

#include <memory>
#include <vector>

class Image;

// A window's icon from its pictures, turned into pixmaps only when asked
// for one: the window system asks when it shows the icon, offscreen never.
// The last picture turned is kept, as every window of the program is given
// the same one.
class QtImageIconEngine : public QIconEngine {
public:
    // Null and empty pictures are left out.
    explicit QtImageIconEngine(const std::vector<std::shared_ptr<const Image>>& images);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    // The smallest picture that fills `size`, else the largest.
    const std::shared_ptr<const Image>& Best(const QSize& size) const;

    std::vector<std::shared_ptr<const Image>> m_images;
};
