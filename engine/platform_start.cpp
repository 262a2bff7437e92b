#include "platform_start.h"

#include <QFont>
#include <QGuiApplication>
#include <QWindow>

namespace engine {

void preparePlatform() {}

// The program's own face (the application font it starts with) stays last, behind a
// language's face when there is one; the system's fallbacks draw what neither has.
QStringList facesFirst(const QString& face) {
    const QStringList current = QGuiApplication::font().families();
    const QString own = current.isEmpty() ? QString() : current.last();
    if (face.isEmpty() || face == own) return own.isEmpty() ? QStringList{} : QStringList{own};
    return own.isEmpty() ? QStringList{face} : QStringList{face, own};
}

// fontconfig draws what the face lacks. A second family changes no letter of such a text
// (Qt 6.4 takes it only when the first is missing), but makes Qt ask fontconfig for that
// family's fallbacks for every script the text is laid out in: 6.6 million instructions
// for each face and script at the start, for the language screen's four East Asian names.
QStringList ownFaceFamilies(const QString& face) {
    return face.isEmpty() ? facesFirst(face) : QStringList{face};
}

void preferFacesFor(const QString& face) {
    QFont font = QGuiApplication::font();
    const QStringList families = facesFirst(face);
    if (font.families() == families) return;
    font.setFamilies(families);
    QGuiApplication::setFont(font);
}

void sizeGameWindow(QWindow& window, const QSize& wanted) { window.resize(wanted); }

void setTextLanguage(const QString&) {}

void showGameWindow(QWindow& window) { window.show(); }

} // namespace engine
