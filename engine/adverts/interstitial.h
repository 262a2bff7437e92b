#pragma once

#include "../controller.h"
#include "advert_service.h"

namespace engine {

// The full-screen advert of a screen: loads adverts for the unit of the running platform.
class Interstitial : public Controller, public AdvertLoadListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString iosUnitId MEMBER iosUnitId)
    Q_PROPERTY(QString androidUnitId MEMBER androidUnitId)
public:
    using Controller::Controller;

    // The unit used where the content names none.
    static inline const QString kDefaultUnitId = QStringLiteral("video");

    QString iosUnitId = kDefaultUnitId;
    QString androidUnitId = kDefaultUnitId;

    void create() override {
        const QString& chosen =
            services().platform == RunningPlatform::IOS ? iosUnitId : androidUnitId;
        unitId_ = chosen.isEmpty() ? kDefaultUnitId : chosen;
    }
    Q_INVOKABLE void load() {
        if (services().adverts) services().adverts->load(unitId_, this);
    }
    QString unitId() const { return unitId_; }

    void onAdvertLoaded(const QString&) override {}
    void onAdvertFailedToLoad(const QString&, const QString&) override {}

private:
    QString unitId_;
};

} // namespace engine
