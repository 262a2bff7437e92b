#include "shared.h"

#include "engine/file_store.h"
#include "engine/key_value_store.h"
#include "services/settings_keys.h"

#include <QCoreApplication>
#include <cstdio>

namespace bench {

void progress(const QString& what) {
    std::fprintf(stderr, "bench: %s\n", qPrintable(what));
    std::fflush(stderr);
}

std::nullopt_t failed(const QString& what) {
    progress(what);
    return std::nullopt;
}

QString workFolderTemplate() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/bench-XXXXXX");
}

void storeLanguage(const QString& folder, const QString& language, int questions) {
    engine::FileStore store(folder);
    engine::WriteGroup group(store);
    store.setText(settings::kLanguage, language);
    if (questions) store.setInt(settings::kQuestionCount, questions);
}

void clearRecord(engine::KeyValueStore& store, int mode) {
    engine::WriteGroup group(store);
    store.deleteKey(settings::correctKey(mode));
    store.deleteKey(settings::wrongKey(mode));
    store.deleteKey(settings::secondsKey(mode));
}

} // namespace bench
