#include "first_second.h"

#include "game_driver.h"
#include "measure.h"
#include "shared.h"

#include <cstdio>

namespace bench {

int childFirstSecond(const QString& settingsFolder) {
    GameDriver game(settingsFolder, true);
    if (!game.start(QStringLiteral("LanguageMenu"), kWindowSize)) return 1;
    const double cpu = cpuMs();
    spin(1000);
    std::printf("first-second cpu-ms %.3f\n", cpuMs() - cpu);
    return 0;
}

std::optional<FirstSecond> measureFirstSecond(const Job& game, const Job& baseline, int runs,
                                              const QProcessEnvironment& environment) {
    const QStringList outputs = runAll(inTurns(game, baseline, runs), 1, environment);
    FirstSecond figures;
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        const double cpu = reported(outputs[i], QStringLiteral("cpu-ms"));
        if (cpu < 0) return failed(QStringLiteral("a first second reported nothing"));
        (i % 2 ? figures.baseline : figures.game).add(cpu);
    }
    return figures;
}

} // namespace bench
