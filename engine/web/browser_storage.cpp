#include "device_storage.h"

#include <emscripten.h>

// The settings folder is kept in IndexedDB by the page (browser_storage.js): these ask it.
EM_JS(void, pageStorageFlush, (), { Module.browserStorage.flush(); });
EM_JS(int, pageStorageSettled, (), { return Module.browserStorage.settledNow() ? 1 : 0; });
EM_JS(int, pageStorageSound, (), { return Module.browserStorage.sound() ? 1 : 0; });
EM_JS(int, pageStorageKept, (), { return Module.browserStorage.kept() ? 1 : 0; });
EM_JS(int, pageStorageSetAside, (char* name, int size), {
    var keptAs = Module.browserStorage.setAside();
    if (!keptAs) return 0;
    stringToUTF8(keptAs, name, size);
    return 1;
});

namespace engine {

void persistDeviceStorage() { pageStorageFlush(); }

bool deviceStorageSettled() { return pageStorageSettled() != 0; }

bool deviceStorageSound() { return pageStorageSound() != 0; }

bool deviceStorageKept() { return pageStorageKept() != 0; }

QString deviceStorageSetAside() {
    char name[256];
    return pageStorageSetAside(name, sizeof name) ? QString::fromUtf8(name) : QString();
}

} // namespace engine
