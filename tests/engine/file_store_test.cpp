// The settings file on disk: what survives a restart, a kill in the middle of a write, a damaged
// file and a disk that refuses a write.

#include "../support/locked_folder.h"
#include "../support/replay_seed.h"
#include "engine/file_store.h"
#include "services/settings_keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <linux/fs.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

using engine::FileStore;

namespace {

// Arguments that turn this program into the child process of a test.
const QString kWriteValuesArg = QStringLiteral("--write-values");
const QString kChurnArg = QStringLiteral("--churn-records");

const QString kFileName = QStringLiteral("settings.json");
// Temporary files of a replacement are named settings.json.tmp-XXXXXX.
const QString kTempPattern = QStringLiteral("settings.json.tmp-*");
const QString kAsidePattern = QStringLiteral("settings.json.unreadable-*");
// Counts the child's write groups; stored in the same group as the records.
const QString kRoundKey = QStringLiteral("round");

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// One key written by the restart child: its writes in order, where an invalid QVariant deletes
// the key. What a new process reads is the last write.
struct KeyWrites {
    const char* name;
    QString key;
    QList<QVariant> writes;
};

QList<KeyWrites> restartTable() {
    const QString controls = QStringLiteral("quote\" backslash\\ slash/ newline\n tab\t bell\a") +
                             QChar(u'\0') + QStringLiteral("after nul");
    return {
        {"int zero", QStringLiteral("zero"), {0}},
        {"int negative", QStringLiteral("negative"), {-42}},
        {"int smallest", QStringLiteral("smallest"), {kIntMin}},
        {"int largest", QStringLiteral("largest"), {kIntMax}},
        {"text plain", QStringLiteral("plain"), {QStringLiteral("fi")}},
        {"text empty", QStringLiteral("empty"), {QStringLiteral("")}},
        {"text Finnish", QStringLiteral("finnish"), {QStringLiteral("Hyvää yötä, Äänekoski öljy")}},
        {"text Greek and Cyrillic", QStringLiteral("greek"), {QStringLiteral("Ωμέγα Водород")}},
        {"text CJK", QStringLiteral("cjk"), {QStringLiteral("水素 ヘリウム 리튬")}},
        {"text beyond the BMP",
         QStringLiteral("astral"),
         {QStringLiteral("⚛ 🧪 𝔘𝔫𝔦")}},
        {"text with escapes", QStringLiteral("escapes"), {controls}},
        {"non-ASCII key", QStringLiteral("äänet päällä"), {1}},
        // U+FEFF is a character like any other inside a text, first or after an escape.
        {"text beginning with U+FEFF", QStringLiteral("feff"), {QStringLiteral("\uFEFF\uFEFFx")}},
        {"U+FEFF after an escape",
         QStringLiteral("feffAfterEscape"),
         {QStringLiteral("line\n\uFEFFnext")}},
        {"key beginning with U+FEFF", QStringLiteral("\uFEFFkey"), {1}},
        {"int overwritten", QStringLiteral("overwritten"), {1, 2, 3}},
        {"int replaced by text", QStringLiteral("intToText"), {5, QStringLiteral("five")}},
        {"text replaced by int", QStringLiteral("textToInt"), {QStringLiteral("five"), 5}},
        {"deleted", QStringLiteral("deleted"), {7, QVariant()}},
        {"deleted text", QStringLiteral("deletedText"), {QStringLiteral("x"), QVariant()}},
        {"deleted then written", QStringLiteral("rewritten"), {7, QVariant(), 8}},
    };
}

// The game's own settings written by the restart child, read back through settings_keys.
constexpr std::int32_t kRestartMode = 50;
constexpr std::int32_t kRestartCorrect = 41;
constexpr std::int32_t kRestartSeconds = 300;

bool writeLine(const QByteArray& line) {
    // One write per line: a line in the pipe is whole even when the child is killed right after.
    return std::fputs(line.constData(), stdout) >= 0 && std::fputc('\n', stdout) != EOF &&
           std::fflush(stdout) == 0;
}

int failChild(const char* what, const FileStore& store) {
    std::fprintf(stderr, "%s (%s)\n", what, qPrintable(store.warning()));
    return 2;
}

// Child: writes the restart table and the game's settings, then exits.
int writeValuesChild(const QString& folder) {
    FileStore store(folder);
    if (!store.warning().isEmpty()) return failChild("store did not start clean", store);
    for (const KeyWrites& row : restartTable()) {
        for (const QVariant& write : row.writes) {
            if (!write.isValid())
                store.deleteKey(row.key);
            else if (write.typeId() == QMetaType::Int)
                store.setInt(row.key, write.toInt());
            else
                store.setText(row.key, write.toString());
            if (!store.lastCommitSucceeded())
                return failChild("a write did not reach the disk", store);
        }
    }
    {
        engine::WriteGroup group(store);
        store.setText(settings::kLanguage, QStringLiteral("sv"));
        store.setInt(settings::kQuestionCount, kRestartMode);
        settings::writeRecord(store, kRestartMode, kRestartCorrect, kRestartSeconds);
    }
    if (!store.lastCommitSucceeded()) return failChild("the group did not reach the disk", store);
    return 0;
}

// Child: rewrites every record and the round counter in one group, over and over, and reports
// each round once it is committed. The parent kills it; the loop is bounded in case it does not.
int churnChild(const QString& folder) {
    FileStore store(folder);
    if (!store.warning().isEmpty()) return failChild("store did not start clean", store);
    std::int32_t round = store.getInt(kRoundKey);
    if (!writeLine("start " + QByteArray::number(round))) return 3;
    for (int left = 100000; left > 0; --left) {
        ++round;
        {
            engine::WriteGroup group(store);
            for (const std::int32_t mode : settings::kQuizModes)
                settings::writeRecord(store, mode, round, round);
            store.setInt(kRoundKey, round);
        }
        if (!store.lastCommitSucceeded()) return failChild("a group did not reach the disk", store);
        if (!writeLine(QByteArray::number(round))) return 3;
    }
    return 4;
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<cannot read ") + path.toUtf8() + '>';
    return file.readAll();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QStringList asideFiles(const QString& folder) {
    return QDir(folder).entryList({kAsidePattern}, QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

enum class Obstacle { ReadOnlyFolder, LockHeld };

// Holds the advisory lock of a folder as another copy of the game would, without letting go.
class HeldFolderLock {
public:
    explicit HeldFolderLock(const QString& folder) {
        fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    ~HeldFolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    HeldFolderLock(const HeldFolderLock&) = delete;
    HeldFolderLock& operator=(const HeldFolderLock&) = delete;
    bool held() const { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

private:
    int fd_ = -1;
};

} // namespace

class FileStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void valueSurvivesRestart_data();
    void valueSurvivesRestart();
    void gameSettingsSurviveRestart();

    void killedWriterLeavesWholeGroups();
    void burstOfWritesEndsOnTheNewest();
    void sameValueAgainWritesNothing();

    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void damagedFileThatCannotBeMovedIsLeftAlone();

    void failedCommitKeepsPreviousFile_data();
    void failedCommitKeepsPreviousFile();

private:
    QTemporaryDir restartFolder_;
};

void FileStoreTest::initTestCase() {
    QVERIFY(restartFolder_.isValid());
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {kWriteValuesArg, restartFolder_.path()});
    QVERIFY(child.waitForFinished(20000));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAllStandardError().constData());
}

void FileStoreTest::valueSurvivesRestart_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    for (const KeyWrites& row : restartTable())
        QTest::newRow(row.name) << row.key << row.writes.last();
}

void FileStoreTest::valueSurvivesRestart() {
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    const FileStore store(restartFolder_.path());
    QVERIFY2(store.warning().isEmpty(), qPrintable(store.warning()));
    QCOMPARE(store.hasKey(key), expected.isValid());
    if (!expected.isValid()) return;
    if (expected.typeId() == QMetaType::Int) {
        QCOMPARE(store.getInt(key), expected.toInt());
    } else {
        QCOMPARE(store.getText(key), expected.toString());
        QCOMPARE(store.getText(key).size(), expected.toString().size());
    }
}

void FileStoreTest::gameSettingsSurviveRestart() {
    const FileStore store(restartFolder_.path());
    QCOMPARE(store.getText(settings::kLanguage), QStringLiteral("sv"));
    QCOMPARE(store.getInt(settings::kQuestionCount), kRestartMode);
    const auto record = settings::readRecord(store, kRestartMode);
    QVERIFY(record.has_value());
    QCOMPARE(record->correct, kRestartCorrect);
    QCOMPARE(record->wrong, kRestartMode - kRestartCorrect);
    QCOMPARE(record->seconds, kRestartSeconds);
    for (const std::int32_t mode : settings::kQuizModes)
        if (mode != kRestartMode) QVERIFY(!settings::readRecord(store, mode).has_value());
}

void FileStoreTest::killedWriterLeavesWholeGroups() {
    constexpr int kRounds = 30;
    QRandomGenerator random(replaySeed("FILE_STORE_TEST_SEED"));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::int32_t stored = 0;
    int tempLeftBehind = 0;
    for (int r = 0; r < kRounds; ++r) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {kChurnArg, folder.path()});
        QVERIFY(child.waitForStarted());
        // Kill only once the child has opened the store, so the kill lands among its writes.
        QByteArray out;
        while (!out.contains('\n') && child.waitForReadyRead(10000))
            out += child.readAllStandardOutput();
        QVERIFY2(out.contains('\n'), child.readAllStandardError().constData());
        QThread::usleep(random.bounded(25000u));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        out += child.readAllStandardOutput();
        QVERIFY2(
            child.exitStatus() == QProcess::CrashExit,
            (QByteArray("child stopped by itself: ") + child.readAllStandardError()).constData());

        QList<QByteArray> lines = out.split('\n');
        QVERIFY(out.endsWith('\n'));
        lines.removeLast();
        QCOMPARE(lines.first(), "start " + QByteArray::number(stored));
        const std::int32_t reported = lines.size() > 1 ? lines.last().toInt() : stored;

        const QString where = QStringLiteral("round %1, last reported %2").arg(r).arg(reported);
        // Looked for before the next store clears it away.
        if (!QDir(folder.path()).entryList({kTempPattern}, QDir::Files | QDir::Hidden).isEmpty())
            ++tempLeftBehind;
        const FileStore store(folder.path());
        QVERIFY2(store.warning().isEmpty(), qPrintable(where + ": " + store.warning()));
        QVERIFY2(asideFiles(folder.path()).isEmpty(), qPrintable(where));
        stored = store.getInt(kRoundKey);
        // Committed groups stay; at most the one being written when the kill came is added.
        QVERIFY2(stored == reported || stored == reported + 1,
                 qPrintable(where + QStringLiteral(", stored %1").arg(stored)));
        for (const std::int32_t mode : settings::kQuizModes) {
            // The three keys as stored: the rounds soon pass a quiz's length.
            std::optional<settings::Record> record;
            if (store.hasKey(settings::correctKey(mode)))
                record = settings::Record{store.getInt(settings::correctKey(mode)),
                                          store.getInt(settings::wrongKey(mode)),
                                          store.getInt(settings::secondsKey(mode))};
            QVERIFY2(record.has_value() == (stored > 0), qPrintable(where));
            if (!record) continue;
            const QString got = QStringLiteral("%1: mode %2 holds %3/%4/%5 in round %6")
                                    .arg(where)
                                    .arg(mode)
                                    .arg(record->correct)
                                    .arg(record->wrong)
                                    .arg(record->seconds)
                                    .arg(stored);
            QVERIFY2(record->correct == stored && record->seconds == stored &&
                         record->wrong == mode - stored,
                     qPrintable(got));
        }
    }
    qInfo("%d groups committed; %d of %d kills left a temporary file", stored, tempLeftBehind,
          kRounds);
    QVERIFY(stored > 0);

    // A temporary file left by the last kill does not stop the next write.
    FileStore store(folder.path());
    store.setText(settings::kLanguage, QStringLiteral("en"));
    QVERIFY(store.lastCommitSucceeded());
    QCOMPARE(folderEntries(folder.path()), QStringList{kFileName});
    QCOMPARE(FileStore(folder.path()).getInt(kRoundKey), stored);
}

void FileStoreTest::burstOfWritesEndsOnTheNewest() {
    // Writes asked for faster than the disk takes them, and the store closed at once after
    // the last: the newest value is what the file holds, and nothing is left beside it.
    QTemporaryDir folder;
    {
        FileStore store(folder.path());
        for (int round = 1; round <= 300; ++round)
            store.setInt(kRoundKey, round);
    }
    QCOMPARE(FileStore(folder.path()).getInt(kRoundKey), 300);
    QCOMPARE(folderEntries(folder.path()), QStringList{kFileName});
}

void FileStoreTest::sameValueAgainWritesNothing() {
    QTemporaryDir folder;
    FileStore store(folder.path());
    store.setInt(settings::kQuestionCount, 25);
    QVERIFY(store.waitForDisk());
    const QString file = QDir(folder.path()).filePath(kFileName);
    QVERIFY(QFile::remove(file));
    // Choosing the same quiz length again leaves the disk alone...
    store.setInt(settings::kQuestionCount, 25);
    QVERIFY(store.waitForDisk());
    QVERIFY(!QFile::exists(file));
    // ...and any other value writes the whole table again.
    store.setInt(settings::kQuestionCount, 50);
    QVERIFY(store.waitForDisk());
    QCOMPARE(FileStore(folder.path()).getInt(settings::kQuestionCount), 50);
}

void FileStoreTest::damagedFileIsKeptAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Unreadable files are moved aside at once; a readable table with unusable entries stays
    // in place, and its right-typed entries are used, until the first write copies it aside.
    QTest::addColumn<bool>("movedAtOnce");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("unusableKey");

    const auto moved = [](const char* name, const QByteArray& bytes) {
        QTest::newRow(name) << bytes << true << QString() << QString();
    };
    moved("empty file", "");
    moved("only spaces", "  \n\t ");
    moved("list instead of a table", "[\"lang\", \"fi\"]");
    moved("bare text", "\"fi\"");
    QByteArray garbage(4096, '\0');
    QRandomGenerator bytes(20240611);
    for (char& c : garbage)
        c = static_cast<char>(bytes.bounded(256));
    moved("binary garbage", garbage);
    // A valid table, but far beyond any settings file the game writes.
    moved("huge table", "{\"lang\": \"fi\", \"pad\": \"" + QByteArray(4 << 20, 'x') + "\"}");

    const auto kept = [](const char* name, const QByteArray& key, const QByteArray& value) {
        QTest::newRow(name) << "{\"lang\": \"fi\", \"" + key + "\": " + value + "}" << false
                            << QStringLiteral("fi") << QString::fromUtf8(key);
    };
    // Whatever breaks an entry costs that entry alone: the reader goes on at the next comma.
    const auto around = [](const char* name, const QByteArray& bytes, const char* language,
                           const char* unusableKey) {
        QTest::newRow(name) << bytes << false << QString::fromLatin1(language)
                            << QString::fromLatin1(unusableKey);
    };
    around("truncated table", "{\n    \"kysymyksiaAlussa\": 25,\n    \"lang\": \"fi\",\n    \"oik",
           "fi", "oik");
    around("truncated inside a text", "{\"lang\": \"f", "", "lang");
    around("nul byte before a value", QByteArray("{\"lang\":\0 \"fi\"}", 15), "", "lang");
    around("nul byte between entries",
           QByteArray("{\"kysymyksiaAlussa\": 25,") + '\0' + "\"lang\": \"fi\"}", "fi", "");
    around("nul byte after an entry",
           QByteArray("{\"lang\": \"fi\"") + '\0' + ", \"kysymyksiaAlussa\": 25}", "fi", "");
    around("bare NaN", "{\"timeEnnatys10\": NaN, \"lang\": \"fi\"}", "fi", "timeEnnatys10");
    around("bare Infinity", "{\"lang\": \"fi\", \"timeEnnatys10\": -Infinity}", "fi",
           "timeEnnatys10");
    around("escape cut short", "{\"lang2\": \"\\u12\", \"lang\": \"fi\"}", "fi", "lang2");
    around("list never closed", "{\"lang2\": [1, 2, \"lang\": \"fi\"}", "fi", "lang2");
    around("text after the table", "{\"lang\": \"fi\"} {\"lang\": \"en\"}", "fi", "");
    // The last copy of a key given twice decides, also when it cannot be read.
    around("last copy unreadable", "{\"lang\": \"fi\", \"lang\": NaN}", "", "lang");
    around("last copy a broken text", "{\"lang\": \"fi\", \"lang\": \"\\ud800\"}", "", "lang");
    around("last copy cut short", "{\"lang\": \"fi\", \"lang\": \"f", "", "lang");
    kept("true as a count", "kysymyksiaAlussa", "true");
    kept("null as a record", "oikEnnatys10", "null");
    kept("fraction as seconds", "timeEnnatys10", "12.5");
    kept("number above 32 bits", "oikEnnatys25", "2147483648");
    kept("number below 32 bits", "vaarEnnatys25", "-2147483649");
    kept("table as a value", "vaarEnnatys10", "{\"a\": 1}");
    kept("list as a value", "lang2", "[1, 2]");
    kept("number beyond a double", "oikEnnatys50", "1e400");
    kept("invalid UTF-8 in a text", "lang2", "\"\xc3\x28\"");
    kept("unknown escape in a text", "lang2", "\"\\q\"");
    kept("half a surrogate pair", "lang2", "\"\\ud800\"");
}

void FileStoreTest::damagedFileIsKeptAside() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, movedAtOnce);
    QFETCH(QString, language);
    QFETCH(QString, unusableKey);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(kFileName);
    QVERIFY(writeBytes(path, bytes));

    FileStore store(folder.path());
    QVERIFY(!store.warning().isEmpty());
    QCOMPARE(store.getText(settings::kLanguage), language);
    if (movedAtOnce) {
        QVERIFY(!QFile::exists(path));
        const QStringList aside = asideFiles(folder.path());
        QCOMPARE(aside.size(), 1);
        QVERIFY2(store.warning().contains(aside.first()), qPrintable(store.warning()));
        QVERIFY(readBytes(QDir(folder.path()).filePath(aside.first())) == bytes);
    } else {
        QVERIFY(!store.hasKey(unusableKey));
        QVERIFY(!settings::readRecord(store, 10).has_value());
        QVERIFY(readBytes(path) == bytes);
        QVERIFY(asideFiles(folder.path()).isEmpty());
    }

    // The game plays on, and its writes keep the original.
    store.setInt(settings::kQuestionCount, 10);
    settings::writeRecord(store, 10, 8, 95);
    QVERIFY(store.lastCommitSucceeded());
    QCOMPARE(store.getInt(settings::kQuestionCount), 10);
    const QStringList aside = asideFiles(folder.path());
    QCOMPARE(aside.size(), 1);
    QVERIFY(readBytes(QDir(folder.path()).filePath(aside.first())) == bytes);

    const FileStore restarted(folder.path());
    QVERIFY2(restarted.warning().isEmpty(), qPrintable(restarted.warning()));
    QCOMPARE(restarted.getText(settings::kLanguage), language);
    QCOMPARE(restarted.getInt(settings::kQuestionCount), 10);
    QVERIFY(settings::readRecord(restarted, 10).has_value());
    QCOMPARE(asideFiles(folder.path()), aside);
}

void FileStoreTest::damagedFileThatCannotBeMovedIsLeftAlone() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(kFileName);
    const QByteArray bytes = "{\"lang\": \"f";
    QVERIFY(writeBytes(path, bytes));
    LockedFolder lock(folder.path());
    if (!lock.locked()) QSKIP("this file system lets root write into any folder");

    FileStore store(folder.path());
    QVERIFY(!store.warning().isEmpty());
    store.setInt(settings::kQuestionCount, 25);
    QCOMPARE(store.getInt(settings::kQuestionCount), 25);
    QVERIFY(!store.lastCommitSucceeded());

    QCOMPARE(folderEntries(folder.path()), QStringList{kFileName});
    QVERIFY(readBytes(path) == bytes);

    // Once the folder opens up again, the file is moved aside whole before anything is saved.
    lock.unlock();
    store.setInt(settings::kQuestionCount, 50);
    QVERIFY(store.lastCommitSucceeded());
    QVERIFY(asideFiles(folder.path()).size() == 1);
    QVERIFY(readBytes(QDir(folder.path()).filePath(asideFiles(folder.path()).first())) == bytes);
    QCOMPARE(FileStore(folder.path()).getInt(settings::kQuestionCount), 50);
}

void FileStoreTest::failedCommitKeepsPreviousFile_data() {
    QTest::addColumn<Obstacle>("obstacle");
    QTest::newRow("read-only folder") << Obstacle::ReadOnlyFolder;
    QTest::newRow("folder locked by a program that never lets go") << Obstacle::LockHeld;
}

void FileStoreTest::failedCommitKeepsPreviousFile() {
    QFETCH(Obstacle, obstacle);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FileStore store(folder.path());
    store.setText(settings::kLanguage, QStringLiteral("fi"));
    settings::writeRecord(store, 10, 7, 60);
    QVERIFY(store.lastCommitSucceeded());
    const QByteArray before = readBytes(store.filePath());

    std::optional<LockedFolder> lock;
    std::unique_ptr<HeldFolderLock> held;
    switch (obstacle) {
    case Obstacle::ReadOnlyFolder:
        lock.emplace(folder.path());
        if (!lock->locked()) QSKIP("this file system lets root write into any folder");
        break;
    case Obstacle::LockHeld:
        held = std::make_unique<HeldFolderLock>(folder.path());
        QVERIFY(held->held());
        break;
    }

    settings::writeRecord(store, 10, 9, 45);
    QVERIFY(!store.lastCommitSucceeded());
    QVERIFY(readBytes(store.filePath()) == before);
    QVERIFY(!settings::readRecord(store.saved(), 10).has_value() ||
            settings::readRecord(store.saved(), 10)->correct == 7);
    {
        const FileStore onDisk(folder.path(), FileStore::Access::ReadOnly);
        QVERIFY2(onDisk.warning().isEmpty(), qPrintable(onDisk.warning()));
        const auto record = settings::readRecord(onDisk, 10);
        QVERIFY(record.has_value());
        QCOMPARE(record->correct, 7);
        QCOMPARE(record->wrong, 3);
        QCOMPARE(record->seconds, 60);
    }
    // Nothing half written is left behind.
    QCOMPARE(folderEntries(folder.path()), QStringList{kFileName});

    // The new record is still played with, and reaches the disk with the next good commit,
    // even one that sets a value the store already holds.
    QCOMPARE(store.getInt(settings::correctKey(10)), 9);
    lock.reset();
    held.reset();
    store.setText(settings::kLanguage, QStringLiteral("fi"));
    QVERIFY(store.lastCommitSucceeded());
    const FileStore after(folder.path());
    QCOMPARE(after.getText(settings::kLanguage), QStringLiteral("fi"));
    const auto record = settings::readRecord(after, 10);
    QVERIFY(record.has_value());
    QCOMPARE(record->correct, 9);
    QCOMPARE(record->wrong, 1);
    QCOMPARE(record->seconds, 45);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args.at(1) == kWriteValuesArg) return writeValuesChild(args.at(2));
    if (args.size() == 3 && args.at(1) == kChurnArg) return churnChild(args.at(2));
    FileStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "file_store_test.moc"
