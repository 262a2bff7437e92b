#pragma once

#include "engine/controller.h"
#include "services/audio_controller.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The controller of a screen: the backdrops it draws from, the image that shows the one
// drawn, and the screen's sound effects. The screen's content sets all three.
class ScreenController : public engine::Controller {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QList<QUrl> taustat MEMBER taustat REQUIRED)
    Q_PROPERTY(QObject* tausta MEMBER tausta REQUIRED)
    Q_PROPERTY(AudioController* ac MEMBER ac REQUIRED)
public:
    using Controller::Controller;

    QList<QUrl> taustat;
    QObject* tausta = nullptr;
    AudioController* ac = nullptr;

    // Shows one of the backdrops, drawn anew at every visit; each start step calls it first.
    Q_INVOKABLE void arvoTausta();
};
