#pragma once

#include "running_platform.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace engine {

class KeyValueStore;
class SaveStatus;
class RandomSource;
class ScreenLoader;
class SequenceRunner;
class AdvertService;
class AudioMixer;
class ClipCache;

// What the engine lends to the components of the screen in front.
struct Services {
    KeyValueStore* store = nullptr;
    // Whether the store's writes reach the disk; none in a test without a disk.
    SaveStatus* saveStatus = nullptr;
    RandomSource* random = nullptr;
    ScreenLoader* screens = nullptr;
    SequenceRunner* sequences = nullptr;
    AdvertService* adverts = nullptr;
    RunningPlatform platform = RunningPlatform::Other;
    // Where the screen's sound sources play, and their decoded clips; no mixer, no sound.
    AudioMixer* mixer = nullptr;
    ClipCache* clips = nullptr;
};

// A component placed on a screen. When the screen loads, the engine runs the creation
// step of every component, then every start step, then the frame step in every frame.
class Controller : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // True from just before the start steps on. A creation step may send the player on, and
    // then the screen is never shown: parts of it that take long to build can wait for this.
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)
public:
    using QObject::QObject;

    bool started() const { return started_; }
    void markStarted() {
        if (started_) return;
        started_ = true;
        emit startedChanged();
    }

    void attach(const Services& services) { services_ = services; }

    virtual void create() {}
    virtual void start() {}
    // deltaSeconds: the time since the last frame step.
    virtual void frame(float deltaSeconds) {
        Q_UNUSED(deltaSeconds);
        hasOwnFrameStep_ = false;
    }
    // How long from now the frame step may wait, in seconds: until then a step would change
    // nothing a player sees and count nothing a rule reads. 0 (a component with a frame step
    // of its own, unless it says otherwise): every frame. A component without one never needs
    // a step, as its first step (this class's own) shows.
    virtual double quietFor() const { return hasOwnFrameStep_ ? 0 : kQuietForever; }
    static constexpr double kQuietForever = 1e9;

signals:
    void startedChanged();

protected:
    const Services& services() const { return services_; }

private:
    Services services_;
    bool started_ = false;
    bool hasOwnFrameStep_ = true;
};

// The steps of a screen's components as the screen loads: every creation step, then, unless
// one of them has sent the player on (sentOn() says so), every start step. Whether the screen
// started.
inline bool runLoadSteps(const QList<Controller*>& controllers,
                         const std::function<bool()>& sentOn) {
    for (Controller* c : controllers)
        c->create();
    if (sentOn()) return false;
    for (Controller* c : controllers)
        c->markStarted();
    for (Controller* c : controllers)
        c->start();
    return true;
}

} // namespace engine
