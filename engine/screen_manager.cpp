#include "screen_manager.h"

#include "focus_visibility.h"
#include "frame_clock.h"
#include "key_navigation.h"
#include "sequence.h"
#include "sound_clip.h"
#include "type_ahead.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace engine {

namespace {

QString describeErrors(const QList<QQmlError>& errors, const QString& sourceRoot) {
    QStringList lines;
    for (const QQmlError& error : errors) {
        QString where =
            error.url().isLocalFile() ? error.url().toLocalFile() : error.url().toString();
        if (!sourceRoot.isEmpty() && where.startsWith(sourceRoot))
            where = where.mid(sourceRoot.size());
        lines.push_back(
            QStringLiteral("%1:%2: %3").arg(where).arg(error.line()).arg(error.description()));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

ScreenManager::ScreenManager(QQmlEngine& engine, QQuickWindow& window, Services& services,
                             QObject* parent)
    : QObject(parent), engine_(engine), window_(window), services_(services) {
    services_.screens = this;
    clock_ = new FrameClock([this](float dt) { return stepFrame(dt); }, this);
    new FirstButtonFocus(window_);
    new TypeAhead(window_);
    new FocusVisibility(window_);
    connect(&window_, &QQuickWindow::widthChanged, this, &ScreenManager::fitScreen);
    connect(&window_, &QQuickWindow::heightChanged, this, &ScreenManager::fitScreen);
    // A game sent to the background (a hidden page, a phone's home screen) stops its clock,
    // so that no frame counts the time it was away.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                const bool away =
                    state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
                if (away)
                    clock_->pause();
                else
                    clock_->resume();
            });
}

ScreenManager::~ScreenManager() { discardScreen(); }

QQmlComponent* ScreenManager::component(const QString& name) {
    if (auto* cached = components_.value(name)) return cached;
    auto* made = new QQmlComponent(&engine_, folder_.resolved(QUrl(name + QStringLiteral(".qml"))),
                                   QQmlComponent::PreferSynchronous, this);
    components_.insert(name, made);
    return made;
}

QQmlComponent* ScreenManager::usableComponent(const QString& name) {
    QQmlComponent* c = component(name);
    if (!c->isError()) return c;
    emit fatalError(QStringLiteral("Screen \"%1\" is broken:\n%2")
                        .arg(name, describeErrors(c->errors(), sourceRoot_)));
    return nullptr;
}

bool ScreenManager::prepare(const QStringList& names) {
    for (const QString& name : names)
        if (!usableComponent(name)) return false;
    return true;
}

void ScreenManager::load(const QString& name) {
    pending_ = name;
    if (switching_ || applyQueued_) return;
    applyQueued_ = true;
    QMetaObject::invokeMethod(this, &ScreenManager::applyPendingLoad, Qt::QueuedConnection);
}

void ScreenManager::applyPendingLoad() {
    applyQueued_ = false;
    if (switching_ || pending_.isEmpty()) return;
    if (const auto work = std::exchange(beforeNextBuild_, nullptr); work && !work()) {
        pending_.clear();
        return;
    }
    switching_ = true;
    bool started = false;
    while (!pending_.isEmpty()) {
        const QString name = std::exchange(pending_, QString());
        discardScreen();
        if (!buildScreen(name)) break;
        // A creation step may already send the player on (the language screen does, when
        // a language is stored); then this screen is never shown.
        if (!runLoadSteps(controllers_, [this] { return !pending_.isEmpty(); })) continue;
        started = true;
    }
    switching_ = false;
    if (started) {
        // The new screen's steps from the next frame on, however long the last one waited.
        clock_->restartTiming();
        clock_->start();
        emit screenStarted(currentName_);
    }
    if (!pending_.isEmpty()) load(pending_);
}

void ScreenManager::discardScreen() {
    controllers_.clear();
    currentName_.clear();
    delete screen_.data();
}

bool ScreenManager::buildScreen(const QString& name) {
    QQmlComponent* c = usableComponent(name);
    if (!c) return false;
    QObject* object = c->beginCreate(engine_.rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        c->completeCreate();
        delete object;
        emit fatalError(QStringLiteral("Screen \"%1\" cannot be built:\n%2")
                            .arg(name, describeErrors(c->errors(), sourceRoot_)));
        return false;
    }
    item->setParentItem(window_.contentItem());
    item->setParent(window_.contentItem());
    // Sized before its bindings first run: a layout made for a screen of no size, with
    // every text fitted to it, would be made again at once.
    item->setSize(QSizeF(window_.width(), window_.height()));
    c->completeCreate();
    if (c->isError()) {
        delete item;
        emit fatalError(QStringLiteral("Screen \"%1\" cannot be built:\n%2")
                            .arg(name, describeErrors(c->errors(), sourceRoot_)));
        return false;
    }
    screen_ = item;
    currentName_ = name;
    fitScreen();

    Services services = services_;
    services.sequences = new TimedSequences(item);
    controllers_ = item->findChildren<Controller*>();
    if (services.mixer && services.clips) {
        for (SoundClip* sound : item->findChildren<SoundClip*>())
            sound->attach(services.mixer, *services.clips);
    }
    for (Controller* controller : std::as_const(controllers_))
        controller->attach(services);
    return true;
}

void ScreenManager::finishDelayedWork() {
    if (!screen_) return;
    if (auto* sequences =
            screen_->findChild<TimedSequences*>(QString(), Qt::FindDirectChildrenOnly))
        sequences->runToEnd();
}

void ScreenManager::fitScreen() {
    if (!screen_) return;
    screen_->setSize(QSizeF(window_.width(), window_.height()));
}

double ScreenManager::stepFrame(float deltaSeconds) {
    if (switching_) return 0;
    double quiet = Controller::kQuietForever;
    for (Controller* c : std::as_const(controllers_)) {
        c->frame(deltaSeconds);
        quiet = std::min(quiet, c->quietFor());
    }
    return quiet;
}

void ScreenManager::catchUpFrame() {
    if (!switching_) clock_->catchUp();
}

} // namespace engine
