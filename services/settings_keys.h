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

// Whether the game keeps something under this key. A settings file that grows too large
// loses the other keys first (a newer version's, another program's), never these: a new kind
// of stored value adds its keys here.
bool isGameKey(const QString& key);

struct Record {
    std::int32_t correct = 0;
    std::int32_t wrong = 0;
    std::int32_t seconds = 0;
};

// Whether a quiz of `mode` questions could have ended with this record: right and wrong
// answers each from 0 to the quiz length and together the length, the seconds not below 0.
bool isPossibleRecord(const Record& record, std::int32_t mode);
// The record of a quiz length, the one way every screen reads it: it counts only when all
// three of its keys are stored and together they make a possible record. One that cannot be
// (a damaged or edited file) counts as none: not shown, and beaten by any real result.
std::optional<Record> readRecord(const engine::KeyValueReader& store, std::int32_t mode);

// The stored language, when it is one of the game's languages; empty otherwise (no language
// stored, or a value that names none of them), which every screen takes as no language.
QString storedLanguage(const engine::KeyValueReader& store);
// Whether a game of `correct` answers in `seconds` makes a new record over the old one: more
// correct answers, or as many in fewer seconds.
bool beatsRecord(std::int32_t correct, std::int32_t seconds, std::int32_t oldCorrect,
                 std::int32_t oldSeconds);
// The three keys reach the disk together, and only while the game still beats the record
// stored at that moment (another copy of the game may have stored a better one since).
void writeRecord(engine::KeyValueStore& store, std::int32_t mode, std::int32_t correct,
                 std::int32_t seconds);

} // namespace settings
