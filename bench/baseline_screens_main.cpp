// Writes the baseline's screens at build time: runs the real screens offscreen once in each
// of the benchmark's languages, reads what each draws (screen_scene.h) and writes each
// screen as a static QML file of plain Rectangle and Text items with their places, sizes,
// colours and faces written in, beside two pictures (the screen's backdrop, and what the
// game paints itself), plus the questions the baseline shows, as a C++ table. The baseline
// compiles them in ahead and reads no file at run time.
//
//   element-quiz-baseline-screens OUTPUT_FOLDER
//   element-quiz-baseline-screens --language-screen WxH FILE
//       the language screen alone, in a window of that size (the browser's bare page)

#include "baseline_qml.h"
#include "screen_texts.h"
#include "shared.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(EnginePlugin)
Q_IMPORT_QML_PLUGIN(ElementQuizPlugin)

namespace {

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans")));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--language-screen")) {
        const QStringList size = arguments[2].split(QLatin1Char('x'));
        QTemporaryDir settings;
        const auto texts = bench::collectTexts(
            settings.path(), QSize(size.value(0).toInt(), size.value(1).toInt()), true);
        if (!texts) return 1;
        const QJsonArray captions = texts->value(QStringLiteral("screens"))
                                        .toObject()
                                        .value(QStringLiteral("LanguageMenu"))
                                        .toArray();
        return write(arguments[3], bench::screenQml(captions)) ? 0 : 1;
    }
    if (arguments.size() != 2) {
        bench::progress(QStringLiteral("usage: element-quiz-baseline-screens OUTPUT_FOLDER | "
                                       "--language-screen WxH FILE"));
        return 2;
    }
    const QDir out(arguments[1]);
    QDir().mkpath(out.path());
    QTemporaryDir settings;
    QHash<QString, bench::Scene> scenes;
    const auto texts = bench::collectTexts(settings.path(), bench::kWindowSize, false, &scenes);
    if (!texts) return 1;
    for (const QString& key : bench::baselineScreenKeys()) {
        if (!scenes.contains(key)) {
            bench::progress(QStringLiteral("no scene for ") + key);
            return 1;
        }
        const bench::Scene& scene = scenes[key];
        // A screen that paints nothing of its own still gets its (empty) picture, so that
        // the build knows the baseline's files beforehand.
        QImage drawn = scene.drawn.isNull() ? QImage(1, 1, QImage::Format_ARGB32) : scene.drawn;
        if (scene.drawn.isNull()) drawn.fill(Qt::transparent);
        if (!write(out.filePath(bench::baselineQmlFile(key)), bench::sceneQml(scene.items, key)) ||
            !write(out.filePath(bench::backdropPicture(key) + QStringLiteral(".png")),
                   scene.backdropPng) ||
            !drawn.save(out.filePath(bench::drawnPicture(key) + QStringLiteral(".png")), "png"))
            return 1;
        // Not part of the baseline: the game's own frame, to set beside the baseline's.
        scene.shown.save(
            out.filePath(bench::baselineQmlFile(key).chopped(4) + QStringLiteral("_game.png")));
    }
    return write(out.filePath(QStringLiteral("baseline_questions.cpp")),
                 bench::questionsSource(texts->value(QStringLiteral("questions")).toObject()))
               ? 0
               : 1;
}
