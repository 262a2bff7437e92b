#include "ink_centring.h"

#include <QFont>
#include <QFontMetricsF>
#include <QJSValue>
#include <QMatrix4x4>
#include <algorithm>

namespace engine {

void InkCentring::setText(QQuickItem* text) {
    if (text == text_) return;
    text_ = text;
    follow();
    emit textChanged();
}

void InkCentring::componentComplete() {
    completed_ = true;
    follow();
}

void InkCentring::follow() {
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    if (!completed_ || !text_) return;
    QQuickItem* text = text_.data();
    // What the letters' bounds depend on, then what their place in the item depends on.
    connections_ << connect(text, SIGNAL(textChanged(QString)), this, SLOT(measureInk()))
                 << connect(text, SIGNAL(fontChanged(QFont)), this, SLOT(measureInk()));
    for (const char* signal :
         {SIGNAL(fontInfoChanged()), SIGNAL(contentSizeChanged()), SIGNAL(lineCountChanged()),
          SIGNAL(baselineOffsetChanged(qreal)), SIGNAL(heightChanged())})
        connections_ << connect(text, signal, this, SLOT(place()));
    measureInk();
}

void InkCentring::measureInk() {
    if (!text_) return;
    const QString words = text_->property("text").toString();
    ink_ = words.isEmpty()
               ? QRectF()
               : QFontMetricsF(text_->property("font").value<QFont>()).tightBoundingRect(words);
    place();
}

void InkCentring::place() {
    if (!text_) return;
    qreal shift = 0;
    if (!text_->property("text").toString().isEmpty()) {
        // The letters were measured at the size asked for; the text may be drawn smaller.
        const qreal asked = std::max(1, text_->property("font").value<QFont>().pixelSize());
        const qreal fitted =
            text_->property("fontInfo").value<QJSValue>().property("pixelSize").toNumber() / asked;
        const int lines = text_->property("lineCount").toInt();
        const qreal lineSpacing = text_->property("contentHeight").toReal() / std::max(1, lines);
        const qreal baseline = text_->baselineOffset();
        const qreal inkTop = baseline + fitted * ink_.y();
        const qreal inkBottom =
            baseline + (lines - 1) * lineSpacing + fitted * (ink_.y() + ink_.height());
        shift = text_->height() / 2 - (inkTop + inkBottom) / 2;
    }
    if (shift == shift_) return;
    shift_ = shift;
    update();
    emit shiftChanged();
}

void InkCentring::applyTo(QMatrix4x4* matrix) const { matrix->translate(0, shift_, 0); }

} // namespace engine
