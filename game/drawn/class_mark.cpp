#include "class_mark.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

void paintClassMark(QPainter* painter, const QRectF& box, content::ElementClass kind,
                    const QColor& colour) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal size = std::min(box.width(), box.height());
    // Strokes thick enough to read at 10 px, and to leave a hole inside the ring.
    const qreal pen = std::max<qreal>(1.5, size * 0.16);
    const QRectF square(box.center() - QPointF(size, size) / 2, QSizeF(size, size));
    const QRectF inner = square.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    switch (kind) {
    case content::ElementClass::Nonmetal:
        painter->setPen(QPen(colour, pen));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(inner);
        break;
    case content::ElementClass::Metalloid: {
        const QPointF c = inner.center();
        const qreal half = inner.width() / 2;
        QPainterPath diamond;
        diamond.moveTo(c.x(), c.y() - half);
        diamond.lineTo(c.x() + half, c.y());
        diamond.lineTo(c.x(), c.y() + half);
        diamond.lineTo(c.x() - half, c.y());
        diamond.closeSubpath();
        QPainterPath lowerHalf;
        lowerHalf.addRect(QRectF(inner.left() - pen, c.y(), inner.width() + 2 * pen, half + pen));
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawPath(diamond.intersected(lowerHalf));
        painter->setPen(QPen(colour, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(diamond);
        break;
    }
    case content::ElementClass::Metal:
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawRect(square);
        break;
    }
    painter->restore();
}

ClassMark::ClassMark(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitSize(8, 8);
}

void ClassMark::setKind(content::ElementClass kind) {
    if (kind == kind_) return;
    kind_ = kind;
    update();
    emit markChanged();
}

void ClassMark::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
    emit markChanged();
}

void ClassMark::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    paintClassMark(painter, QRectF(0, 0, width(), height()), kind_, color_);
}
