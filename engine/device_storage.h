#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

namespace engine {

// Where the files the game writes are only copies of the device's own storage (a browser page
// keeps them in memory, and IndexedDB holds them across visits), a written file is handed on
// to that storage, and counts as saved only once the storage has it. Elsewhere the disk is
// the storage.
#if defined(__EMSCRIPTEN__)
// Starts copying the written files to the device's storage (engine/web/browser_storage.cpp).
void persistDeviceStorage();
// Whether no copy is on its way.
bool deviceStorageSettled();
// Whether the last copy reached the storage.
bool deviceStorageSound();
// Whether the device keeps anything at all past this run; without it the files live in
// memory only.
bool deviceStorageKept();
// Where stored files that could not be read were kept aside at the start; empty when none.
QString deviceStorageSetAside();
// Calls back on the context's thread a little later, to look again.
inline void afterDeviceStorage(QObject* context, std::function<void()> then,
                               std::chrono::milliseconds wait = std::chrono::milliseconds(15)) {
    QTimer::singleShot(wait, context, std::move(then));
}
#else
inline void persistDeviceStorage() {}
inline bool deviceStorageSettled() { return true; }
inline bool deviceStorageSound() { return true; }
inline bool deviceStorageKept() { return true; }
inline QString deviceStorageSetAside() { return {}; }
inline void afterDeviceStorage(QObject*, std::function<void()>,
                               std::chrono::milliseconds = std::chrono::milliseconds(15)) {}
#endif

} // namespace engine
