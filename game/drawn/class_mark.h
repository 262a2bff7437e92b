#pragma once

#include "readers/content_parsers.h"

#include <QColor>
#include <QQuickPaintedItem>

class QPainter;

// Draws the mark that tells a class apart without colour, filling box. Shape and fill differ
// both, so the three stay apart in greyscale and at 10 px: metals a solid square, metalloids
// a diamond filled in its lower half, nonmetals a ring. The board's cells and the legend draw
// it alike.
void paintClassMark(QPainter* painter, const QRectF& box, content::ElementClass kind,
                    const QColor& colour);

// The class shape as an item of its own, for the legend.
class ClassMark : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(content::ElementClass kind READ kind WRITE setKind NOTIFY markChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY markChanged)
public:
    explicit ClassMark(QQuickItem* parent = nullptr);

    content::ElementClass kind() const { return kind_; }
    void setKind(content::ElementClass kind);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void markChanged();

private:
    content::ElementClass kind_ = content::ElementClass::Metal;
    QColor color_ = Qt::white;
};
