#pragma once

#include <QObject>

namespace engine {

// Whether what the game stores reaches the disk, and if not, why; told on the game thread.
class SaveStatus final : public QObject {
    Q_OBJECT
public:
    enum class Problem {
        None,
        DiskFull,
        NoPermission,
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

signals:
    void changed();

private:
    Problem problem_ = Problem::None;
};

} // namespace engine
