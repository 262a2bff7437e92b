#pragma once

// An idle quiz: the game screen open and nobody tapping, its clock counting the seconds.
// What it costs is the CPU time of the whole process over kIdleSeconds, and the frames it
// draws, from a few seconds after the start, once the sound output has gone to sleep.

#include "programs.h"
#include "series.h"

#include <QString>
#include <optional>

namespace bench {

// In a copy of the benchmark started for it: the real game on its game screen, with sound.
// Prints "idle cpu-ms C wall-ms W frames F".
int childIdle(const QString& settingsFolder, int seconds);

struct IdleFigures {
    Series cpu; // % of one core
    Series cpuBase;
    Series frames; // per second
    Series framesBase;
};

// Runs `runs` of each job, a pair at a time, each printing the line childIdle does.
std::optional<IdleFigures> measureIdle(const Job& game, const Job& baseline, int runs,
                                       const QProcessEnvironment& environment);

} // namespace bench
