#include "platform_start.h"

#include <QStandardPaths>
#include <QWindow>

namespace engine {

void preparePlatform() {}

QString platformSettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void showGameWindow(QWindow& window) { window.show(); }

} // namespace engine
