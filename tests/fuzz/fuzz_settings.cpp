// The settings file reader: any bytes give a table of settings or a reason, and a table it
// gives is read back the same after the store writes it out.

#include "fuzz_input.h"
#include "readers/settings_file.h"

#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString reason;
    const auto parsed = engine::parseSettingsFile(fuzzInput(data, size), &reason);
    FUZZ_EXPECT(parsed.has_value() == reason.isEmpty());
    if (!parsed) return 0;
    // Written as FileStore writes it.
    QJsonObject object;
    for (auto it = parsed->values.constBegin(); it != parsed->values.constEnd(); ++it) {
        if (const auto* number = std::get_if<std::int32_t>(&*it))
            object.insert(it.key(), *number);
        else
            object.insert(it.key(), std::get<QString>(*it));
    }
    QString again;
    const auto reread =
        engine::parseSettingsFile(QJsonDocument(object).toJson(QJsonDocument::Compact), &again);
    FUZZ_EXPECT(reread.has_value());
    FUZZ_EXPECT(!reread->wrongTypes);
    FUZZ_EXPECT(reread->values == parsed->values);
    return 0;
}
