#pragma once

#include "readers/content_parsers.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QString>

// The face of one cell of the answer board, drawn as one item: the rounded fill of the
// element's class, its symbol, the class's mark in the top right corner (class_mark.h), so
// that the class shows without colour too, and a ring while the cell has the keyboard focus.
// The board has 118 of them, and built of a rectangle, a text and a mark each they were most
// of the making of the game screen.
class ElementCellFace : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY faceChanged)
    Q_PROPERTY(content::ElementClass kind READ kind WRITE setKind NOTIFY faceChanged)
    Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY faceChanged)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY faceChanged)
    Q_PROPERTY(QColor pressedFill READ pressedFill WRITE setPressedFill NOTIFY faceChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY faceChanged)
    Q_PROPERTY(bool focused READ focused WRITE setFocused NOTIFY faceChanged)
    // How the symbol and the mark come out at the present size, in pixels: the height of the
    // symbol's capitals, the symbol's font size and the side of the class mark.
    Q_PROPERTY(qreal symbolHeight READ symbolHeight NOTIFY faceChanged)
    Q_PROPERTY(int symbolPixelSize READ symbolPixelSize NOTIFY faceChanged)
    Q_PROPERTY(qreal markSize READ markSize NOTIFY faceChanged)
    // The coloured tile inside the cell's edge.
    Q_PROPERTY(QRectF tile READ faceBox NOTIFY faceChanged)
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
    bool focused() const { return focused_; }
    void setFocused(bool focused) { change(focused_, focused); }

    qreal symbolHeight() const;
    int symbolPixelSize() const { return symbolFont().pixelSize(); }
    qreal markSize() const { return markBox().width(); }
    QRectF faceBox() const;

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
    QRectF markBox() const;
    QFont symbolFont() const;

    QString symbol_;
    content::ElementClass kind_ = content::ElementClass::Metal;
    QColor fill_ = Qt::gray;
    QColor ink_ = Qt::white;
    QColor pressedFill_ = Qt::yellow;
    bool pressed_ = false;
    bool focused_ = false;
};
