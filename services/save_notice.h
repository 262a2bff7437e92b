#pragma once

#include "engine/controller.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Tells the player, in their language, that their progress could not be saved and why, for as
// long as the store's writes fail (or that this device keeps nothing past this run); hidden
// while they succeed. Play goes on meanwhile. At the
// start, a settings file that could not be read is told too, with where it was kept, until a
// quiz begins (the screen that sets `endsStartNotice`). Before a language is chosen, the
// device's language speaks where the game has it, else English. The screen shows `message` in
// the panel; the text exists only while shown, so that a screen whose saves succeed loads no
// font for it. While `active` is false the panel stays hidden (another shows it meanwhile).
class SaveNotice : public engine::Controller {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* panel MEMBER panel REQUIRED)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    // The screens' GameContent, whose own texts the notice shows.
    Q_PROPERTY(QObject* content MEMBER content REQUIRED)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool endsStartNotice MEMBER endsStartNotice)
public:
    using Controller::Controller;

    QObject* panel = nullptr;
    QObject* content = nullptr;
    bool endsStartNotice = false;

    void create() override;

    // The own-text key of what the notice says now; empty while it is hidden.
    QString textKey() const;
    QString message() const { return message_; }
    bool active() const { return active_; }
    void setActive(bool active);

signals:
    void messageChanged();
    void activeChanged();

private:
    void show();

    QString lang_;
    QString message_;
    bool active_ = true;
};
