#pragma once

#include "learning_history.h"

#include <QList>

namespace engine {
class RandomSource;
}

// Which elements a practice round asks: those due again and those the player missed most,
// weakest first (lowest box, then most misses); never one the player has not met. When
// nothing is due or missed, the ones that come due soonest. A player with no history yet
// practises a starter set: the first elements of the table.
namespace practice {

inline constexpr int kRoundLength = 10;
inline constexpr int kStarterSet = 20;

// The elements of one round, in the order they are asked.
QList<int> draw(const learning::History& history, int today, engine::RandomSource& random);

} // namespace practice
