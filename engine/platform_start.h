#pragma once

#include <QString>
#include <QStringList>

class QWindow;

namespace engine {

// What the platform needs before the first window: in a browser, the fonts carried inside
// the program and the page's visibility as the application's state. Nothing on a desktop,
// where the system's fonts and window manager serve.
void preparePlatform();

// The families a text drawn in this face asks for, in order: this face, for every character
// it has (Latin letters and digits too: Qt 6.4 takes the families after the first only when
// the first is missing, not for the characters it lacks), then what draws the rest. The
// same Han character takes a different form in the Japanese, Simplified and Traditional
// Chinese faces, so a text of one of those languages names its face rather than leave it
// to the fallbacks (a desktop's fontconfig picks one by the locale, a browser's the first
// face it carries). An empty face: the program's own face alone.
QStringList facesFirst(const QString& face);

// Draws the texts of the screens made from now on with this face first (an empty face:
// the program's own face again).
void preferFacesFor(const QString& face);

// Shows the game's window: as it is on a desktop, filling the page in a browser.
void showGameWindow(QWindow& window);

} // namespace engine
