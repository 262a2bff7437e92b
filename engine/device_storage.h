#pragma once

namespace engine {

// Where the files the game writes are only copies of the device's own storage (a browser
// page keeps them in memory, and IndexedDB holds them across visits), a written file is handed
// on to that storage. Elsewhere the disk is the storage.
#if defined(__EMSCRIPTEN__)
// Starts copying the written files to the device's storage (engine/web/browser_storage.cpp).
void persistDeviceStorage();
// Whether the storage holds every file handed to it so far, none failing.
bool deviceStorageSound();
#else
inline void persistDeviceStorage() {}
inline bool deviceStorageSound() { return true; }
#endif

} // namespace engine
