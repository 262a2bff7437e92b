#pragma once

#include "key_value_store.h"
#include "readers/settings_file.h"

#include <QHash>
#include <optional>
#include <vector>

namespace engine {

using SettingsValues = QHash<QString, SettingsValue>;

// One write of this copy of the game, or a held group of them: the keys it set (nothing for a
// deleted key), and the condition the values stored at saving time must meet.
struct SettingsChange {
    QHash<QString, std::optional<SettingsValue>> keys;
    KeyValueStore::KeepIf keepIf;
};

// How several copies of the game (or tabs of a browser) share one set of settings: each save
// starts from the values stored at that moment, and applies only what this copy changed, in
// the order it changed them; a group whose condition no longer holds on what is stored is
// left out, so a worse record never replaces a better one, whichever copy saves last.
// The caller holds whatever lock keeps other copies out between the read and the write.
SettingsValues applyChanges(SettingsValues stored, const std::vector<SettingsChange>& changes);

// Reads a set of values as a store would.
class ValuesReader final : public KeyValueReader {
public:
    explicit ValuesReader(const SettingsValues& values) : values_(values) {}
    bool hasKey(const QString& key) const override;
    std::int32_t getInt(const QString& key) const override;
    QString getText(const QString& key) const override;

private:
    const SettingsValues& values_;
};

} // namespace engine
