#pragma once

#include "key_value_store.h"
#include "readers/settings_file.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <variant>

namespace engine {

class DurableFileWriter;

// Key-value store kept in one JSON file. Every commit replaces the file atomically and
// durably, so that a kill or a power cut leaves either the old or the new file; the disk is
// waited for on a thread of its own, never by the caller. Destruction waits for the writes.
class FileStore final : public KeyValueStore {
public:
    using Value = SettingsValue;

    // Reads `<folder>/settings.json`. A file that cannot be read whole is renamed aside
    // (never overwritten) and the store starts empty; warning() then says what happened.
    // Without a thread of its own (see DurableFileWriter), commits reach the disk at once.
    explicit FileStore(const QString& folder, bool writerThread = true);
    ~FileStore() override;
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    bool hasKey(const QString& key) const override;
    std::int32_t getInt(const QString& key) const override;
    void setInt(const QString& key, std::int32_t value) override;
    QString getText(const QString& key) const override;
    void setText(const QString& key, const QString& value) override;
    void deleteKey(const QString& key) override;
    void holdWrites() override;
    void releaseWrites() override;

    using Parsed = ParsedSettings;
    static std::optional<Parsed> parse(const QByteArray& bytes, QString* reason) {
        return parseSettingsFile(bytes, reason);
    }

    QString filePath() const { return path_; }
    QString warning() const { return warning_; }
    // Waits until every commit so far has reached the disk (or failed); whether the last did.
    bool waitForDisk() const;
    // False after a commit that did not reach the disk (full disk, read-only folder); waits
    // for the disk first.
    bool lastCommitSucceeded() const { return waitForDisk(); }

private:
    void load();
    void set(const QString& key, const Value& value);
    void commit();
    QString keepAside(const QString& reason);

    QString path_;
    QHash<QString, Value> values_;
    QString warning_;
    int holds_ = 0;
    bool dirty_ = false;
    // Only an unreadable file that could not be moved aside leaves no writer: then nothing
    // is saved.
    std::unique_ptr<DurableFileWriter> writer_;
    bool lastCommitOk_ = true;
    bool keepOriginalBeforeWrite_ = false;
};

} // namespace engine
