// Where the notice that progress cannot be saved goes: on every screen, the language screen
// too (here with no settings folder at all, as without a home folder), and never over what
// the player needs: the language list, the menu's buttons, the board's cells, the question,
// the results' record lines and their buttons.

#include "settings_trouble.h"

#include "engine/close_guard.h"

#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <sys/file.h>

using namespace trouble;

namespace {

// The scene rectangle of an item.
QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// What of `names` (an objectName, or a prefix ending in '*') the shown notice covers.
QStringList coveredBy(ScreenHarness& game, const QStringList& names) {
    const QQuickItem* bar = shownNoticeBar(game);
    if (!bar) return {QStringLiteral("<no notice shown>")};
    const QRectF notice = sceneRect(bar);
    QStringList covered;
    int looked = 0;
    for (const QQuickItem* item : allItems(game.runtime().screens().currentScreen())) {
        const QString name = item->objectName();
        const bool wanted = std::any_of(names.begin(), names.end(), [&name](const QString& n) {
            return n.endsWith(QLatin1Char('*')) ? name.startsWith(n.chopped(1)) : name == n;
        });
        if (!wanted || !game.onScreen(item)) continue;
        ++looked;
        const QRectF place = sceneRect(item);
        if (place.intersects(notice))
            covered << QStringLiteral("%1 at %2,%3 %4x%5 under the notice at %6,%7 %8x%9")
                           .arg(name)
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height())
                           .arg(notice.x())
                           .arg(notice.y())
                           .arg(notice.width())
                           .arg(notice.height());
    }
    if (looked == 0) covered << QStringLiteral("<none of %1 on the screen>").arg(names.join(' '));
    return covered;
}

bool nothingCovered(ScreenHarness& game, const QStringList& names, QString* covered) {
    *covered = coveredBy(game, names).join(QStringLiteral(", "));
    return covered->isEmpty();
}

// Kept for a look in renders/ of the build folder.
void keepRender(ScreenHarness& game, QSize size, const char* stage) {
    QDir().mkpath(QStringLiteral("renders"));
    game.grab().save(QStringLiteral("renders/notice-%1-%2x%3.png")
                         .arg(QLatin1String(stage))
                         .arg(size.width())
                         .arg(size.height()));
}

} // namespace

class NoticePlaceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(loadGameContent()); }
    void noticeCoversNothingNeeded_data();
    void noticeCoversNothingNeeded();
    void closingWaitsForTheSave_data();
    void closingWaitsForTheSave();
};

void NoticePlaceTest::noticeCoversNothingNeeded_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("phone on its side") << QSize(844, 390);
    QTest::newRow("phone upright") << QSize(390, 844);
    QTest::newRow("tablet on its side") << QSize(1024, 768);
    QTest::newRow("tablet upright") << QSize(768, 1024);
    QTest::newRow("desktop window") << QSize(1170, 540);
}

void NoticePlaceTest::noticeCoversNothingNeeded() {
    QFETCH(QSize, size);
    // A folder that is not absolute is no folder: nothing can be saved, as without HOME.
    ScreenHarness game(QStringLiteral("relative/folder"));
    QVERIFY(game.start(QStringLiteral("LanguageMenu"), size));
    const QString notice = ownText(game, "save_failed");
    QString covered;

    QCOMPARE(game.currentScreen(), QStringLiteral("LanguageMenu"));
    QTRY_COMPARE(saveNotice(game), notice);
    QTRY_VERIFY2(nothingCovered(game,
                                {QStringLiteral("languageList"), QStringLiteral("StartGame*")},
                                &covered),
                 qPrintable(covered));
    keepRender(game, size, "languages");

    QVERIFY(game.tap(QStringLiteral("StartGameEN")));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    QTRY_COMPARE(saveNotice(game), notice);
    QTRY_VERIFY2(
        nothingCovered(game, {QStringLiteral("quiz*"), QStringLiteral("languageMenu")}, &covered),
        qPrintable(covered));
    keepRender(game, size, "menu");

    QVERIFY(game.tap(QStringLiteral("quiz10")));
    QVERIFY(game.waitForScreen(QStringLiteral("Game")));
    QTRY_COMPARE(saveNotice(game), notice);
    const QStringList board{QStringLiteral("cell*"), QStringLiteral("question"),
                            QStringLiteral("progress"), QStringLiteral("leaveQuiz")};
    QTRY_VERIFY2(nothingCovered(game, board, &covered), qPrintable(covered));
    keepRender(game, size, "board");

    // A first record: the news, the result and the record lines, and the buttons show.
    QVERIFY(playQuiz(game, 10, 8));
    QTRY_COMPARE(saveNotice(game), notice);
    QTRY_VERIFY2(nothingCovered(game,
                                {QStringLiteral("recordNews"), QStringLiteral("resultRow"),
                                 QStringLiteral("recordRow"), QStringLiteral("tryAgain"),
                                 QStringLiteral("toMenu")},
                                &covered),
                 qPrintable(covered));
    keepRender(game, size, "results");
    QVERIFY(game.onScreen(game.find(QStringLiteral("recordNews"))));
}

void NoticePlaceTest::closingWaitsForTheSave_data() {
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<bool>("saved");
    QTest::newRow("another copy's save of a second") << 1000 << true;
    QTest::newRow("a lock held for 8 s") << 8000 << false;
}

// The window's close button with a save owed while another program holds the settings
// folder: the window stays up while the save is tried again; a save that cannot be made is
// told on the screen before the window goes.
void NoticePlaceTest::closingWaitsForTheSave() {
    QFETCH(int, heldMs);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeBytes(QDir(folder.path()).filePath(kFileName), R"({"lang": "en"})"));
    ScreenHarness game(folder.path());
    QVERIFY(game.start(QStringLiteral("GameMenu")));
    const int fd =
        ::open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0);
    QObject holder;
    bool held = true;
    QTimer::singleShot(heldMs, &holder, [&] {
        ::close(fd);
        held = false;
    });
    const auto unlock = qScopeGuard([&] {
        if (held) ::close(fd);
    });

    game.runtime().store().setInt(settings::kQuestionCount, 25);
    QSignalSpy finished(&game.runtime().closeGuard(), &engine::CloseGuard::finished);
    QString shownAtTheEnd;
    connect(&game.runtime().closeGuard(), &engine::CloseGuard::finished, this,
            [&] { shownAtTheEnd = saveNotice(game); });
    game.runtime().window().close();
    QVERIFY(game.runtime().window().isVisible());
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.first().first().toBool(), saved);
    QCOMPARE(shownAtTheEnd, saved ? QStringLiteral("none") : ownText(game, "save_failed"));
    QCOMPARE(engine::FileStore(folder.path()).getInt(settings::kQuestionCount), saved ? 25 : 0);
}

QTEST_MAIN(NoticePlaceTest)
#include "notice_place_test.moc"
