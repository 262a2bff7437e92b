#include "element_cell_face.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

ElementCellFace::ElementCellFace(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ElementCellFace::paint(QPainter* painter) {
    const qreal inset = std::max<qreal>(1, std::round(width() * 0.04));
    const QRectF face(inset, inset, width() - 2 * inset, height() - 2 * inset);
    if (face.width() <= 0 || face.height() <= 0) return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);

    const QColor background = pressed_ ? pressedFill_ : fill_;
    const QColor foreground = pressed_ ? QColor(Qt::black) : ink_;
    // The edge keeps the class's own colour, darkened, whether pressed or not.
    painter->setPen(QPen(fill_.darker(160), 1));
    painter->setBrush(background);
    const qreal radius = std::min(face.width(), face.height()) * 0.12;
    painter->drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    QFont font = QGuiApplication::font();
    font.setBold(true);
    font.setPixelSize(std::max(1, int(std::min(face.height() * 0.5, face.width() * 0.42))));
    painter->setFont(font);
    painter->setPen(foreground);
    painter->drawText(face, Qt::AlignCenter, symbol_);

    painter->setOpacity(0.8);
    paintClassMark(painter, face, foreground);
}

void ElementCellFace::paintClassMark(QPainter* painter, const QRectF& face,
                                     const QColor& colour) const {
    const qreal size = std::max<qreal>(4, std::min(face.width(), face.height()) * 0.16);
    const qreal margin = std::max<qreal>(2, size * 0.5);
    const QRectF box(face.right() - size - margin, face.top() + margin, size, size);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    if (kind_ == QLatin1String("nonmetal")) {
        painter->drawEllipse(box);
    } else if (kind_ == QLatin1String("metalloid")) {
        // The square turned on its point, at three quarters of its size.
        const qreal half = size * 0.75 / std::sqrt(2.0);
        const QPointF c = box.center();
        const QPointF diamond[] = {{c.x(), c.y() - half},
                                   {c.x() + half, c.y()},
                                   {c.x(), c.y() + half},
                                   {c.x() - half, c.y()}};
        painter->drawPolygon(diamond, 4);
    } else {
        painter->drawRect(box);
    }
}
