// The one language table against the screens' fixed names: every language has its button
// handler (StartGame<CODE>) and, but Finnish, its bank field (kyssarit<CODE>) wired to its
// own code; no handler or bank field lacks a row; each place on the language screen is taken
// once. A language half added fails here.

#include "../support/fakes.h"
#include "engine/content_files.h"
#include "game/manager.h"
#include "menus/language_controller.h"
#include "services/game_content.h"
#include "services/languages.h"
#include "services/settings_keys.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSet>
#include <QTest>

namespace {

QSet<QString> tableCodes() {
    QSet<QString> codes;
    for (const Language& language : kLanguages)
        codes.insert(QLatin1String(language.code));
    return codes;
}

} // namespace

class LanguageTableTest : public QObject {
    Q_OBJECT
private slots:
    void everyLanguageIsWired_data();
    void everyLanguageIsWired();
    void nothingWithoutARow();
    void buttonsStandInTheirPlaces();
};

void LanguageTableTest::everyLanguageIsWired_data() {
    QTest::addColumn<QString>("code");
    for (const Language& language : kLanguages)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

void LanguageTableTest::everyLanguageIsWired() {
    QFETCH(QString, code);
    // Its button stores its own code and goes on to the quiz menu.
    fakes::MemoryStore store;
    fakes::RecordingLoader loader;
    engine::Services services;
    services.store = &store;
    services.screens = &loader;
    LanguageController languages;
    languages.attach(services);
    QVERIFY(fakes::press(languages, qPrintable(LanguageController::handlerOf(code))));
    QCOMPARE(store.getText(settings::kLanguage), code);
    QCOMPARE(loader.loads, QStringList{QStringLiteral("GameMenu")});

    // Its bank field gets its own language's bank from the content.
    ContentCatalog catalog;
    for (const QString& each : tableCodes())
        catalog.banks.insert(each, {each + QStringLiteral(" question")});
    const engine::ContentFiles files(QStringLiteral(":/nowhere"));
    GameContent content(catalog, files);
    Manager manager;
    manager.setContent(&content);
    const QStringList expected{code + QStringLiteral(" question")};
    if (code == QLatin1String("fi")) {
        QCOMPARE(manager.kyssarit, expected);
        QVERIFY(!manager.property("kyssaritFI").isValid());
    } else {
        const QByteArray field = "kyssarit" + code.toUpper().toLatin1();
        QCOMPARE(manager.property(field.constData()).toStringList(), expected);
    }
}

void LanguageTableTest::nothingWithoutARow() {
    const QSet<QString> codes = tableCodes();
    QCOMPARE(codes.size(), int(kLanguages.size()));
    const QMetaObject& languages = LanguageController::staticMetaObject;
    int handlers = 0;
    for (int i = languages.methodOffset(); i < languages.methodCount(); ++i) {
        const QString name = QString::fromLatin1(languages.method(i).name());
        if (!name.startsWith(QLatin1String("StartGame"))) continue;
        ++handlers;
        QVERIFY2(codes.contains(name.mid(9).toLower()), qPrintable(name + " has no row"));
    }
    QCOMPARE(handlers, int(kLanguages.size()));
    const QMetaObject& game = Manager::staticMetaObject;
    int banks = 0;
    for (int i = game.propertyOffset(); i < game.propertyCount(); ++i) {
        const QString name = QString::fromLatin1(game.property(i).name());
        if (!name.startsWith(QLatin1String("kyssarit")) || name == QLatin1String("kyssarit"))
            continue;
        ++banks;
        QVERIFY2(codes.contains(name.mid(8).toLower()), qPrintable(name + " has no row"));
    }
    QCOMPARE(banks, int(kLanguages.size()) - 1);
}

void LanguageTableTest::buttonsStandInTheirPlaces() {
    const QVariantList buttons = LanguageController().buttons();
    QCOMPARE(buttons.size(), int(kLanguages.size()));
    for (const Language& language : kLanguages) {
        const QVariantList button = buttons.value(language.place).toList();
        QCOMPARE(button.value(0).toString(), QString::fromUtf8(language.ownName));
        QCOMPARE(button.value(1).toString(),
                 LanguageController::handlerOf(QLatin1String(language.code)));
    }
}

QTEST_MAIN(LanguageTableTest)
#include "language_table_test.moc"
