#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace engine {

// A value of the settings file: a 32-bit integer or a text.
using SettingsValue = std::variant<std::int32_t, QString>;

// What the bytes of a settings file hold: the entries of a type the store keeps, and whether
// others were dropped (a key given twice counts as dropped).
struct ParsedSettings {
    QHash<QString, SettingsValue> values;
    bool wrongTypes = false;
};

// Nothing, with the reason, when the bytes hold no table.
std::optional<ParsedSettings> parseSettingsFile(const QByteArray& bytes, QString* reason);

} // namespace engine
