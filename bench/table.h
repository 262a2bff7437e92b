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

// True when the game's median is at most limit times the baseline's.
bool ratioWithin(const Series& game, const Series& baseline, double limit);

// heading: the setting the figures were taken in, printed above the table.
void printTable(const QString& heading, const QList<Row>& rows);

} // namespace bench
