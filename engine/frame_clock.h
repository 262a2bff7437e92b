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
// its whole board sixty times a second. So the screen is drawn only when it changes, and the
// step still runs every frame.
class FrameClock final : public QObject {
public:
    using Step = std::function<void(float)>;
    FrameClock(Step step, QObject* parent) : QObject(parent), step_(std::move(step)) {
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    }

    void start() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal hz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
        timer_.start(std::clamp(int(std::lround(1000.0 / hz)), 4, 50));
    }
    bool isRunning() const { return timer_.isActive(); }
    // The next frame measures its time from now.
    void restartTiming() { sinceLastFrame_.start(); }

private:
    void tick() {
        const qint64 ns = sinceLastFrame_.isValid() ? sinceLastFrame_.nsecsElapsed() : 0;
        sinceLastFrame_.start();
        step_(static_cast<float>(static_cast<double>(ns) / 1e9));
    }

    Step step_;
    QTimer timer_;
    QElapsedTimer sinceLastFrame_;
};

} // namespace engine
