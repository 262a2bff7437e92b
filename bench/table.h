#pragma once

// The table the benchmark prints: one row a figure, the game beside the baseline.

#include "series.h"

#include <QList>
#include <QString>

namespace bench {

struct Row {
    QString what;
    Series game;
    Series baseline;
    int decimals = 1;
    QString target;
    bool met = true;
};

// The game's median over the baseline's; nothing when the baseline has no positive median.
std::optional<double> ratio(const Series& game, const Series& baseline);
// True when the game's median is at most limit times the baseline's.
bool ratioWithin(const Series& game, const Series& baseline, double limit);

// A row judged by the ratio of the medians: its target "≤ Lx", met when the ratio is at most
// limit.
Row ratioRow(const QString& what, const Series& game, const Series& baseline, int decimals,
             double limit);

// heading: the setting the figures were taken in, above the table. Rows without figures of
// the game are left out.
QString tableText(const QString& heading, const QList<Row>& rows);
void printTable(const QString& heading, const QList<Row>& rows);

} // namespace bench
