#include "settings_merge.h"

namespace engine {

SettingsValues applyChanges(SettingsValues stored, const std::vector<SettingsChange>& changes) {
    for (const SettingsChange& change : changes) {
        if (change.keepIf && !change.keepIf(ValuesReader(stored))) continue;
        for (auto it = change.keys.constBegin(); it != change.keys.constEnd(); ++it) {
            if (it.value())
                stored.insert(it.key(), *it.value());
            else
                stored.remove(it.key());
        }
    }
    return stored;
}

bool ValuesReader::hasKey(const QString& key) const { return values_.contains(key); }

std::int32_t ValuesReader::getInt(const QString& key) const {
    const auto it = values_.constFind(key);
    const auto* value = it == values_.constEnd() ? nullptr : std::get_if<std::int32_t>(&*it);
    return value ? *value : 0;
}

QString ValuesReader::getText(const QString& key) const {
    const auto it = values_.constFind(key);
    const auto* value = it == values_.constEnd() ? nullptr : std::get_if<QString>(&*it);
    return value ? *value : QString();
}

} // namespace engine
