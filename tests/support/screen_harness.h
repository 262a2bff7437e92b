#pragma once

// Runs the real game (real screens, content and store) in an offscreen window, for tests
// that tap its buttons as a player would.

#include "app/game_session.h"
#include "engine/file_store.h"
#include "engine/runtime.h"
#include "engine/screen_manager.h"

#include <QQuickItem>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class ScreenHarness {
public:
    // An empty settings folder of its own unless one is given.
    explicit ScreenHarness(const QString& settingsFolder = QString(), bool sound = false,
                           std::optional<std::uint32_t> randomSeed = std::nullopt);
    // A session with these options; an empty settings folder of its own unless they name one.
    explicit ScreenHarness(GameSession::Options options);
    ~ScreenHarness();

    engine::Runtime& runtime() const { return session_->runtime(); }
    GameSession& session() { return *session_; }
    QString settingsFolder() const { return folder_; }

    bool start(const QString& firstScreen, QSize size = QSize(1170, 540));
    // The game screen on a quiz of that many questions in that language, as the quiz menu
    // leaves the settings when its quiz button is tapped.
    bool startQuiz(const QString& language, int questions, QSize size = QSize(1170, 540));
    // Waits until the named screen is in front and has run its start steps.
    bool waitForScreen(const QString& name, int timeoutMs = 5000);
    QString currentScreen() const;

    QQuickItem* find(const QString& objectName) const;
    // A press and release at the centre of the item, as a finger or a mouse gives it.
    bool tap(QQuickItem* item);
    bool tap(const QString& objectName) { return tap(find(objectName)); }
    // True when the item and all its parents are visible and it lies inside the window.
    bool onScreen(const QQuickItem* item) const;

    // Sets the window size and lets the layout settle.
    void resize(QSize size);
    // Lays the window out as its next frame shows it: what was posted is handled, and rows,
    // grids and the rest place their items. Items are only ever seen so placed; a fixed wait
    // for that frame is not enough on a busy machine.
    void settle();
    // Draws the window as it is now.
    QImage grab();

private:
    std::unique_ptr<QTemporaryDir> ownFolder_;
    QString folder_;
    std::unique_ptr<GameSession> session_;
};

// Every item under root, in the order they are drawn.
QList<QQuickItem*> allItems(QQuickItem* root);

// Reads and checks the built-in content; false (with the problems as a warning) on broken
// content.
bool loadGameContent();
