#pragma once

#include "engine/controller.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Tells the player, in their language, that their progress could not be saved and why, for as
// long as the store's writes fail (or that nothing is kept on this device at all); hidden
// while they succeed. Settings that could not be read and were set aside are told of once.
// Play goes on meanwhile. The screen shows `message` in the panel; the text exists only
// while shown, so that a screen whose saves succeed loads no font for it.
class SaveNotice : public engine::Controller {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* panel MEMBER panel REQUIRED)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    // The screens' GameContent, whose own texts the notice shows.
    Q_PROPERTY(QObject* content MEMBER content REQUIRED)
public:
    using Controller::Controller;

    QObject* panel = nullptr;
    QObject* content = nullptr;

    void create() override;

    // The own-text key of what the notice says now; empty while it is hidden.
    QString textKey() const;
    QString message() const { return message_; }

signals:
    void messageChanged();

private:
    void show();

    QString lang_;
    QString message_;
    bool setAsideTold_ = false;
};
