#include "class_mark.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

void paintClassMark(QPainter* painter, const QRectF& box, const QString& kind,
                    const QColor& colour) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal size = std::min(box.width(), box.height());
    // Strokes thick enough to read at 10 px, and to leave a hole inside the ring.
    const qreal pen = std::max<qreal>(1.5, size * 0.16);
    const QRectF inner = QRectF(box.center() - QPointF(size, size) / 2, QSizeF(size, size))
                             .adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    if (kind == QLatin1String("nonmetal")) {
        painter->setPen(QPen(colour, pen));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(inner);
    } else if (kind == QLatin1String("metalloid")) {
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
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawRect(inner.adjusted(-pen / 2, -pen / 2, pen / 2, pen / 2));
    }
    painter->restore();
}

ClassMark::ClassMark(QQuickItem* parent) : ScoreMark(parent) { setKind(QStringLiteral("metal")); }

void ClassMark::paint(QPainter* painter) {
    paintClassMark(painter, QRectF(0, 0, width(), height()), kind(), color());
}
