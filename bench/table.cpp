#include "table.h"

#include <cstdio>

namespace bench {

bool ratioWithin(const Series& game, const Series& baseline, double limit) {
    return baseline.median() > 0 && game.median() / baseline.median() <= limit;
}

void printTable(const QString& heading, const QList<Row>& rows) {
    std::printf("\n%s\n\n", qPrintable(heading));
    std::printf("| Figure | Element Quiz | Baseline | Ratio | Target | Met |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        if (row.game.empty()) continue;
        const QString ratio =
            row.baseline.empty() || row.baseline.median() <= 0
                ? QStringLiteral("–")
                : QStringLiteral("%1x").arg(row.game.median() / row.baseline.median(), 0, 'f', 2);
        std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(row.what),
                    qPrintable(figure(row.game, row.decimals)),
                    qPrintable(figure(row.baseline, row.decimals)), qPrintable(ratio),
                    qPrintable(row.target), row.met ? "yes" : "**no**");
    }
    std::fflush(stdout);
}

} // namespace bench
