#include "file_store.h"

#include "durable_file_writer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace engine {

namespace {

constexpr auto kFileName = "settings.json";
// Far above anything the game writes; a bigger file is not ours.
constexpr qint64 kMaxFileBytes = 1 << 20;

QString timeStamp() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
}

} // namespace

FileStore::FileStore(const QString& folder, bool writerThread)
    : path_(QDir(folder).filePath(QString::fromLatin1(kFileName))) {
    load();
    if (!path_.isEmpty()) writer_ = std::make_unique<DurableFileWriter>(path_, writerThread);
}

FileStore::~FileStore() = default;

bool FileStore::waitForDisk() const { return writer_ ? writer_->wait() : lastCommitOk_; }

void FileStore::load() {
    QFile file(path_);
    if (!file.exists()) return;
    if (file.size() > kMaxFileBytes) {
        warning_ = keepAside(QStringLiteral("is larger than a settings file can be"));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        warning_ = keepAside(QStringLiteral("cannot be opened: ") + file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QString reason;
    auto parsed = parse(bytes, &reason);
    if (!parsed) {
        warning_ = keepAside(reason);
        return;
    }
    values_ = std::move(parsed->values);
    // An entry we cannot use: keep the whole original before the first rewrite drops it.
    keepOriginalBeforeWrite_ = parsed->wrongTypes;
    if (keepOriginalBeforeWrite_)
        warning_ =
            QStringLiteral("Settings file %1 has entries of the wrong type or keys given twice; "
                           "they are ignored")
                .arg(path_);
}

QString FileStore::keepAside(const QString& reason) {
    const QString aside = path_ + QStringLiteral(".unreadable-") + timeStamp();
    if (QFile::rename(path_, aside)) {
        return QStringLiteral("Settings file %1 %2; it was kept as %3 and the game starts with "
                              "empty settings")
            .arg(path_, reason, aside);
    }
    // It could not be moved: never write over it.
    const QString original = path_;
    path_.clear();
    return QStringLiteral("Settings file %1 %2 and cannot be moved aside; settings are not saved "
                          "this time")
        .arg(original, reason);
}

bool FileStore::hasKey(const QString& key) const { return values_.contains(key); }

std::int32_t FileStore::getInt(const QString& key) const {
    const auto it = values_.constFind(key);
    if (it == values_.constEnd()) return 0;
    const auto* value = std::get_if<std::int32_t>(&*it);
    return value ? *value : 0;
}

QString FileStore::getText(const QString& key) const {
    const auto it = values_.constFind(key);
    if (it == values_.constEnd()) return {};
    const auto* value = std::get_if<QString>(&*it);
    return value ? *value : QString();
}

void FileStore::setInt(const QString& key, std::int32_t value) { set(key, value); }

void FileStore::setText(const QString& key, const QString& value) { set(key, value); }

void FileStore::set(const QString& key, const Value& value) {
    const auto it = values_.constFind(key);
    // The same value again changes nothing on the disk, unless a write is owed there.
    if (it != values_.constEnd() && *it == value && !dirty_ && writer_ && writer_->sound()) return;
    values_.insert(key, value);
    commit();
}

void FileStore::deleteKey(const QString& key) {
    if (values_.remove(key) == 0) return;
    commit();
}

void FileStore::holdWrites() { ++holds_; }

void FileStore::releaseWrites() {
    if (holds_ > 0 && --holds_ == 0 && dirty_) commit();
}

void FileStore::commit() {
    dirty_ = true;
    if (holds_ > 0) return;
    dirty_ = false;
    if (!writer_) {
        // An unreadable file could not be moved aside: nothing is saved this time.
        lastCommitOk_ = false;
        return;
    }
    QJsonObject object;
    for (auto it = values_.constBegin(); it != values_.constEnd(); ++it) {
        if (const auto* i = std::get_if<std::int32_t>(&*it))
            object.insert(it.key(), *i);
        else
            object.insert(it.key(), std::get<QString>(*it));
    }
    // An entry we cannot use: the whole original is kept before the first rewrite drops it.
    const QString copyAside = std::exchange(keepOriginalBeforeWrite_, false)
                                  ? path_ + QStringLiteral(".unreadable-") + timeStamp()
                                  : QString();
    writer_->write(QJsonDocument(object).toJson(QJsonDocument::Indented), copyAside);
}

} // namespace engine
