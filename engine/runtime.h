#pragma once

#include "clip_cache.h"
#include "controller.h"
#include "running_platform.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QQuickWindow;

namespace engine {

class AudioMixer;
class CloseGuard;
class FileStore;
class OfflineAdverts;
class PictureReader;
class ScreenManager;

// What the game tells the engine about itself.
struct RuntimeOptions {
    // The window's title.
    QString windowTitle;
    // The program's name: the default settings folder is the platform's data folder of the
    // program of that name.
    QString applicationName;
    // An environment variable that may name the settings folder instead.
    QString settingsVariable;
    // The settings folder; when empty, settingsVariable's folder, else the default one. A
    // folder that is not absolute is none: nothing is saved, and the store's status says so.
    QString settingsFolder;
    // Nothing on the disk changes: a maintainer's check.
    bool readOnlySettings = false;
    // The keys the game keeps in its settings (FileStore::setOwnKeys).
    std::function<bool(const QString& key)> ownSettings;
    // Where the screens' QML files are, such as "qrc:/MyGame/screens/", and the part of an
    // address that messages leave out, such as "qrc:/MyGame/".
    QUrl screenFolder;
    QString sourceRoot;
    // Screens built ahead (once the first frame is shown), so that a switch shows its first
    // frame at once.
    QStringList screens;
    bool sound = true;
    // Where a desktop build looks for the sound output's library (sound_output.h): full
    // file names, the first that exists.
    QStringList soundLibraries;
    // The sound output closes after this long without a sound, and opens again for the next
    // (AudioMixer::setSleepAfter); 0 keeps it open.
    int soundSleepMs = buildSoundSleepMs();
    // Replays the same random draws on every run; normally the system seeds the generator.
    std::optional<std::uint32_t> randomSeed;
    // Whether work meant for threads of their own (the settings writer, the sound output)
    // gets them.
    bool threads = buildHasThreads();
};

// The platform under the game: window, screens, store, sound, random numbers, adverts.
class Runtime final : public QObject {
    Q_OBJECT
public:
    explicit Runtime(const RuntimeOptions& options, QObject* parent = nullptr);
    ~Runtime() override;

    // The folder the settings are kept in, for a settings folder asked for (maybe none); empty
    // when there is none that can be trusted (a relative folder, no home folder): never the
    // root nor the working folder.
    static QString settingsFolderFor(const RuntimeOptions& options);

    // Builds the first screen and shows it, then the others; false (after fatalError) on
    // broken content.
    bool start(const QString& firstScreen);

    QQuickWindow& window() { return *window_; }
    QQmlEngine& qmlEngine() { return *qml_; }
    ScreenManager& screens() { return *screens_; }
    FileStore& store() { return *store_; }
    // Holds a close back while a save is owed (close_guard.h).
    CloseGuard& closeGuard() { return *closeGuard_; }
    Services& services() { return services_; }
    OfflineAdverts& adverts() { return *adverts_; }
    ClipCache& clips() { return clips_; }
    // Nothing when the game runs without sound.
    AudioMixer* mixer() { return mixer_; }

signals:
    void fatalError(const QString& message);

private:
    RuntimeOptions options_;
    std::unique_ptr<FileStore> store_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<OfflineAdverts> adverts_;
    ClipCache clips_;
    std::unique_ptr<PictureReader> pictures_;
    std::unique_ptr<QQmlEngine> qml_;
    std::unique_ptr<QQuickWindow> window_;
    AudioMixer* mixer_ = nullptr;
    ScreenManager* screens_ = nullptr;
    CloseGuard* closeGuard_ = nullptr;
    Services services_;
};

} // namespace engine
