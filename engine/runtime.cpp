#include "runtime.h"

#include "adverts/offline_adverts.h"
#include "audio_mixer.h"
#include "file_store.h"
#include "random_source.h"
#include "screen_manager.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>

namespace engine {

QString Runtime::settingsFolderFor(const RuntimeOptions& options) {
    if (!options.settingsFolder.isEmpty()) return QDir(options.settingsFolder).absolutePath();
    const QString fromEnvironment =
        options.settingsVariable.isEmpty()
            ? QString()
            : qEnvironmentVariable(options.settingsVariable.toLocal8Bit().constData());
    if (!fromEnvironment.isEmpty()) return QDir(fromEnvironment).absolutePath();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(options.applicationName);
}

Runtime::Runtime(const RuntimeOptions& options, QObject* parent)
    : QObject(parent), options_(options) {
    store_ = std::make_unique<FileStore>(settingsFolderFor(options), options.threads);
    if (!store_->warning().isEmpty()) qWarning("%s", qPrintable(store_->warning()));
    random_ = options.randomSeed ? std::make_unique<SharedRandom>(*options.randomSeed)
                                 : std::make_unique<SharedRandom>();
    // A phone build puts its advertising SDK here, behind the AdvertService interface; this
    // desktop build keeps to the offline stand-in, which opens no connection.
    adverts_ = std::make_unique<OfflineAdverts>();
    if (options.sound) mixer_ = new AudioMixer(this);
    qml_ = std::make_unique<QQmlEngine>();
    // The QML modules are compiled into the program under qrc:/<module>.
    qml_->addImportPath(QStringLiteral("qrc:/"));
    window_ = std::make_unique<QQuickWindow>();
    window_->setTitle(options.windowTitle);
    window_->setColor(Qt::black);
    if (mixer_) {
        // The output opens once the first frame is shown: meeting the sound server would
        // hold the first screen up, and nothing sounds before the first tap.
        connect(window_.get(), &QQuickWindow::frameSwapped, mixer_, &AudioMixer::openOutput,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    }

    services_.store = store_.get();
    services_.random = random_.get();
    services_.adverts = adverts_.get();
    services_.platform = buildPlatform();
    services_.mixer = mixer_;
    services_.clips = &clips_;
    screens_ = new ScreenManager(*qml_, *window_, services_, this);
    screens_->setScreenFolder(options.screenFolder, options.sourceRoot);
    // A phone stops every thread of a game sent to the background and may end it unasked
    // later: what is still on its way to the disk gets there first.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) store_->waitForDisk();
            });
    connect(screens_, &ScreenManager::fatalError, this, &Runtime::fatalError);
}

Runtime::~Runtime() {
    delete screens_;
    screens_ = nullptr;
    window_.reset();
    qml_.reset();
}

bool Runtime::start(const QString& firstScreen) {
    if (!screens_->prepare({firstScreen})) return false;
    screens_->load(firstScreen);
    screens_->applyPendingLoad();
    if (screens_->currentName().isEmpty()) return false;
    // The others are built ahead once the first frame is out, long before a tap asks for one.
    connect(
        window_.get(), &QQuickWindow::frameSwapped, screens_,
        [this] { screens_->prepare(options_.screens); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    return true;
}

} // namespace engine
