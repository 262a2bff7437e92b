#include "durable_file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

// Waits until a file or folder that is already written has reached the disk.
bool syncPath(const QString& path, int openFlags) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | openFlags);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool syncFolder(const QString& folder) { return syncPath(folder, O_DIRECTORY); }
bool syncFile(const QString& path) { return syncPath(path, 0); }

bool replaceFile(const QString& path, const QString& folder, const QByteArray& bytes) {
    if (!QDir().mkpath(folder)) return false;
    const QByteArray tmpName = QFile::encodeName(path + QStringLiteral(".tmp"));
    const int fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed ||
        ::rename(tmpName.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(tmpName.constData());
        return false;
    }
    return syncFolder(folder);
}

} // namespace

DurableFileWriter::DurableFileWriter(const QString& path, bool ownThread)
    : path_(path), folder_(QFileInfo(path).path()) {
    if (ownThread) thread_ = std::thread([this] { run(); });
}

DurableFileWriter::~DurableFileWriter() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void DurableFileWriter::write(const QByteArray& bytes, const QString& copyAsideTo) {
    if (!thread_.joinable()) {
        const Job job{bytes, copyAsideTo.isEmpty() ? owedCopy_ : copyAsideTo};
        lastOk_ = perform(job);
        owedCopy_ = lastOk_ ? QString() : job.copyAsideTo;
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // A copy asked for by a write that is replaced here is still owed.
        const QString copy =
            pending_ && !pending_->copyAsideTo.isEmpty() ? pending_->copyAsideTo : copyAsideTo;
        pending_ = Job{bytes, copy};
    }
    changed_.notify_all();
}

bool DurableFileWriter::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_ && !busy_; });
    return lastOk_;
}

bool DurableFileWriter::sound() {
    std::lock_guard lock(mutex_);
    return lastOk_ && owedCopy_.isEmpty();
}

void DurableFileWriter::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;
        Job job = std::move(*pending_);
        pending_.reset();
        if (job.copyAsideTo.isEmpty()) job.copyAsideTo = owedCopy_;
        busy_ = true;
        lock.unlock();
        const bool ok = perform(job);
        lock.lock();
        busy_ = false;
        lastOk_ = ok;
        owedCopy_ = ok ? QString() : job.copyAsideTo;
        changed_.notify_all();
    }
}

bool DurableFileWriter::perform(const Job& job) {
    // The copy must be on the disk before the new file replaces the original.
    // A copy made by an earlier try is flushed again: that try may have failed to.
    if (!job.copyAsideTo.isEmpty()) {
        if (!QFile::exists(job.copyAsideTo) && !QFile::copy(path_, job.copyAsideTo)) return false;
        if (!syncFile(job.copyAsideTo) || !syncFolder(folder_)) return false;
    }
    return replaceFile(path_, folder_, job.bytes);
}

} // namespace engine
