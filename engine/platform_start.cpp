#include "platform_start.h"

#include <QWindow>

namespace engine {

void preparePlatform() {}

void preferFacesFor(const QString&) {}

void showGameWindow(QWindow& window) { window.show(); }

} // namespace engine
