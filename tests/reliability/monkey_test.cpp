// Random play on the real screens, offscreen: finger taps, mouse clicks, drags, presses that
// slide off before they lift, and keys, anywhere on every screen, in every state (the pause
// after the last answer and the results panel too), with languages and quiz lengths chosen
// mostly through the buttons and sometimes written to the store before the game starts
// again. Ten games run side by side, each in a window and settings folder of its own, so
// that the others are played while one waits out its pause. After every event the game must
// still run, the game screen must count sensibly, and the settings file must hold only the
// game's keys and records that only ever improve.
//
// The generator is seeded and the seed is printed; ELEMENT_QUIZ_MONKEY_SEED=<seed> replays
// the same choices (the clock is real, so a pause that ends a few events earlier or later
// makes the runs part from there), and ELEMENT_QUIZ_MONKEY_EVENTS=<count> sets the length.

#include "../support/replay_seed.h"
#include "../support/screen_harness.h"
#include "engine/button_area.h"
#include "game/manager.h"
#include "services/languages.h"
#include "services/learning_history.h"
#include "services/seconds.h"
#include "services/settings_keys.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QtGui/qtestsupport_gui.h>
#include <deque>
#include <memory>
#include <random>

namespace {

constexpr int kDefaultEvents = 100000;
// How many fault descriptions the failure message quotes.
constexpr int kQuotedFaults = 12;

const QSize kWindowSizes[] = {{1170, 540}, {844, 390}, {568, 320}, {390, 844}, {1024, 768}};
const char* const kScreens[] = {"LanguageMenu", "GameMenu", "Game",
                                "Practice",     "Explore",  "Knowledge"};

const Qt::Key kKeys[] = {Qt::Key_Space,   Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,
                         Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Back,  Qt::Key_A,
                         Qt::Key_E,       Qt::Key_Q,      Qt::Key_X,     Qt::Key_Z};
const Qt::Key kTab = Qt::Key_Tab;

bool isRecordKey(const QString& key) {
    for (const std::int32_t mode : settings::kQuizModes)
        if (key == settings::correctKey(mode) || key == settings::wrongKey(mode) ||
            key == settings::secondsKey(mode))
            return true;
    return false;
}

bool isLanguageCode(const QString& code) {
    for (const Language& known : kLanguages)
        if (code == QLatin1String(known.code)) return true;
    return false;
}

struct Record {
    int correct = 0;
    int wrong = 0;
    int seconds = 0;
    bool operator==(const Record&) const = default;
};

// The record rule: more right answers, or as many in fewer seconds. The game starts from
// nothing right in no time, so a quiz with no right answer never becomes the first record.
bool beats(int correct, int seconds, const std::optional<Record>& record) {
    const Record held = record.value_or(Record{});
    return correct > held.correct || (correct == held.correct && seconds < held.seconds);
}

QString describe(const std::optional<Record>& r) {
    return r ? QStringLiteral("%1 right in %2 s").arg(r->correct).arg(r->seconds)
             : QStringLiteral("none");
}

// The settings file as the game left it on the disk.
class StoredSettings {
public:
    bool read(const QString& path, QString* fault) {
        values_ = {};
        QFile file(path);
        if (!file.exists()) return true;
        if (!file.open(QIODevice::ReadOnly)) {
            *fault = QStringLiteral("the settings file cannot be read");
            return false;
        }
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            *fault = QStringLiteral("the settings file is damaged: ") + error.errorString();
            return false;
        }
        values_ = doc.object();
        return true;
    }

    std::optional<Record> record(std::int32_t mode) const {
        const QJsonValue c = values_.value(settings::correctKey(mode));
        const QJsonValue w = values_.value(settings::wrongKey(mode));
        const QJsonValue s = values_.value(settings::secondsKey(mode));
        if (c.isUndefined() && w.isUndefined() && s.isUndefined()) return std::nullopt;
        return Record{c.toInt(-1), w.toInt(-1), s.toInt(-1)};
    }

    // What is wrong with the file on its own.
    QStringList faults() const {
        QStringList found;
        for (auto it = values_.begin(); it != values_.end(); ++it) {
            const QString& key = it.key();
            if (key == settings::kLanguage) {
                if (!it->isString() || !isLanguageCode(it->toString()))
                    found << QStringLiteral("\"lang\" holds %1").arg(it->toVariant().toString());
            } else if (key == settings::kQuestionCount) {
                if (!it->isDouble() || !settings::isQuizMode(it->toInt()))
                    found << QStringLiteral("\"kysymyksiaAlussa\" holds %1")
                                 .arg(it->toVariant().toString());
            } else if (learning::isHistoryKey(key)) {
                if (!it->isString() || !learning::parseProgress(it->toString()))
                    found << QStringLiteral("\"%1\" holds %2").arg(key, it->toVariant().toString());
            } else if (!isRecordKey(key)) {
                found << QStringLiteral("a key the game does not use: \"%1\"").arg(key);
            }
        }
        for (const std::int32_t mode : settings::kQuizModes) {
            const auto r = record(mode);
            if (!r) continue;
            if (!values_.value(settings::correctKey(mode)).isDouble() ||
                !values_.value(settings::wrongKey(mode)).isDouble() ||
                !values_.value(settings::secondsKey(mode)).isDouble())
                found << QStringLiteral("the record of %1 is not three numbers").arg(mode);
            else if (r->correct < 0 || r->correct > mode || r->wrong != mode - r->correct ||
                     r->seconds < 0)
                found << QStringLiteral("the record of %1 is %2 right, %3 wrong, %4 s")
                             .arg(mode)
                             .arg(r->correct)
                             .arg(r->wrong)
                             .arg(r->seconds);
        }
        return found;
    }

private:
    QJsonObject values_;
};

// Settings folders in memory when the machine has a memory file system: every save waits
// for the disk, and here thousands of them would set the pace instead of the game.
QString scratchFolderTemplate() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? QStringLiteral("/dev/shm/element-quiz-monkey-XXXXXX")
                                           : QString();
}

// Everything one player's game needs: its own window, settings folder and records.
struct Player {
    QTemporaryDir folder{scratchFolderTemplate()};
    std::unique_ptr<ScreenHarness> game;
    QStringList fatalErrors;
    StoredSettings stored;
    // The records on the disk after the last event.
    std::array<std::optional<Record>, settings::kQuizModes.size()> records;
    // The game screen in front, and the record of its length when it started.
    QPointer<Manager> quiz;
    std::optional<Record> recordAtStart;
    bool quizCounted = false;
    // Events given in the pause in front, and how many it gets before the results show.
    int pauseEvents = 0;
    int pauseBudget = 0;
    // The last few events, quoted with a fault.
    std::deque<QString> recent;
    // The buttons of the screen in front.
    QPointer<QQuickItem> buttonsOf;
    QList<QPointer<QQuickItem>> buttons;

    template <typename C> C* controller() const {
        QQuickItem* screen = game->runtime().screens().currentScreen();
        return screen ? screen->findChild<C*>() : nullptr;
    }
    // Once shown, the results may give way to a mistake on the board: that is no pause.
    bool inPause() const { return quiz && quiz->finished() && !quiz->resultsShown(); }
    bool resultsShown() const {
        return quiz && game->onScreen(qobject_cast<QQuickItem*>(
                           quiz->property("endScreen").value<QObject*>()));
    }
    // A game waiting out its pause takes only a few events; the others go to other players.
    bool ready() const { return !inPause() || pauseEvents < pauseBudget; }
};

// Several players at once, each on a window of their own: while one game waits out the
// second after its last answer, the others are played.
class Monkey {
public:
    static constexpr int kPlayers = 10;

    explicit Monkey(std::uint32_t seed) : random_(seed) {
        previousHandler_ = qInstallMessageHandler(&Monkey::filterMessages);
        instance_ = this;
    }
    ~Monkey() {
        for (Player& p : players_)
            p.game.reset();
        qInstallMessageHandler(previousHandler_);
        instance_ = nullptr;
    }

    void run(int events);

    int events = 0;
    int quizzesFinished = 0;
    int screensStarted = 0;
    int eventsInPause = 0;
    int eventsOnResults = 0;
    int restarts = 0;
    QSet<QString> screensSeen;
    QSet<int> lengthsPlayed;
    QSet<QString> languagesPlayed;
    int faultCount = 0;
    QStringList faults;

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    Player* nextPlayer();
    void restart(Player& p);
    void oneEvent(Player& p);
    QPoint anywhere(Player& p);
    QPoint onAButton(Player& p);
    void touch(Player& p, QEventPoint::State state, QPoint at);
    void tapWithFinger(Player& p, QPoint at, std::optional<QPoint> liftAt);
    void clickWithMouse(Player& p, QPoint at, std::optional<QPoint> releaseAt);
    void pressKey(Player& p);
    void check(Player& p);
    void checkGameScreen(Player& p);
    void checkStore(Player& p);
    void fault(const QString& what);

    static void filterMessages(QtMsgType type, const QMessageLogContext& context,
                               const QString& message);

    std::mt19937 random_;
    std::array<Player, kPlayers> players_;
    Player* current_ = nullptr;
    int burst_ = 0;
    std::unique_ptr<QPointingDevice> finger_{QTest::createTouchDevice()};
    QtMessageHandler previousHandler_ = nullptr;
    static inline Monkey* instance_ = nullptr;
};

void Monkey::filterMessages(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    // Presses that slide off the window are meant; their notice would flood the log.
    if (message.contains(QLatin1String("occurs outside target window"))) return;
    // A broken binding or script on a screen is a fault even when the game goes on.
    const QLatin1String category(context.category ? context.category : "");
    if (instance_ && type >= QtWarningMsg &&
        (category == QLatin1String("qml") || category == QLatin1String("js") ||
         message.startsWith(QLatin1String("qrc:/"))))
        instance_->fault(QStringLiteral("the screen reported: ") + message);
    if (instance_ && instance_->previousHandler_)
        instance_->previousHandler_(type, context, message);
}

void Monkey::fault(const QString& what) {
    ++faultCount;
    if (faults.size() >= kQuotedFaults) return;
    QString where;
    QStringList last;
    if (current_) {
        where = QStringLiteral(" on player %1's %2")
                    .arg(current_ - players_.data() + 1)
                    .arg(current_->game ? current_->game->currentScreen() : QString());
        last = QStringList(current_->recent.begin(), current_->recent.end());
    }
    faults << QStringLiteral("event %1%2: %3\n    after: %4")
                  .arg(events)
                  .arg(where, what, last.join(QStringLiteral("; ")));
}

void Monkey::restart(Player& p) {
    current_ = &p;
    p.game.reset();
    p.quiz.clear();
    ++restarts;
    const std::uint32_t seed = static_cast<std::uint32_t>(random_());
    p.game = std::make_unique<ScreenHarness>(p.folder.path(), false, seed);
    QObject::connect(&p.game->runtime(), &engine::Runtime::fatalError,
                     [&p](const QString& message) { p.fatalErrors << message; });
    QObject::connect(&p.game->runtime().screens(), &engine::ScreenManager::screenStarted,
                     [this](const QString& name) {
                         ++screensStarted;
                         screensSeen.insert(name);
                     });
    // Now and then a language and a quiz length are already stored, as after an earlier
    // session; the game may also be started straight on a later screen.
    engine::FileStore& store = p.game->runtime().store();
    QString first = QString::fromLatin1(kScreens[pick(int(std::size(kScreens)))]);
    if (chance(0.4)) first = QStringLiteral("LanguageMenu");
    if (chance(0.5) || first == QLatin1String("Game")) {
        if (chance(0.8))
            store.setText(settings::kLanguage,
                          QString::fromLatin1(kLanguages[pick(int(kLanguages.size()))].code));
        store.setInt(settings::kQuestionCount,
                     settings::kQuizModes[pick(int(settings::kQuizModes.size()))]);
    }
    const QSize size = kWindowSizes[pick(int(std::size(kWindowSizes)))];
    p.recent.push_back(
        QStringLiteral("start on %1 at %2x%3").arg(first).arg(size.width()).arg(size.height()));
    if (!p.game->start(first, size)) fault(QStringLiteral("the game did not start on ") + first);
}

QPoint Monkey::anywhere(Player& p) {
    const QQuickWindow& window = p.game->runtime().window();
    // Mostly inside, sometimes on the very edge.
    auto coordinate = [this](int extent) {
        if (chance(0.05)) return chance(0.5) ? 0 : extent - 1;
        return pick(extent);
    };
    return {coordinate(window.width()), coordinate(window.height())};
}

// A point on one of the buttons the player can see, so that every screen is reached often.
QPoint Monkey::onAButton(Player& p) {
    QQuickItem* screen = p.game->runtime().screens().currentScreen();
    if (screen != p.buttonsOf) {
        p.buttonsOf = screen;
        p.buttons.clear();
        for (QQuickItem* item : allItems(screen))
            if (qobject_cast<engine::ButtonArea*>(item)) p.buttons << item;
    }
    // Over the results only the panel's own buttons can be pressed.
    auto* panel = p.resultsShown()
                      ? qobject_cast<QQuickItem*>(p.quiz->property("endScreen").value<QObject*>())
                      : nullptr;
    for (int attempt = 0; attempt < 8 && !p.buttons.isEmpty(); ++attempt) {
        QQuickItem* button = p.buttons[pick(int(p.buttons.size()))];
        if (!button || (panel && !panel->isAncestorOf(button))) continue;
        if (!p.game->onScreen(button)) continue;
        const QPointF inside(button->width() * (0.1 + 0.8 * pick(100) / 100.0),
                             button->height() * (0.1 + 0.8 * pick(100) / 100.0));
        return button->mapToScene(inside).toPoint();
    }
    return anywhere(p);
}

// One change of the finger on the glass, delivered at once. QTest's touch sequences sleep a
// millisecond before each change, which would set the pace of the whole run.
void Monkey::touch(Player& p, QEventPoint::State state, QPoint at) {
    QQuickWindow* window = &p.game->runtime().window();
    qt_handleTouchEventv2(window, finger_.get(),
                          {QEventPoint(0, state, QPointF(at), window->mapToGlobal(QPointF(at)))});
    QCoreApplication::processEvents();
}

void Monkey::tapWithFinger(Player& p, QPoint at, std::optional<QPoint> liftAt) {
    touch(p, QEventPoint::State::Pressed, at);
    if (liftAt) {
        const int steps = 1 + pick(2);
        for (int i = 1; i <= steps; ++i)
            touch(p, QEventPoint::State::Updated, at + (*liftAt - at) * i / steps);
    }
    touch(p, QEventPoint::State::Released, liftAt.value_or(at));
}

void Monkey::clickWithMouse(Player& p, QPoint at, std::optional<QPoint> releaseAt) {
    QQuickWindow* window = &p.game->runtime().window();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    if (releaseAt) {
        const int steps = 1 + pick(2);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(window, at + (*releaseAt - at) * i / steps);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, releaseAt.value_or(at));
}

void Monkey::pressKey(Player& p) {
    QQuickWindow* window = &p.game->runtime().window();
    // Keys go to the window in front.
    if (QGuiApplication::focusWindow() != window) {
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window, 1000))
            fault(QStringLiteral("the window does not come to the front"));
    }
    // Tab moves the focus to a button; it gets more turns so that Space and Enter often
    // have a button to press.
    const Qt::Key key = chance(0.3) ? kTab : kKeys[pick(int(std::size(kKeys)))];
    QTest::keyClick(window, key, Qt::NoModifier);
    p.recent.push_back(QStringLiteral("key %1").arg(QKeySequence(key).toString()));
}

void Monkey::oneEvent(Player& p) {
    const int kind = pick(100);
    auto where = [](QPoint at) { return QStringLiteral("%1,%2").arg(at.x()).arg(at.y()); };
    if (kind < 20) {
        const QPoint at = kind < 6 ? onAButton(p) : anywhere(p);
        tapWithFinger(p, at, std::nullopt);
        p.recent.push_back(QStringLiteral("tap %1").arg(where(at)));
    } else if (kind < 50) {
        const QPoint at = kind < 29 ? onAButton(p) : anywhere(p);
        clickWithMouse(p, at, std::nullopt);
        p.recent.push_back(QStringLiteral("click %1").arg(where(at)));
    } else if (kind < 62) {
        // A press that moves and lifts somewhere else, now and then outside the window.
        const QPoint at = chance(0.5) ? onAButton(p) : anywhere(p);
        QPoint to = chance(0.5) ? at + QPoint(pick(41) - 20, pick(41) - 20) : anywhere(p);
        if (chance(0.1)) to = QPoint(-5 - pick(50), to.y());
        const bool finger = kind < 56;
        if (finger)
            tapWithFinger(p, at, to);
        else
            clickWithMouse(p, at, to);
        p.recent.push_back(QStringLiteral("%1 %2 to %3")
                               .arg(finger ? QStringLiteral("slide") : QStringLiteral("drag"),
                                    where(at), where(to)));
    } else {
        pressKey(p);
    }
    while (p.recent.size() > 6)
        p.recent.pop_front();
}

void Monkey::checkGameScreen(Player& p) {
    Manager* manager = p.controller<Manager>();
    if (manager != p.quiz) {
        p.quiz = manager;
        p.quizCounted = false;
        p.pauseEvents = 0;
        // Most pauses get a few events, some none, some many.
        p.pauseBudget = chance(0.2) ? 0 : pick(chance(0.9) ? 20 : 200);
        if (manager) {
            lengthsPlayed.insert(manager->kysymyksiaAlussa);
            if (!manager->lang.isEmpty()) languagesPlayed.insert(manager->lang);
            const auto mode = std::find(settings::kQuizModes.begin(), settings::kQuizModes.end(),
                                        manager->kysymyksiaAlussa);
            p.recordAtStart = mode == settings::kQuizModes.end()
                                  ? std::nullopt
                                  : p.records[std::size_t(mode - settings::kQuizModes.begin())];
        }
    }
    if (!manager) return;
    const std::int32_t n = manager->kysymyksiaAlussa;
    if (!settings::isQuizMode(n)) fault(QStringLiteral("a quiz of %1 questions").arg(n));
    if (manager->correct() < 0 || manager->wrong() < 0 || manager->correct() + manager->wrong() > n)
        fault(QStringLiteral("%1 right and %2 wrong in a quiz of %3")
                  .arg(manager->correct())
                  .arg(manager->wrong())
                  .arg(n));

    const bool results = p.resultsShown();
    if (results && !manager->finished())
        fault(QStringLiteral("the results show before the quiz is over"));
    if (!results || p.quizCounted) return;

    // The quiz is over: its result is the record now if it beat the one it started with.
    p.quizCounted = true;
    ++quizzesFinished;
    if (manager->correct() + manager->wrong() != n)
        fault(QStringLiteral("the quiz of %1 ended after %2 answers")
                  .arg(n)
                  .arg(manager->correct() + manager->wrong()));
    const int s = seconds::whole(manager->elapsed());
    const std::optional<Record> expected =
        beats(manager->correct(), s, p.recordAtStart)
            ? std::optional<Record>(Record{manager->correct(), n - manager->correct(), s})
            : p.recordAtStart;
    const std::optional<Record> stored = p.stored.record(n);
    if (stored != expected)
        fault(QStringLiteral("after %1 right in %2 s the record of %3 is %4, not %5")
                  .arg(manager->correct())
                  .arg(s)
                  .arg(n)
                  .arg(describe(stored), describe(expected)));
}

void Monkey::checkStore(Player& p) {
    // The file as it is once the writes asked for so far have reached the disk.
    p.game->runtime().store().waitForDisk();
    QString unreadable;
    if (!p.stored.read(p.game->runtime().store().filePath(), &unreadable)) {
        fault(unreadable);
        return;
    }
    for (const QString& f : p.stored.faults())
        fault(f);
    for (std::size_t i = 0; i < settings::kQuizModes.size(); ++i) {
        const std::int32_t mode = settings::kQuizModes[i];
        const std::optional<Record> now = p.stored.record(mode);
        const std::optional<Record> before = p.records[i];
        if (now == before) continue;
        if (!now)
            fault(QStringLiteral("the record of %1 is gone").arg(mode));
        else if (!beats(now->correct, now->seconds, before))
            fault(QStringLiteral("the record of %1 went from %2 to %3")
                      .arg(mode)
                      .arg(describe(before), describe(now)));
        p.records[i] = now;
    }
}

void Monkey::check(Player& p) {
    current_ = &p;
    if (!p.fatalErrors.isEmpty()) {
        fault(QStringLiteral("fatal error: ") + p.fatalErrors.join(QLatin1Char('\n')));
        p.fatalErrors.clear();
    }
    if (p.game->currentScreen().isEmpty() || !p.game->runtime().screens().currentScreen()) {
        fault(QStringLiteral("no screen is in front"));
        restart(p);
        return;
    }
    checkStore(p);
    checkGameScreen(p);
}

Player* Monkey::nextPlayer() {
    // A player keeps the game for a few events before another one has a go.
    if (current_ && current_->ready() && burst_-- > 0) return current_;
    burst_ = pick(30);
    Player* chosen = nullptr;
    // When every game is in its pause, the clock has to run.
    (void)QTest::qWaitFor(
        [&] {
            int readyCount = 0;
            for (Player& p : players_)
                if (p.ready()) ++readyCount;
            if (readyCount == 0) return false;
            int n = pick(readyCount);
            for (Player& p : players_)
                if (p.ready() && n-- == 0) chosen = &p;
            return true;
        },
        5000);
    return chosen;
}

void Monkey::run(int count) {
    for (Player& p : players_) {
        QVERIFY(p.folder.isValid());
        restart(p);
        check(p);
    }
    while (events < count) {
        Player* p = nextPlayer();
        if (!p) {
            fault(QStringLiteral("every game is stuck in its pause"));
            return;
        }
        current_ = p;
        // Now and then the player closes the game and opens it again.
        if (chance(1.0 / 2000)) {
            restart(*p);
            check(*p);
        }
        ++events;
        if (p->inPause()) {
            ++eventsInPause;
            ++p->pauseEvents;
        } else if (p->resultsShown()) {
            ++eventsOnResults;
        }
        oneEvent(*p);
        check(*p);
    }
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(loadGameContent()); }
    void randomPlay();
};

void MonkeyTest::randomPlay() {
    const std::uint32_t seed = replaySeed("ELEMENT_QUIZ_MONKEY_SEED");
    const int events = int(environmentNumber("ELEMENT_QUIZ_MONKEY_EVENTS", kDefaultEvents));
    Monkey monkey(seed);
    monkey.run(events);
    QStringList screens = monkey.screensSeen.values();
    screens.sort();
    QList<int> lengths = monkey.lengthsPlayed.values();
    std::sort(lengths.begin(), lengths.end());
    QStringList lengthNames;
    for (int n : lengths)
        lengthNames << QString::number(n);
    qInfo("monkey seed %u: %d events (%d in the pause, %d on the results), %d screens started "
          "(%s), %d game starts, %d quizzes finished (lengths %s, %d languages), %d invariant "
          "failures",
          seed, monkey.events, monkey.eventsInPause, monkey.eventsOnResults, monkey.screensStarted,
          qPrintable(screens.join(QLatin1Char(' '))), monkey.restarts, monkey.quizzesFinished,
          qPrintable(lengthNames.join(QLatin1Char(' '))), int(monkey.languagesPlayed.size()),
          monkey.faultCount);
    QVERIFY2(monkey.faultCount == 0,
             qPrintable(QStringLiteral("seed %1, %2 faults:\n").arg(seed).arg(monkey.faultCount) +
                        monkey.faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
