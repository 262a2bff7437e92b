// Starting the game program itself: broken content or a bad option stops it at once with a
// message that names the problem, sound content starts, and the help and the version need
// no display.

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QString errors;
    QString output;
};

enum class Screen { Offscreen, NoDisplay };

Run runGame(const QStringList& arguments, const QString& settingsFolder,
            Screen screen = Screen::Offscreen) {
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (screen == Screen::Offscreen) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("ELEMENT_QUIZ_SETTINGS_DIR"), settingsFolder);
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(ELEMENT_QUIZ_BINARY), arguments);
    if (!game.waitForFinished(60000)) {
        game.kill();
        game.waitForFinished();
        return {};
    }
    return {game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1,
            QString::fromLocal8Bit(game.readAllStandardError()),
            QString::fromLocal8Bit(game.readAllStandardOutput())};
}

// A copy of the game's content on disk, to damage.
bool copyContent(const QString& to) {
    const QString from = QStringLiteral(ELEMENT_QUIZ_SOURCE_DIR "/content");
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target)) return false;
    }
    return true;
}

bool replaceLine(const QString& path, int line, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    if (line > lines.size()) return false;
    lines[line - 1] = text;
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(lines.join('\n')) > 0;
}

bool keepLines(const QString& path, int count) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QList<QByteArray> lines = file.readAll().split('\n').mid(0, count);
    file.close();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(lines.join('\n') + '\n') > 0;
}

} // namespace

class AppStartTest : public QObject {
    Q_OBJECT
private slots:
    void soundContentStarts();
    void brokenContent_data();
    void brokenContent();
    void badOptions_data();
    void badOptions();
    void withoutDisplay_data();
    void withoutDisplay();
    void contentCheckWithoutDisplay();
};

void AppStartTest::soundContentStarts() {
    QTemporaryDir settings;
    const Run run = runGame({QStringLiteral("--check")}, settings.path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
}

void AppStartTest::brokenContent_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("short question bank") << "short-bank"
                                         << "questions/de.txt: has 100 questions";
    QTest::newRow("empty question") << "empty-question"
                                    << "questions/ja.txt:17";
    QTest::newRow("answer outside the table") << "answer-119"
                                              << "answers.txt:5";
    QTest::newRow("answer not a number") << "answer-text"
                                         << "answers.txt:150";
    QTest::newRow("missing backdrops") << "no-backdrops"
                                       << "backdrops/GameMenu";
    QTest::newRow("missing sound") << "no-sound"
                                   << "sounds/lose.wav";
    QTest::newRow("element off the board") << "element-row"
                                           << "elements.tsv:27";
}

void AppStartTest::brokenContent() {
    QFETCH(QString, damage);
    QFETCH(QString, message);
    QTemporaryDir content;
    QTemporaryDir settings;
    QVERIFY(copyContent(content.path()));
    const QString root = content.path() + QLatin1Char('/');
    if (damage == QLatin1String("short-bank")) QVERIFY(keepLines(root + "questions/de.txt", 100));
    if (damage == QLatin1String("empty-question"))
        QVERIFY(replaceLine(root + "questions/ja.txt", 17, ""));
    if (damage == QLatin1String("answer-119"))
        QVERIFY(replaceLine(root + "questions/answers.txt", 5, "119"));
    if (damage == QLatin1String("answer-text"))
        QVERIFY(replaceLine(root + "questions/answers.txt", 150, "eighty"));
    if (damage == QLatin1String("no-backdrops"))
        QVERIFY(QDir(root + "backdrops/GameMenu").removeRecursively());
    if (damage == QLatin1String("no-sound")) QVERIFY(QFile::remove(root + "sounds/lose.wav"));
    if (damage == QLatin1String("element-row"))
        QVERIFY(replaceLine(root + "elements.tsv", 27, "26\tFe\t4\t19\tmetal"));

    const Run run = runGame({QStringLiteral("--content-dir"), content.path()}, settings.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
}

void AppStartTest::badOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("quiz length") << QStringList{"--questions", "12"} << "--questions";
    QTest::newRow("screen") << QStringList{"--start-screen", "Credits"} << "Credits";
    QTest::newRow("window size") << QStringList{"--size", "big"} << "--size";
    QTest::newRow("unknown option") << QStringList{"--cheat"} << "cheat";
}

void AppStartTest::badOptions() {
    QFETCH(QStringList, arguments);
    QTemporaryDir settings;
    const Run run = runGame(arguments, settings.path());
    QCOMPARE(run.exitCode, 1);
    QFETCH(QString, message);
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    // Nothing was stored.
    QVERIFY(QDir(settings.path()).isEmpty());
}

void AppStartTest::withoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: element-quiz [options]"
                          << "";
    QTest::newRow("short help") << QStringList{"-h"} << 0 << "--settings-dir <folder>"
                                << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "element-quiz 1."
                             << "";
    QTest::newRow("version beside other options")
        << QStringList{"--no-sound", "-v", "--size", "big"} << 0 << "element-quiz 1."
        << "";
    QTest::newRow("bad quiz length") << QStringList{"--questions", "12"} << 1 << ""
                                     << "--questions takes 10, 25, 50, 75 or 100";
    // Qt itself would abort here; the game says what to do.
    QTest::newRow("a start") << QStringList{} << 1 << ""
                             << "set QT_QPA_PLATFORM=offscreen to run without a window";
}

void AppStartTest::withoutDisplay() {
    QFETCH(QStringList, arguments);
    QTemporaryDir settings;
    const Run run = runGame(arguments, settings.path(), Screen::NoDisplay);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.errors));
    QVERIFY2(run.output.contains(output), qPrintable(run.output));
    QVERIFY2(run.errors.contains(errors), qPrintable(run.errors));
    if (exitCode == 0) QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
    QVERIFY(QDir(settings.path()).isEmpty());
}

// A maintainer's check of the content shows nothing: it needs no display.
void AppStartTest::contentCheckWithoutDisplay() {
    QTemporaryDir settings;
    const Run run = runGame({QStringLiteral("--check")}, settings.path(), Screen::NoDisplay);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY2(run.output.contains(QLatin1String("content and screens are sound")),
             qPrintable(run.output));
}

QTEST_GUILESS_MAIN(AppStartTest)
#include "app_start_test.moc"
