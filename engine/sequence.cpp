#include "sequence.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace engine {

void TimedSequences::start(std::unique_ptr<SteppedSequence> sequence) {
    SteppedSequence* raw = sequence.get();
    running_.push_back(std::move(sequence));
    run(raw);
}

void TimedSequences::run(SteppedSequence* sequence) {
    // One that runToEnd() finished is gone by the time its wait is over.
    if (std::none_of(running_.begin(), running_.end(),
                     [sequence](const auto& owned) { return owned.get() == sequence; }))
        return;
    if (const auto wait = sequence->step()) {
        stepLater(sequence, *wait);
        return;
    }
    std::erase_if(running_, [sequence](const auto& owned) { return owned.get() == sequence; });
}

void TimedSequences::runToEnd() {
    // Bounded: a sequence that never ends is left to die with its screen.
    constexpr int kMostSteps = 1000;
    auto running = std::move(running_);
    running_.clear();
    for (const auto& sequence : running) {
        for (int step = 0; step < kMostSteps && sequence->step(); ++step) {
        }
    }
}

void TimedSequences::stepLater(SteppedSequence* sequence, double seconds) {
    const int ms = static_cast<int>(std::lround(std::max(0.0, seconds) * 1000.0));
    // Parented to this runner, so the timer cannot fire after the screen is gone.
    QTimer::singleShot(ms, Qt::PreciseTimer, this, [this, sequence] { run(sequence); });
}

} // namespace engine
