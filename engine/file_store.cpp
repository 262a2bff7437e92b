#include "file_store.h"

#include "device_storage.h"
#include "durable_file_writer.h"
#include "latest_job_thread.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

using namespace std::chrono_literals;

constexpr auto kFileName = "settings.json";
// Another copy of the game holds the folder only for one save.
constexpr auto kLockPatience = 2s;
// How often a failed copy to the device's storage is looked at again.
constexpr auto kDeviceRetryLook = 250ms;

QString asideName(const QString& path) {
    return path + QStringLiteral(".unreadable-") +
           QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
}

QByteArray toJson(const SettingsValues& values) {
    // The object keeps its keys sorted: inserting them in that order appends each one,
    // where a hash's order moved the tail of the object on every insert (a file of many
    // keys took seconds to write).
    QStringList keys = values.keys();
    keys.sort();
    QJsonObject object;
    for (const QString& key : std::as_const(keys)) {
        const SettingsValue& value = *values.constFind(key);
        if (const auto* i = std::get_if<std::int32_t>(&value))
            object.insert(key, *i);
        else
            object.insert(key, std::get<QString>(value));
    }
    // Compact: the file holds what was read in no more bytes than it needs, so that a file
    // read whole is never written back past the read cap.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString reasonOf(int error) {
    switch (error) {
    case EWOULDBLOCK:
        return QStringLiteral("another program holds the settings folder");
    case EFBIG:
        return QStringLiteral("the game's own settings would make the file too large");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString problemText(SaveStatus::Problem problem) {
    switch (problem) {
    case SaveStatus::Problem::None:
        break;
    case SaveStatus::Problem::DiskFull:
        return QStringLiteral("the disk is full");
    case SaveStatus::Problem::NoPermission:
        return QStringLiteral("writing there is not permitted");
    case SaveStatus::Problem::NotKept:
        return QStringLiteral("the device keeps nothing past this run");
    case SaveStatus::Problem::Other:
        return QStringLiteral("the folder cannot be written");
    }
    return {};
}

} // namespace

// The newest outcome of the store's thread, handed to the game thread.
struct FileStore::Outcomes {
    std::mutex mutex;
    std::uint64_t job = 0;
    SaveOutcome latest;
    // Told on the game thread when an outcome arrives; cleared when the store goes.
    FileStore* store = nullptr;
};

FileStore::FileStore(const QString& folder, Access access, bool ownThread)
    : path_(folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromLatin1(kFileName))),
      access_(access), outcomes_(std::make_shared<Outcomes>()) {
    if (path_.isEmpty()) {
        warning_ = QStringLiteral("There is no folder for the settings; nothing is saved");
        status_.set(SaveStatus::Problem::Other);
        return;
    }
    load();
    // The device's storage held what could not be read: it was kept aside there.
    if (const QString keptAs = deviceStorageSetAside(); !keptAs.isEmpty()) {
        warning_ = QStringLiteral("The stored settings could not be read; they were kept as %1 "
                                  "and the game starts with empty settings")
                       .arg(keptAs);
        status_.setUnreadableCopy(keptAs);
    }
    if (!deviceStorageKept()) {
        warning_ = QStringLiteral("The device keeps no settings past this run; they are kept "
                                  "in memory only");
        status_.set(SaveStatus::Problem::NotKept);
    }
    saving_ = access_ == Access::ReadWrite;
    if (saving_ && ownThread) {
        outcomes_->store = this;
        thread_ = std::make_unique<LatestJobThread>();
    }
}

FileStore::~FileStore() {
    if (!saving_) return;
    absorb();
    if (unsaved() && !givenUp_) post();
    {
        std::lock_guard lock(outcomes_->mutex);
        outcomes_->store = nullptr;
    }
    // Waits a few seconds at most; the thread then ends on its own.
    thread_.reset();
    absorb();
    if (unsaved())
        qWarning("Settings could not be saved to %s: %s", qPrintable(path_),
                 qPrintable(problemText(status_.problem())));
}

void FileStore::load() {
    const QString folder = QFileInfo(path_).absolutePath();
    const bool writable = access_ == Access::ReadWrite;
    const bool folderExists = QFileInfo(folder).isDir();
    // The game thread never waits for another copy's save: the file is only ever replaced by
    // a rename, so a read without the lock finds the old file or the new one whole. The lock,
    // when it is free, lets the start tidy up and move an unreadable file aside; when another
    // copy holds it, the first save does that.
    std::optional<files::FolderLock> lock;
    if (folderExists) lock.emplace(folder, std::chrono::milliseconds(0));
    const bool locked = lock && lock->held();
    if (writable && locked) files::removeLeftoverTemporaries(path_);

    const files::FileRead read = files::readRegularFile(path_, kMaxFileBytes);
    if (read.kind == files::FileRead::Kind::Missing) return;
    QString reason = read.reason;
    if (read.kind == files::FileRead::Kind::Read) {
        auto parsed = parse(read.bytes, &reason);
        if (parsed) {
            stored_ = std::move(parsed->values);
            values_ = stored_;
            if (parsed->wrongTypes)
                warning_ = QStringLiteral("Settings file %1 has entries that cannot be read or "
                                          "keys given twice; they are ignored")
                               .arg(path_);
            return;
        }
    }
    QString movedTo;
    if (writable && locked && files::moveAside(path_, asideName(path_), &movedTo) == 0) {
        warning_ = QStringLiteral("Settings file %1 %2; it was kept as %3 and the game starts "
                                  "with empty settings")
                       .arg(path_, reason, movedTo);
        status_.setUnreadableCopy(movedTo);
        return;
    }
    status_.setUnreadableCopy(path_);
    // Never written over: every save tries again to move it aside first, and fails until then.
    warning_ = QStringLiteral("Settings file %1 %2 and cannot be moved aside; settings are not "
                              "saved this time")
                   .arg(path_, reason);
}

FileStore::SaveOutcome FileStore::saveToDisk(const QString& path, const SettingsValues& fallback,
                                             const std::vector<SettingsChange>& changes,
                                             const KeyFilter& ownKeys) {
    SaveOutcome outcome;
    const auto fail = [&outcome](int error) {
        outcome.problem = files::problemOf(error);
        outcome.reason = reasonOf(error);
        return outcome;
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (const int error = files::makeFolder(folder)) return fail(error);
    const files::FolderLock lock(folder, kLockPatience);
    if (!lock.held()) return fail(lock.error());

    const files::FileRead read = files::readRegularFile(path, kMaxFileBytes);
    SettingsValues base;
    bool unchangedIsSaved = false;
    // The whole file, once copied aside.
    QString copy;
    if (read.kind != files::FileRead::Kind::Missing) {
        QString reason = read.reason;
        std::optional<Parsed> parsed;
        if (read.kind == files::FileRead::Kind::Read) parsed = parse(read.bytes, &reason);
        if (parsed) {
            base = std::move(parsed->values);
            unchangedIsSaved = !parsed->wrongTypes;
            // The entries dropped here are kept in a copy before the file loses them.
            if (parsed->wrongTypes) {
                if (const int error = files::keepCopy(asideName(path), read.bytes, &copy))
                    return fail(error);
                outcome.note =
                    QStringLiteral("kept a copy of the entries it cannot read as ") + copy;
            }
        } else {
            // Replaced by something unreadable since this copy read it: moved aside, and
            // this copy's last view stands in for it.
            QString movedTo;
            if (const int error = files::moveAside(path, asideName(path), &movedTo))
                return fail(error == 0 ? EEXIST : error);
            outcome.note =
                QStringLiteral("found the file %1 and moved it to %2").arg(reason, movedTo);
            base = fallback;
        }
    }
    outcome.stored = applyChanges(base, changes);
    if (unchangedIsSaved && outcome.stored == base) return outcome;
    QByteArray bytes = toJson(outcome.stored);
    if (bytes.size() > kMaxFileBytes) {
        // The next read would refuse the file: the keys the game does not keep go, the whole
        // file having been copied aside first.
        SettingsValues own;
        QStringList dropped;
        for (auto it = outcome.stored.constBegin(); it != outcome.stored.constEnd(); ++it) {
            if (ownKeys && ownKeys(it.key()))
                own.insert(it.key(), *it);
            else
                dropped << it.key();
        }
        bytes = toJson(own);
        if (bytes.size() > kMaxFileBytes) return fail(EFBIG);
        if (copy.isEmpty() && read.kind == files::FileRead::Kind::Read) {
            if (const int error = files::keepCopy(asideName(path), read.bytes, &copy))
                return fail(error);
        }
        dropped.sort();
        outcome.note = QStringLiteral("would have grown past %1 bytes; kept a copy as %2 and "
                                      "dropped the keys the game does not keep: %3")
                           .arg(kMaxFileBytes)
                           .arg(copy.isEmpty() ? QStringLiteral("(no file before)") : copy,
                                dropped.join(QStringLiteral(", ")));
        outcome.stored = std::move(own);
    }
    if (const int error = files::replaceFile(path, bytes)) return fail(error);
    return outcome;
}

bool FileStore::hasKey(const QString& key) const { return ValuesReader(values_).hasKey(key); }

std::int32_t FileStore::getInt(const QString& key) const {
    return ValuesReader(values_).getInt(key);
}

QString FileStore::getText(const QString& key) const { return ValuesReader(values_).getText(key); }

void FileStore::setInt(const QString& key, std::int32_t value) { change(key, value); }

void FileStore::setText(const QString& key, const QString& value) { change(key, value); }

void FileStore::deleteKey(const QString& key) { change(key, std::nullopt); }

void FileStore::change(const QString& key, const std::optional<Value>& value) {
    const auto it = values_.constFind(key);
    const bool same = value ? it != values_.constEnd() && *it == *value : it == values_.constEnd();
    // The same value again changes nothing on the disk, unless a save is owed there.
    if (same && !unsaved() && status_.problem() == SaveStatus::Problem::None) return;
    if (value)
        values_.insert(key, *value);
    else
        values_.remove(key);
    if (holds_ > 0) {
        held_->keys.insert(key, value);
        return;
    }
    SettingsChange single;
    single.keys.insert(key, value);
    held_ = std::move(single);
    commit();
}

void FileStore::holdWrites(KeepIf keepIf) {
    if (holds_++ == 0) held_ = SettingsChange{};
    if (!keepIf) return;
    // A condition that fails already on this copy's values drops the group here.
    if (!keepIf(ValuesReader(values_))) heldRejected_ = true;
    if (held_->keepIf)
        held_->keepIf = [outer = held_->keepIf,
                         inner = std::move(keepIf)](const KeyValueReader& stored) {
            return outer(stored) && inner(stored);
        };
    else
        held_->keepIf = std::move(keepIf);
}

void FileStore::releaseWrites() {
    if (holds_ == 0 || --holds_ > 0) return;
    if (std::exchange(heldRejected_, false)) {
        held_.reset();
        values_ = applyChanges(stored_, pendingList());
        return;
    }
    commit();
}

std::vector<SettingsChange> FileStore::pendingList() const {
    std::vector<SettingsChange> list;
    list.reserve(changes_.size());
    for (const PendingChange& pending : changes_)
        list.push_back(pending.change);
    return list;
}

void FileStore::commit() {
    if (!held_) return;
    SettingsChange next = std::move(*held_);
    held_.reset();
    if (next.keys.isEmpty() || access_ == Access::ReadOnly) return;
    // A plain write outdates what earlier plain writes set under the same keys.
    if (!next.keepIf) {
        for (PendingChange& earlier : changes_) {
            if (earlier.change.keepIf) continue;
            for (auto it = next.keys.constBegin(); it != next.keys.constEnd(); ++it)
                earlier.change.keys.remove(it.key());
        }
        std::erase_if(changes_,
                      [](const PendingChange& earlier) { return earlier.change.keys.isEmpty(); });
    }
    changes_.push_back({nextTicket_++, std::move(next)});
    post();
}

void FileStore::post() {
    if (!saving_ || changes_.empty()) return;
    std::uint64_t job = 0;
    {
        std::lock_guard lock(outcomes_->mutex);
        job = ++postedJobs_;
    }
    auto save = [path = path_, fallback = stored_, changes = pendingList(),
                 ticket = changes_.back().ticket, job, outcomes = outcomes_, ownKeys = ownKeys_] {
        SaveOutcome outcome = saveToDisk(path, fallback, changes, ownKeys);
        outcome.ticket = ticket;
        std::lock_guard lock(outcomes->mutex);
        if (job < outcomes->job) return;
        outcomes->job = job;
        outcomes->latest = std::move(outcome);
        if (FileStore* store = outcomes->store)
            QMetaObject::invokeMethod(
                &store->status_, [store] { store->absorb(); }, Qt::QueuedConnection);
    };
    if (thread_) {
        thread_->post(std::move(save));
        return;
    }
    save();
    persistDeviceStorage();
    absorb();
}

void FileStore::absorb() const {
    // Saved means held by the device's own storage (a browser's IndexedDB), past the disk.
    if (!deviceStorageSettled()) {
        afterDeviceStorage(&status_, [this] { absorb(); });
        return;
    }
    // Without storage that keeps anything, the files in memory are all there is: a save is
    // taken in as made, and the status keeps saying that nothing is kept.
    const bool kept = deviceStorageKept();
    if (kept && !deviceStorageSound()) {
        // The device's storage tries again by itself: looked at now and then until it has
        // the files, or the next save comes.
        status_.set(SaveStatus::Problem::Other);
        if (!lookingAgain_) {
            lookingAgain_ = true;
            afterDeviceStorage(
                &status_,
                [this] {
                    lookingAgain_ = false;
                    absorb();
                },
                kDeviceRetryLook);
        }
        return;
    }
    SaveOutcome outcome;
    {
        std::lock_guard lock(outcomes_->mutex);
        if (outcomes_->job <= absorbed_) return;
        absorbed_ = outcomes_->job;
        outcome = outcomes_->latest;
    }
    if (!outcome.note.isEmpty())
        qWarning("Settings file %s: %s", qPrintable(path_), qPrintable(outcome.note));
    if (outcome.problem != SaveStatus::Problem::None) {
        lastFailure_ = outcome.reason;
        if (outcome.problem != status_.problem())
            qWarning("Settings could not be saved to %s: %s; they are kept and saved again "
                     "with the next change",
                     qPrintable(path_), qPrintable(problemText(outcome.problem)));
        status_.set(outcome.problem);
        return;
    }
    const bool savedChanged = stored_ != outcome.stored;
    stored_ = std::move(outcome.stored);
    std::erase_if(changes_, [&outcome](const PendingChange& pending) {
        return pending.ticket <= outcome.ticket;
    });
    std::vector<SettingsChange> rest = pendingList();
    if (held_) rest.push_back(*held_);
    values_ = applyChanges(stored_, rest);
    status_.set(kept ? SaveStatus::Problem::None : SaveStatus::Problem::NotKept);
    if (savedChanged) emit status_.savedChanged();
}

bool FileStore::unsaved() const { return !changes_.empty(); }

bool FileStore::waitAndAbsorb(std::chrono::milliseconds limit) const {
    if (thread_) thread_->waitIdle(limit);
    absorb();
    return !unsaved() && status_.problem() == SaveStatus::Problem::None;
}

bool FileStore::waitForDisk() const {
    if (access_ == Access::ReadOnly && !path_.isEmpty()) return true;
    return waitAndAbsorb(std::chrono::minutes(1));
}

bool FileStore::allSaved() const {
    if (access_ == Access::ReadOnly && !path_.isEmpty()) return true;
    absorb();
    return !unsaved() && (!saving_ || status_.problem() == SaveStatus::Problem::None);
}

void FileStore::saveAgain() {
    absorb();
    if (!unsaved() || givenUp_ || (thread_ && !thread_->waitIdle(std::chrono::milliseconds(0))))
        return;
    post();
}

QStringList FileStore::unsavedKeys() const {
    QStringList keys;
    for (const PendingChange& pending : changes_)
        for (auto it = pending.change.keys.constBegin(); it != pending.change.keys.constEnd(); ++it)
            if (!keys.contains(it.key())) keys << it.key();
    keys.sort();
    return keys;
}

void FileStore::giveUp() {
    if (!unsaved()) return;
    givenUp_ = true;
    if (status_.problem() == SaveStatus::Problem::None) status_.set(SaveStatus::Problem::Other);
    if (lastFailure_.isEmpty())
        lastFailure_ = saving_ ? QStringLiteral("the disk did not take it in time")
                               : QStringLiteral("there is no folder for the settings");
}

bool FileStore::flush(std::chrono::milliseconds limit) {
    absorb();
    if (unsaved()) post();
    return waitAndAbsorb(limit);
}

const KeyValueReader& FileStore::saved() const {
    // Never a wait: a save held up by another copy's lock must not hold up a screen. What
    // lands later is told by the status's savedChanged().
    absorb();
    return storedReader_;
}

} // namespace engine
