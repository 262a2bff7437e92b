#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWindow;

namespace engine {

class FileStore;

// Closing the game (its window's close button, a quit signal) while a save is still owed: the
// window stays up while the store tries again, for long enough that another copy's save, or a
// slow disk, is waited out. If the save still fails, the player has the store's notice before
// them for a moment before the window goes. The game thread never blocks meanwhile.
class CloseGuard final : public QObject {
    Q_OBJECT
public:
    CloseGuard(FileStore& store, QWindow& window, QObject* parent = nullptr);

    // Closing is asked for; finished() tells when the game may go.
    void requestClose();
    bool closing() const { return closing_; }

signals:
    // The game may go now; whether everything it changed is on the disk.
    void finished(bool saved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();
    void finish(bool saved);

    FileStore& store_;
    QTimer poll_;
    QElapsedTimer waited_;
    bool closing_ = false;
    bool done_ = false;
};

} // namespace engine
