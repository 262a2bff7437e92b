#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace engine {

// Reading a set of stored values.
class KeyValueReader {
public:
    virtual ~KeyValueReader() = default;

    virtual bool hasKey(const QString& key) const = 0;
    virtual std::int32_t getInt(const QString& key) const = 0;
    virtual QString getText(const QString& key) const = 0;
};

// The device's persistent store of texts and 32-bit integers.
class KeyValueStore : public KeyValueReader {
public:
    // Asked of what is stored at the moment a group of writes is saved: false drops the group.
    using KeepIf = std::function<bool(const KeyValueReader& stored)>;

    virtual void setInt(const QString& key, std::int32_t value) = 0;
    virtual void setText(const QString& key, const QString& value) = 0;
    virtual void deleteKey(const QString& key) = 0;

    // Writes made between holdWrites() and releaseWrites() reach the disk together, so a group
    // of keys is never seen half written. With keepIf, the group is saved only while keepIf
    // holds for the values stored at that moment (another copy of the game may have written
    // since this one read them); it is asked again at every later save of the group.
    virtual void holdWrites(KeepIf keepIf = {}) { (void)keepIf; }
    virtual void releaseWrites() {}

    // What is known to be stored for good: without the writes that have not reached the disk.
    // Never waits for a write on its way there.
    virtual const KeyValueReader& saved() const { return *this; }
};

// Groups the writes of one scope into a single durable commit.
class WriteGroup {
public:
    explicit WriteGroup(KeyValueStore& store, KeyValueStore::KeepIf keepIf = {}) : store_(store) {
        store_.holdWrites(std::move(keepIf));
    }
    ~WriteGroup() { store_.releaseWrites(); }
    WriteGroup(const WriteGroup&) = delete;
    WriteGroup& operator=(const WriteGroup&) = delete;

private:
    KeyValueStore& store_;
};

} // namespace engine
