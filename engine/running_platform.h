#pragma once

#include <QtGlobal>

namespace engine {

enum class RunningPlatform { IOS, Android, Other };

constexpr RunningPlatform buildPlatform() {
#if defined(Q_OS_IOS)
    return RunningPlatform::IOS;
#elif defined(Q_OS_ANDROID)
    return RunningPlatform::Android;
#else
    return RunningPlatform::Other;
#endif
}

// Whether this build may start threads of its own. A browser build without thread support
// has none: there the work meant for a thread runs on the game thread (see
// background_work.h). This is the one place that asks the build.
constexpr bool buildHasThreads() {
#if QT_CONFIG(thread)
    return true;
#else
    return false;
#endif
}

// How long the sound output stays open with nothing to play (AudioMixer::setSleepAfter). A
// desktop's sound server keeps a device awake for an open stream and wakes the game to fill
// it; a browser's audio context is opened by a gesture alone, so there it stays open (0).
constexpr int buildSoundSleepMs() {
#if defined(Q_OS_WASM)
    return 0;
#else
    return 3000;
#endif
}

} // namespace engine
