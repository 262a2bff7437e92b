#pragma once

// The second after the first frame: what a start still costs once the player sees the
// screen (the work left for after the first frame, the sound output opening), as CPU time
// of the whole process.

#include "programs.h"
#include "series.h"

#include <QString>
#include <optional>

namespace bench {

// In a copy of the benchmark started for it: the real game's start to the language screen,
// with sound. Prints "first-second cpu-ms C".
int childFirstSecond(const QString& settingsFolder);

struct FirstSecond {
    Series game; // ms of CPU time
    Series baseline;
};

// `runs` of each job, one at a time and taking turns, each printing the line above.
std::optional<FirstSecond> measureFirstSecond(const Job& game, const Job& baseline, int runs,
                                              const QProcessEnvironment& environment);

} // namespace bench
