#include "leitner.h"

#include <algorithm>

namespace leitner {

namespace {
// The counts stay this short in the settings file however long the player plays.
constexpr int kCountCap = 99999;
} // namespace

int intervalDays(int box) { return 1 << (std::clamp(box, kFirstBox, kLastBox) - 1); }

bool isDue(const Progress& progress, int today) {
    return today - progress.day >= intervalDays(progress.box);
}

Progress afterAnswer(const std::optional<Progress>& before, bool right, int today) {
    Progress next = before.value_or(Progress{});
    if (!right)
        next.box = kFirstBox;
    else if (!before)
        next.box = kFirstBox + 1;
    else if (isDue(*before, today))
        next.box = std::min(next.box + 1, kLastBox);
    (right ? next.right : next.wrong) = std::min((right ? next.right : next.wrong) + 1, kCountCap);
    next.day = today;
    return next;
}

Knowledge knowledgeOf(const std::optional<Progress>& progress) {
    if (!progress) return Knowledge::NotSeen;
    return progress->box >= kKnownBox ? Knowledge::Known : Knowledge::Learning;
}

} // namespace leitner
