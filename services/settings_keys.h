#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace engine {
class KeyValueReader;
class KeyValueStore;
} // namespace engine

// Every key the game keeps on the device, and the records stored under them.
namespace settings {

inline const QString kLanguage = QStringLiteral("lang");
inline const QString kQuestionCount = QStringLiteral("kysymyksiaAlussa");

// The quiz lengths; each keeps one record.
inline constexpr std::array<std::int32_t, 5> kQuizModes{10, 25, 50, 75, 100};

bool isQuizMode(std::int32_t questionCount);

QString correctKey(std::int32_t mode);
QString wrongKey(std::int32_t mode);
QString secondsKey(std::int32_t mode);

struct Record {
    std::int32_t correct = 0;
    std::int32_t wrong = 0;
    std::int32_t seconds = 0;
};

// A record counts only when all three of its keys are stored.
std::optional<Record> readRecord(const engine::KeyValueReader& store, std::int32_t mode);
// Whether a game of `correct` answers in `seconds` makes a new record over the old one: more
// correct answers, or as many in fewer seconds.
bool beatsRecord(std::int32_t correct, std::int32_t seconds, std::int32_t oldCorrect,
                 std::int32_t oldSeconds);
// The three keys reach the disk together, and only while the game still beats the record
// stored at that moment (another copy of the game may have stored a better one since).
void writeRecord(engine::KeyValueStore& store, std::int32_t mode, std::int32_t correct,
                 std::int32_t seconds);

} // namespace settings
