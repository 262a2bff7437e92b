#include "platform_start.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QWindow>
#include <emscripten/html5.h>
#include <qpa/qwindowsysteminterface.h>

namespace engine {
namespace {

// The cut faces built into the program (tools/subset_fonts.py): their table lists each file
// and its family, the Latin face first.
void registerFonts() {
    QFile table(QStringLiteral(":/fonts/faces.tsv"));
    if (!table.open(QIODevice::ReadOnly)) {
        qWarning("the program carries no fonts");
        return;
    }
    QStringList families;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 3 || fields[0] != "face") continue;
        const QString file = QStringLiteral(":/fonts/") + QString::fromUtf8(fields[1]);
        if (QFontDatabase::addApplicationFont(file) < 0)
            qWarning("cannot load %s", fields[1].data());
        const QString family = QString::fromUtf8(fields[2]);
        if (!families.contains(family)) families << family;
    }
    QFont font(families.value(0));
    font.setFamilies(families);
    QGuiApplication::setFont(font);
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

// Mounted and read by the page before the program starts (browser_storage.js).
QString platformSettingsFolder() { return QStringLiteral("/settings"); }

void showGameWindow(QWindow& window) { window.showFullScreen(); }

} // namespace engine
