// Settings files the game did not write as it writes them: cut short, garbage, values of the
// wrong type or out of range under the game's keys, a key given twice, a file far too big.
// The game starts on each, on its real screens and as the real program, shows what it can
// read, plays a quiz, and never writes over what it could not read without keeping a copy.

#include "services/languages.h"
#include "settings_trouble.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <memory>

using engine::FileStore;
using namespace trouble;

namespace {

using Entries = QList<std::pair<QByteArray, QByteArray>>;

// The file the game would write: English, quizzes of 25, records of 10 and 25.
const Entries kIntact{{"kysymyksiaAlussa", "25"}, {"lang", "\"en\""},      {"oikEnnatys10", "7"},
                      {"oikEnnatys25", "20"},     {"timeEnnatys10", "42"}, {"timeEnnatys25", "150"},
                      {"vaarEnnatys10", "3"},     {"vaarEnnatys25", "5"}};
const QString kBothRecords = QStringLiteral("10=7/3/42 s;25=20/5/150 s");

QByteArray table(const Entries& entries) {
    QByteArrayList lines;
    for (const auto& [key, value] : entries)
        lines << "    \"" + key + "\": " + value;
    return "{\n" + lines.join(",\n") + "\n}\n";
}

// One line, as the game writes it.
QByteArray compactTable(const Entries& entries) {
    QByteArrayList pairs;
    for (const auto& [key, value] : entries)
        pairs << '"' + key + "\":" + value;
    return '{' + pairs.join(',') + '}';
}

// A file of the game's keys with another beside them, `bytes` long, as the game writes it.
QByteArray compactTableOf(Entries entries, qsizetype bytes) {
    entries.push_back({"pad", "\"\""});
    std::sort(entries.begin(), entries.end());
    const auto pad = std::find_if(entries.begin(), entries.end(),
                                  [](const auto& entry) { return entry.first == "pad"; });
    pad->second = '"' + QByteArray(bytes - compactTable(entries).size() - 2, 'x') + '"';
    return compactTable(entries);
}

QByteArray intactWith(const Entries& changed) {
    Entries entries = kIntact;
    for (auto& entry : entries)
        for (const auto& [key, value] : changed)
            if (entry.first == key) entry.second = value;
    return table(entries);
}

QByteArray intactWith(const QByteArray& key, const QByteArray& value) {
    return intactWith(Entries{{key, value}});
}

QString menuTitle(const QString& code) {
    for (const Language& row : kLanguages)
        if (code == QLatin1String(row.code)) return QString::fromUtf8(row.menu.title);
    return QStringLiteral("<no language %1>").arg(code);
}

// "10=7/3/42 s;25=..." as a record text for each quiz length.
QString expectedRecord(const QString& records, int mode) {
    for (const QString& part : records.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (part.section(QLatin1Char('='), 0, 0) == QString::number(mode))
            return part.section(QLatin1Char('='), 1);
    return QStringLiteral("none");
}

// True when the original bytes are still on disk: in place, or kept aside whole.
bool originalOnDisk(const QString& folder, const QByteArray& bytes) {
    return readBytes(QDir(folder).filePath(kFileName)) == bytes || keptAside(folder, bytes);
}

struct Case {
    const char* name;
    QByteArray bytes;
    // The language the quiz menu speaks at the start; empty when the game asks for one.
    QString language;
    QString records;
    // The quiz length the game screen plays when the game starts on it.
    int gameCount;
    // The file holds something the game cannot keep: its first write must keep the original.
    bool keepsOriginal;
};

QList<Case> cases() {
    QByteArray garbage(4096, '\0');
    QRandomGenerator bytes(20251223);
    for (char& c : garbage)
        c = static_cast<char>(bytes.bounded(256));
    const QByteArray intact = table(kIntact);
    Entries duplicated = kIntact;
    duplicated.prepend({"lang", "\"fi\""});
    duplicated.prepend({"oikEnnatys10", "9"});
    Entries padded = kIntact;
    padded.push_back({"pad", '"' + QByteArray(10 << 20, 'x') + '"'});
    // Keys of other programs, each short: written out with a line and an indent each, the
    // file would pass the read cap.
    Entries many = kIntact;
    for (int i = 0; i < 80000; ++i)
        many.push_back({"e" + QByteArray::number(i + 100000), "1"});
    const QByteArray nearCap = compactTable(many);
    // Quizzes of 10 chosen, none played yet.
    Entries noRecordOf10{{"kysymyksiaAlussa", "10"}};
    for (const auto& entry : kIntact)
        if (!entry.first.endsWith("10") && entry.first != "kysymyksiaAlussa")
            noRecordOf10.push_back(entry);
    return {
        {"intact file", intact, "en", kBothRecords, 25, false},
        // What comes before the cut is read.
        {"cut short", intact.left(intact.size() / 2), "en", "", 25, true},
        {"byte-order mark", "\xEF\xBB\xBF" + intact, "en", kBothRecords, 25, false},
        // A byte that breaks an entry costs that entry alone.
        {"NUL between entries", QByteArray(intact).insert(intact.indexOf("\"lang\""), '\0'), "en",
         kBothRecords, 25, true},
        {"bare NaN as a record time", intactWith("timeEnnatys10", "NaN"), "en", "25=20/5/150 s", 25,
         true},
        {"binary garbage", garbage, "", "", 0, true},
        {"text as the quiz length", intactWith("kysymyksiaAlussa", "\"25\""), "en", kBothRecords, 0,
         false},
        // A count that is no quiz length is played as it stands, up to the 155 questions.
        {"largest 32-bit quiz length", intactWith("kysymyksiaAlussa", "2147483647"), "en",
         kBothRecords, 2147483647, false},
        {"quiz length beyond 32 bits", intactWith("kysymyksiaAlussa", "99999999999"), "en",
         kBothRecords, 0, true},
        {"negative quiz length", intactWith("kysymyksiaAlussa", "-25"), "en", kBothRecords, -25,
         false},
        {"fractional quiz length", intactWith("kysymyksiaAlussa", "25.5"), "en", kBothRecords, 0,
         true},
        {"quiz length written as a float", intactWith("kysymyksiaAlussa", "25.0"), "en",
         kBothRecords, 25, false},
        // A record no quiz could end with counts as none: not shown, and beaten by any real
        // result. The store reads a text where a number belongs as 0: 0 + 3 is not 10.
        {"text as a record count", intactWith("oikEnnatys10", "\"seven\""), "en", "25=20/5/150 s",
         25, false},
        {"negative record count", intactWith("oikEnnatys10", "-7"), "en", "25=20/5/150 s", 25,
         false},
        {"record above its quiz length", intactWith("oikEnnatys25", "2147483647"), "en",
         "10=7/3/42 s", 25, false},
        {"500 right and -490 wrong of 10",
         intactWith({{"oikEnnatys10", "500"}, {"vaarEnnatys10", "-490"}}), "en", "25=20/5/150 s",
         25, false},
        {"11 right of 10", intactWith({{"oikEnnatys10", "11"}, {"vaarEnnatys10", "-1"}}), "en",
         "25=20/5/150 s", 25, false},
        {"right and wrong short of the quiz", intactWith("vaarEnnatys25", "4"), "en", "10=7/3/42 s",
         25, false},
        {"negative record time", intactWith("timeEnnatys10", "-42"), "en", "25=20/5/150 s", 25,
         false},
        {"lowest 32-bit record time", intactWith("timeEnnatys25", "-2147483648"), "en",
         "10=7/3/42 s", 25, false},
        {"fractional record time", intactWith("timeEnnatys25", "150.5"), "en", "10=7/3/42 s", 25,
         true},
        // A value that names none of the languages is no language: the player chooses one.
        {"number as the language", intactWith("lang", "5"), "", kBothRecords, 25, false},
        {"unknown language code", intactWith("lang", "\"xx\""), "", kBothRecords, 25, false},
        {"keys given twice", table(duplicated), "en", kBothRecords, 25, true},
        {"10 MB file", table(padded), "", "", 0, true},
        // The file written back is one the game reads, every key kept while they fit.
        {"many keys of others near the read cap", nearCap, "en", kBothRecords, 25, false},
        // A new record would take it past the cap: the keys of others go, the game's stay.
        {"a new record would pass the read cap",
         compactTableOf(noRecordOf10, FileStore::kMaxFileBytes - 20), "en", "25=20/5/150 s", 10,
         true},
    };
}

void addCaseColumns() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("gameCount");
    QTest::addColumn<bool>("keepsOriginal");
    for (const Case& c : cases())
        QTest::newRow(c.name) << c.bytes << c.language << c.records << c.gameCount
                              << c.keepsOriginal;
}

// A folder holding the bad file.
std::unique_ptr<QTemporaryDir> folderWith(const QByteArray& bytes) {
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid() || !writeBytes(QDir(folder->path()).filePath(kFileName), bytes))
        return nullptr;
    return folder;
}

// The real program, left running on a bad file.
struct ProgramRun {
    QString name;
    QByteArray bytes;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QProcess> process;
    QByteArray errors;
    QElapsedTimer sinceFirstFrame;
    bool drawn = false;
};

constexpr int kProgramsAtOnce = 6;
constexpr int kUpMs = 2000;

} // namespace

class BadSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(loadGameContent()); }
    void cleanup();
    void cleanupTestCase();

    void quizMenuShowsWhatItCanRead_data() { addCaseColumns(); }
    void quizMenuShowsWhatItCanRead();
    void gameScreenStartsOnBadFile_data() { addCaseColumns(); }
    void gameScreenStartsOnBadFile();
    void programStartsOnBadFile();
    void playerToldOfUnreadableFile_data();
    void playerToldOfUnreadableFile();

private:
    int runs_ = 0;
    int failures_ = 0;
};

void BadSettingsTest::cleanup() {
    if (QTest::currentTestFailed()) ++failures_;
}

void BadSettingsTest::cleanupTestCase() {
    qInfo("%d runs of the screens, each on one bad file injected, %d failures", runs_, failures_);
}

void BadSettingsTest::quizMenuShowsWhatItCanRead() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, language);
    QFETCH(QString, records);
    QFETCH(bool, keepsOriginal);
    ++runs_;
    const auto folder = folderWith(bytes);
    QVERIFY(folder);
    // What the store makes of the file, read from a copy of it.
    const auto copy = folderWith(bytes);
    QVERIFY(copy);
    const FileStore before(copy->path());

    ScreenWarnings warnings;
    {
        ScreenHarness game(folder->path());
        QVERIFY(game.start(QStringLiteral("LanguageMenu")));
        if (language.isEmpty()) {
            QCOMPARE(game.currentScreen(), QStringLiteral("LanguageMenu"));
            QVERIFY(game.tap(QStringLiteral("StartGameEN")));
            QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
            language = QStringLiteral("en");
        }
        QCOMPARE(game.currentScreen(), QStringLiteral("GameMenu"));
        QCOMPARE(textOf(controllerOf<QuizMenu>(game), "title"), menuTitle(language));
        for (const std::int32_t mode : settings::kQuizModes)
            QCOMPARE(menuRecord(game, mode), expectedRecord(records, mode));

        // A quiz of 10 to a new record, saved over the bad file.
        QVERIFY(game.tap(QStringLiteral("quiz10")));
        QVERIFY(game.waitForScreen(QStringLiteral("Game")));
        QCOMPARE(controllerOf<Manager>(game)->kysymyksiaAlussa, 10);
        QVERIFY(playQuiz(game, 10, 8));
        const QString result = panelResult(controllerOf<Manager>(game));
        QVERIFY2(result.startsWith(QLatin1String("8/2/")), qPrintable(result));
        QCOMPARE(panelRecord(controllerOf<Manager>(game)), result);
        QVERIFY(game.runtime().store().lastCommitSucceeded());
        QVERIFY(game.tap(QStringLiteral("toMenu")));
        QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
        for (const std::int32_t mode : settings::kQuizModes)
            QCOMPARE(menuRecord(game, mode), mode == 10 ? result : expectedRecord(records, mode));

        const FileStore after(folder->path());
        QVERIFY2(after.warning().isEmpty(), qPrintable(after.warning()));
        QCOMPARE(after.getText(settings::kLanguage), language);
        QCOMPARE(recordText(settings::readRecord(after, 10)), result);
        QCOMPARE(after.getInt(settings::kQuestionCount), 10);
        for (const std::int32_t mode : settings::kQuizModes)
            if (mode != 10)
                QCOMPARE(recordText(settings::readRecord(after, mode)),
                         recordText(settings::readRecord(before, mode)));
    }
    if (keepsOriginal)
        QVERIFY2(keptAside(folder->path(), bytes),
                 qPrintable(QStringLiteral("no whole copy of the original among: ") +
                            folderEntries(folder->path()).join(QLatin1String(", "))));
    else
        QCOMPARE(asideFiles(folder->path()), QStringList());
    QVERIFY2(warnings.screenWarnings().isEmpty(),
             qPrintable(warnings.screenWarnings().join(QLatin1Char('\n'))));
}

void BadSettingsTest::gameScreenStartsOnBadFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, records);
    QFETCH(int, gameCount);
    ++runs_;
    const auto folder = folderWith(bytes);
    QVERIFY(folder);
    ScreenWarnings warnings;
    ScreenHarness game(folder->path());
    QVERIFY(game.start(QStringLiteral("Game")));
    QCOMPARE(game.currentScreen(), QStringLiteral("Game"));
    const Manager* manager = controllerOf<Manager>(game);
    QCOMPARE(manager->kysymyksiaAlussa, gameCount);
    QVERIFY(!manager->currentQuestion().isEmpty());
    QVERIFY(!resultsShown(game));

    // The quiz lasts its count: at least one answer (without a count the first ends it,
    // unscored), at most the 155 questions there are.
    const int taps = std::clamp(gameCount, 1, Manager::kQuestionPool);
    const int scored = std::clamp(gameCount, 0, Manager::kQuestionPool);
    QVERIFY(playQuiz(game, taps, taps));
    manager = controllerOf<Manager>(game);
    const QString result = panelResult(manager);
    QVERIFY2(result.startsWith(QStringLiteral("%1/0/").arg(scored)), qPrintable(result));
    if (settings::isQuizMode(gameCount)) {
        const QString held = expectedRecord(records, gameCount);
        if (gameCount > held.section(QLatin1Char('/'), 0, 0).toInt()) {
            QCOMPARE(panelRecord(manager), result);
            QVERIFY(game.runtime().store().waitForDisk());
            QCOMPARE(recordText(settings::readRecord(FileStore(folder->path()), gameCount)),
                     result);
        } else {
            // A stored record no game can beat stays.
            QCOMPARE(panelRecord(manager), held);
        }
    } else {
        QCOMPARE(panelRecord(manager), QStringLiteral("0/0/0 s"));
    }

    QVERIFY(game.tap(QStringLiteral("tryAgain")));
    QVERIFY(QTest::qWaitFor([&] {
        const Manager* again = controllerOf<Manager>(game);
        return again && !again->finished() && again->drawn().size() == 1;
    }));
    QVERIFY(!resultsShown(game));
    QVERIFY(!controllerOf<Manager>(game)->currentQuestion().isEmpty());
    QVERIFY2(warnings.screenWarnings().isEmpty(),
             qPrintable(warnings.screenWarnings().join(QLatin1Char('\n'))));
}

void BadSettingsTest::programStartsOnBadFile() {
    std::vector<ProgramRun> runs;
    for (const Case& c : cases()) {
        for (const bool onGame : {false, true}) {
            ProgramRun run;
            run.name = QString::fromLatin1(c.name) + (onGame ? QStringLiteral(", game screen")
                                                             : QStringLiteral(", first screen"));
            run.bytes = c.bytes;
            runs.push_back(std::move(run));
        }
    }
    QStringList failures;
    QElapsedTimer clock;
    clock.start();
    for (std::size_t first = 0; first < runs.size(); first += kProgramsAtOnce) {
        const std::size_t end = std::min(runs.size(), first + kProgramsAtOnce);
        for (std::size_t i = first; i < end; ++i) {
            ProgramRun& run = runs[i];
            run.folder = folderWith(run.bytes);
            QVERIFY(run.folder);
            run.process = std::make_unique<QProcess>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
            environment.insert(QStringLiteral("ELEMENT_QUIZ_SETTINGS_DIR"), run.folder->path());
            // Each drawn frame is logged: the first one shows the screen is up.
            environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                               QStringLiteral("qt.scenegraph.time.renderloop=true"));
            run.process->setProcessEnvironment(environment);
            QStringList arguments{QStringLiteral("--no-sound")};
            if (run.name.endsWith(QLatin1String("game screen")))
                arguments << QStringLiteral("--start-screen") << QStringLiteral("Game");
            run.process->start(QStringLiteral(ELEMENT_QUIZ_BINARY), arguments);
            QVERIFY(run.process->waitForStarted());
        }
        // Each stays up for a while after its first frame.
        QElapsedTimer waited;
        waited.start();
        const auto settled = [&] {
            bool all = true;
            for (std::size_t i = first; i < end; ++i) {
                ProgramRun& run = runs[i];
                run.errors += run.process->readAllStandardError();
                if (!run.drawn && run.errors.contains("Frame rendered")) {
                    run.drawn = true;
                    run.sinceFirstFrame.start();
                }
                if (run.process->state() != QProcess::Running) continue;
                if (!run.drawn || run.sinceFirstFrame.elapsed() < kUpMs) all = false;
            }
            return all;
        };
        while (!settled() && waited.elapsed() < 30000)
            QTest::qWait(20);
        for (std::size_t i = first; i < end; ++i) {
            ProgramRun& run = runs[i];
            const bool up = run.process->state() == QProcess::Running;
            if (up) run.process->terminate();
            if (!run.process->waitForFinished(10000)) {
                run.process->kill();
                run.process->waitForFinished();
                failures << run.name + QStringLiteral(": did not stop on SIGTERM");
                continue;
            }
            run.errors += run.process->readAllStandardError();
            const QString errors = QString::fromLocal8Bit(run.errors);
            if (!up)
                failures << run.name + QStringLiteral(": stopped by itself with %1: %2")
                                           .arg(run.process->exitCode())
                                           .arg(errors);
            else if (!run.drawn)
                failures << run.name + QStringLiteral(": drew nothing in 30 s");
            else if (!(run.process->exitStatus() == QProcess::CrashExit &&
                       run.process->exitCode() == SIGTERM) &&
                     !(run.process->exitStatus() == QProcess::NormalExit &&
                       run.process->exitCode() == 0))
                failures << run.name + QStringLiteral(": ended with %1 on SIGTERM")
                                           .arg(run.process->exitCode());
            for (const QString& line : errors.split(QLatin1Char('\n')))
                if (line.contains(QLatin1String(".qml")) || line.contains(QLatin1String("qrc:/")))
                    failures << run.name + QStringLiteral(": ") + line;
            if (!originalOnDisk(run.folder->path(), run.bytes))
                failures << run.name + QStringLiteral(": the original file is gone");
            run.process.reset();
            run.folder.reset();
        }
    }
    qInfo("%d runs of the program, each on one bad file injected, %d failures, %lld ms",
          int(runs.size()), int(failures.size()), clock.elapsed());
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void BadSettingsTest::playerToldOfUnreadableFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("no table, English device") << "garbage"
                                              << "en_GB"
                                              << "en";
    QTest::newRow("a folder in its place, Swedish device") << "folder"
                                                           << "sv_SE"
                                                           << "sv";
    QTest::newRow("a link to nothing, Traditional Chinese device") << "link"
                                                                   << "zh_TW"
                                                                   << "zhtw";
    QTest::newRow("too large, a device in no language of the game") << "large"
                                                                    << "sw_KE"
                                                                    << "en";
    QTest::newRow("not to be opened, Norwegian device") << "mode 000"
                                                        << "nb_NO"
                                                        << "no";
}

// At the start the player learns, in the device's language until they choose one, that the
// saved progress could not be read and where it was kept; once a quiz begins, no more.
void BadSettingsTest::playerToldOfUnreadableFile() {
    QFETCH(QString, kind);
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(kFileName);
    if (kind == QLatin1String("garbage")) QVERIFY(writeBytes(path, "not a table"));
    if (kind == QLatin1String("folder")) QVERIFY(QDir().mkdir(path));
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(QDir(folder.path()).filePath(QStringLiteral("gone")), path));
    if (kind == QLatin1String("large"))
        QVERIFY(writeBytes(path, "{\"pad\": \"" + QByteArray(2 << 20, 'x') + "\"}"));
    if (kind == QLatin1String("mode 000")) {
        if (::geteuid() == 0) QSKIP("root opens a file of mode 000");
        QVERIFY(writeBytes(path, table(kIntact)));
        QVERIFY(QFile::setPermissions(path, QFile::Permissions()));
    }
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });

    ScreenHarness game(folder.path());
    QVERIFY(game.start(QStringLiteral("LanguageMenu")));
    // Moved aside whatever it is: a folder, a link.
    const QStringList aside =
        QDir(folder.path())
            .entryList({kAsidePattern},
                       QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(aside.size(), 1);
    const QString copy = QDir(folder.path()).filePath(aside.first());
    const auto told = [&game, &copy](const QString& code) {
        return game.session()
            .content()
            .ownTexts(code)
            .value(QStringLiteral("settings_unreadable"))
            .toString()
            .replace(QLatin1String("%1"), copy);
    };
    QCOMPARE(game.currentScreen(), QStringLiteral("LanguageMenu"));
    QCOMPARE(saveNotice(game), told(language));
    QVERIFY(saveNotice(game).contains(copy));

    // Told again in the language chosen, until a quiz begins.
    QVERIFY(game.tap(QStringLiteral("StartGameDE")));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    QCOMPARE(saveNotice(game), told(QStringLiteral("de")));
    QVERIFY(game.tap(QStringLiteral("quiz10")));
    QVERIFY(game.waitForScreen(QStringLiteral("Game")));
    QCOMPARE(saveNotice(game), QStringLiteral("none"));
    QVERIFY(game.tap(QStringLiteral("leaveQuiz")));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    QCOMPARE(saveNotice(game), QStringLiteral("none"));
    QVERIFY(game.runtime().store().waitForDisk());
}

QTEST_MAIN(BadSettingsTest)
#include "bad_settings_test.moc"
