#pragma once

#include "save_status.h"

#include <QByteArray>
#include <QString>
#include <chrono>

// The file operations under the settings store. Each gives 0 or the errno of the step that
// failed, so that the player can be told why progress was not saved.
namespace engine::files {

SaveStatus::Problem problemOf(int error);

// What a read found in a file's place.
struct FileRead {
    enum class Kind { Missing, Read, Unreadable };
    Kind kind = Kind::Missing;
    QByteArray bytes;
    // Unreadable: why, for a maintainer.
    QString reason;
};

// Reads a regular file of at most maxBytes. A FIFO, a device, a folder or a file larger than
// that in its place is unreadable, and is never opened for a read that could block or not end.
FileRead readRegularFile(const QString& path, qint64 maxBytes);

// Holds the advisory lock of a folder while it lives, so that two copies of the game never
// read and replace the same file at once. Waits at most `patience` for another holder.
class FolderLock {
public:
    FolderLock(const QString& folder, std::chrono::milliseconds patience);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0 && error_ == 0; }
    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

// Makes the folder and any missing above it, for the user alone.
int makeFolder(const QString& folder);

// Replaces the file durably and atomically, so that a kill or a power cut leaves the old file
// or the new one: the bytes go into a temporary file of a unique name beside it (created
// anew, never through a planted link), which is flushed to the disk, renamed over the file,
// and then the folder is flushed.
int replaceFile(const QString& path, const QByteArray& bytes);

// Keeps bytes that are about to be replaced: a new file named `base` (or base-2, ...),
// flushed with its folder. The name used goes to madeAs.
int keepCopy(const QString& base, const QByteArray& bytes, QString* madeAs);

// Moves what is in path's place (whatever kind of file) to a new name beginning with base.
int moveAside(const QString& path, const QString& base, QString* movedTo);

// Removes the temporary files of a replacement that was killed halfway; only while the folder
// lock is held, since no other copy can be writing one then.
void removeLeftoverTemporaries(const QString& path);

} // namespace engine::files
