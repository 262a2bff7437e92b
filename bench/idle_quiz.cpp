#include "idle_quiz.h"

#include "engine/running_platform.h"
#include "game_driver.h"
#include "measure.h"
#include "shared.h"

#include <QQuickWindow>
#include <cstdio>

namespace bench {

int childIdle(const QString& settingsFolder, int seconds) {
    GameDriver game(settingsFolder, true);
    if (!game.start(QStringLiteral("Game"), kWindowSize)) return 1;
    // Measured once the start's own work is done and the sound output, with nothing to
    // play, has gone to sleep, as it does a few seconds into any quiet.
    spin(1000 + engine::buildSoundSleepMs());
    int frames = 0;
    QObject::connect(&game.window(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    const double cpu = bench::cpuMs();
    const qint64 wall = steadyNs();
    spin(seconds * 1000);
    std::printf("idle cpu-ms %.3f wall-ms %.3f frames %d\n", bench::cpuMs() - cpu,
                msBetween(wall, steadyNs()), frames);
    return 0;
}

std::optional<IdleFigures> measureIdle(const Job& game, const Job& baseline, int runs,
                                       const QProcessEnvironment& environment) {
    // In pairs, the game beside the baseline, so that a busy moment of the machine falls on
    // both.
    const QStringList outputs = runAll(inTurns(game, baseline, runs), 2, environment);
    IdleFigures figures;
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        const double cpu = reported(outputs[i], QStringLiteral("cpu-ms"));
        const double wall = reported(outputs[i], QStringLiteral("wall-ms"));
        const double frames = reported(outputs[i], QStringLiteral("frames"));
        if (cpu < 0 || wall <= 0) return failed(QStringLiteral("an idle quiz reported nothing"));
        (i % 2 ? figures.cpuBase : figures.cpu).add(100.0 * cpu / wall);
        (i % 2 ? figures.framesBase : figures.frames).add(frames * 1000.0 / wall);
    }
    return figures;
}

} // namespace bench
