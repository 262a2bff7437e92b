#include "element_cell_face.h"

#include "class_mark.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Never smaller than this, however small the window: below it a symbol cannot be read.
constexpr int kSmallestSymbol = 12;
constexpr qreal kSmallestMark = 10;
} // namespace

ElementCellFace::ElementCellFace(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // The sizes below follow the cell's size.
    connect(this, &QQuickItem::widthChanged, this, &ElementCellFace::faceChanged);
    connect(this, &QQuickItem::heightChanged, this, &ElementCellFace::faceChanged);
}

QRectF ElementCellFace::faceBox() const {
    const qreal inset = std::max<qreal>(1, std::round(std::min(width(), height()) * 0.03));
    return QRectF(inset, inset, width() - 2 * inset, height() - 2 * inset);
}

QRectF ElementCellFace::markBox() const {
    const QRectF face = faceBox();
    const qreal size = std::max(kSmallestMark, std::min(face.width(), face.height()) * 0.24);
    const qreal margin = std::max<qreal>(2, size * 0.25);
    return QRectF(face.right() - size - margin, face.top() + margin, size, size);
}

QFont ElementCellFace::symbolFont() const {
    const QRectF face = faceBox();
    QFont font = QGuiApplication::font();
    font.setBold(true);
    font.setPixelSize(
        std::max(kSmallestSymbol, int(std::min(face.height() * 0.56, face.width() * 0.52))));
    return font;
}

qreal ElementCellFace::symbolHeight() const { return QFontMetricsF(symbolFont()).capHeight(); }

void ElementCellFace::paint(QPainter* painter) {
    const QRectF face = faceBox();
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

    // The symbol's capitals in the middle of the face (so every cell's baseline lines up),
    // moved down (then left) as far as they must to stay clear of the mark in the corner.
    const QFont font = symbolFont();
    painter->setFont(font);
    painter->setPen(foreground);
    const QRectF mark = markBox();
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(symbol_);
    QPointF baseline(face.center().x() - ink.center().x(),
                     face.center().y() + QFontMetricsF(font).capHeight() / 2);
    const QRectF clear = mark.adjusted(-1, -1, 1, 1);
    if (ink.translated(baseline).intersects(clear)) {
        const QRectF at = ink.translated(baseline);
        baseline.ry() += std::max<qreal>(
            0, std::min(clear.bottom() - at.top(), face.bottom() - 1 - at.bottom()));
    }
    if (const QRectF at = ink.translated(baseline); at.intersects(clear))
        baseline.rx() -=
            std::max<qreal>(0, std::min(at.right() - clear.left(), at.left() - face.left() - 1));
    painter->drawText(baseline, symbol_);
    paintClassMark(painter, mark, kind_, foreground);

    if (focused_) {
        // Two rings, light over dark, show on every fill.
        const qreal ring = std::max<qreal>(2, std::round(face.height() * 0.07));
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QColor(Qt::black), ring + 2));
        painter->drawRoundedRect(face.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2), radius,
                                 radius);
        painter->setPen(QPen(pressedFill_, ring));
        painter->drawRoundedRect(face.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2), radius,
                                 radius);
    }
}
