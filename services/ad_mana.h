#pragma once

#include "engine/adverts/advert_service.h"
#include "engine/controller.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// Starts the advertising service when the game opens, with the game identifier of the
// platform it runs on. Nothing in the game waits for or depends on the answer.
class AdMana : public engine::Controller, public engine::AdvertStartListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString androidGameId MEMBER _androidGameId)
    Q_PROPERTY(QString iOSGameId MEMBER _iOSGameId)
    Q_PROPERTY(bool testMode MEMBER _testMode)
public:
    using Controller::Controller;

    void create() override { InitializeAds(); }

    Q_INVOKABLE void InitializeAds();
    void OnInitializationComplete() override {}
    void OnInitializationFailed(int, const QString&) override {}

    QString gameId() const { return _gameId; }

private:
    QString _androidGameId;
    QString _iOSGameId;
    bool _testMode = false;
    QString _gameId;
};
