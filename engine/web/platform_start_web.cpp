#include "platform_start.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QStringList>
#include <QWindow>
#include <emscripten/html5.h>
#include <qpa/qwindowsysteminterface.h>

namespace engine {
namespace {

// The cut faces built into the program (tools/subset_fonts.py). Their table lists each face
// file with its family, the Latin face first, then the languages that have a face of their
// own: Han characters look different in Japanese, Simplified and Traditional Chinese.
struct FaceTable {
    QStringList files;
    QStringList families;
    QHash<QString, QString> languageFamily;
};

FaceTable readFaces() {
    FaceTable faces;
    QFile table(QStringLiteral(":/fonts/faces.tsv"));
    if (!table.open(QIODevice::ReadOnly)) return faces;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 3) continue;
        const QString second = QString::fromUtf8(fields[1]);
        const QString family = QString::fromUtf8(fields[2]);
        if (fields[0] == "face") {
            faces.files << second;
            if (!faces.families.contains(family)) faces.families << family;
        } else if (fields[0] == "language") {
            faces.languageFamily.insert(second, family);
        }
    }
    return faces;
}

// The application's font: the Latin face, then the language's own face, then the others for
// the characters neither has.
void useFamilies(const FaceTable& faces, const QString& language) {
    QStringList families = faces.families;
    const QString own = faces.languageFamily.value(language);
    if (!own.isEmpty() && families.removeOne(own)) families.insert(1, own);
    QFont font(families.value(0));
    font.setFamilies(families);
    QGuiApplication::setFont(font);
}

void registerFonts() {
    const FaceTable faces = readFaces();
    if (faces.files.isEmpty()) qWarning("the program carries no fonts");
    for (const QString& file : faces.files) {
        if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file) < 0)
            qWarning("cannot load the font %s", qPrintable(file));
    }
    useFamilies(faces, QString());
}

// A hidden page is an application in the background: the clock stops and writes go out.
EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    QWindowSystemInterface::handleApplicationStateChanged(event->hidden ? Qt::ApplicationHidden
                                                                        : Qt::ApplicationActive);
    return EM_FALSE;
}

} // namespace

void preparePlatform() {
    registerFonts();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
}

void preferFacesFor(const QString& language) { useFamilies(readFaces(), language); }

void showGameWindow(QWindow& window) {
    // The page's size before the window is made: a window shown full screen from another
    // size learns the page's size only after it has drawn its first frame at the old one.
    if (const QScreen* page = window.screen()) window.setGeometry(page->geometry());
    window.showFullScreen();
}

} // namespace engine
