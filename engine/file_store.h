#pragma once

#include "key_value_store.h"
#include "readers/settings_file.h"
#include "save_status.h"
#include "settings_merge.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class LatestJobThread;

// Key-value store kept in one JSON file, shared safely by several copies of the game. Every
// save locks the folder, reads the file as it is then, applies this copy's changes to it
// (applyChanges) and replaces it atomically and durably, so that a kill or a power cut leaves
// the old file or the new one; the disk is waited for on a thread of its own, never by the
// caller. Changes that did not reach the disk are kept and saved again with the next write,
// by flush() and at destruction; status() tells the game whether they are on the disk.
class FileStore final : public KeyValueStore {
public:
    using Value = SettingsValue;
    enum class Access { ReadWrite, ReadOnly };

    // Reads `<folder>/settings.json`, without waiting for the folder's lock. A file that holds
    // no table of settings, or cannot be opened, is moved aside (never overwritten), the
    // status tells where (SaveStatus::unreadableCopy) and the store starts empty; an entry that
    // cannot be read is dropped alone, and the whole file is copied aside before the first save
    // drops it for good. warning() says what happened. An empty folder keeps the values in memory
    // only (status() says so); ReadOnly never changes anything on the disk. Without a thread of its
    // own (a platform without threads), every save is made at once, inside the write.
    explicit FileStore(const QString& folder, Access access = Access::ReadWrite,
                       bool ownThread = true);
    // Saves what is still unsaved, waiting at most a few seconds for the disk.
    ~FileStore() override;
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    bool hasKey(const QString& key) const override;
    std::int32_t getInt(const QString& key) const override;
    void setInt(const QString& key, std::int32_t value) override;
    QString getText(const QString& key) const override;
    void setText(const QString& key, const QString& value) override;
    void deleteKey(const QString& key) override;
    void holdWrites(KeepIf keepIf = {}) override;
    void releaseWrites() override;
    const KeyValueReader& saved() const override;

    using Parsed = ParsedSettings;
    static std::optional<Parsed> parse(const QByteArray& bytes, QString* reason) {
        return parseSettingsFile(bytes, reason);
    }
    // The largest settings file read; far above anything the game writes.
    static constexpr qint64 kMaxFileBytes = 1 << 20;

    // The keys the game keeps. A save that would make the file larger than the read cap drops
    // the other keys (after copying the whole file aside), never these; without a filter every
    // key is the game's, and such a save fails instead.
    using KeyFilter = std::function<bool(const QString& key)>;
    void setOwnKeys(KeyFilter ownKeys) { ownKeys_ = std::move(ownKeys); }

    QString filePath() const { return path_; }
    QString warning() const { return warning_; }
    // Whether the values of this copy are on the disk; updated on the game thread.
    SaveStatus& status() { return status_; }
    // Saves again what did not reach the disk, then waits for the disk (at most `limit`);
    // whether everything is on the disk.
    bool flush(std::chrono::milliseconds limit = std::chrono::seconds(3));
    // Waits until every save so far has ended (or failed); whether everything is on the disk.
    bool waitForDisk() const;

    // For closing without a wait on the game thread. Whether everything this copy changed is
    // on the disk now; whether it could ever be (there is a folder, and writing is allowed).
    bool allSaved() const;
    bool canSave() const { return saving_; }
    // Tries again what did not reach the disk, unless a save is on its way already.
    void saveAgain();
    // The keys whose values are not on the disk, and why the last save failed.
    QStringList unsavedKeys() const;
    QString lastFailure() const { return lastFailure_; }
    // Counts what is still owed as failed, so that the player is told, and tries no more:
    // what the game said was not saved is not saved behind its back on the way out.
    void giveUp();
    bool lastCommitSucceeded() const { return waitForDisk(); }

    // What one save found and did, for the game thread to take in.
    struct SaveOutcome {
        std::uint64_t ticket = 0;
        SaveStatus::Problem problem = SaveStatus::Problem::None;
        SettingsValues stored;
        QString note;
        // Why the save failed, for a maintainer.
        QString reason;
    };
    // One save, as the store's thread runs it: lock the folder, read, merge, replace.
    // `fallback` stands for the file when it has become unreadable.
    static SaveOutcome saveToDisk(const QString& path, const SettingsValues& fallback,
                                  const std::vector<SettingsChange>& changes,
                                  const KeyFilter& ownKeys = {});

private:
    struct Outcomes;
    struct PendingChange {
        std::uint64_t ticket;
        SettingsChange change;
    };

    void load();
    void change(const QString& key, const std::optional<Value>& value);
    void commit();
    void post();
    void absorb() const;
    bool waitAndAbsorb(std::chrono::milliseconds limit) const;
    bool unsaved() const;
    std::vector<SettingsChange> pendingList() const;

    QString path_;
    Access access_;
    QString warning_;
    // The values as this copy sees them: the file as last read or saved, with this copy's
    // unsaved changes on top.
    mutable SettingsValues values_;
    mutable SettingsValues stored_;
    mutable ValuesReader storedReader_{stored_};
    mutable std::vector<PendingChange> changes_;
    mutable std::uint64_t absorbed_ = 0;
    std::uint64_t nextTicket_ = 1;
    int holds_ = 0;
    std::optional<SettingsChange> held_;
    // The condition of the group being held failed already on this copy's values.
    bool heldRejected_ = false;
    std::uint64_t postedJobs_ = 0;
    mutable SaveStatus status_;
    mutable QString lastFailure_;
    bool givenUp_ = false;
    // A look at the device's storage is due (its copy failed and it tries again).
    mutable bool lookingAgain_ = false;
    std::shared_ptr<Outcomes> outcomes_;
    bool saving_ = false;
    KeyFilter ownKeys_;
    // Last: goes first, so that nothing it runs outlives the store's fields.
    std::unique_ptr<LatestJobThread> thread_;
};

} // namespace engine
