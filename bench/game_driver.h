#pragma once

// The real game in this process: the engine's Runtime with its screens, store and sound,
// in an offscreen window, tapped through real mouse events.

#include "app/game_session.h"
#include "engine/runtime.h"

#include <QQuickItem>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class Manager;
class QuizMenu;
class QQuickWindow;

namespace bench {

class GameDriver {
public:
    // A seed makes the backdrops and questions the same on every run.
    GameDriver(const QString& settingsFolder, bool sound,
               std::optional<std::uint32_t> randomSeed = std::nullopt);
    ~GameDriver();

    engine::Runtime& runtime() { return *runtime_; }
    QQuickWindow& window();
    // Opens the window on the screen and waits for its first frame.
    bool start(const QString& firstScreen, QSize size = QSize(1170, 540));

    QString screenName() const;
    QQuickItem* screen() const;
    // Every item of the screen in front, in the order they are drawn.
    QList<QQuickItem*> items() const;
    QQuickItem* find(const QString& objectName) const;
    Manager* manager() const;
    QuizMenu* quizMenu() const;

    // A finger on the item's centre: the press, a short hold with the event loop running,
    // then the release. Gives the steady clock just before the release (the tap), or -1
    // when the item cannot be tapped.
    qint64 tap(QQuickItem* item);
    qint64 tap(const QString& objectName) { return tap(find(objectName)); }

private:
    std::unique_ptr<GameSession> session_;
    engine::Runtime* runtime_ = nullptr;
};

// The text of a Text item that a controller points at.
QString textOf(QObject* label);
// True when the item is shown (it and all its parents visible).
bool shown(QObject* item);

} // namespace bench
