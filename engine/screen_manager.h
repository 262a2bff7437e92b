#pragma once

#include "controller.h"
#include "screen_loader.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <functional>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace engine {

class FrameClock;

// Owns the screen in front. A requested switch waits until the code that asked for it has
// returned; then the old screen and all its objects go, and the new one is built, its
// components' creation steps run, then their start steps, then a frame step every frame.
class ScreenManager final : public QObject, public ScreenLoader {
    Q_OBJECT
public:
    // The services are read at every switch, so a test may swap one between screens.
    ScreenManager(QQmlEngine& engine, QQuickWindow& window, Services& services,
                  QObject* parent = nullptr);
    ~ScreenManager() override;

    void load(const QString& name) override;
    void catchUpFrame() override;
    // Runs any requested switch now; the game does this between frames by itself.
    void applyPendingLoad();
    // Builds every screen once so that later loads start at once; false on a broken screen.
    bool prepare(const QStringList& names);
    // Work done once before the next screen is built, such as the rest of a start's reading;
    // when it gives false, that screen is not built.
    void setBeforeNextBuild(std::function<bool()> work) { beforeNextBuild_ = std::move(work); }

    // Where the screens' QML files are. Messages name a file without sourceRoot, the part of
    // its address before the folders of the sources ("qrc:/MyGame/").
    void setScreenFolder(const QUrl& folder, const QString& sourceRoot = QString()) {
        folder_ = folder;
        sourceRoot_ = sourceRoot;
    }

    QString currentName() const { return currentName_; }
    QQuickItem* currentScreen() const { return screen_; }
    QList<Controller*> controllers() const { return controllers_; }
    // Gives how long the next step may wait (Controller::quietFor).
    double stepFrame(float deltaSeconds);
    // The game is closing: the delayed work of the screen in front is done now.
    void finishDelayedWork();

signals:
    // The named screen has run its start steps and is about to draw its first frame.
    void screenStarted(const QString& name);
    // Broken content: the game cannot go on.
    void fatalError(const QString& message);

private:
    QQmlComponent* component(const QString& name);
    // The screen's component, or none once fatalError has said what breaks it.
    QQmlComponent* usableComponent(const QString& name);
    void discardScreen();
    bool buildScreen(const QString& name);
    void fitScreen();

    QQmlEngine& engine_;
    QQuickWindow& window_;
    Services& services_;
    QUrl folder_;
    QString sourceRoot_;
    QHash<QString, QQmlComponent*> components_;
    QPointer<QQuickItem> screen_;
    QList<Controller*> controllers_;
    QString currentName_;
    QString pending_;
    bool applyQueued_ = false;
    bool switching_ = false;
    FrameClock* clock_ = nullptr;
    std::function<bool()> beforeNextBuild_;
};

} // namespace engine
