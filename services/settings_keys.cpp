#include "settings_keys.h"

#include "engine/key_value_store.h"
#include "languages.h"
#include "learning_history.h"

#include <algorithm>

namespace settings {

bool isQuizMode(std::int32_t questionCount) {
    return std::find(kQuizModes.begin(), kQuizModes.end(), questionCount) != kQuizModes.end();
}

QString correctKey(std::int32_t mode) {
    return QStringLiteral("oikEnnatys") + QString::number(mode);
}
QString wrongKey(std::int32_t mode) {
    return QStringLiteral("vaarEnnatys") + QString::number(mode);
}
QString secondsKey(std::int32_t mode) {
    return QStringLiteral("timeEnnatys") + QString::number(mode);
}

bool isGameKey(const QString& key) {
    if (key == kLanguage || key == kQuestionCount || learning::isHistoryKey(key)) return true;
    return std::any_of(kQuizModes.begin(), kQuizModes.end(), [&key](std::int32_t mode) {
        return key == correctKey(mode) || key == wrongKey(mode) || key == secondsKey(mode);
    });
}

std::optional<Record> readRecord(const engine::KeyValueReader& store, std::int32_t mode) {
    if (!store.hasKey(correctKey(mode)) || !store.hasKey(wrongKey(mode)) ||
        !store.hasKey(secondsKey(mode)))
        return std::nullopt;
    Record record;
    record.correct = store.getInt(correctKey(mode));
    record.wrong = store.getInt(wrongKey(mode));
    record.seconds = store.getInt(secondsKey(mode));
    if (!isPossibleRecord(record, mode)) return std::nullopt;
    return record;
}

bool isPossibleRecord(const Record& record, std::int32_t mode) {
    const auto withinQuiz = [mode](std::int32_t count) { return count >= 0 && count <= mode; };
    return withinQuiz(record.correct) && withinQuiz(record.wrong) &&
           std::int64_t{record.correct} + record.wrong == mode && record.seconds >= 0;
}

QString storedLanguage(const engine::KeyValueReader& store) {
    const QString code = store.getText(kLanguage);
    bool known = false;
    forEachLanguageOf(code, [&known](const Language&) { known = true; });
    return known ? code : QString();
}

bool beatsRecord(std::int32_t correct, std::int32_t seconds, std::int32_t oldCorrect,
                 std::int32_t oldSeconds) {
    return correct > oldCorrect || (correct == oldCorrect && seconds < oldSeconds);
}

void writeRecord(engine::KeyValueStore& store, std::int32_t mode, std::int32_t correct,
                 std::int32_t seconds) {
    const auto stillBeats = [mode, correct, seconds](const engine::KeyValueReader& stored) {
        const auto old = readRecord(stored, mode);
        return !old || beatsRecord(correct, seconds, old->correct, old->seconds);
    };
    engine::WriteGroup group(store, stillBeats);
    store.setInt(correctKey(mode), correct);
    store.setInt(wrongKey(mode), mode - correct);
    store.setInt(secondsKey(mode), seconds);
}

} // namespace settings
