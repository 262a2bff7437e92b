#include "engine/file_store.h"
#include "engine/screen_manager.h"
#include "game/manager.h"
#include "game_driver.h"
#include "measure.h"
#include "screen_changes.h"
#include "services/settings_keys.h"
#include "shared.h"

#include <QAbstractAnimation>
#include <QFileInfo>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

namespace bench {

namespace {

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

} // namespace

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

} // namespace bench
