#pragma once

#include "controller.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QQmlEngine;
class QQuickWindow;

namespace engine {

class AudioMixer;
class FileStore;
class OfflineAdverts;
class ScreenManager;

struct RuntimeOptions {
    // An absolute folder (see defaultSettingsFolder()); empty: nothing is saved, and the
    // store's status says so.
    QString settingsFolder;
    // Nothing on the disk changes: a maintainer's check.
    bool readOnlySettings = false;
    // Screens built ahead (once the first frame is shown), so that a switch shows its first
    // frame at once.
    QStringList screens;
    bool sound = true;
    // Replays the same random draws on every run; normally the system seeds the generator.
    std::optional<std::uint32_t> randomSeed;
};

// The platform under the game: window, screens, store, sound, random numbers, adverts.
class Runtime final : public QObject {
    Q_OBJECT
public:
    explicit Runtime(const RuntimeOptions& options, QObject* parent = nullptr);
    ~Runtime() override;

    // The user's application data folder; empty when the system gives none that can be
    // trusted (no home folder set, or a relative one): never the root nor the working folder.
    static QString defaultSettingsFolder();

    // Builds the first screen and shows it, then the others; false (after fatalError) on
    // broken content.
    bool start(const QString& firstScreen);

    QQuickWindow& window() { return *window_; }
    QQmlEngine& qmlEngine() { return *qml_; }
    ScreenManager& screens() { return *screens_; }
    FileStore& store() { return *store_; }
    Services& services() { return services_; }
    OfflineAdverts& adverts() { return *adverts_; }

signals:
    void fatalError(const QString& message);

private:
    RuntimeOptions options_;
    std::unique_ptr<FileStore> store_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<OfflineAdverts> adverts_;
    std::unique_ptr<QQmlEngine> qml_;
    std::unique_ptr<QQuickWindow> window_;
    AudioMixer* mixer_ = nullptr;
    ScreenManager* screens_ = nullptr;
    Services services_;
};

} // namespace engine
