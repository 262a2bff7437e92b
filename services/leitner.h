#pragma once

#include <optional>

// How the game models what a player remembers of one element (or one fact question): a
// Leitner box. A first answer puts it in box 1 when wrong, box 2 when right. A right answer
// given once the item is due moves it up a box (at most the last); a right answer before that
// leaves it where it is, so a long quiz that asks it twice in a day does not count it twice.
// A wrong answer always sends it back to box 1. Box b comes due 2^(b-1) days after its last
// answer: 1, 2, 4, 8, 16 and 32 days.
namespace leitner {

inline constexpr int kFirstBox = 1;
inline constexpr int kLastBox = 6;
// From this box on, an item counts as known.
inline constexpr int kKnownBox = 3;

struct Progress {
    int box = kFirstBox;
    // The day of the last answer, as a Julian day number.
    int day = 0;
    int right = 0;
    int wrong = 0;
    bool operator==(const Progress&) const = default;
};

int intervalDays(int box);
bool isDue(const Progress& progress, int today);
// The item after one more answer given on `today`; `before` is nothing for a first answer.
Progress afterAnswer(const std::optional<Progress>& before, bool right, int today);

enum class Knowledge { NotSeen, Learning, Known };
Knowledge knowledgeOf(const std::optional<Progress>& progress);

} // namespace leitner
