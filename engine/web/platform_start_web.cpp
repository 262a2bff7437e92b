#include "platform_start.h"

#include "page_mirror.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>
#include <QScreen>
#include <QStringList>
#include <QWindow>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <qpa/qwindowsysteminterface.h>

namespace engine {
namespace {

// The cut faces built into the program (tools/subset_fonts.py). Their table lists each face
// file with its family, the Latin face first: with no language's face first, it draws the
// Latin letters, the faces after it the other scripts.
struct FaceTable {
    QStringList files;
    QStringList families;
};

FaceTable readFaces() {
    FaceTable faces;
    QFile table(QStringLiteral(":/fonts/faces.tsv"));
    if (!table.open(QIODevice::ReadOnly)) return faces;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 3 || fields[0] != "face") continue;
        const QString family = QString::fromUtf8(fields[2]);
        faces.files << QString::fromUtf8(fields[1]);
        if (!faces.families.contains(family)) faces.families << family;
    }
    return faces;
}

// The given face first, then the others in the table's order.
QStringList withFaceFirst(QStringList families, const QString& face) {
    if (!face.isEmpty() && families.removeOne(face)) families.prepend(face);
    return families;
}

void useFamilies(const QStringList& families) {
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
    useFamilies(faces.families);
}

// A hidden page is an application in the background: the clock stops and writes go out.
EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    QWindowSystemInterface::handleApplicationStateChanged(event->hidden ? Qt::ApplicationHidden
                                                                        : Qt::ApplicationActive);
    return EM_FALSE;
}

} // namespace

std::optional<QString> windowSystemProblem(const QStringList&, const QProcessEnvironment&) {
    return std::nullopt;
}

void preparePlatform() {
    registerFonts();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
}

QStringList facesFirst(const QString& face) { return withFaceFirst(readFaces().families, face); }

// The page carries cut faces: a text that names its own keeps the others behind it.
QStringList ownFaceFamilies(const QString& face) { return facesFirst(face); }

void preferFacesFor(const QString& face) { useFamilies(facesFirst(face)); }

void sizeGameWindow(QWindow& window, const QSize& wanted) {
    if (const QScreen* page = window.screen())
        window.setGeometry(page->geometry());
    else
        window.resize(wanted);
}

void setTextLanguage(const QString& tag) {
    const bool rightToLeft = !tag.isEmpty() && QLocale(tag).textDirection() == Qt::RightToLeft;
    const QByteArray utf8 = tag.toUtf8();
    EM_ASM(
        {
            if (Module.pageMirror)
                Module.pageMirror.setLanguage(UTF8ToString($0), $1 ? "rtl" : "ltr");
        },
        utf8.constData(), rightToLeft);
}

void showGameWindow(QWindow& window) {
    // The page's size before the window is made: a window shown full screen from another
    // size learns the page's size only after it has drawn its first frame at the old one.
    if (const QScreen* page = window.screen()) window.setGeometry(page->geometry());
    window.showFullScreen();
    // What the screen shows, for the page's assistive tools.
    if (auto* quick = qobject_cast<QQuickWindow*>(&window)) new PageMirror(*quick);
}

} // namespace engine
