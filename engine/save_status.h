#pragma once

#include <QObject>
#include <QString>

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

    // Where the settings file that could not be read at the start was kept (or where it
    // still is, when it could not be moved aside); empty when there was none, or once the
    // player has been told.
    QString unreadableCopy() const { return unreadableCopy_; }
    void setUnreadableCopy(const QString& path) {
        if (path == unreadableCopy_) return;
        unreadableCopy_ = path;
        emit changed();
    }

signals:
    void changed();
    // The values known to be on the disk changed (a save landed, another copy's values with
    // it): what shows them can read them again.
    void savedChanged();

private:
    Problem problem_ = Problem::None;
    QString unreadableCopy_;
};

} // namespace engine
