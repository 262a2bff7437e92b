#include "class_mark.h"

#include <QPainter>
#include <cmath>

void paintClassMark(QPainter* painter, const QRectF& box, content::ElementClass kind,
                    const QColor& colour) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    switch (kind) {
    case content::ElementClass::Nonmetal:
        painter->drawEllipse(box);
        break;
    case content::ElementClass::Metalloid: {
        const qreal half = std::min(box.width(), box.height()) * 0.75 / std::sqrt(2.0);
        const QPointF c = box.center();
        const QPointF diamond[] = {{c.x(), c.y() - half},
                                   {c.x() + half, c.y()},
                                   {c.x(), c.y() + half},
                                   {c.x() - half, c.y()}};
        painter->drawPolygon(diamond, 4);
        break;
    }
    case content::ElementClass::Metal:
        painter->drawRect(box);
        break;
    }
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
