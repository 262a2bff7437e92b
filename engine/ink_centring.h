#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace engine {

// Moves a text item up or down so that its ink, not its line box, sits in the middle of
// it: `transform: InkCentring { text: caption }`. Fonts of some scripts (Devanagari,
// Bengali, Thai) reach far above or below their letters, so a line box centred as usual
// leaves the letters high. The ink runs from what the letters cover above the first
// baseline to what they cover below the last one, scaled by the size the text was fitted
// to. The letters' bounds are measured once for each text and font; the rest follows the
// text's layout as it changes. Nothing is measured while the text's screen is being made,
// when its size is not known yet and a measure would load a font for nothing.
class InkCentring : public QQuickTransform, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem* text READ text WRITE setText NOTIFY textChanged)
    // How far the text is moved down (up when negative).
    Q_PROPERTY(qreal shift READ shift NOTIFY shiftChanged)
public:
    explicit InkCentring(QObject* parent = nullptr) : QQuickTransform(parent) {}

    QQuickItem* text() const { return text_; }
    void setText(QQuickItem* text);
    qreal shift() const { return shift_; }

    void applyTo(QMatrix4x4* matrix) const override;
    void classBegin() override {}
    void componentComplete() override;

signals:
    void textChanged();
    void shiftChanged();

private slots:
    void measureInk();
    void place();

private:
    void follow();

    QPointer<QQuickItem> text_;
    bool completed_ = false;
    QRectF ink_;
    qreal shift_ = 0;
    QList<QMetaObject::Connection> connections_;
};

} // namespace engine
