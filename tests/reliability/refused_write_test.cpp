// A disk that refuses the game's writes: full, or a settings folder that cannot be written.
// The game plays on through the real screens (a quiz to the end, the results panel, the
// buttons), the file keeps its last good values, and the next start reads them.

#include "settings_trouble.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>

using engine::FileStore;
using namespace trouble;

namespace {

const QString kFileSizeLimitArg = QStringLiteral("--play-under-file-size-limit");

// The last good values: English, quizzes of 10, and a record of 10.
const QByteArray kGoodSettings = R"({
    "kysymyksiaAlussa": 10,
    "lang": "en",
    "oikEnnatys10": 5,
    "timeEnnatys10": 60,
    "vaarEnnatys10": 5
})";
// The same with a record time the store cannot use, so that its first rewrite must keep the
// original aside: the copy has to fail cleanly too.
const QByteArray kSettingsWithFraction = R"({
    "kysymyksiaAlussa": 10,
    "lang": "en",
    "oikEnnatys10": 5,
    "oikEnnatys25": 20,
    "timeEnnatys10": 60,
    "timeEnnatys25": 12.5,
    "vaarEnnatys10": 5,
    "vaarEnnatys25": 5
})";
const QString kLastGoodRecord10 = QStringLiteral("5/5/60 s");

enum class Obstacle { FullDisk, FileSizeLimit, ReadOnlyFolder };

const QString kFillerName = QStringLiteral("filler");

// A tmpfs of a few pages of its own, filled up to the last byte on demand.
class SmallDisk {
public:
    explicit SmallDisk(const QString& path) : path_(path) {
        QDir().mkpath(path_);
        mounted_ = ::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs",
                           MS_NOSUID | MS_NODEV, "size=256k,mode=0700") == 0;
        if (!mounted_) error_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString error() const { return error_; }

    // Fills every free block; true once not even one byte more fits.
    bool fill() {
        const int fd = ::open(filler().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const QByteArray block(4096, 'x');
        for (qsizetype size = block.size(); size > 0; size /= 2)
            while (::write(fd, block.constData(), size_t(size)) == size) {
            }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }
    void empty() { ::unlink(filler().constData()); }

private:
    QByteArray filler() const { return QFile::encodeName(QDir(path_).filePath(kFillerName)); }

    QString path_;
    bool mounted_ = false;
    QString error_;
};

// The player's session while every write fails: choose 25 questions, play them to a new
// record, try again, go back to the menu. Checks what the screens show: play goes on, the
// notice says why nothing is saved, and the menu shows no record that is not on the disk.
void playWhileWritesFail(const QString& folder, const char* noticeKey) {
    ScreenWarnings warnings;
    ScreenHarness game(folder);
    QVERIFY(game.start(QStringLiteral("LanguageMenu")));
    const QString notice = ownText(game, noticeKey);
    QVERIFY2(!notice.isEmpty(), noticeKey);
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    QCOMPARE(menuRecord(game, 10), kLastGoodRecord10);
    QCOMPARE(menuRecord(game, 25), QStringLiteral("none"));
    QCOMPARE(saveNotice(game), QStringLiteral("none"));
    const FileStore& store = game.runtime().store();

    // The choice is not saved, and is played all the same.
    QVERIFY(game.tap(QStringLiteral("quiz25")));
    QVERIFY(game.waitForScreen(QStringLiteral("Game")));
    QVERIFY(!store.lastCommitSucceeded());
    QCOMPARE(controllerOf<Manager>(game)->kysymyksiaAlussa, 25);
    QTRY_COMPARE(saveNotice(game), notice);
    QVERIFY(playQuiz(game, 25, 20));
    QVERIFY(!store.lastCommitSucceeded());
    const QString result = panelResult(controllerOf<Manager>(game));
    QVERIFY2(result.startsWith(QLatin1String("20/5/")), qPrintable(result));
    // The new record stands for the rest of this run.
    QCOMPARE(panelRecord(controllerOf<Manager>(game)), result);

    QVERIFY(game.tap(QStringLiteral("tryAgain")));
    QVERIFY(QTest::qWaitFor([&] {
        const Manager* manager = controllerOf<Manager>(game);
        return manager && !manager->finished() && manager->drawn().size() == 1;
    }));
    QVERIFY(!resultsShown(game));
    QVERIFY(playQuiz(game, 25, 3));
    QCOMPARE(panelResult(controllerOf<Manager>(game)).section(QLatin1Char('/'), 0, 1),
             QStringLiteral("3/22"));
    QCOMPARE(panelRecord(controllerOf<Manager>(game)), result);
    QCOMPARE(saveNotice(game), notice);
    QVERIFY(game.tap(QStringLiteral("toMenu")));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    // Not on the disk, so not shown as stored.
    QCOMPARE(menuRecord(game, 25), QStringLiteral("none"));
    QCOMPARE(menuRecord(game, 10), kLastGoodRecord10);
    QCOMPARE(saveNotice(game), notice);
    QVERIFY(!store.lastCommitSucceeded());
    QVERIFY2(warnings.screenWarnings().isEmpty(),
             qPrintable(warnings.screenWarnings().join(QLatin1Char('\n'))));
}

// The file holds the last good values, whole, and nothing half written lies beside it.
void lastGoodValuesOnDisk(const QString& folder, const QByteArray& original) {
    QCOMPARE(readBytes(QDir(folder).filePath(kFileName)), original);
    for (const QString& name : folderEntries(folder)) {
        if (name == kFileName || name == kFillerName) continue;
        QVERIFY2(asideFiles(folder).contains(name), qPrintable(name + QStringLiteral(" left")));
        QVERIFY2(readBytes(QDir(folder).filePath(name)) == original,
                 qPrintable(name + QStringLiteral(" is not a whole copy of the original")));
    }
    const FileStore store(folder);
    QCOMPARE(store.getInt(settings::kQuestionCount), 10);
    QCOMPARE(recordText(settings::readRecord(store, 10)), kLastGoodRecord10);
    QVERIFY(!settings::readRecord(store, 25).has_value());
}

// The child process under the file size limit runs the player's session as a test of its own.
class FileSizeLimitChild : public QObject {
    Q_OBJECT
public:
    explicit FileSizeLimitChild(const QString& folder) : folder_(folder) {}
private slots:
    // A write past the limit fails with EFBIG: no reason the player could act on.
    void playWhileWritesFail() { ::playWhileWritesFail(folder_, "save_failed"); }

private:
    QString folder_;
};

} // namespace

class RefusedWriteTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void cleanupTestCase();
    void gamePlaysOnWhenWritesFail_data();
    void gamePlaysOnWhenWritesFail();
    void unsavedRecordIsSavedOnceTheFolderOpens_data();
    void unsavedRecordIsSavedOnceTheFolderOpens();

private:
    int runs_ = 0;
    int skipped_ = 0;
    int failures_ = 0;
};

void RefusedWriteTest::cleanup() {
    if (QTest::currentTestFailed()) ++failures_;
}

void RefusedWriteTest::cleanupTestCase() {
    qInfo("%d runs, %d refused-write obstacles injected (%d could not be set up here), %d "
          "failures",
          runs_, runs_ - skipped_, skipped_, failures_);
}

void RefusedWriteTest::gamePlaysOnWhenWritesFail_data() {
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QByteArray>("original");
    const std::pair<const char*, Obstacle> obstacles[] = {
        {"full disk", Obstacle::FullDisk},
        {"file size limit", Obstacle::FileSizeLimit},
        {"read-only folder", Obstacle::ReadOnlyFolder}};
    for (const auto& [name, obstacle] : obstacles) {
        QTest::addRow("%s", name) << obstacle << kGoodSettings;
        QTest::addRow("%s, entry of the wrong type", name) << obstacle << kSettingsWithFraction;
    }
}

void RefusedWriteTest::gamePlaysOnWhenWritesFail() {
    QFETCH(Obstacle, obstacle);
    QFETCH(QByteArray, original);
    ++runs_;
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QString folder = base.path();
    std::optional<SmallDisk> disk;
    if (obstacle == Obstacle::FullDisk) {
        folder = base.filePath(QStringLiteral("disk"));
        disk.emplace(folder);
        if (!disk->mounted()) {
            ++skipped_;
            QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here (%1); the file "
                                            "size limit rows stand in for a full disk")
                                 .arg(disk->error())));
        }
    }
    QVERIFY(writeBytes(QDir(folder).filePath(kFileName), original));

    switch (obstacle) {
    case Obstacle::FullDisk:
        QVERIFY(disk->fill());
        playWhileWritesFail(folder, "save_failed_disk_full");
        if (QTest::currentTestFailed()) return;
        // While the disk is full, the last good values read back.
        lastGoodValuesOnDisk(folder, original);
        if (QTest::currentTestFailed()) return;
        disk->empty();
        break;
    case Obstacle::FileSizeLimit: {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {kFileSizeLimitArg, folder});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        break;
    }
    case Obstacle::ReadOnlyFolder: {
        LockedFolder lock(folder);
        if (!lock.locked()) {
            ++skipped_;
            QSKIP("this file system lets root write into any folder, and cannot make one "
                  "immutable");
        }
        playWhileWritesFail(folder, "save_failed_no_permission");
        if (QTest::currentTestFailed()) return;
        lastGoodValuesOnDisk(folder, original);
        if (QTest::currentTestFailed()) return;
        break;
    }
    }
    lastGoodValuesOnDisk(folder, original);
    if (QTest::currentTestFailed()) return;

    // The next start reads the last good values, and saves again.
    ScreenHarness game(folder);
    QVERIFY(game.start(QStringLiteral("LanguageMenu")));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    QCOMPARE(menuRecord(game, 10), kLastGoodRecord10);
    QCOMPARE(menuRecord(game, 25), QStringLiteral("none"));
    QVERIFY(game.tap(QStringLiteral("quiz10")));
    QVERIFY(game.waitForScreen(QStringLiteral("Game")));
    QVERIFY(playQuiz(game, 10, 6));
    QVERIFY(game.runtime().store().lastCommitSucceeded());
    const QString record = panelRecord(controllerOf<Manager>(game));
    QVERIFY2(record.startsWith(QLatin1String("6/4/")), qPrintable(record));
    QCOMPARE(recordText(settings::readRecord(FileStore(folder), 10)), record);
    if (original != kGoodSettings) QVERIFY(keptAside(folder, original));
}

// A record made while the folder refuses writes: the menu does not show it as stored, and the
// notice says why; once the folder opens again the next write saves it too, the notice goes,
// and the menu shows it.
// A save that failed is tried again with the next change, and when the game goes to the
// background, where a phone may end it unasked.
void RefusedWriteTest::unsavedRecordIsSavedOnceTheFolderOpens_data() {
    QTest::addColumn<bool>("toBackground");
    QTest::newRow("with the next change") << false;
    QTest::newRow("when the game goes to the background") << true;
}

void RefusedWriteTest::unsavedRecordIsSavedOnceTheFolderOpens() {
    QFETCH(bool, toBackground);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeBytes(QDir(folder.path()).filePath(kFileName), kGoodSettings));
    ScreenHarness game(folder.path());
    QVERIFY(game.start(QStringLiteral("LanguageMenu")));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    std::optional<LockedFolder> lock(std::in_place, folder.path());
    if (!lock->locked()) QSKIP("this file system lets root write into any folder");
    QVERIFY(game.tap(QStringLiteral("quiz10")));
    QVERIFY(game.waitForScreen(QStringLiteral("Game")));
    QVERIFY(playQuiz(game, 10, 8));
    const QString record = panelRecord(controllerOf<Manager>(game));
    QVERIFY2(record.startsWith(QLatin1String("8/2/")), qPrintable(record));
    QTRY_COMPARE(saveNotice(game), ownText(game, "save_failed_no_permission"));
    QVERIFY(game.tap(QStringLiteral("toMenu")));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    QCOMPARE(menuRecord(game, 10), kLastGoodRecord10);

    lock.reset();
    if (toBackground) {
        // What the platform announces when a phone's home screen or another page hides it.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationHidden);
        QCOMPARE(recordText(settings::readRecord(FileStore(folder.path()), 10)), record);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QTRY_COMPARE(saveNotice(game), QStringLiteral("none"));
    }
    QVERIFY(game.tap(QStringLiteral("quiz10")));
    QVERIFY(game.waitForScreen(QStringLiteral("Game")));
    QTRY_COMPARE(saveNotice(game), QStringLiteral("none"));
    QCOMPARE(recordText(settings::readRecord(FileStore(folder.path()), 10)), record);
    game.runtime().screens().load(QStringLiteral("GameMenu"));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    QCOMPARE(menuRecord(game, 10), record);
    QCOMPARE(saveNotice(game), QStringLiteral("none"));
}

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], qPrintable(kFileSizeLimitArg)) == 0) {
        QGuiApplication app(argc, argv);
        // Every file this process writes stops at 16 bytes, as a full disk stops it; the write
        // that goes past fails instead of killing the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        limit.rlim_cur = 16;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 11;
        FileSizeLimitChild child(QString::fromLocal8Bit(argv[2]));
        char* childArgs[] = {argv[0]};
        return QTest::qExec(&child, 1, childArgs);
    }
    QGuiApplication app(argc, argv);
    RefusedWriteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "refused_write_test.moc"
