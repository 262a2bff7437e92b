#pragma once

#include <QString>

class QWindow;

namespace engine {

// What the platform needs before the first window: in a browser, the fonts carried inside
// the program and the page's visibility as the application's state. Nothing on a desktop,
// where the system's fonts and window manager serve.
void preparePlatform();

// Draws the screens made from now on with the faces of this language first (an empty code:
// none first). Han characters are drawn differently in Japanese, Simplified and Traditional
// Chinese; a browser carries a face for each. A desktop leaves the choice to fontconfig.
void preferFacesFor(const QString& language);

// Shows the game's window: as it is on a desktop, filling the page in a browser.
void showGameWindow(QWindow& window);

} // namespace engine
