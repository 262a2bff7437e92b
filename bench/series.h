#pragma once

// A figure's values over its runs, and how the table prints them.

#include <QList>
#include <QString>
#include <algorithm>
#include <optional>

namespace bench {

struct Series {
    QList<double> values;
    void add(double value) { values.push_back(value); }
    bool empty() const { return values.isEmpty(); }
    double median() const {
        if (values.isEmpty()) return 0;
        QList<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const qsizetype n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double min() const {
        return values.isEmpty() ? 0 : *std::min_element(values.begin(), values.end());
    }
    double max() const {
        return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
    }
};

// Median (min–max).
inline QString figure(const Series& s, int decimals) {
    if (s.empty()) return QStringLiteral("–");
    return QStringLiteral("%1 (%2–%3)")
        .arg(s.median(), 0, 'f', decimals)
        .arg(s.min(), 0, 'f', decimals)
        .arg(s.max(), 0, 'f', decimals);
}

} // namespace bench
