#include "settings_file.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace engine {

namespace {

bool isInt32(double d) {
    return std::isfinite(d) && d == std::trunc(d) &&
           d >= std::numeric_limits<std::int32_t>::min() &&
           d <= std::numeric_limits<std::int32_t>::max();
}

// How many members the table of a file holds, counted in its text: a key given twice is read
// once by the parser, so the table it gives holds fewer. The bytes must parse as a table.
qsizetype membersWritten(const QByteArray& bytes) {
    qsizetype members = 0;
    int depth = 0;
    bool inText = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (inText) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ':' && depth == 1) {
            ++members;
        }
    }
    return members;
}

} // namespace

std::optional<ParsedSettings> parseSettingsFile(const QByteArray& bytes, QString* reason) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        *reason = error.error != QJsonParseError::NoError
                      ? QStringLiteral("is damaged: ") + error.errorString()
                      : QStringLiteral("does not hold a table of settings");
        return std::nullopt;
    }
    ParsedSettings parsed;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->isString())
            parsed.values.insert(it.key(), it->toString());
        else if (it->isDouble() && isInt32(it->toDouble()))
            parsed.values.insert(it.key(), static_cast<std::int32_t>(it->toDouble()));
        else
            parsed.wrongTypes = true;
    }
    // Only the last value of a key given twice is read; the others are dropped as well.
    if (membersWritten(bytes) != object.size()) parsed.wrongTypes = true;
    return parsed;
}

} // namespace engine
