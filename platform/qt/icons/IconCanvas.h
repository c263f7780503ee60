#pragma once
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <initializer_list>

// Drawing on one icon cell in a grid of units, whatever the icon's size:
// square icons are 16 units wide, so a 16x16 icon has one pixel per unit
// and a 32x32 icon two. Edges on whole units stay sharp at every size; a
// 1-unit line sits on half units.
class IconCanvas {
public:
    explicit IconCanvas(QPainter& painter) : m_painter(painter) {}

    void Fill(qreal x, qreal y, qreal w, qreal h, const QColor& colour);
    // A filled rectangle with a 1-unit outline inside its edges.
    void Box(qreal x, qreal y, qreal w, qreal h, const QColor& fill, const QColor& outline);
    void Line(std::initializer_list<QPointF> points, const QColor& colour, qreal width = 1.0);
    void Line(const QPolygonF& points, const QColor& colour, qreal width = 1.0);
    void Circle(qreal cx, qreal cy, qreal r, const QColor& fill);
    void Ring(qreal cx, qreal cy, qreal r, const QColor& colour, qreal width = 1.0);
    void Shape(const QPainterPath& path, const QColor& fill, const QColor& outline, qreal width = 1.0);
    // Fills the path from `top` at its top edge to `bottom` at its bottom edge.
    void Gradient(const QPainterPath& path, const QColor& top, const QColor& bottom);
    // A filled arrow head with its tip at `tip`, pointing away from `from`.
    void ArrowHead(QPointF from, QPointF tip, qreal size, const QColor& colour);
    // One line of text centred in the rectangle, `size` units high.
    void Text(qreal x, qreal y, qreal w, qreal h, const QString& text, const QColor& colour, qreal size);
    // Makes the area transparent again (holes).
    void Clear(const QPainterPath& path);

    // Draws what follows moved by (dx, dy) and scaled by `scale` about the
    // grid's origin, until Pop.
    void Push(qreal dx, qreal dy, qreal scale = 1.0);
    void Pop();

private:
    QPainter& m_painter;
};
