#pragma once

// What every figure of the benchmark shares: the quiz it plays, the window, the languages,
// the folders it works in and how it says what it is doing.

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace engine {
class KeyValueStore;
}

namespace bench {

// Five scripts: Latin, Cyrillic, Devanagari, Thai, Japanese (bench/CMakeLists.txt, where the
// baseline's screens for them are written).
inline const QStringList kLanguages = QStringLiteral(BENCH_LANGUAGES).split(QLatin1Char(','));
constexpr int kQuizLength = 10;
constexpr int kIdleSeconds = 10;
inline const QSize kWindowSize(1170, 540);

inline QString windowSizeText() {
    return QStringLiteral("%1x%2").arg(kWindowSize.width()).arg(kWindowSize.height());
}

// A line on stderr, so that a long run shows where it is.
void progress(const QString& what);
// Says what failed; for the measurements that give an optional.
std::nullopt_t failed(const QString& what);

// Folders for settings and texts beside the program, on the disk the build is on: a store
// in a memory file system would make the durable write free.
QString workFolderTemplate();

void storeLanguage(const QString& folder, const QString& language, int questions = 0);
void clearRecord(engine::KeyValueStore& store, int mode);

} // namespace bench
