#include "device_storage.h"

#include <emscripten.h>

// The settings folder is kept in IndexedDB by the page (browser_storage.js): these ask it.
EM_JS(void, pageStorageFlush, (), { Module.browserStorage.flush(); });
EM_JS(int, pageStorageSettled, (), { return Module.browserStorage.settledNow() ? 1 : 0; });
EM_JS(int, pageStorageSound, (), { return Module.browserStorage.sound() ? 1 : 0; });

namespace engine {

void persistDeviceStorage() { pageStorageFlush(); }

bool deviceStorageSettled() { return pageStorageSettled() != 0; }

bool deviceStorageSound() { return pageStorageSound() != 0; }

} // namespace engine
