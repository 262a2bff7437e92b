#include "element_cell_face.h"

#include "class_mark.h"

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

    // The class shape in the top right corner.
    painter->setOpacity(0.8);
    const qreal size = std::max<qreal>(4, std::min(face.width(), face.height()) * 0.16);
    const qreal margin = std::max<qreal>(2, size * 0.5);
    paintClassMark(painter, QRectF(face.right() - size - margin, face.top() + margin, size, size),
                   kind_, foreground);
}
