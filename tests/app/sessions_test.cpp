// The game keeps no state outside its session: two sessions, one after the other in one
// process, each see their own content and settings; and a session started without threads
// (as the browser build is) reads its content and writes its settings on the game thread.

#include "../support/screen_harness.h"
#include "engine/file_store.h"
#include "engine/screen_manager.h"
#include "game/manager.h"
#include "services/settings_keys.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A copy of the built-in content whose English questions all start with marker.
bool copyContentMarked(const QString& folder, const QString& marker) {
    const QString root = QStringLiteral(":/ElementQuiz/content");
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString from = it.next();
        const QString to = folder + from.mid(root.size());
        if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to)) return false;
    }
    QFile bank(folder + QStringLiteral("/questions/en.txt"));
    if (!bank.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    for (int i = 0; i < 155; ++i)
        bank.write((marker + QStringLiteral(" %1\n").arg(i)).toUtf8());
    return true;
}

Manager* gameScreenOf(ScreenHarness& game) {
    QQuickItem* screen = game.runtime().screens().currentScreen();
    return screen ? screen->findChild<Manager*>() : nullptr;
}

} // namespace

class SessionsTest : public QObject {
    Q_OBJECT
private slots:
    void sessionsShareNothing();
    void startsWithoutThreads();
    void earlySwitchWaitsForTheBanks_data();
    void earlySwitchWaitsForTheBanks();
};

void SessionsTest::sessionsShareNothing() {
    QTemporaryDir content;
    QVERIFY(copyContentMarked(content.path(), QStringLiteral("marked")));
    {
        GameSession::Options options;
        options.contentFolder = content.path();
        options.sound = false;
        ScreenHarness first(options);
        QVERIFY(first.startQuiz(QStringLiteral("en"), 10));
        Manager* manager = gameScreenOf(first);
        QVERIFY(manager);
        QVERIFY2(manager->currentQuestion().startsWith(QLatin1String("marked")),
                 qPrintable(manager->currentQuestion()));
    }
    // The next session reads the content compiled in, and settings of its own.
    ScreenHarness second;
    QVERIFY(!second.runtime().store().hasKey(settings::kLanguage));
    QVERIFY(second.startQuiz(QStringLiteral("en"), 10));
    Manager* manager = gameScreenOf(second);
    QVERIFY(manager);
    QVERIFY(!manager->currentQuestion().isEmpty());
    QVERIFY2(!manager->currentQuestion().startsWith(QLatin1String("marked")),
             qPrintable(manager->currentQuestion()));
    QCOMPARE(second.session().content().backdrops(QStringLiteral("Game")).size(), 20);
}

void SessionsTest::startsWithoutThreads() {
    GameSession::Options options;
    options.threads = false;
    options.sound = false;
    ScreenHarness game(options);
    // With no thread to hand it to, the write is on the disk when the call returns.
    game.runtime().store().setText(settings::kLanguage, QStringLiteral("de"));
    QFile file(game.runtime().store().filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"de\""));
    game.runtime().store().setInt(settings::kQuestionCount, 10);
    // The game screen needs the banks, which are read when the session waits for them.
    QVERIFY(game.start(QStringLiteral("Game")));
    Manager* manager = gameScreenOf(game);
    QVERIFY(manager);
    QCOMPARE(manager->kyssarit.size(), 155);
    QVERIFY(!manager->currentQuestion().isEmpty());
    QCOMPARE(game.session().content().backdrops(QStringLiteral("LanguageMenu")).size(), 20);
}

void SessionsTest::earlySwitchWaitsForTheBanks_data() {
    QTest::addColumn<bool>("threads");
    QTest::addColumn<bool>("brokenBank");
    for (const bool threads : {true, false})
        for (const bool broken : {false, true})
            QTest::addRow("%s, %s", threads ? "threads" : "no threads",
                          broken ? "broken bank" : "sound banks")
                << threads << broken;
}

// A menu's start leaves the banks for after its first frame; a tap on the quiz button that
// comes before that frame still gets a game screen with its questions, or, with a broken
// bank, no game screen and the problem naming the file.
void SessionsTest::earlySwitchWaitsForTheBanks() {
    QFETCH(bool, threads);
    QFETCH(bool, brokenBank);
    QTemporaryDir content;
    QVERIFY(copyContentMarked(content.path(), QStringLiteral("marked")));
    const QString bankPath = content.filePath(QStringLiteral("questions/fi.txt"));
    if (brokenBank) {
        QFile bank(bankPath);
        QVERIFY(bank.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bank.write("one question\n");
    }
    QTemporaryDir settings;
    GameSession::Options options;
    options.contentFolder = content.path();
    options.settingsFolder = settings.path();
    options.sound = false;
    options.threads = threads;
    GameSession session(options);
    QStringList lateProblems;
    session.whenContentBroken([&](const QStringList& problems) { lateProblems = problems; });
    session.runtime().store().setText(settings::kLanguage, QStringLiteral("en"));
    session.runtime().store().setInt(settings::kQuestionCount, 10);
    QVERIFY(session.start(QStringLiteral("GameMenu")));
    QVERIFY(session.problems().isEmpty());

    engine::ScreenManager& screens = session.runtime().screens();
    screens.load(QStringLiteral("Game"));
    screens.applyPendingLoad();
    if (brokenBank) {
        QVERIFY2(lateProblems.join(QLatin1Char('\n')).contains(bankPath),
                 qPrintable(lateProblems.join(QLatin1Char('\n'))));
        QCOMPARE(screens.currentName(), QStringLiteral("GameMenu"));
        return;
    }
    QVERIFY(lateProblems.isEmpty());
    QCOMPARE(screens.currentName(), QStringLiteral("Game"));
    QQuickItem* screen = screens.currentScreen();
    Manager* manager = screen ? screen->findChild<Manager*>() : nullptr;
    QVERIFY(manager);
    QCOMPARE(manager->kyssarit.size(), 155);
    QVERIFY(manager->currentQuestion().startsWith(QLatin1String("marked")));
    QCOMPARE(session.content().backdrops(QStringLiteral("Game")).size(), 20);
}

QTEST_MAIN(SessionsTest)
#include "sessions_test.moc"
