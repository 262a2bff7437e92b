// How one copy's changes meet what other copies stored meanwhile: the rule every store of the
// game (the settings file, the browser's database) saves by.

#include "engine/settings_merge.h"
#include "services/settings_keys.h"

#include <QTest>

using engine::applyChanges;
using engine::SettingsChange;
using engine::SettingsValues;

namespace {

SettingsChange set(const QString& key, const engine::SettingsValue& value) {
    SettingsChange change;
    change.keys.insert(key, value);
    return change;
}

SettingsChange removed(const QString& key) {
    SettingsChange change;
    change.keys.insert(key, std::nullopt);
    return change;
}

// A record of 25 as the game writes it: kept only while it beats the stored one.
SettingsChange record25(std::int32_t correct, std::int32_t seconds) {
    SettingsChange change;
    change.keys.insert(settings::correctKey(25), correct);
    change.keys.insert(settings::wrongKey(25), 25 - correct);
    change.keys.insert(settings::secondsKey(25), seconds);
    change.keepIf = [correct, seconds](const engine::KeyValueReader& stored) {
        const auto old = settings::readRecord(stored, 25);
        return !old || settings::beatsRecord(correct, seconds, old->correct, old->seconds);
    };
    return change;
}

SettingsValues record25Values(std::int32_t correct, std::int32_t seconds) {
    return {{settings::correctKey(25), correct},
            {settings::wrongKey(25), 25 - correct},
            {settings::secondsKey(25), seconds}};
}

SettingsValues with(SettingsValues values, const SettingsValues& more) {
    values.insert(more);
    return values;
}

} // namespace

class SettingsMergeTest : public QObject {
    Q_OBJECT
private slots:
    void changesMeetTheStoredValues_data();
    void changesMeetTheStoredValues();
};

void SettingsMergeTest::changesMeetTheStoredValues_data() {
    QTest::addColumn<SettingsValues>("stored");
    QTest::addColumn<std::vector<SettingsChange>>("changes");
    QTest::addColumn<SettingsValues>("saved");
    const QString lang = settings::kLanguage;
    const QString count = settings::kQuestionCount;
    const SettingsValues other{{lang, QStringLiteral("de")}, {count, 50}};

    QTest::newRow("another copy's keys stay beside this copy's")
        << other << std::vector{set(QStringLiteral("mine"), 1)}
        << with(other, {{QStringLiteral("mine"), 1}});
    QTest::newRow("a key this copy set replaces the stored one")
        << other << std::vector{set(count, 25)} << with(other, {{count, 25}});
    QTest::newRow("a key this copy deleted goes")
        << other << std::vector{removed(lang)} << SettingsValues{{count, 50}};
    QTest::newRow("later changes win, in order")
        << other << std::vector{removed(lang), set(lang, QStringLiteral("fi")), set(count, 10)}
        << SettingsValues{{lang, QStringLiteral("fi")}, {count, 10}};
    QTest::newRow("a first record")
        << other << std::vector{record25(3, 20)} << with(other, record25Values(3, 20));
    QTest::newRow("a worse record than the stored one is left out")
        << record25Values(6, 40) << std::vector{record25(3, 20), set(count, 25)}
        << with(record25Values(6, 40), {{count, 25}});
    QTest::newRow("as many right in fewer seconds wins")
        << record25Values(6, 40) << std::vector{record25(6, 35)} << record25Values(6, 35);
    QTest::newRow("a tie is no new record")
        << record25Values(6, 40) << std::vector{record25(6, 40)} << record25Values(6, 40);
    QTest::newRow("each group meets the changes before it")
        << SettingsValues{} << std::vector{record25(6, 40), record25(5, 10)}
        << record25Values(6, 40);
    QTest::newRow("a partly stored record counts as none")
        << SettingsValues{{settings::correctKey(25), 20}, {settings::secondsKey(25), 1}}
        << std::vector{record25(3, 20)} << record25Values(3, 20);
}

void SettingsMergeTest::changesMeetTheStoredValues() {
    QFETCH(SettingsValues, stored);
    QFETCH(std::vector<SettingsChange>, changes);
    QFETCH(SettingsValues, saved);
    QCOMPARE(applyChanges(stored, changes), saved);
}

QTEST_GUILESS_MAIN(SettingsMergeTest)

#include "settings_merge_test.moc"
