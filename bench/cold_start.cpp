#include "cold_start.h"

#include "shared.h"

namespace bench {

std::optional<ColdStarts> measureColdStarts(const StartJobs& jobs, int starts,
                                            const Launch& launch) {
    ColdStarts figures;
    // One start of each first, which reads the libraries into the file cache as a
    // player's desktop has them; the programs themselves are dropped before every start.
    for (int run = -1; run < starts; ++run) {
        const double a = firstFrameMs(jobs.gameFresh, QStringLiteral("LanguageMenu"), launch);
        const double b = firstFrameMs(jobs.bareLanguages, QStringLiteral("LanguageMenu"), launch);
        const double c = firstFrameMs(jobs.gameStored, QStringLiteral("GameMenu"), launch);
        const double d = firstFrameMs(jobs.bareMenu, QStringLiteral("GameMenu/en"), launch);
        if (a < 0 || b < 0 || c < 0 || d < 0) return failed(QStringLiteral("a start failed"));
        if (run < 0) continue;
        figures.languages.add(a);
        figures.languagesBase.add(b);
        figures.menu.add(c);
        figures.menuBase.add(d);
    }
    return figures;
}

} // namespace bench
