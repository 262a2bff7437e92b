#include "table.h"

#include <cstdio>

namespace bench {

std::optional<double> ratio(const Series& game, const Series& baseline) {
    if (baseline.empty() || game.empty() || baseline.median() <= 0) return std::nullopt;
    return game.median() / baseline.median();
}

bool ratioWithin(const Series& game, const Series& baseline, double limit) {
    const std::optional<double> r = ratio(game, baseline);
    return r && *r <= limit;
}

Row ratioRow(const QString& what, const Series& game, const Series& baseline, int decimals,
             double limit) {
    return {what,
            game,
            baseline,
            decimals,
            QStringLiteral("≤ %1x").arg(limit, 0, 'g', 3),
            ratioWithin(game, baseline, limit)};
}

QString tableText(const QString& heading, const QList<Row>& rows) {
    QString text = QStringLiteral("\n%1\n\n").arg(heading);
    text += QStringLiteral("| Figure | Element Quiz | Baseline | Ratio | Target | Met |\n");
    text += QStringLiteral("|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        if (row.game.empty()) continue;
        const std::optional<double> r = ratio(row.game, row.baseline);
        text +=
            QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |\n")
                .arg(row.what, figure(row.game, row.decimals), figure(row.baseline, row.decimals),
                     r ? QStringLiteral("%1x").arg(*r, 0, 'f', 2) : QStringLiteral("–"), row.target,
                     row.met ? QStringLiteral("yes") : QStringLiteral("**no**"));
    }
    return text;
}

void printTable(const QString& heading, const QList<Row>& rows) {
    std::printf("%s", qPrintable(tableText(heading, rows)));
    std::fflush(stdout);
}

} // namespace bench
