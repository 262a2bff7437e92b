#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

class QSize;
class QWindow;

namespace engine {

// Why no window can open, and what to do about it; nothing when one can. On a desktop: the
// window systems that -platform, QT_QPA_PLATFORM or Qt's own choice name, each with the
// display it needs (DISPLAY for X11, a Wayland compositor's socket), asked before the
// application object is made, since Qt aborts the program when none can be reached. A
// browser always has its page.
std::optional<QString> windowSystemProblem(const QStringList& arguments,
                                           const QProcessEnvironment& environment);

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

// The families of a text that names its own face (Faces.face), such as a language's name
// among the others: on a desktop the face alone, in a browser as facesFirst gives them.
QStringList ownFaceFamilies(const QString& face);

// Draws the texts of the screens made from now on with this face first (an empty face:
// the program's own face again).
void preferFacesFor(const QString& face);

// Gives the window its size before its first screen is made, so that the screen is laid out
// once, at the size it is shown at: the size asked for on a desktop, the page's in a browser.
void sizeGameWindow(QWindow& window, const QSize& wanted);

// The language the texts of the screens are in, as a BCP 47 tag (empty: none in particular),
// for the readers that speak them: in a browser the page's copy of the screen says it, so
// that a reader speaks its names in that language's voice. Nothing on a desktop, whose
// readers take the language from the system.
void setTextLanguage(const QString& tag);

// Shows the game's window: as it is on a desktop, filling the page in a browser.
void showGameWindow(QWindow& window);

} // namespace engine
