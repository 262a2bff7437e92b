// The game's benchmark: start-up, screen changes, taps, an idle quiz, memory and the record
// write at the end of a quiz, each beside a bare Qt Quick program (element-quiz-baseline)
// that shows the same texts in plain Text items. Prints a table; it checks nothing.
//
//   element-quiz-bench [--runs N] [--figures start,screens,idle,memory] [--keep]
//
// It starts copies of itself for the figures that need a process of their own:
//   --child-idle SECONDS --settings-dir FOLDER   an idle quiz's CPU time
//   --child-session en,ru,...                    a session's peak resident memory

#include "app/game_session.h"
#include "engine/file_store.h"
#include "engine/key_value_store.h"
#include "engine/screen_manager.h"
#include "game/manager.h"
#include "game_driver.h"
#include "measure.h"
#include "menus/quiz_menu.h"
#include "services/settings_keys.h"
#include "text_screen.h"

#include <QAbstractAnimation>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(EnginePlugin)
Q_IMPORT_QML_PLUGIN(ElementQuizPlugin)

using bench::FrameWatch;
using bench::GameDriver;
using bench::msBetween;
using bench::shown;
using bench::spin;
using bench::steadyNs;
using bench::textOf;
using bench::waitForFrame;

namespace {

// Five scripts: Latin, Cyrillic, Devanagari, Thai, Japanese.
const QStringList kLanguages{QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("hi"),
                             QStringLiteral("th"), QStringLiteral("ja")};
constexpr int kQuizLength = 10;
constexpr int kIdleSeconds = 10;
const QSize kWindowSize(1170, 540);

void progress(const QString& what) {
    std::fprintf(stderr, "bench: %s\n", qPrintable(what));
    std::fflush(stderr);
}

struct Series {
    QList<double> values;
    void add(double value) { values.push_back(value); }
    bool empty() const { return values.isEmpty(); }
    double median() const {
        if (values.isEmpty()) return 0;
        QList<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const qsizetype n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double min() const {
        return values.isEmpty() ? 0 : *std::min_element(values.begin(), values.end());
    }
    double max() const {
        return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
    }
};

// Folders for settings and texts beside the program, on the disk the build is on: a store
// in a memory file system would make the durable write free.
QString workFolderTemplate() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/bench-XXXXXX");
}

void storeLanguage(const QString& folder, const QString& language, int questions = 0) {
    engine::FileStore store(folder);
    engine::WriteGroup group(store);
    store.setText(settings::kLanguage, language);
    if (questions) store.setInt(settings::kQuestionCount, questions);
}

void clearRecord(engine::KeyValueStore& store, int mode) {
    engine::WriteGroup group(store);
    store.deleteKey(settings::correctKey(mode));
    store.deleteKey(settings::wrongKey(mode));
    store.deleteKey(settings::secondsKey(mode));
}

// ---- The texts of the game's screens, which the baseline shows

QQuickItem* firstText(QQuickItem* root) {
    for (QQuickItem* child : root->childItems()) {
        if (child->inherits("QQuickText")) return child;
        if (QQuickItem* below = firstText(child)) return below;
    }
    return nullptr;
}

QJsonObject textEntry(QObject* label, const QString& role = QString()) {
    auto* item = qobject_cast<QQuickItem*>(label);
    if (!item) return {};
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QFont font = item->property("font").value<QFont>();
    QJsonObject entry{{QStringLiteral("t"), textOf(item)},
                      {QStringLiteral("x"), box.x()},
                      {QStringLiteral("y"), box.y()},
                      {QStringLiteral("w"), box.width()},
                      {QStringLiteral("h"), box.height()},
                      {QStringLiteral("s"), font.pixelSize() > 0 ? font.pixelSize() : 14},
                      {QStringLiteral("b"), font.bold()}};
    if (!role.isEmpty()) entry.insert(QStringLiteral("r"), role);
    return entry;
}

QJsonArray labelsOf(const QList<QQuickItem*>& buttons) {
    QJsonArray texts;
    for (QQuickItem* button : buttons)
        texts.append(textEntry(button ? button->property("label").value<QObject*>() : nullptr));
    return texts;
}

// Runs the real screens once in each language and reads their texts: the language
// screen's 40 captions; the quiz menu's title, length buttons and language button; the
// game screen's 118 symbols, question, counters and legend, and the first questions of a
// quiz.
std::optional<QJsonObject> collectTexts(const QString& folder) {
    GameDriver game(folder, false);
    if (!game.start(QStringLiteral("LanguageMenu"), kWindowSize)) return std::nullopt;
    QJsonObject screens;
    QJsonObject questions;
    QList<QQuickItem*> languageButtons;
    for (QQuickItem* item : game.items())
        if (item->objectName().startsWith(QLatin1String("StartGame")))
            languageButtons.push_back(item);
    screens.insert(QStringLiteral("LanguageMenu"), labelsOf(languageButtons));

    engine::FileStore& store = game.runtime().store();
    for (const QString& language : kLanguages) {
        store.setText(settings::kLanguage, language);
        game.runtime().screens().load(QStringLiteral("GameMenu"));
        if (waitForFrame(game.window(),
                         [&] { return game.screenName() == QLatin1String("GameMenu"); }) < 0)
            return std::nullopt;
        QuizMenu* menu = game.quizMenu();
        QJsonArray menuTexts{textEntry(menu->title)};
        for (const int mode : settings::kQuizModes)
            menuTexts.append(labelsOf({game.find(QStringLiteral("quiz%1").arg(mode))}).first());
        menuTexts.append(textEntry(menu->kieli));
        screens.insert(QStringLiteral("GameMenu/") + language, menuTexts);

        store.setInt(settings::kQuestionCount, kQuizLength);
        game.runtime().screens().load(QStringLiteral("Game"));
        if (waitForFrame(game.window(), [&] {
                return game.screenName() == QLatin1String("Game") && game.manager() &&
                       !textOf(game.manager()->kysymys).isEmpty();
            }) < 0)
            return std::nullopt;
        Manager* m = game.manager();
        QJsonArray gameTexts;
        for (int number = 1; number <= 118; ++number)
            if (QQuickItem* cell = game.find(QStringLiteral("cell%1").arg(number)))
                gameTexts.append(textEntry(firstText(cell)));
        gameTexts.append(textEntry(m->kysymys, QStringLiteral("question")));
        gameTexts.append(textEntry(m->oikeita, QStringLiteral("correct")));
        gameTexts.append(textEntry(m->vaaria, QStringLiteral("wrong")));
        gameTexts.append(textEntry(m->aika, QStringLiteral("clock")));
        gameTexts.append(textEntry(m->metalli));
        gameTexts.append(textEntry(m->puolimetalli));
        gameTexts.append(textEntry(m->epametalli));
        screens.insert(QStringLiteral("Game/") + language, gameTexts);
        QJsonArray asked{m->currentQuestion()};
        for (int i = 1; i < kQuizLength; ++i) {
            QMetaObject::invokeMethod(m, "vastaa1", Qt::DirectConnection);
            asked.append(m->currentQuestion());
        }
        questions.insert(language, asked);
    }
    return QJsonObject{{QStringLiteral("screens"), screens},
                       {QStringLiteral("questions"), questions}};
}

// ---- Programs started from here

struct Job {
    QString program;
    QStringList arguments;
};

QProcessEnvironment childEnvironment(bool reportFirstFrame) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (reportFirstFrame)
        environment.insert(QStringLiteral("ELEMENT_QUIZ_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    return environment;
}

// From the moment before the program is started to its first frame, on the steady clock;
// -1 when it fails or shows another screen.
double firstFrameMs(const Job& job, const QString& expectedScreen) {
    QProcess process;
    process.setProcessEnvironment(childEnvironment(true));
    process.setProgram(job.program);
    process.setArguments(job.arguments);
    const qint64 startedAt = steadyNs();
    process.start();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        progress(QStringLiteral("%1 did not finish").arg(job.program));
        return -1;
    }
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 3 || words[0] != "first-frame") continue;
        if (QString::fromUtf8(words[1]) != expectedScreen) {
            progress(QStringLiteral("%1 showed %2 first, not %3")
                         .arg(job.program, QString::fromUtf8(words[1]), expectedScreen));
            return -1;
        }
        return msBetween(startedAt, words[2].toLongLong());
    }
    progress(QStringLiteral("%1 reported no first frame: %2")
                 .arg(job.program, QString::fromLocal8Bit(process.readAllStandardError())));
    return -1;
}

// Runs the jobs, at most `parallel` at a time; gives each one's output (empty on failure).
QStringList runAll(const QList<Job>& jobs, int parallel) {
    QStringList outputs(jobs.size());
    QList<QProcess*> running(jobs.size(), nullptr);
    QList<qint64> startedAt(jobs.size(), 0);
    qsizetype next = 0;
    qsizetype done = 0;
    int active = 0;
    while (done < jobs.size()) {
        while (active < parallel && next < jobs.size()) {
            auto* process = new QProcess;
            process->setProcessEnvironment(childEnvironment(false));
            process->start(jobs[next].program, jobs[next].arguments);
            startedAt[next] = steadyNs();
            running[next++] = process;
            ++active;
        }
        for (qsizetype i = 0; i < next; ++i) {
            QProcess* process = running[i];
            if (!process) continue;
            if (!process->waitForFinished(20)) {
                if (msBetween(startedAt[i], steadyNs()) < 120000) continue;
                process->kill();
                process->waitForFinished();
            }
            outputs[i] = QString::fromUtf8(process->readAllStandardOutput());
            if (process->exitCode() != 0 || process->exitStatus() != QProcess::NormalExit) {
                progress(QStringLiteral("%1 %2 failed: %3")
                             .arg(jobs[i].program, jobs[i].arguments.join(QLatin1Char(' ')),
                                  QString::fromLocal8Bit(process->readAllStandardError())));
                outputs[i].clear();
            }
            delete process;
            running[i] = nullptr;
            --active;
            ++done;
        }
    }
    return outputs;
}

// The number after `key` in a child's report line.
double reported(const QString& output, const QString& key) {
    const QStringList words = output.simplified().split(QLatin1Char(' '));
    const qsizetype at = words.indexOf(key);
    return at >= 0 && at + 1 < words.size() ? words[at + 1].toDouble() : -1;
}

// ---- In this process: screen changes, taps and the record write

// Ticks with Qt's animation clock, as the game's frame clock does: a tick that comes late
// is a frame that took long.
class TickProbe final : public QAbstractAnimation {
public:
    using QAbstractAnimation::QAbstractAnimation;
    int duration() const override { return -1; }
    QList<qint64> ticks;

protected:
    void updateCurrentTime(int) override { ticks.push_back(steadyNs()); }
};

struct GameFigures {
    Series quizToGame;
    Series tryAgainToGame;
    Series tapToFrame;
    int taps = 0;
    int tapsOnNextFrame = 0;
    // The longest frame around the results of a quiz that wrote a new record, and of one
    // that did not.
    Series recordFrame;
    Series plainEndFrame;
    int recordQuizzes = 0;
    int recordsWritten = 0;
};

// Answers a quiz of kQuizLength through taps on the cells: 8 right, or 7 when it is not to
// beat the record of the quiz before.
bool playQuiz(GameDriver& game, GameFigures& figures, TickProbe& probe, bool newRecord) {
    Manager* m = game.manager();
    if (!m) return false;
    for (int i = 1; i <= kQuizLength; ++i) {
        // A player's pace; the frame of the last answer is long done.
        spin(60);
        const bool right = i % 4 != 0 && (newRecord || i != 1);
        const int cell = right ? m->currentAnswer() : m->currentAnswer() % 118 + 1;
        const QString correct = QString::number(m->correct() + (right ? 1 : 0));
        const QString wrong = QString::number(m->wrong() + (right ? 0 : 1));
        const qsizetype drawn = m->drawn().size();
        const QString name = QStringLiteral("cell%1").arg(cell);
        if (i < kQuizLength) {
            FrameWatch watch(game.window(), [&] {
                return textOf(m->oikeita) == correct && textOf(m->vaaria) == wrong &&
                       m->drawn().size() == drawn + 1 && !m->currentQuestion().isEmpty() &&
                       textOf(m->kysymys) == m->currentQuestion();
            });
            const qint64 tappedAt = game.tap(name);
            const qint64 shownAt = watch.wait();
            const int earlier = watch.framesBefore(tappedAt);
            if (tappedAt < 0 || shownAt < 0) {
                progress(QStringLiteral("answer %1 on %2 not shown (tap %3)")
                             .arg(i)
                             .arg(name)
                             .arg(tappedAt));
                return false;
            }
            figures.tapToFrame.add(msBetween(tappedAt, shownAt));
            ++figures.taps;
            if (earlier == 0) ++figures.tapsOnNextFrame;
            continue;
        }
        // The last answer: a second later the results, and a new record written to the disk.
        QList<qint64> frames;
        const auto connection = QObject::connect(&game.window(), &QQuickWindow::frameSwapped,
                                                 [&frames] { frames.push_back(steadyNs()); });
        probe.ticks.clear();
        FrameWatch results(game.window(), [&] { return shown(m->endScreen); });
        const qint64 tappedAt = game.tap(name);
        const qint64 resultsAt = results.wait();
        spin(300);
        QObject::disconnect(connection);
        if (tappedAt < 0 || resultsAt < 0) {
            progress(QStringLiteral("no results after the last answer"));
            return false;
        }
        // Frames are shown when something changes, and the frame clock ticks every frame: the
        // longest time between two of either, from 250 ms before the results to 250 ms after.
        QList<qint64> events = frames + probe.ticks;
        std::sort(events.begin(), events.end());
        const qint64 from = resultsAt - 250'000'000;
        const qint64 to = resultsAt + 250'000'000;
        double longest = 0;
        for (qsizetype e = 1; e < events.size(); ++e)
            if (events[e - 1] >= from && events[e] <= to)
                longest = std::max(longest, msBetween(events[e - 1], events[e]));
        // The record as a fresh start reads it from the disk.
        const engine::FileStore& store = game.runtime().store();
        const bool written = store.waitForDisk() &&
                             engine::FileStore(QFileInfo(store.filePath()).path())
                                     .getInt(settings::correctKey(kQuizLength)) == m->correct() &&
                             store.hasKey(settings::correctKey(kQuizLength));
        (newRecord ? figures.recordFrame : figures.plainEndFrame).add(longest);
        if (newRecord) ++figures.recordQuizzes;
        if (newRecord && written) ++figures.recordsWritten;
        if (!newRecord && written)
            progress(QStringLiteral("a quiz meant to keep the record beat it"));
    }
    return true;
}

std::nullopt_t failed(const QString& what) {
    progress(what);
    return std::nullopt;
}

std::optional<GameFigures> measureGame(int runs) {
    QTemporaryDir folder(workFolderTemplate());
    storeLanguage(folder.path(), QStringLiteral("en"));
    GameDriver game(folder.path(), true);
    if (!game.start(QStringLiteral("LanguageMenu"), kWindowSize) ||
        game.screenName() != QLatin1String("GameMenu"))
        return failed(QStringLiteral("the quiz menu did not open"));
    int started = 0;
    QObject::connect(&game.runtime().screens(), &engine::ScreenManager::screenStarted,
                     [&started] { ++started; });
    const auto gameShown = [&](int startedBefore) {
        return [&game, &started, startedBefore] {
            return started > startedBefore && game.screenName() == QLatin1String("Game") &&
                   game.manager() && !textOf(game.manager()->kysymys).isEmpty();
        };
    };
    TickProbe probe;
    probe.start();
    GameFigures figures;
    for (int run = 0; run < runs; ++run) {
        clearRecord(game.runtime().store(), kQuizLength);
        spin(150);
        auto quiz = std::make_unique<FrameWatch>(game.window(), gameShown(started));
        qint64 tappedAt = game.tap(QStringLiteral("quiz%1").arg(kQuizLength));
        qint64 shownAt = quiz->wait();
        if (tappedAt < 0 || shownAt < 0)
            return failed(QStringLiteral("the quiz button did not start a quiz"));
        figures.quizToGame.add(msBetween(tappedAt, shownAt));
        if (!playQuiz(game, figures, probe, true))
            return failed(QStringLiteral("a quiz did not run"));

        spin(150);
        quiz = std::make_unique<FrameWatch>(game.window(), gameShown(started));
        tappedAt = game.tap(QStringLiteral("tryAgain"));
        shownAt = quiz->wait();
        if (tappedAt < 0 || shownAt < 0)
            return failed(QStringLiteral("try again did not start a quiz"));
        figures.tryAgainToGame.add(msBetween(tappedAt, shownAt));
        if (!playQuiz(game, figures, probe, false))
            return failed(QStringLiteral("a quiz did not run"));

        FrameWatch menu(game.window(),
                        [&] { return game.screenName() == QLatin1String("GameMenu"); });
        game.tap(QStringLiteral("toMenu"));
        if (menu.wait() < 0)
            return failed(QStringLiteral("the menu button did not open the quiz menu"));
    }
    return figures;
}

// The record write alone, as the results panel makes it: three keys committed in one write,
// timed on the game thread (which only hands the bytes over) and until they are on the disk.
struct RecordWrite {
    Series onGameThread;
    Series toDisk;
};
RecordWrite measureRecordWrite(int runs) {
    QTemporaryDir folder(workFolderTemplate());
    storeLanguage(folder.path(), QStringLiteral("en"), kQuizLength);
    engine::FileStore store(folder.path());
    RecordWrite write;
    for (int run = 0; run < runs; ++run) {
        const qint64 from = steadyNs();
        // Each one beats the last, as a record must to be written at all.
        settings::writeRecord(store, kQuizLength, kQuizLength, 100000 - run);
        write.onGameThread.add(msBetween(from, steadyNs()));
        store.waitForDisk();
        write.toDisk.add(msBetween(from, steadyNs()));
    }
    return write;
}

// Calls back on every mouse release that reaches the window.
class ReleaseFilter final : public QObject {
public:
    std::function<void()> onRelease;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && onRelease) onRelease();
        return QObject::eventFilter(watched, event);
    }
};

struct BaselineFigures {
    Series menuToGame;
    Series gameToGame;
    Series tapToFrame;
};

qint64 tapWindow(QQuickWindow& window) {
    const QPoint centre(window.width() / 2, window.height() / 2);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, centre);
    spin(100);
    const qint64 at = steadyNs();
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, centre);
    return at;
}

// The bare program's answer to the same taps: a tap builds the next screen of texts, or
// changes the question and a counter.
std::optional<BaselineFigures> measureBaseline(const QJsonObject& texts, int runs) {
    const QJsonObject screensJson = texts.value(QStringLiteral("screens")).toObject();
    const QJsonArray menuTexts = screensJson.value(QStringLiteral("GameMenu/en")).toArray();
    const QJsonArray gameTexts = screensJson.value(QStringLiteral("Game/en")).toArray();
    const QJsonArray questions =
        texts.value(QStringLiteral("questions")).toObject().value(QStringLiteral("en")).toArray();
    QQmlEngine engine;
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(kWindowSize);
    bench::TextScreens screens(engine);
    QQuickItem* screen = screens.create(menuTexts, window.contentItem());
    window.show();
    if (!screen || waitForFrame(window, [] { return true; }) < 0)
        return failed(QStringLiteral("the bare window showed nothing"));
    ReleaseFilter filter;
    window.installEventFilter(&filter);
    int changes = 0;
    const auto showScreen = [&](const QJsonArray& next) {
        return [&, next] {
            delete screen;
            screen = screens.create(next, window.contentItem());
            ++changes;
        };
    };
    const auto measure = [&](Series& into) {
        spin(60);
        const int before = changes;
        FrameWatch watch(window, [&] { return changes > before; });
        const qint64 tappedAt = tapWindow(window);
        const qint64 shownAt = watch.wait();
        if (shownAt < 0) return false;
        into.add(msBetween(tappedAt, shownAt));
        return true;
    };
    BaselineFigures figures;
    for (int run = 0; run < runs; ++run) {
        filter.onRelease = showScreen(gameTexts);
        if (!measure(figures.menuToGame))
            return failed(QStringLiteral("the bare window did not change"));
        for (int i = 1; i < kQuizLength; ++i) {
            filter.onRelease = [&, i] {
                bench::TextScreens::setText(screen, QStringLiteral("question"),
                                            questions.at(i).toString());
                bench::TextScreens::setText(screen, QStringLiteral("correct"), QString::number(i));
                ++changes;
            };
            if (!measure(figures.tapToFrame)) return std::nullopt;
        }
        filter.onRelease = showScreen(gameTexts);
        if (!measure(figures.gameToGame)) return std::nullopt;
        filter.onRelease = showScreen(menuTexts);
        Series unused;
        if (!measure(unused)) return std::nullopt;
    }
    return figures;
}

// ---- Children: an idle quiz, a session through every screen

int childIdle(const QString& settingsFolder, int seconds) {
    GameDriver game(settingsFolder, true);
    if (!game.start(QStringLiteral("Game"), kWindowSize)) return 1;
    spin(1000);
    int frames = 0;
    QObject::connect(&game.window(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    const double cpu = bench::cpuMs();
    const qint64 wall = steadyNs();
    spin(seconds * 1000);
    std::printf("idle cpu-ms %.3f wall-ms %.3f frames %d\n", bench::cpuMs() - cpu,
                msBetween(wall, steadyNs()), frames);
    return 0;
}

int childSession(const QStringList& languages) {
    QTemporaryDir folder(workFolderTemplate());
    // The same backdrops and questions in every run.
    GameDriver game(folder.path(), true, 1);
    if (!game.start(QStringLiteral("LanguageMenu"), kWindowSize)) return 1;
    int started = 0;
    QObject::connect(&game.runtime().screens(), &engine::ScreenManager::screenStarted,
                     [&started] { ++started; });
    const auto go = [&](const QString& button, const QString& screen) {
        const int before = started;
        FrameWatch watch(game.window(),
                         [&] { return started > before && game.screenName() == screen; });
        return game.tap(button) >= 0 && watch.wait() >= 0;
    };
    for (const QString& language : languages) {
        if (!go(QStringLiteral("StartGame") + language.toUpper(), QStringLiteral("GameMenu")) ||
            !go(QStringLiteral("quiz%1").arg(kQuizLength), QStringLiteral("Game")))
            return 1;
        Manager* m = game.manager();
        for (int i = 0; i < kQuizLength; ++i) {
            const qsizetype drawn = m->drawn().size();
            FrameWatch watch(game.window(),
                             [&] { return m->drawn().size() > drawn || m->finished(); });
            if (game.tap(QStringLiteral("cell%1").arg(m->currentAnswer())) < 0 || watch.wait() < 0)
                return 1;
        }
        if (waitForFrame(game.window(), [&] { return shown(m->endScreen); }) < 0 ||
            !go(QStringLiteral("toMenu"), QStringLiteral("GameMenu")) ||
            !go(QStringLiteral("languageMenu"), QStringLiteral("LanguageMenu")))
            return 1;
    }
    std::printf("peak-rss-kb %ld\n", bench::peakResidentKb());
    return 0;
}

// ---- The table

QString figure(const Series& s, int decimals) {
    if (s.empty()) return QStringLiteral("–");
    return QStringLiteral("%1 (%2–%3)")
        .arg(s.median(), 0, 'f', decimals)
        .arg(s.min(), 0, 'f', decimals)
        .arg(s.max(), 0, 'f', decimals);
}

struct Row {
    QString what;
    Series game;
    Series baseline;
    int decimals = 1;
    QString target;
    bool met = true;
};

void printTable(const QList<Row>& rows, int runs) {
    std::printf("\nElement Quiz benchmark, %s, Qt %s, %d cores, offscreen platform, software "
                "renderer, window %dx%d, %d runs each (cold starts %d).\n"
                "Figures: median (min–max); ratio: medians, game / bare Qt Quick program with "
                "the same texts. Met: the median against the target; at the quiz end, the "
                "longest frame of every run.\n\n",
                qPrintable(QDate::currentDate().toString(Qt::ISODate)), qVersion(),
                QThread::idealThreadCount(), kWindowSize.width(), kWindowSize.height(), runs,
                2 * runs);
    std::printf("| Figure | Element Quiz | Baseline | Ratio | Target | Met |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        if (row.game.empty()) continue;
        const QString ratio =
            row.baseline.empty() || row.baseline.median() <= 0
                ? QStringLiteral("–")
                : QStringLiteral("%1x").arg(row.game.median() / row.baseline.median(), 0, 'f', 2);
        std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(row.what),
                    qPrintable(figure(row.game, row.decimals)),
                    qPrintable(figure(row.baseline, row.decimals)), qPrintable(ratio),
                    qPrintable(row.target), row.met ? "yes" : "**no**");
    }
    std::fflush(stdout);
}

int runBenchmark(int runs, const QStringList& figures, bool keepWork) {
    const auto wanted = [&figures](const char* name) {
        return figures.isEmpty() || figures.contains(QLatin1String(name));
    };
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir work(workFolderTemplate());
    if (!work.isValid()) return 1;
    work.setAutoRemove(!keepWork);
    if (keepWork) progress(QStringLiteral("texts and settings kept in ") + work.path());

    progress(QStringLiteral("reading the screens' texts"));
    const auto texts = collectTexts(work.filePath(QStringLiteral("collect")));
    if (!texts) return 1;
    const QString textsFile = work.filePath(QStringLiteral("texts.json"));
    {
        QFile out(textsFile);
        if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(*texts).toJson()) < 0)
            return 1;
    }
    const auto baselineJob = [&](const QString& screen, const QStringList& more = {}) {
        return Job{QStringLiteral(ELEMENT_QUIZ_BASELINE),
                   QStringList{
                       QStringLiteral("--texts"), textsFile, QStringLiteral("--screen"), screen,
                       QStringLiteral("--size"),
                       QStringLiteral("%1x%2").arg(kWindowSize.width()).arg(kWindowSize.height())} +
                       more};
    };

    Series coldLanguages, coldLanguagesBase, coldMenu, coldMenuBase;
    if (wanted("start")) {
        progress(QStringLiteral("cold starts"));
        const QString fresh = work.filePath(QStringLiteral("fresh"));
        const QString withLanguage = work.filePath(QStringLiteral("with-language"));
        QDir().mkpath(fresh);
        storeLanguage(withLanguage, QStringLiteral("en"));
        const Job gameFresh{QStringLiteral(ELEMENT_QUIZ_BINARY),
                            {QStringLiteral("--settings-dir"), fresh}};
        const Job gameStored{QStringLiteral(ELEMENT_QUIZ_BINARY),
                             {QStringLiteral("--settings-dir"), withLanguage}};
        const Job bareLanguages = baselineJob(QStringLiteral("LanguageMenu"));
        const Job bareMenu = baselineJob(QStringLiteral("GameMenu/en"));
        // One start of each first, to fill the file cache; then the game and the baseline take
        // turns, so that a slow moment of the machine falls on both. Starts are short, so
        // there are twice as many.
        for (int run = -1; run < 2 * runs; ++run) {
            const double a = firstFrameMs(gameFresh, QStringLiteral("LanguageMenu"));
            const double b = firstFrameMs(bareLanguages, QStringLiteral("LanguageMenu"));
            const double c = firstFrameMs(gameStored, QStringLiteral("GameMenu"));
            const double d = firstFrameMs(bareMenu, QStringLiteral("GameMenu/en"));
            if (a < 0 || b < 0 || c < 0 || d < 0) return 1;
            if (run < 0) continue;
            coldLanguages.add(a);
            coldLanguagesBase.add(b);
            coldMenu.add(c);
            coldMenuBase.add(d);
        }
    }

    GameFigures game;
    BaselineFigures bare;
    RecordWrite recordWrite;
    if (wanted("screens")) {
        progress(QStringLiteral("screen changes, taps and record writes"));
        const auto measured = measureGame(runs);
        const auto bareMeasured = measureBaseline(*texts, runs);
        if (!measured || !bareMeasured) return 1;
        game = *measured;
        bare = *bareMeasured;
        recordWrite = measureRecordWrite(runs);
    }

    Series idleCpu, idleCpuBase, idleFrames, idleFramesBase;
    if (wanted("idle")) {
        progress(QStringLiteral("idle quizzes, %1 s each").arg(kIdleSeconds));
        const QString idleFolder = work.filePath(QStringLiteral("idle"));
        storeLanguage(idleFolder, QStringLiteral("en"), kQuizLength);
        QList<Job> idleJobs;
        for (int run = 0; run < runs; ++run) {
            idleJobs.push_back(Job{self,
                                   {QStringLiteral("--child-idle"), QString::number(kIdleSeconds),
                                    QStringLiteral("--settings-dir"), idleFolder}});
            idleJobs.push_back(
                baselineJob(QStringLiteral("Game/en"),
                            {QStringLiteral("--idle"), QString::number(kIdleSeconds)}));
        }
        // Idle programs barely use the processor, so they all run at once.
        const QStringList idleOutputs = runAll(idleJobs, int(idleJobs.size()));
        for (qsizetype i = 0; i < idleOutputs.size(); ++i) {
            const double cpu = reported(idleOutputs[i], QStringLiteral("cpu-ms"));
            const double wall = reported(idleOutputs[i], QStringLiteral("wall-ms"));
            const double frames = reported(idleOutputs[i], QStringLiteral("frames"));
            if (cpu < 0 || wall <= 0) return 1;
            (i % 2 ? idleCpuBase : idleCpu).add(100.0 * cpu / wall);
            (i % 2 ? idleFramesBase : idleFrames).add(frames * 1000.0 / wall);
        }
    }

    Series peak, peakBase;
    if (wanted("memory")) {
        progress(QStringLiteral("sessions through every screen in %1")
                     .arg(kLanguages.join(QStringLiteral(", "))));
        QStringList visits;
        for (const QString& language : kLanguages)
            visits << QStringLiteral("LanguageMenu") << QStringLiteral("GameMenu/") + language
                   << QStringLiteral("Game/") + language << QStringLiteral("GameMenu/") + language;
        visits << QStringLiteral("LanguageMenu");
        QList<Job> sessionJobs;
        for (int run = 0; run < runs; ++run) {
            sessionJobs.push_back(
                Job{self, {QStringLiteral("--child-session"), kLanguages.join(QLatin1Char(','))}});
            sessionJobs.push_back(
                baselineJob(QStringLiteral("LanguageMenu"),
                            {QStringLiteral("--visit"), visits.join(QLatin1Char(','))}));
        }
        const QStringList sessionOutputs =
            runAll(sessionJobs, std::max(2, QThread::idealThreadCount() / 2));
        for (qsizetype i = 0; i < sessionOutputs.size(); ++i) {
            const double kb = reported(sessionOutputs[i], QStringLiteral("peak-rss-kb"));
            if (kb <= 0) return 1;
            (i % 2 ? peakBase : peak).add(kb / 1024.0);
        }
    }

    QList<Row> rows;
    const auto ratioWithin = [](const Series& a, const Series& b, double limit) {
        return b.median() > 0 && a.median() / b.median() <= limit;
    };
    rows.push_back({QStringLiteral("Cold start to the first frame of LanguageMenu (ms)"),
                    coldLanguages, coldLanguagesBase, 1, QStringLiteral("≤ 1.3x"),
                    ratioWithin(coldLanguages, coldLanguagesBase, 1.3)});
    rows.push_back(
        {QStringLiteral("Cold start, language stored, to the first frame of GameMenu (ms)"),
         coldMenu, coldMenuBase, 1, QStringLiteral("≤ 1.3x"),
         ratioWithin(coldMenu, coldMenuBase, 1.3)});
    rows.push_back({QStringLiteral("Quiz button tap to the first frame of Game (ms)"),
                    game.quizToGame, bare.menuToGame, 1, QStringLiteral("≤ 50 ms"),
                    game.quizToGame.median() <= 50});
    rows.push_back({QStringLiteral("Try-again tap to the new Game's first frame (ms)"),
                    game.tryAgainToGame, bare.gameToGame, 1, QStringLiteral("≤ 50 ms"),
                    game.tryAgainToGame.median() <= 50});
    rows.push_back(
        {QStringLiteral("Answer tap to the frame with new counts and question (ms); on the next "
                        "frame: %1 of %2")
             .arg(game.tapsOnNextFrame)
             .arg(game.taps),
         game.tapToFrame, bare.tapToFrame, 1, QStringLiteral("next frame, ≤ 17 ms"),
         game.tapToFrame.median() <= 17 && game.tapsOnNextFrame == game.taps});
    rows.push_back({QStringLiteral("Idle quiz, %1 s: CPU (% of one core)").arg(kIdleSeconds),
                    idleCpu, idleCpuBase, 2, QStringLiteral("≤ 3 %"), idleCpu.median() <= 3});
    rows.push_back({QStringLiteral("Idle quiz: frames drawn per second"), idleFrames,
                    idleFramesBase, 1, QStringLiteral("what changed"), true});
    rows.push_back({QStringLiteral("Peak resident memory, every screen in %1 (MiB)")
                        .arg(kLanguages.join(QStringLiteral(", "))),
                    peak, peakBase, 1, QStringLiteral("≤ 1.5x"), ratioWithin(peak, peakBase, 1.5)});
    rows.push_back({QStringLiteral("Quiz end with a new record written: longest frame (ms); "
                                   "records written: %1 of %2; baseline: a quiz end with no "
                                   "record to write")
                        .arg(game.recordsWritten)
                        .arg(game.recordQuizzes),
                    game.recordFrame, game.plainEndFrame, 1, QStringLiteral("≤ 50 ms, every frame"),
                    game.recordFrame.max() <= 50});
    rows.push_back({QStringLiteral("The record write alone, three keys: time on the game thread "
                                   "(ms)"),
                    recordWrite.onGameThread,
                    {},
                    2,
                    QStringLiteral("–"),
                    true});
    rows.push_back({QStringLiteral("The record write alone: until it is on the disk, written "
                                   "aside, flushed and renamed (ms)"),
                    recordWrite.toDisk,
                    {},
                    2,
                    QStringLiteral("–"),
                    true});
    printTable(rows, runs);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Every figure is taken offscreen with the software renderer, in this process and in
    // every program it starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtimeDir =
            QDir::tempPath() + QStringLiteral("/element-quiz-bench-%1").arg(getuid());
        QDir().mkpath(runtimeDir);
        QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans")));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Runs of each figure (at least 10)."),
                                        QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption idleOption(QStringLiteral("child-idle"), QStringLiteral("Internal."),
                                        QStringLiteral("seconds"));
    const QCommandLineOption sessionOption(
        QStringLiteral("child-session"), QStringLiteral("Internal."), QStringLiteral("languages"));
    const QCommandLineOption settingsOption(QStringLiteral("settings-dir"),
                                            QStringLiteral("Internal."), QStringLiteral("folder"));
    const QCommandLineOption figuresOption(
        QStringLiteral("figures"),
        QStringLiteral("Only these figures: start, screens, idle, memory (default: all)."),
        QStringLiteral("list"));
    const QCommandLineOption keepOption(
        QStringLiteral("keep"),
        QStringLiteral("Keep the folder of texts and settings the figures were taken with."));
    parser.addOptions(
        {runsOption, figuresOption, keepOption, idleOption, sessionOption, settingsOption});
    parser.process(app);

    const QStringList problems = LoadedContent().problems();
    if (!problems.isEmpty()) {
        progress(problems.join(QLatin1Char('\n')));
        return 2;
    }
    if (parser.isSet(idleOption))
        return childIdle(parser.value(settingsOption), parser.value(idleOption).toInt());
    if (parser.isSet(sessionOption))
        return childSession(parser.value(sessionOption).split(QLatin1Char(',')));
    const QStringList figures = parser.isSet(figuresOption)
                                    ? parser.value(figuresOption).split(QLatin1Char(','))
                                    : QStringList();
    return runBenchmark(std::max(10, parser.value(runsOption).toInt()), figures,
                        parser.isSet(keepOption));
}
