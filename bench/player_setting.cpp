#include "player_setting.h"

#include "tests/sound/pulse_server.h"
#include "tests/support/virtual_display.h"

namespace bench {

PlayerSetting::PlayerSetting() = default;
PlayerSetting::~PlayerSetting() = default;

bool PlayerSetting::startSound(QString* error) {
    if (const QString missing = PulseServer::missingPackage(); !missing.isEmpty()) {
        *error = QStringLiteral("no sound server: install the Debian package %1 "
                                "(./scripts/install-deps does)")
                     .arg(missing);
        return false;
    }
    pulse_ = std::make_unique<PulseServer>();
    if (!pulse_->start(error)) return false;
    pulse_->useInThisProcess();
    return true;
}

bool PlayerSetting::startDisplay(QString* error) {
    auto display = std::make_unique<VirtualDisplay>();
    if (!display->start(error)) return false;
    display_ = std::move(display);
    return true;
}

QProcessEnvironment PlayerSetting::offscreen() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    return environment;
}

QProcessEnvironment PlayerSetting::realWindow() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
    // Mesa's software rasteriser, as on a machine with no graphics driver of its own.
    environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("GALLIUM_DRIVER"), QStringLiteral("llvmpipe"));
    if (display_) environment.insert(QStringLiteral("DISPLAY"), display_->name());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

} // namespace bench
