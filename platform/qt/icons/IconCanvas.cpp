/*
 * Turns drawing calls in grid units into QPainter operations on the one painter the canvas refers
 * to. Outline and fill calls set the pen and brush they need, so glyphs can mix them in any order
 * without inheriting a colour. Scale and position come from the painter's transform, which Push
 * changes and Pop restores; the two must be paired.
 */
#include "platform/qt/icons/IconCanvas.h"

#include <QFont>

#include <QLineF>
#include <QLinearGradient>

#include <cmath>

void IconCanvas::Fill(qreal x, qreal y, qreal w, qreal h, const QColor& colour)
{
    m_painter.fillRect(QRectF(x, y, w, h), colour);
}

void IconCanvas::Box(qreal x, qreal y, qreal w, qreal h, const QColor& fill, const QColor& outline)
{
    Fill(x, y, w, h, outline);
    // The outline colour covers the whole rectangle first, so a translucent fill would show it
    // through. A 10x6 box keeps an 8x4 interior.
    Fill(x + 1, y + 1, w - 2, h - 2, fill);
}

void IconCanvas::Line(std::initializer_list<QPointF> points, const QColor& colour, qreal width)
{
    Line(QPolygonF(QList<QPointF>(points)), colour, width);
}

void IconCanvas::Line(const QPolygonF& points, const QColor& colour, qreal width)
{
    // Flat caps end the stroke exactly at its end points, without spilling half a width past them.
    m_painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolyline(points);
}

void IconCanvas::Circle(qreal cx, qreal cy, qreal r, const QColor& fill)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(fill);
    m_painter.drawEllipse(QPointF(cx, cy), r, r);
}

void IconCanvas::Ring(qreal cx, qreal cy, qreal r, const QColor& colour, qreal width)
{
    m_painter.setPen(QPen(colour, width));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(QPointF(cx, cy), r, r);
}

void IconCanvas::Shape(const QPainterPath& path, const QColor& fill, const QColor& outline, qreal width)
{
    // An invalid colour, such as a default QColor(), turns the outline or the fill off.
    m_painter.setPen(outline.isValid() ? QPen(outline, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                                       : QPen(Qt::NoPen));
    m_painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    m_painter.drawPath(path);
}

void IconCanvas::Gradient(const QPainterPath& path, const QColor& top, const QColor& bottom)
{
    const QRectF bounds = path.boundingRect();
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    m_painter.fillPath(path, gradient);
}

void IconCanvas::ArrowHead(QPointF from, QPointF tip, qreal size, const QColor& colour)
{
    // The axis runs back from the tip, so shortening it to size finds the middle of the base. Tip
    // (8,2), from (8,14) and size 5 give back (8,7), across (-3,0) and corners (5,7) and (11,7).
    const QLineF axis(tip, from);
    QLineF side = axis;
    side.setLength(size);
    const QPointF back = side.p2();
    const QPointF across(-(back.y() - tip.y()) * 0.6, (back.x() - tip.x()) * 0.6);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + across);
    head.lineTo(back - across);
    head.closeSubpath();
    Shape(head, colour, QColor());
}

void IconCanvas::Clear(const QPainterPath& path)
{
    const QPainter::CompositionMode mode = m_painter.compositionMode();
    m_painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // Clear mode ignores the black; only the path's coverage matters.
    m_painter.fillPath(path, Qt::black);
    m_painter.setCompositionMode(mode);
}

void IconCanvas::Push(qreal dx, qreal dy, qreal scale)
{
    m_painter.save();
    // Translating before scaling keeps dx and dy in the outer units: Push(64, 0, 2) puts x = 3 at
    // 70.
    m_painter.translate(dx, dy);
    m_painter.scale(scale, scale);
}

void IconCanvas::Pop() { m_painter.restore(); }

void IconCanvas::Text(qreal x, qreal y, qreal w, qreal h, const QString& text, const QColor& colour, qreal size)
{
    m_painter.save();
    QFont font(QStringLiteral("Liberation Sans"));
    // The fraction is dropped, so 7.5 becomes 7, and a size below 1 would give an invalid 0.
    font.setPixelSize(static_cast<int>(size));
    m_painter.setFont(font);
    m_painter.setPen(colour);
    m_painter.drawText(QRectF(x, y, w, h), Qt::AlignCenter, text);
    m_painter.restore();
}
