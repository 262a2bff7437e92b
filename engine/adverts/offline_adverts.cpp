#include "offline_adverts.h"

#include <QPointer>
#include <QTimer>

namespace engine {

namespace {

// Runs the answer after the caller has returned, and only if the listener still exists
// (a screen and its listeners may be gone by then).
template <typename Listener, typename Answer>
void answerLater(QObject* context, Listener* listener, Answer answer) {
    auto* object = dynamic_cast<QObject*>(listener);
    QPointer<QObject> alive(object);
    QTimer::singleShot(0, context, [listener, alive, tracked = object != nullptr, answer] {
        if (tracked && !alive) return;
        answer(listener);
    });
}

} // namespace

void OfflineAdverts::start(const QString& gameId, bool testMode, AdvertStartListener* listener) {
    ++startCalls_;
    const Answer answer = startAnswer_;
    if (answer == Answer::Succeed && started_) {
        if (listener)
            answerLater(this, listener,
                        [](AdvertStartListener* l) { l->OnInitializationComplete(); });
        return;
    }
    starts_.push_back({gameId, testMode});
    if (answer == Answer::Succeed) started_ = true;
    if (!listener || answer == Answer::Never) return;
    if (answer == Answer::Succeed)
        answerLater(this, listener, [](AdvertStartListener* l) { l->OnInitializationComplete(); });
    else
        answerLater(this, listener, [](AdvertStartListener* l) {
            l->OnInitializationFailed(1, QStringLiteral("the offline service was told to fail"));
        });
}

void OfflineAdverts::load(const QString& unitId, AdvertLoadListener* listener) {
    loads_.push_back(unitId);
    const Answer answer = loadAnswer_;
    if (!listener || answer == Answer::Never) return;
    if (answer == Answer::Succeed)
        answerLater(this, listener, [unitId](AdvertLoadListener* l) { l->onAdvertLoaded(unitId); });
    else
        answerLater(this, listener, [unitId](AdvertLoadListener* l) {
            l->onAdvertFailedToLoad(unitId, QStringLiteral("the offline service was told to fail"));
        });
}

} // namespace engine
