#pragma once

#include <QObject>
#include <utility>

namespace engine {

// Whether what the game stores reaches the disk, and if not, why; told on the game thread.
class SaveStatus final : public QObject {
    Q_OBJECT
public:
    enum class Problem {
        None,
        DiskFull,
        NoPermission,
        // The device keeps nothing past this run (a browser without storage for the page, or
        // one that refuses it): the values live in memory only.
        NotKept,
        // Anything else: no folder for the settings, another program holding them, ...
        Other,
    };

    using QObject::QObject;

    Problem problem() const { return problem_; }
    void set(Problem problem) {
        if (problem == problem_) return;
        problem_ = problem;
        emit changed();
    }

    // The stored values could not be read at the start and were set aside, so the game
    // started afresh; the player is told once: takeSetAside() says so and forgets it.
    void noteSetAside() { setAside_ = true; }
    bool setAside() const { return setAside_; }
    bool takeSetAside() { return std::exchange(setAside_, false); }

signals:
    void changed();

private:
    Problem problem_ = Problem::None;
    bool setAside_ = false;
};

} // namespace engine
