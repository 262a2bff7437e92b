#pragma once

#include "score_mark.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The mark that tells an element's class without colour. Shape and fill differ both, so the
// three stay apart in greyscale and at 10 px: metals a solid square, metalloids a diamond
// filled in its lower half, nonmetals a ring.
void paintClassMark(QPainter* painter, const QRectF& box, const QString& kind,
                    const QColor& colour);

// The same mark as an item of its own, for the legend: a score mark's kind and colour, the
// class's drawing.
class ClassMark : public engine::ScoreMark {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ClassMark(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
};
