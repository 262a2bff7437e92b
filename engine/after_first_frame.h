#pragma once

#include <functional>

class QObject;
class QQuickWindow;

namespace engine {

// Runs work once, after the window's first frame is on the screen and the player sees it:
// for what the first screen does not need (the sound output, the rest of the content, the
// other screens). On a desktop that is as soon as the frame has been swapped. In a browser
// the page shows a frame only once the program hands the page back, and work started in the
// same turn would hold the frame back with it: there it starts after the page's next
// animation frame. Nothing runs if context has gone by then.
void afterFirstFrame(QQuickWindow& window, QObject* context, std::function<void()> work);

} // namespace engine
