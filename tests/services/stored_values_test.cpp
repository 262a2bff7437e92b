// What the screens make of the values a settings file holds: a record no quiz could end with,
// and a language the game does not have, count as none. Both builds read them this way.

#include "engine/settings_merge.h"
#include "services/settings_keys.h"

#include <QTest>

namespace {

engine::SettingsValues recordOf(std::int32_t mode, std::int32_t correct, std::int32_t wrong,
                                std::int32_t seconds) {
    return {{settings::correctKey(mode), correct},
            {settings::wrongKey(mode), wrong},
            {settings::secondsKey(mode), seconds}};
}

} // namespace

class StoredValuesTest : public QObject {
    Q_OBJECT
private slots:
    void recordCountsOnlyWhenPossible_data();
    void recordCountsOnlyWhenPossible();
    void languageCountsOnlyWhenKnown_data();
    void languageCountsOnlyWhenKnown();
};

void StoredValuesTest::recordCountsOnlyWhenPossible_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("counts");
    constexpr int kMin = std::numeric_limits<std::int32_t>::min();
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    QTest::newRow("all right") << 10 << 10 << 0 << 12 << true;
    QTest::newRow("all wrong") << 100 << 0 << 100 << 300 << true;
    QTest::newRow("no seconds") << 25 << 20 << 5 << 0 << true;
    QTest::newRow("longest time") << 75 << 70 << 5 << kMax << true;
    QTest::newRow("one second below 0") << 25 << 20 << 5 << -1 << false;
    QTest::newRow("lowest seconds") << 25 << 20 << 5 << kMin << false;
    QTest::newRow("one right too many") << 10 << 11 << -1 << 12 << false;
    QTest::newRow("one wrong too many") << 10 << -1 << 11 << 12 << false;
    QTest::newRow("500 right, -490 wrong") << 10 << 500 << -490 << 12 << false;
    QTest::newRow("one answer short") << 50 << 40 << 9 << 90 << false;
    QTest::newRow("one answer over") << 50 << 40 << 11 << 90 << false;
    // Sums that wrap around in 32 bits to the quiz length.
    QTest::newRow("sum wraps to the length") << 10 << kMax << kMin + 11 << 12 << false;
    QTest::newRow("another length's record") << 25 << 10 << 0 << 12 << false;
}

void StoredValuesTest::recordCountsOnlyWhenPossible() {
    QFETCH(int, mode);
    QFETCH(int, correct);
    QFETCH(int, wrong);
    QFETCH(int, seconds);
    QFETCH(bool, counts);
    const engine::SettingsValues values = recordOf(mode, correct, wrong, seconds);
    const auto record = settings::readRecord(engine::ValuesReader(values), mode);
    QCOMPARE(record.has_value(), counts);
    if (counts) {
        QCOMPARE(record->correct, correct);
        QCOMPARE(record->wrong, wrong);
        QCOMPARE(record->seconds, seconds);
    }

    // The game's own write replaces a record that does not count, whatever it says; one that
    // counts stays against a worse game.
    engine::SettingsChange worse;
    worse.keys.insert(settings::correctKey(mode), 0);
    worse.keepIf = [mode](const engine::KeyValueReader& stored) {
        const auto old = settings::readRecord(stored, mode);
        return !old || settings::beatsRecord(0, 1, old->correct, old->seconds);
    };
    const engine::SettingsValues after = engine::applyChanges(values, {worse});
    QCOMPARE(after.value(settings::correctKey(mode)) == engine::SettingsValue(0),
             !counts || correct == 0);
}

void StoredValuesTest::languageCountsOnlyWhenKnown_data() {
    QTest::addColumn<engine::SettingsValues>("values");
    QTest::addColumn<QString>("language");
    const QString key = settings::kLanguage;
    QTest::newRow("none stored") << engine::SettingsValues{} << QString();
    QTest::newRow("English") << engine::SettingsValues{{key, QStringLiteral("en")}}
                             << QStringLiteral("en");
    QTest::newRow("Traditional Chinese")
        << engine::SettingsValues{{key, QStringLiteral("zhtw")}} << QStringLiteral("zhtw");
    QTest::newRow("upper case") << engine::SettingsValues{{key, QStringLiteral("EN")}} << QString();
    QTest::newRow("with a space") << engine::SettingsValues{{key, QStringLiteral("en ")}}
                                  << QString();
    QTest::newRow("no such code") << engine::SettingsValues{{key, QStringLiteral("xx")}}
                                  << QString();
    QTest::newRow("a number") << engine::SettingsValues{{key, 5}} << QString();
}

void StoredValuesTest::languageCountsOnlyWhenKnown() {
    QFETCH(engine::SettingsValues, values);
    QFETCH(QString, language);
    QCOMPARE(settings::storedLanguage(engine::ValuesReader(values)), language);
}

QTEST_MAIN(StoredValuesTest)
#include "stored_values_test.moc"
