#pragma once

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTimer>

namespace engine {

// What a screen reader says without the focus moving: each say() shows the item again with
// the new message, and readers speak a notification when it is shown (the screen gives it
// the role: `Accessible.role: Accessible.Notification; Accessible.name: message`). It draws
// nothing and takes no taps.
//
// While a screen is still being made its items send a flood of accessibility events, and
// readers drop what comes with it; a message said then is held until the screen has been
// up for `settleTime` milliseconds. A newer message replaces one that waits.
class Announcer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(int settleTime READ settleTime WRITE setSettleTime NOTIFY settleTimeChanged)
public:
    explicit Announcer(QQuickItem* parent = nullptr);

    QString message() const { return message_; }
    int settleTime() const { return settleTime_; }
    void setSettleTime(int milliseconds);

    // Speaks the text once the screen has settled, or after `delay` milliseconds if that is
    // later (a focus move that readers speak first, say). An empty text says nothing.
    Q_INVOKABLE void say(const QString& text, int delay = 0);

signals:
    void messageChanged();
    void settleTimeChanged();
    // The message, at the moment readers are given it.
    void spoken(const QString& text);

protected:
    void componentComplete() override;

private:
    void present();
    // In the accessibility tree or out of it.
    void setHeard(bool heard);

    QString message_;
    QString waiting_;
    int settleTime_ = 1500;
    QElapsedTimer up_;
    QTimer timer_;
};

} // namespace engine
