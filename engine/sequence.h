#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Delayed work that runs in steps on the game thread.
class SteppedSequence {
public:
    virtual ~SteppedSequence() = default;
    // Runs one step; gives the wait in seconds before the next step, or nothing when done.
    virtual std::optional<double> step() = 0;
};

class SequenceRunner {
public:
    virtual ~SequenceRunner() = default;
    // Steps the sequence at once, and again after every wait it asks for.
    virtual void start(std::unique_ptr<SteppedSequence> sequence) = 0;
};

// The runner of one screen: its pending sequences die with it.
class TimedSequences final : public QObject, public SequenceRunner {
    Q_OBJECT
public:
    using QObject::QObject;
    void start(std::unique_ptr<SteppedSequence> sequence) override;
    // The game is closing: every pending sequence runs its remaining steps now, without the
    // waits, so that what they would store is stored.
    void runToEnd();

private:
    void stepLater(SteppedSequence* sequence, double seconds);
    void run(SteppedSequence* sequence);
    std::vector<std::unique_ptr<SteppedSequence>> running_;
};

} // namespace engine
