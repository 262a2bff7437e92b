#include "practice_draw.h"

#include "engine/random_source.h"

#include <algorithm>

namespace practice {

namespace {

void shuffle(QList<int>& items, engine::RandomSource& random) {
    for (qsizetype i = items.size() - 1; i > 0; --i)
        items.swapItemsAt(i, random.range(0, static_cast<int>(i) + 1));
}

} // namespace

QList<int> draw(const learning::History& history, int today, engine::RandomSource& random) {
    QList<int> seen;
    for (int n = 1; n <= learning::kElements; ++n)
        if (history.element(n)) seen.push_back(n);
    if (seen.isEmpty()) {
        QList<int> starters;
        for (int n = 1; n <= kStarterSet; ++n)
            starters.push_back(n);
        shuffle(starters, random);
        return starters.mid(0, kRoundLength);
    }

    // Ties are broken at random, so that equal elements take turns from round to round.
    shuffle(seen, random);
    QList<int> chosen;
    for (int n : std::as_const(seen)) {
        const leitner::Progress p = *history.element(n);
        if (leitner::isDue(p, today) || p.wrong > 0) chosen.push_back(n);
    }
    if (!chosen.isEmpty()) {
        std::stable_sort(chosen.begin(), chosen.end(), [&](int a, int b) {
            const leitner::Progress pa = *history.element(a), pb = *history.element(b);
            return pa.box != pb.box ? pa.box < pb.box : pa.wrong > pb.wrong;
        });
    } else {
        chosen = seen;
        const auto dueDay = [&](int n) {
            const leitner::Progress p = *history.element(n);
            return p.day + leitner::intervalDays(p.box);
        };
        std::stable_sort(chosen.begin(), chosen.end(),
                         [&](int a, int b) { return dueDay(a) < dueDay(b); });
    }
    chosen = chosen.mid(0, kRoundLength);
    shuffle(chosen, random);
    return chosen;
}

} // namespace practice
