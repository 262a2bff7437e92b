// Damaged content: every file the game reads from its content folder (question banks,
// answers, elements, advert identifiers, backdrops, sounds), cut in half, emptied or filled
// with garbage in turn, is caught when the content is loaded, with a problem that names the
// file. The loader sees every case; the program itself runs a sample of them and must stop
// with exit code 2 and the file's name, both for --check and for a player's start.

#include "app/game_session.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

const QString kSource = QStringLiteral(ELEMENT_QUIZ_SOURCE_DIR "/content");

enum class Damage { Truncated, Empty, Garbage };
const std::pair<Damage, const char*> kDamages[] = {
    {Damage::Truncated, "truncated"}, {Damage::Empty, "empty"}, {Damage::Garbage, "garbage"}};

QByteArray damaged(const QByteArray& bytes, Damage damage) {
    switch (damage) {
    case Damage::Truncated:
        return bytes.left(bytes.size() / 2);
    case Damage::Empty:
        return {};
    case Damage::Garbage: {
        // The same garbage on every run, as long as the file was.
        QRandomGenerator random(static_cast<quint32>(bytes.size()));
        QByteArray garbage(bytes.size(), Qt::Uninitialized);
        for (char& c : garbage)
            c = static_cast<char>(random.bounded(256));
        return garbage;
    }
    }
    return bytes;
}

// Every content file the game reads, relative to the content folder. The screens are compiled
// into the program and never read from a content folder.
QStringList contentFiles() {
    QStringList files;
    QDirIterator it(kSource, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next().mid(kSource.size() + 1);
        if (!path.startsWith(QLatin1String("screens/")) && !path.startsWith(QLatin1String("ui/")))
            files << path;
    }
    files.sort();
    return files;
}

// A content folder of its own for one case: links to the undamaged files, and the damaged one
// written out. A new folder each time, so nothing read for an earlier case is reused.
bool makeCase(const QString& folder, const QStringList& files, const QString& damagedFile,
              Damage damage) {
    for (const QString& file : files) {
        const QString target = folder + QLatin1Char('/') + file;
        if (!QDir().mkpath(QFileInfo(target).path())) return false;
        if (file != damagedFile) {
            if (!QFile::link(kSource + QLatin1Char('/') + file, target)) return false;
            continue;
        }
        QFile original(kSource + QLatin1Char('/') + file);
        QFile out(target);
        if (!original.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
        const QByteArray bytes = damaged(original.readAll(), damage);
        if (out.write(bytes) != bytes.size()) return false;
    }
    return true;
}

} // namespace

class DamagedContentTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void loaderNamesTheFile_data();
    void loaderNamesTheFile();
    void programStopsAtStart();

private:
    QStringList files_;
    QTemporaryDir cases_;
    int nextCase_ = 0;
    QString newCaseFolder() { return cases_.filePath(QString::number(nextCase_++)); }
};

void DamagedContentTest::initTestCase() {
    QVERIFY(cases_.isValid());
    files_ = contentFiles();
    // Banks, answers, elements, adverts, 60 backdrops and 3 sounds.
    QVERIFY2(files_.size() > 100, qPrintable(files_.join(QLatin1Char(' '))));
    // The sound content, linked into a folder of its own, loads without a problem.
    const QString folder = newCaseFolder();
    QVERIFY(makeCase(folder, files_, QString(), Damage::Empty));
    const QStringList problems = LoadedContent(folder).problems();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void DamagedContentTest::loaderNamesTheFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("damage");
    for (const QString& file : files_)
        for (const auto& [damage, name] : kDamages)
            QTest::addRow("%s %s", qPrintable(file), name) << file << static_cast<int>(damage);
}

void DamagedContentTest::loaderNamesTheFile() {
    QFETCH(QString, file);
    QFETCH(int, damage);
    const QString folder = newCaseFolder();
    QVERIFY(makeCase(folder, files_, file, static_cast<Damage>(damage)));
    const QStringList problems = LoadedContent(folder).problems();
    QVERIFY2(!problems.isEmpty(), "the damaged file was accepted");
    const QString path = QDir(folder).filePath(file);
    QVERIFY2(problems.join(QLatin1Char('\n')).contains(path),
             qPrintable(QStringLiteral("no problem names %1:\n").arg(path) +
                        problems.join(QLatin1Char('\n'))));
}

void DamagedContentTest::programStopsAtStart() {
    // One file of each kind, each damage, with --check and as a player starts the game.
    const QStringList sample{QStringLiteral("questions/ja.txt"),
                             QStringLiteral("questions/answers.txt"),
                             QStringLiteral("elements.tsv"),
                             QStringLiteral("adverts.json"),
                             QStringLiteral("backdrops/GameMenu/13.png"),
                             QStringLiteral("sounds/collect.wav")};
    struct Run {
        QString name;
        QString path;
        QStringList arguments;
        std::unique_ptr<QProcess> process;
    };
    std::vector<Run> runs;
    QTemporaryDir settings;
    for (const QString& file : sample) {
        QVERIFY2(files_.contains(file), qPrintable(file));
        for (const auto& [damage, damageName] : kDamages) {
            const QString folder = newCaseFolder();
            QVERIFY(makeCase(folder, files_, file, damage));
            for (const bool check : {true, false}) {
                QStringList arguments{QStringLiteral("--content-dir"), folder};
                if (check) arguments << QStringLiteral("--check");
                runs.push_back(
                    {QStringLiteral("%1 %2%3").arg(file, QLatin1String(damageName),
                                                   check ? QStringLiteral(" --check") : QString()),
                     QDir(folder).filePath(file), arguments, nullptr});
            }
        }
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ELEMENT_QUIZ_SETTINGS_DIR"), settings.path());
    QStringList faults;
    // As many at once as there are cores: each run is short, and most of it is starting up.
    const std::size_t atOnce = static_cast<std::size_t>(std::max(2, QThread::idealThreadCount()));
    for (std::size_t first = 0; first < runs.size(); first += atOnce) {
        const std::size_t end = std::min(runs.size(), first + atOnce);
        for (std::size_t i = first; i < end; ++i) {
            runs[i].process = std::make_unique<QProcess>();
            runs[i].process->setProcessEnvironment(environment);
            runs[i].process->start(QStringLiteral(ELEMENT_QUIZ_BINARY), runs[i].arguments);
        }
        for (std::size_t i = first; i < end; ++i) {
            QProcess& game = *runs[i].process;
            // A game that got past its content check would open its window and keep running.
            if (!game.waitForFinished(60000)) {
                game.kill();
                game.waitForFinished();
                faults << runs[i].name + QStringLiteral(": still running after 60 s");
                continue;
            }
            const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
            if (game.exitStatus() != QProcess::NormalExit || game.exitCode() != 2)
                faults << QStringLiteral("%1: ended with %2 %3:\n%4")
                              .arg(runs[i].name, game.exitStatus() == QProcess::NormalExit
                                                     ? QStringLiteral("exit code")
                                                     : QStringLiteral("signal"))
                              .arg(game.exitCode())
                              .arg(errors);
            else if (!errors.contains(runs[i].path))
                faults << QStringLiteral("%1: the message does not name the file:\n%2")
                              .arg(runs[i].name, errors);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Nothing was stored: the program stopped before its settings were opened.
    QVERIFY(QDir(settings.path()).isEmpty());
}

QTEST_GUILESS_MAIN(DamagedContentTest)
#include "damaged_content_test.moc"
