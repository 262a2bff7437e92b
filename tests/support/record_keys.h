#pragma once

#include "services/settings_keys.h"

#include <QStringList>
#include <utility>

// Every set of a quiz length's three record keys that a file can hold, named for its keys
// ("correct, seconds"): a record counts only for the set of all three.
inline QList<std::pair<QByteArray, QStringList>> recordKeySets(std::int32_t mode) {
    const QStringList keys{settings::correctKey(mode), settings::wrongKey(mode),
                           settings::secondsKey(mode)};
    const char* names[] = {"correct", "wrong", "seconds"};
    QList<std::pair<QByteArray, QStringList>> sets;
    for (int bits = 0; bits < 8; ++bits) {
        QByteArray name;
        QStringList stored;
        for (int k = 0; k < 3; ++k) {
            if (!(bits & (1 << k))) continue;
            name += (name.isEmpty() ? "" : ", ") + QByteArray(names[k]);
            stored << keys[k];
        }
        sets.push_back({name.isEmpty() ? QByteArray("no key") : name, stored});
    }
    return sets;
}
