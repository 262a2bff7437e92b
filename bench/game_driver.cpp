#include "game_driver.h"

#include "engine/key_navigation.h"
#include "engine/screen_manager.h"
#include "game/manager.h"
#include "measure.h"
#include "menus/quiz_menu.h"

#include <QQuickWindow>
#include <QTest>

namespace bench {

namespace {

void collectItems(QQuickItem* root, QList<QQuickItem*>& into) {
    // Items made by a Repeater have no QObject parent, so walk the visual tree.
    for (QQuickItem* child : root->childItems()) {
        into.push_back(child);
        collectItems(child, into);
    }
}

} // namespace

GameDriver::GameDriver(const QString& settingsFolder, bool sound,
                       std::optional<std::uint32_t> randomSeed) {
    GameSession::Options options;
    options.randomSeed = randomSeed;
    options.settingsFolder = settingsFolder;
    options.sound = sound;
    session_ = std::make_unique<GameSession>(options);
    runtime_ = &session_->runtime();
    QObject::connect(runtime_, &engine::Runtime::fatalError,
                     [](const QString& message) { qWarning("%s", qPrintable(message)); });
}

GameDriver::~GameDriver() = default;

QQuickWindow& GameDriver::window() { return runtime_->window(); }

bool GameDriver::start(const QString& firstScreen, QSize size) {
    window().resize(size);
    if (!session_->start(firstScreen)) return false;
    window().show();
    return waitForFrame(
               window(), [] { return true; }, 10000) >= 0;
}

QString GameDriver::screenName() const { return runtime_->screens().currentName(); }

QQuickItem* GameDriver::screen() const { return runtime_->screens().currentScreen(); }

QList<QQuickItem*> GameDriver::items() const {
    QList<QQuickItem*> items;
    if (QQuickItem* root = screen()) collectItems(root, items);
    return items;
}

QQuickItem* GameDriver::find(const QString& objectName) const {
    const QList<QQuickItem*> all = items();
    for (QQuickItem* item : all)
        if (item->objectName() == objectName) return item;
    return nullptr;
}

Manager* GameDriver::manager() const {
    return screen() ? screen()->findChild<Manager*>() : nullptr;
}

QuizMenu* GameDriver::quizMenu() const {
    return screen() ? screen()->findChild<QuizMenu*>() : nullptr;
}

qint64 GameDriver::tap(QQuickItem* item) {
    if (!item) return -1;
    // Rows and grids place their items as the next frame is prepared.
    QList<QQuickItem*> around;
    for (QQuickItem* up = item; up; up = up->parentItem())
        around.prepend(up);
    for (QQuickItem* each : std::as_const(around))
        each->ensurePolished();
    engine::scrollIntoView(item);
    const QPoint centre =
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, centre);
    // A finger rests on the glass a little; lists take a press only after 80 ms.
    spin(100);
    const qint64 at = steadyNs();
    QTest::mouseRelease(&window(), Qt::LeftButton, Qt::NoModifier, centre);
    return at;
}

QString textOf(QObject* label) { return label ? label->property("text").toString() : QString(); }

bool shown(QObject* item) {
    auto* quickItem = qobject_cast<QQuickItem*>(item);
    return quickItem && quickItem->isVisible();
}

} // namespace bench
