// A long session: 1,000 quizzes of 100 questions in one run of the real screens, each
// answered through the game screen's own handlers, its results shown and its record kept,
// then "try again" (or, every tenth quiz, back through the quiz menu). The memory the
// process holds must stay flat once the first quizzes have filled the caches.

#include "../support/quiz_taps.h"
#include "../support/screen_harness.h"
#include "game/manager.h"
#include "game/pause_sequence.h"
#include "menus/quiz_menu.h"
#include "services/settings_keys.h"

#include <QFile>
#include <QPointer>
#include <QTest>
#include <random>
#include <unistd.h>

namespace {

constexpr int kQuizzes = 1000;
constexpr int kWarmUp = 100;
constexpr int kQuestions = 100;
// Growth allowed between the end of the warm-up and the end of the session.
constexpr double kAllowedGrowth = 0.10;

// The resident set of this process, in bytes.
qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2) return -1;
    return fields[1].toLongLong() * sysconf(_SC_PAGESIZE);
}

template <typename C> C* controllerOf(ScreenHarness& game) {
    QQuickItem* screen = game.runtime().screens().currentScreen();
    return screen ? screen->findChild<C*>() : nullptr;
}

bool press(QObject* controller, const QByteArray& method) {
    return controller &&
           QMetaObject::invokeMethod(controller, method.constData(), Qt::DirectConnection);
}

// Waits until the game screen given has gone and a new one has drawn its first question,
// then for its first frame on the window.
Manager* nextQuiz(ScreenHarness& game, const QPointer<Manager>& previous) {
    if (!QTest::qWaitFor(
            [&] {
                Manager* m = controllerOf<Manager>(game);
                return !previous && m && !m->drawn().isEmpty();
            },
            5000))
        return nullptr;
    game.grab();
    return controllerOf<Manager>(game);
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(loadGameContent()); }
    void thousandQuizzesKeepMemoryFlat();
};

void SoakTest::thousandQuizzesKeepMemoryFlat() {
    std::mt19937 random(20261223);
    ScreenHarness game;
    QVERIFY(game.startQuiz(QStringLiteral("en"), kQuestions, QSize(844, 390)));
    Manager* manager = nextQuiz(game, QPointer<Manager>());
    QVERIFY(manager);

    qint64 afterWarmUp = 0;
    int bestSoFar = -1;
    for (int quiz = 1; quiz <= kQuizzes; ++quiz) {
        QCOMPARE(manager->kysymyksiaAlussa, kQuestions);
        // A player who gets better now and then, so that records are written too.
        const int skill = std::uniform_int_distribution<int>(30, 100)(random);
        for (int question = 0; question < kQuestions; ++question) {
            const bool right = std::uniform_int_distribution<int>(1, 100)(random) <= skill;
            const int cell = quiz::cellFor(manager->currentAnswer(), right);
            QVERIFY(press(manager, "vastaa" + QByteArray::number(cell)));
        }
        QVERIFY(manager->finished());
        QCOMPARE(manager->correct() + manager->wrong(), kQuestions);
        // The pause after the last answer, stepped by hand instead of waiting its second.
        PauseSequence pause(*manager);
        pause.step();
        pause.step();
        bestSoFar = std::max(bestSoFar, manager->correct());
        QCOMPARE(manager->oikEnnatys, bestSoFar);
        game.grab();

        // The screen goes with the switch; a new one may take the same address.
        const QPointer<Manager> finished(manager);
        if (quiz % 10 == 0) {
            QVERIFY(press(manager, "takaisinValikkoon"));
            QVERIFY(QTest::qWaitFor([&] { return controllerOf<QuizMenu>(game) != nullptr; }, 5000));
            game.grab();
            QVERIFY(press(controllerOf<QuizMenu>(game), "sata"));
        } else {
            QVERIFY(press(manager, "uusiYritys"));
        }
        manager = nextQuiz(game, finished);
        QVERIFY2(manager, qPrintable(QStringLiteral("no game screen after quiz %1").arg(quiz)));

        if (quiz == kWarmUp) afterWarmUp = residentBytes();
        if (quiz % 100 == 0)
            qInfo("after %d quizzes: resident %.1f MiB", quiz, residentBytes() / 1048576.0);
    }
    const qint64 atEnd = residentBytes();
    QVERIFY(afterWarmUp > 0 && atEnd > 0);
    const double growth = double(atEnd - afterWarmUp) / double(afterWarmUp);
    qInfo("resident after %d quizzes %.1f MiB, after %d %.1f MiB: %+.1f%%", kWarmUp,
          afterWarmUp / 1048576.0, kQuizzes, atEnd / 1048576.0, growth * 100);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back for a while to catch late uses, so the
    // resident set grows regardless; there LeakSanitizer finds what the session loses.
    QSKIP("the resident set means nothing under AddressSanitizer");
#else
    QVERIFY2(growth <= kAllowedGrowth,
             qPrintable(QStringLiteral("the resident set grew by %1% in %2 quizzes")
                            .arg(growth * 100, 0, 'f', 1)
                            .arg(kQuizzes - kWarmUp)));
#endif
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
