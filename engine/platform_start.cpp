#include "platform_start.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QWindow>

namespace engine {

void preparePlatform() {}

// The system's font names its usual face, often an alias that fontconfig resolves by the
// locale; a face of a language is named alone, the system's fallbacks drawing what it lacks.
QStringList facesFirst(const QString& face) {
    if (face.isEmpty()) return QFontDatabase::systemFont(QFontDatabase::GeneralFont).families();
    return {face};
}

void preferFacesFor(const QString& face) {
    QFont font = QGuiApplication::font();
    const QStringList families = facesFirst(face);
    // The system's font as it is, untouched, when nothing is preferred (a first start).
    if (font.families() == families) return;
    font.setFamilies(families);
    QGuiApplication::setFont(font);
}

void showGameWindow(QWindow& window) { window.show(); }

} // namespace engine
