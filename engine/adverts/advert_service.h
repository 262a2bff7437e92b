#pragma once

#include <QString>

namespace engine {

// What the advertising service reports back about its start-up.
class AdvertStartListener {
public:
    virtual ~AdvertStartListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(int failureKind, const QString& message) = 0;
};

// What the advertising service reports back about one advert load.
class AdvertLoadListener {
public:
    virtual ~AdvertLoadListener() = default;
    virtual void onAdvertLoaded(const QString& unitId) = 0;
    virtual void onAdvertFailedToLoad(const QString& unitId, const QString& message) = 0;
};

// A platform's advertising SDK plugs in behind this interface.
class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual void start(const QString& gameId, bool testMode, AdvertStartListener* listener) = 0;
    virtual void load(const QString& unitId, AdvertLoadListener* listener) = 0;
};

} // namespace engine
