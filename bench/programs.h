#pragma once

// Programs the benchmark starts: the game, the baseline and copies of itself, each in the
// setting its figure asks for.

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace bench {

struct Job {
    QString program;
    QStringList arguments;
};

struct Launch {
    QProcessEnvironment environment;
    // Pinned to this processor when not negative, with every thread it starts.
    int core = -1;
    // Dropped from the page cache just before the start, as after a reboot or a long time
    // unused: the program is read from the disk again as it runs.
    QStringList uncached;
};

// Asks the kernel to forget the file's cached pages; gives the share of its pages still
// cached afterwards (0 to 1), or -1 when the file cannot be read.
double dropFromPageCache(const QString& file);

// A processor this process may run on, away from the first (where the system's interrupts
// tend to land): the last one allowed.
int quietCore();

// From the moment before the program is started to its first frame, on the steady clock;
// -1 when it fails or shows another screen. The program prints "first-frame SCREEN NS".
double firstFrameMs(const Job& job, const QString& expectedScreen, const Launch& launch);

// `runs` of each job, taking turns: a, b, a, b, ...
QList<Job> inTurns(const Job& a, const Job& b, int runs);

// Runs the jobs, at most `parallel` at a time; gives each one's output (empty on failure).
QStringList runAll(const QList<Job>& jobs, int parallel, const QProcessEnvironment& environment);

// The number after `key` in a child's report line.
double reported(const QString& output, const QString& key);

} // namespace bench
