#pragma once

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

// Runs the frame step once every display frame, on a precise timer at the screen's refresh
// rate. It is no animation on purpose: a running animation keeps Qt Quick drawing every frame
// of a real window, even when nothing on the screen has changed, and an idle quiz would draw
// its whole board sixty times a second. So the screen is drawn only when it changes.
//
// The step says how long it can wait: when the next steps would change nothing until some
// moment (a quiz's clock text changes once a second), the clock sleeps until that moment
// instead of waking the program sixty times a second for nothing, and catchUp() runs the
// step at once where a rule needs the time counted to the present (an answer). Each step is
// given the time since the last one, so what the steps count adds up the same.
class FrameClock final : public QObject {
public:
    // Given the time since the last step; gives how long the next step may wait, in seconds
    // (0: the next frame).
    using Step = std::function<double(float)>;
    FrameClock(Step step, QObject* parent) : QObject(parent), step_(std::move(step)) {
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    }

    // Steps from the next frame on.
    void start() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal hz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
        frameMs_ = std::clamp(int(std::lround(1000.0 / hz)), 4, 50);
        timer_.start(frameMs_);
    }
    // Runs the step now, counting the time to the present, and goes on from there.
    void catchUp() {
        if (timer_.isActive()) tick();
    }
    bool isRunning() const { return timer_.isActive(); }
    // Stops the steps while the game is away; resume() goes on without counting that time.
    void pause() {
        paused_ = paused_ || timer_.isActive();
        timer_.stop();
    }
    void resume() {
        if (!paused_) return;
        paused_ = false;
        restartTiming();
        start();
    }
    // The next frame measures its time from now.
    void restartTiming() { sinceLastFrame_.start(); }

private:
    // A quiet step still wakes once a second: a step that forgets to ask for the frames it
    // needs is late by that at most.
    static constexpr int kLongestWaitMs = 1000;

    void tick() {
        const qint64 ns = sinceLastFrame_.isValid() ? sinceLastFrame_.nsecsElapsed() : 0;
        sinceLastFrame_.start();
        const double wait = step_(static_cast<float>(static_cast<double>(ns) / 1e9));
        // The step may have stopped the clock (a screen going away).
        if (!timer_.isActive()) return;
        const int ms = wait > 0 ? int(std::min<double>(std::ceil(wait * 1000), kLongestWaitMs)) : 0;
        const int next = std::max(frameMs_, ms);
        if (timer_.interval() != next) timer_.start(next);
    }

    Step step_;
    int frameMs_ = 16;
    QTimer timer_;
    QElapsedTimer sinceLastFrame_;
    bool paused_ = false;
};

} // namespace engine
