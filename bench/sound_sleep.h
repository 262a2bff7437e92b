#pragma once

// The sound output's sleep: after a few seconds without a sound it is closed, and the next
// tap opens it again. What a player hears is taken from the benchmark's own sound server:
// its null sink's monitor is recorded as it plays, each piece stamped with the steady
// clock as it arrives, so that a sound's first sample can be set against its tap.

#include "programs.h"
#include "series.h"

#include <QString>
#include <optional>

namespace bench {

// In a copy of the benchmark started for it: the real game's quiz with sound, tapped a few
// times while the output is awake and then once after each of several sleeps. Prints
// "awake-ms A,B,... woken-ms C,D,... asleep N of M".
int childSoundSleep(const QString& settingsFolder);

struct SoundSleep {
    Series awake; // ms from a tap's release to its sound's first sample, output awake
    Series woken; // the same for the first tap after a sleep
    int asleep = 0;
    int sleeps = 0;
};

std::optional<SoundSleep> measureSoundSleep(const Job& child,
                                            const QProcessEnvironment& environment);

} // namespace bench
