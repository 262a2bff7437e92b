#include "platform_start.h"

#include <QStandardPaths>
#include <QWindow>

namespace engine {

void preparePlatform() {}

void preferFacesFor(const QString&) {}

QString platformSettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void showGameWindow(QWindow& window) { window.show(); }

} // namespace engine
