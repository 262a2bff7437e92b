#include "screen_harness.h"

#include "replay_seed.h"

#include "engine/key_navigation.h"
#include "engine/screen_manager.h"
#include "game/manager.h"
#include "quiz_taps.h"
#include "services/screens.h"
#include "services/settings_keys.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(EnginePlugin)
Q_IMPORT_QML_PLUGIN(ElementQuizPlugin)

bool loadGameContent() {
    const QStringList problems = LoadedContent().problems();
    if (!problems.isEmpty()) qWarning("%s", qPrintable(problems.join(QLatin1Char('\n'))));
    return problems.isEmpty();
}

namespace {

GameSession::Options sessionOptions(const QString& settingsFolder, bool sound,
                                    std::optional<std::uint32_t> randomSeed) {
    GameSession::Options options;
    options.settingsFolder = settingsFolder;
    options.sound = sound;
    options.randomSeed = randomSeed;
    return options;
}

} // namespace

ScreenHarness::ScreenHarness(const QString& settingsFolder, bool sound,
                             std::optional<std::uint32_t> randomSeed)
    : ScreenHarness(sessionOptions(settingsFolder, sound, randomSeed)) {}

ScreenHarness::ScreenHarness(GameSession::Options options) {
    // A binding loop leaves the layout half-done wherever it breaks off (which side wins
    // depends on the order of updates), so any one fails the test that drew the screen.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Binding loop detected")));
    if (options.settingsFolder.isEmpty()) {
        ownFolder_ = std::make_unique<QTemporaryDir>();
        options.settingsFolder = ownFolder_->path();
    }
    // Renders of two builds set side by side must draw the same backdrops and questions.
    if (!options.randomSeed && qEnvironmentVariableIsSet("ELEMENT_QUIZ_SCREENS_SEED"))
        options.randomSeed = environmentNumber("ELEMENT_QUIZ_SCREENS_SEED", 0);
    folder_ = options.settingsFolder;
    session_ = std::make_unique<GameSession>(options);
    QObject::connect(&session_->runtime(), &engine::Runtime::fatalError,
                     [](const QString& message) { qWarning("%s", qPrintable(message)); });
}

ScreenHarness::~ScreenHarness() = default;

bool ScreenHarness::start(const QString& firstScreen, QSize size) {
    runtime().window().resize(size);
    if (!session_->start(firstScreen)) {
        if (!session_->problems().isEmpty())
            qWarning("%s", qPrintable(session_->problems().join(QLatin1Char('\n'))));
        return false;
    }
    runtime().window().show();
    return QTest::qWaitForWindowExposed(&runtime().window());
}

bool ScreenHarness::startQuiz(const QString& language, int questions, QSize size) {
    runtime().store().setText(settings::kLanguage, language);
    runtime().store().setInt(settings::kQuestionCount, questions);
    return start(screens::kGame, size);
}

QString ScreenHarness::currentScreen() const { return runtime().screens().currentName(); }

bool ScreenHarness::waitForScreen(const QString& name, int timeoutMs) {
    return QTest::qWaitFor([&] { return currentScreen() == name; }, timeoutMs);
}

QList<QQuickItem*> allItems(QQuickItem* root) {
    QList<QQuickItem*> items;
    if (!root) return items;
    // Items made by a Repeater have no QObject parent, so walk the visual tree.
    for (QQuickItem* child : root->childItems()) {
        items.push_back(child);
        items += allItems(child);
    }
    return items;
}

QQuickItem* ScreenHarness::find(const QString& objectName) const {
    for (QQuickItem* item : allItems(runtime().screens().currentScreen()))
        if (item->objectName() == objectName) return item;
    return nullptr;
}

bool ScreenHarness::onScreen(const QQuickItem* item) const {
    if (!item || !item->isVisible()) return false;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // What the player sees: the window, cut down by every clipping item around this one.
    QRectF seen(0, 0, runtime().window().width(), runtime().window().height());
    for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem())
        if (around->clip())
            seen &= around->mapRectToScene(QRectF(0, 0, around->width(), around->height()));
    return box.width() > 0 && box.height() > 0 && seen.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box);
}

bool ScreenHarness::tap(QQuickItem* item) {
    if (!item) return false;
    // Rows and grids place their items when the next frame is prepared; a tap that comes
    // before it must still hit where the player will see the button.
    QList<QQuickItem*> around;
    for (QQuickItem* up = item; up; up = up->parentItem())
        around.prepend(up);
    for (QQuickItem* each : around)
        each->ensurePolished();
    engine::scrollIntoView(item);
    if (!onScreen(item)) return false;
    const QPoint centre =
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(&runtime().window(), Qt::LeftButton, Qt::NoModifier, centre);
    return true;
}

void ScreenHarness::resize(QSize size) {
    QQuickWindow& window = runtime().window();
    window.resize(size);
    // The window system hands the window its new size in its own time; the screen follows.
    (void)QTest::qWaitFor(
        [&] {
            const QQuickItem* screen = runtime().screens().currentScreen();
            return window.size() == size && (!screen || screen->size() == QSizeF(size));
        },
        5000);
    settle();
}

void ScreenHarness::settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Making a frame polishes every item first, as the window's own next frame would.
    (void)runtime().window().grabWindow();
}

QImage ScreenHarness::grab() { return runtime().window().grabWindow(); }

bool quiz::answerByTaps(ScreenHarness& game, int taps, const std::function<bool(int)>& right,
                        const std::function<void()>& paced) {
    for (int tap = 0; tap < taps; ++tap) {
        QQuickItem* screen = game.runtime().screens().currentScreen();
        const Manager* manager = screen ? screen->findChild<Manager*>() : nullptr;
        if (!manager) return false;
        if (!game.tap(cellName(cellFor(manager->currentAnswer(), right(tap))))) return false;
        if (paced) paced();
    }
    return true;
}
