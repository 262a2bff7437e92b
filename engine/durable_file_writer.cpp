#include "durable_file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace engine::files {

namespace {

constexpr auto kTemporaryMark = ".tmp-";

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The folder of a path, "." never: every path the store uses is absolute.
QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

int writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        p += n;
        left -= n;
    }
    return 0;
}

int syncFolder(const QString& folder) {
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// Writes, flushes and closes an open new file; 0 or errno.
int finishFile(int fd, const QByteArray& bytes) {
    int error = writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

} // namespace

SaveStatus::Problem problemOf(int error) {
    switch (error) {
    case 0:
        return SaveStatus::Problem::None;
    case ENOSPC:
    case EDQUOT:
        return SaveStatus::Problem::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return SaveStatus::Problem::NoPermission;
    default:
        return SaveStatus::Problem::Other;
    }
}

FileRead readRegularFile(const QString& path, qint64 maxBytes) {
    FileRead read;
    struct stat info {};
    // The kind is looked at before anything is opened: opening a FIFO can block, and a
    // device can give bytes for ever.
    if (::stat(native(path).constData(), &info) != 0) {
        if (errno == ENOENT && ::lstat(native(path).constData(), &info) != 0) return read;
        read.kind = FileRead::Kind::Unreadable;
        read.reason = errno == ENOENT ? QStringLiteral("is a link to nothing")
                                      : QStringLiteral("cannot be looked at: ") +
                                            QString::fromLocal8Bit(std::strerror(errno));
        return read;
    }
    read.kind = FileRead::Kind::Unreadable;
    if (!S_ISREG(info.st_mode)) {
        read.reason = S_ISDIR(info.st_mode) ? QStringLiteral("is a folder")
                                            : QStringLiteral("is not a regular file");
        return read;
    }
    if (info.st_size > maxBytes) {
        read.reason = QStringLiteral("is larger than a settings file can be");
        return read;
    }
    // Swapped for something else since the look: O_NONBLOCK keeps a FIFO from blocking the
    // open, and the second look catches it.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        read.reason =
            QStringLiteral("cannot be opened: ") + QString::fromLocal8Bit(std::strerror(errno));
        return read;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        read.reason = QStringLiteral("is not a regular file");
        return read;
    }
    // One byte more than allowed tells a file that grew since the look.
    QByteArray bytes(static_cast<qsizetype>(maxBytes) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            read.reason =
                QStringLiteral("cannot be read: ") + QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return read;
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    if (got > maxBytes) {
        read.reason = QStringLiteral("is larger than a settings file can be");
        return read;
    }
    bytes.truncate(got);
    read.kind = FileRead::Kind::Read;
    read.bytes = std::move(bytes);
    return read;
}

FolderLock::FolderLock(const QString& folder, std::chrono::milliseconds patience) {
    fd_ = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    // Never waits for ever: a program that holds the lock and does not let go must not
    // freeze the game, nor keep it from closing.
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= giveUp) {
            error_ = errno == EINTR ? EWOULDBLOCK : errno;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

FolderLock::~FolderLock() {
    // Closing lets go of the lock.
    if (fd_ >= 0) ::close(fd_);
}

int makeFolder(const QString& folder) {
    const QString absolute = QDir::cleanPath(folder);
    struct stat info {};
    if (::stat(native(absolute).constData(), &info) == 0)
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT) return errno;
    // A link to a folder not made yet (a data folder kept on another disk, say): the folder
    // is made where the link points, when the folder that is to hold it exists.
    if (::lstat(native(absolute).constData(), &info) == 0 && S_ISLNK(info.st_mode)) {
        const QString target = QFileInfo(absolute).symLinkTarget();
        if (target.isEmpty() || target == absolute) return ENOENT;
        struct stat parent {};
        if (::stat(native(QFileInfo(target).path()).constData(), &parent) != 0) return errno;
        if (!S_ISDIR(parent.st_mode)) return ENOTDIR;
        if (::mkdir(native(target).constData(), 0700) != 0 && errno != EEXIST) return errno;
        return 0;
    }
    const QString parent = QFileInfo(absolute).path();
    if (parent != absolute) {
        if (const int error = makeFolder(parent)) return error;
    }
    if (::mkdir(native(absolute).constData(), 0700) != 0 && errno != EEXIST) return errno;
    return 0;
}

int replaceFile(const QString& path, const QByteArray& bytes) {
    // mkostemp creates with O_EXCL: a name already taken, by a link above all, is never
    // opened, and a name is never shared with another copy of the game.
    QByteArray name = native(path + QLatin1String(kTemporaryMark)) + "XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    int error = finishFile(fd, bytes);
    if (error == 0 && ::rename(name.constData(), native(path).constData()) != 0) error = errno;
    if (error != 0) {
        ::unlink(name.constData());
        return error;
    }
    return syncFolder(folderOf(path));
}

int keepCopy(const QString& base, const QByteArray& bytes, QString* madeAs) {
    for (int attempt = 1; attempt < 100; ++attempt) {
        const QString name =
            attempt == 1 ? base : base + QLatin1Char('-') + QString::number(attempt);
        const int fd = ::open(native(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return errno;
        if (const int error = finishFile(fd, bytes)) {
            ::unlink(native(name).constData());
            return error;
        }
        *madeAs = name;
        return syncFolder(folderOf(base));
    }
    return EEXIST;
}

int moveAside(const QString& path, const QString& base, QString* movedTo) {
    for (int attempt = 1; attempt < 100; ++attempt) {
        const QString name =
            attempt == 1 ? base : base + QLatin1Char('-') + QString::number(attempt);
        struct stat info {};
        if (::lstat(native(name).constData(), &info) == 0) continue;
        if (::rename(native(path).constData(), native(name).constData()) != 0) return errno;
        *movedTo = name;
        return syncFolder(folderOf(path));
    }
    return EEXIST;
}

void removeLeftoverTemporaries(const QString& path) {
    const QFileInfo info(path);
    const QString prefix = info.fileName() + QLatin1String(kTemporaryMark);
    QDir folder(info.absolutePath());
    const QStringList names =
        folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        struct stat entry {};
        const QByteArray full = native(folder.filePath(name));
        // Only what a replacement leaves: a regular file, or a link planted in its place.
        if (::lstat(full.constData(), &entry) == 0 &&
            (S_ISREG(entry.st_mode) || S_ISLNK(entry.st_mode)))
            ::unlink(full.constData());
    }
}

} // namespace engine::files
