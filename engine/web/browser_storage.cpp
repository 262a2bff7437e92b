#include "device_storage.h"

#include <emscripten.h>

// The settings folder is kept in IndexedDB by the page (browser_storage.js): these ask it.
EM_JS(void, elementStorageFlush, (), { Module.browserStorage.flush(); });
EM_JS(int, elementStorageSettled, (), { return Module.browserStorage.settledNow() ? 1 : 0; });
EM_JS(int, elementStorageSound, (), { return Module.browserStorage.sound() ? 1 : 0; });

namespace engine {

void persistDeviceStorage() { elementStorageFlush(); }

bool deviceStorageSettled() { return elementStorageSettled() != 0; }

bool deviceStorageSound() { return elementStorageSound() != 0; }

} // namespace engine
