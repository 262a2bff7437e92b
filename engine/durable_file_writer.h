#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

// Replaces one file atomically and durably, on a thread of its own, so that the game's frames
// never wait for the disk: the bytes are written beside the file, flushed to the disk, renamed
// over it, and its folder flushed, so that a kill or a power cut leaves the old file or the
// new one. Writes asked for faster than the disk takes them are merged: the newest bytes win.
class DurableFileWriter {
public:
    // Without a thread of its own (a platform without threads), every write is made at once,
    // inside write().
    explicit DurableFileWriter(const QString& path, bool ownThread = true);
    // Writes what is still to be written, then stops.
    ~DurableFileWriter();
    DurableFileWriter(const DurableFileWriter&) = delete;
    DurableFileWriter& operator=(const DurableFileWriter&) = delete;

    // Queues bytes for the file. With copyAsideTo, the file as it is now is first copied
    // there and flushed; until that copy succeeds, nothing replaces the file.
    void write(const QByteArray& bytes, const QString& copyAsideTo = QString());
    // Waits until every queued write has ended; whether the last one reached the disk.
    bool wait();
    // Without waiting: whether no write so far has failed (nor a copy aside stays owed).
    bool sound();

private:
    struct Job {
        QByteArray bytes;
        QString copyAsideTo;
    };
    void run();
    bool perform(const Job& job);

    const QString path_;
    const QString folder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> pending_;
    // A copy aside that has not succeeded yet, owed before any replacement.
    QString owedCopy_;
    bool busy_ = false;
    bool stopping_ = false;
    bool lastOk_ = true;
    std::thread thread_;
};

} // namespace engine
