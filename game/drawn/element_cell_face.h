#pragma once

#include "readers/content_parsers.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>

// The face of one cell of the answer board, drawn as one item: the rounded fill of the
// element's class, its symbol, and the class's shape in the top right corner (a square for
// metals, a diamond for metalloids, a circle for nonmetals), so that the class shows without
// colour too. The board has 118 of them, and built of a rectangle, a text and a mark each
// they were most of the making of the game screen.
class ElementCellFace : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY faceChanged)
    Q_PROPERTY(content::ElementClass kind READ kind WRITE setKind NOTIFY faceChanged)
    Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY faceChanged)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY faceChanged)
    Q_PROPERTY(QColor pressedFill READ pressedFill WRITE setPressedFill NOTIFY faceChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY faceChanged)
public:
    explicit ElementCellFace(QQuickItem* parent = nullptr);

    QString symbol() const { return symbol_; }
    void setSymbol(const QString& symbol) { change(symbol_, symbol); }
    content::ElementClass kind() const { return kind_; }
    void setKind(content::ElementClass kind) { change(kind_, kind); }
    QColor fill() const { return fill_; }
    void setFill(const QColor& fill) { change(fill_, fill); }
    QColor ink() const { return ink_; }
    void setInk(const QColor& ink) { change(ink_, ink); }
    QColor pressedFill() const { return pressedFill_; }
    void setPressedFill(const QColor& fill) { change(pressedFill_, fill); }
    bool pressed() const { return pressed_; }
    void setPressed(bool pressed) { change(pressed_, pressed); }

    void paint(QPainter* painter) override;

signals:
    void faceChanged();

private:
    template <typename T> void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        update();
        emit faceChanged();
    }

    QString symbol_;
    content::ElementClass kind_ = content::ElementClass::Metal;
    QColor fill_ = Qt::gray;
    QColor ink_ = Qt::white;
    QColor pressedFill_ = Qt::yellow;
    bool pressed_ = false;
};
