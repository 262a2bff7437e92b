#include "announcer.h"

#include "accessible_items.h"

namespace engine {

Announcer::Announcer(QQuickItem* parent) : QQuickItem(parent) {
    // Hidden until it has something to say: a reader would speak an empty notification.
    setVisible(false);
    up_.start();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Announcer::present);
}

void Announcer::componentComplete() {
    QQuickItem::componentComplete();
    up_.restart();
    // Nor is it in the tree until then: nothing hidden is.
    setHeard(false);
}

void Announcer::setHeard(bool heard) {
    if (QObject* settings = accessibleSettings(this)) settings->setProperty("ignored", !heard);
}

void Announcer::setSettleTime(int milliseconds) {
    if (milliseconds == settleTime_) return;
    settleTime_ = milliseconds;
    emit settleTimeChanged();
}

void Announcer::say(const QString& text, int delay) {
    if (text.isEmpty()) return;
    waiting_ = text;
    const qint64 wait = std::max<qint64>(delay, settleTime_ - up_.elapsed());
    if (wait > 0)
        timer_.start(int(wait));
    else {
        timer_.stop();
        present();
    }
}

void Announcer::present() {
    if (waiting_.isEmpty()) return;
    message_ = waiting_;
    waiting_.clear();
    // Hidden and shown again: readers speak a notification as it appears, even with the text
    // it had before (two answers in a row may be alike).
    setVisible(false);
    emit messageChanged();
    setHeard(true);
    setVisible(true);
    emit spoken(message_);
}

} // namespace engine
