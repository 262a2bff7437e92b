#include "runtime.h"

#include "adverts/offline_adverts.h"
#include "after_first_frame.h"
#include "audio_mixer.h"
#include "close_guard.h"
#include "file_store.h"
#include "picture_reader.h"
#include "random_source.h"
#include "screen_manager.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <chrono>

namespace engine {

namespace {

using namespace std::chrono_literals;

// Sent to the background, the game may be stopped or ended unasked: a short wait for the disk.
constexpr auto kBackgroundPatience = 2s;

QString absoluteOrNone(const QString& folder) {
    return QDir::isAbsolutePath(folder) ? QDir::cleanPath(folder) : QString();
}

// The user's data folder.
QString userDataFolder() {
#if defined(__EMSCRIPTEN__)
    // In a browser: the folder the page keeps in IndexedDB (web/browser_storage.js).
    return QStringLiteral("/settings");
#elif defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Without a home folder Qt falls back to the root or the working folder; the XDG rules
    // ignore a relative data folder.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome)) return dataHome;
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home)) return QDir(home).filePath(QStringLiteral(".local/share"));
    return {};
#else
    return absoluteOrNone(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
#endif
}

} // namespace

QString Runtime::settingsFolderFor(const RuntimeOptions& options) {
    if (!options.settingsFolder.isEmpty()) return absoluteOrNone(options.settingsFolder);
    const QString fromEnvironment =
        options.settingsVariable.isEmpty()
            ? QString()
            : qEnvironmentVariable(options.settingsVariable.toLocal8Bit().constData());
    if (!fromEnvironment.isEmpty()) return absoluteOrNone(fromEnvironment);
    const QString data = userDataFolder();
    if (data.isEmpty() || options.applicationName.isEmpty()) return {};
    return QDir::cleanPath(QDir(data).filePath(options.applicationName));
}

Runtime::Runtime(const RuntimeOptions& options, QObject* parent)
    : QObject(parent), options_(options) {
    store_ = std::make_unique<FileStore>(settingsFolderFor(options),
                                         options.readOnlySettings ? FileStore::Access::ReadOnly
                                                                  : FileStore::Access::ReadWrite,
                                         options.threads);
    store_->setOwnKeys(options.ownSettings);
    if (!store_->warning().isEmpty()) qWarning("%s", qPrintable(store_->warning()));
    random_ = options.randomSeed ? std::make_unique<SharedRandom>(*options.randomSeed)
                                 : std::make_unique<SharedRandom>();
    // A phone build puts its advertising SDK here, behind the AdvertService interface; this
    // desktop build keeps to the offline stand-in, which opens no connection.
    adverts_ = std::make_unique<OfflineAdverts>();
    if (options.sound) {
        mixer_ = new AudioMixer(options.threads, this);
        mixer_->setSleepAfter(options.soundSleepMs);
    }
    qml_ = std::make_unique<QQmlEngine>();
    // The QML modules are compiled into the program under qrc:/<module>.
    qml_->addImportPath(QStringLiteral("qrc:/"));
    pictures_ = std::make_unique<PictureReader>(*qml_);
    window_ = std::make_unique<QQuickWindow>();
    window_->setTitle(options.windowTitle);
    window_->setColor(Qt::black);
    if (mixer_) {
        // The output opens once the first frame is shown: loading Qt Multimedia with the
        // sound server's libraries and meeting the server would hold the first screen up,
        // and nothing sounds before the first tap.
        afterFirstFrame(*window_, mixer_, [this] { mixer_->openOutput(options_.soundLibraries); });
    }

    services_.store = store_.get();
    services_.saveStatus = &store_->status();
    services_.random = random_.get();
    services_.adverts = adverts_.get();
    services_.platform = buildPlatform();
    services_.mixer = mixer_;
    services_.clips = &clips_;
    screens_ = new ScreenManager(*qml_, *window_, services_, this);
    screens_->setScreenFolder(options.screenFolder, options.sourceRoot);
    // A phone stops every thread of a game sent to the background and may end it unasked
    // later: what is still on its way to the disk gets there first, and what failed to get
    // there is tried again.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                // A desktop window that only loses the focus is not stopped: its game thread
                // does not wait for the disk.
                if (state == Qt::ApplicationInactive)
                    store_->saveAgain();
                else if (state != Qt::ApplicationActive)
                    store_->flush(kBackgroundPatience);
            });
    connect(screens_, &ScreenManager::fatalError, this, &Runtime::fatalError);
    closeGuard_ = new CloseGuard(*store_, *window_, this);
}

Runtime::~Runtime() {
    // Closing is the end of the delayed work too (the record of a quiz that has just
    // ended); the store then saves what is unsaved, with a bounded wait.
    screens_->finishDelayedWork();
    delete screens_;
    screens_ = nullptr;
    delete closeGuard_;
    closeGuard_ = nullptr;
    window_.reset();
    qml_.reset();
}

bool Runtime::start(const QString& firstScreen) {
    if (!screens_->prepare({firstScreen})) return false;
    screens_->load(firstScreen);
    screens_->applyPendingLoad();
    if (screens_->currentName().isEmpty()) return false;
    // The others are built ahead once the first frame is out, long before a tap asks for one.
    afterFirstFrame(*window_, screens_, [this] { screens_->prepare(options_.screens); });
    return true;
}

} // namespace engine
