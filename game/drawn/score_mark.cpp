#include "score_mark.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

ScoreMark::ScoreMark(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitSize(16, 16);
}

void ScoreMark::setKind(const QString& kind) {
    if (kind == kind_) return;
    kind_ = kind;
    update();
    emit kindChanged();
}

void ScoreMark::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
    emit colorChanged();
}

void ScoreMark::paint(QPainter* painter) {
    const qreal w = width();
    const qreal h = height();
    const qreal stroke = std::max<qreal>(2, w * 0.16);
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(color_, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (kind_ == QLatin1String("correct")) {
        QPainterPath tick;
        tick.moveTo(w * 0.12, h * 0.56);
        tick.lineTo(w * 0.38, h * 0.82);
        tick.lineTo(w * 0.88, h * 0.2);
        painter->setPen(pen);
        painter->drawPath(tick);
    } else if (kind_ == QLatin1String("wrong")) {
        const qreal in = stroke / 2 + w * 0.06;
        painter->setPen(pen);
        painter->drawLine(QPointF(in, in), QPointF(w - in, h - in));
        painter->drawLine(QPointF(w - in, in), QPointF(in, h - in));
    } else if (kind_ == QLatin1String("time")) {
        pen.setWidthF(stroke * 0.8);
        painter->setPen(pen);
        const qreal in = pen.widthF() / 2;
        painter->drawEllipse(QRectF(in, in, w - 2 * in, h - 2 * in));
        const QPointF centre(w / 2, h / 2);
        painter->drawLine(centre, QPointF(w / 2, h * 0.22));
        painter->drawLine(centre, QPointF(w * 0.74, h / 2));
    } else if (kind_ == QLatin1String("more") || kind_ == QLatin1String("back")) {
        // A chevron: on to something, or back from it.
        const bool back = kind_ == QLatin1String("back");
        QPainterPath chevron;
        chevron.moveTo(w * (back ? 0.66 : 0.34), h * 0.14);
        chevron.lineTo(w * (back ? 0.3 : 0.7), h * 0.5);
        chevron.lineTo(w * (back ? 0.66 : 0.34), h * 0.86);
        painter->setPen(pen);
        painter->drawPath(chevron);
    }
}
