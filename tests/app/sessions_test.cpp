// The game keeps no state outside its session: two sessions, one after the other in one
// process, each see their own content and settings; and a session started without threads
// (as the browser build is) reads its content and writes its settings on the game thread.

#include "../support/screen_harness.h"
#include "engine/file_store.h"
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
};

void SessionsTest::sessionsShareNothing() {
    QTemporaryDir content;
    QVERIFY(copyContentMarked(content.path(), QStringLiteral("marked")));
    {
        GameSession::Options options;
        options.contentFolder = content.path();
        options.sound = false;
        ScreenHarness first(options);
        first.runtime().store().setText(settings::kLanguage, QStringLiteral("en"));
        first.runtime().store().setInt(settings::kQuestionCount, 10);
        QVERIFY(first.start(QStringLiteral("Game")));
        Manager* manager = gameScreenOf(first);
        QVERIFY(manager);
        QVERIFY2(manager->currentQuestion().startsWith(QLatin1String("marked")),
                 qPrintable(manager->currentQuestion()));
    }
    // The next session reads the content compiled in, and settings of its own.
    ScreenHarness second;
    QVERIFY(!second.runtime().store().hasKey(settings::kLanguage));
    second.runtime().store().setText(settings::kLanguage, QStringLiteral("en"));
    second.runtime().store().setInt(settings::kQuestionCount, 10);
    QVERIFY(second.start(QStringLiteral("Game")));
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

QTEST_MAIN(SessionsTest)
#include "sessions_test.moc"
