#pragma once

#include "advert_service.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace engine {

// The service used on desktop builds and in tests: it opens no connection, remembers what
// it was asked, and answers through the listeners later on the game thread, never inside
// the call. A platform build puts its SDK's service in its place (see runtime.cpp).
class OfflineAdverts final : public QObject, public AdvertService {
    Q_OBJECT
public:
    struct Start {
        QString gameId;
        bool testMode = false;
    };
    enum class Answer { Succeed, Fail, Never };

    using QObject::QObject;

    void start(const QString& gameId, bool testMode, AdvertStartListener* listener) override;
    void load(const QString& unitId, AdvertLoadListener* listener) override;

    // How later calls are answered.
    void answerStarts(Answer answer) { startAnswer_ = answer; }
    void answerLoads(Answer answer) { loadAnswer_ = answer; }

    // Start-ups that reached the service; a start while started is answered, not repeated.
    const QList<Start>& starts() const { return starts_; }
    int startCalls() const { return startCalls_; }
    const QStringList& loads() const { return loads_; }

private:
    QList<Start> starts_;
    QStringList loads_;
    int startCalls_ = 0;
    bool started_ = false;
    Answer startAnswer_ = Answer::Succeed;
    Answer loadAnswer_ = Answer::Succeed;
};

} // namespace engine
