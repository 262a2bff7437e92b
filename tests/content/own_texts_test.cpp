// The check of a language's own-text table against the game's keys and the English texts:
// a missing or unknown key and a translation that drops, adds or renumbers a placeholder
// are named; placeholders in another order, or a per cent sign that is not one, pass.

#include "readers/content_parsers.h"

#include <QTest>

class OwnTextsTest : public QObject {
    Q_OBJECT
private slots:
    void placeholders_data();
    void placeholders();
    void keys();
};

void OwnTextsTest::placeholders_data() {
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("sound");
    QTest::newRow("same") << "%1 of %2"
                          << "%1 / %2" << true;
    QTest::newRow("other order") << "%1 of %2"
                                 << "%2: %1" << true;
    QTest::newRow("side by side") << "%1%2"
                                  << "%2%1" << true;
    QTest::newRow("a per cent sign") << "100 % done, %1"
                                     << "%1, 100% fertig" << true;
    QTest::newRow("at the very end") << "left: %1"
                                     << "%" << false;
    QTest::newRow("dropped") << "%1 of %2"
                             << "%1" << false;
    QTest::newRow("added") << "%1"
                           << "%1 %2" << false;
    QTest::newRow("renumbered") << "%1"
                                << "%2" << false;
    QTest::newRow("twice") << "%1"
                           << "%1 %1" << false;
    QTest::newRow("none in either") << "Done"
                                    << "Fertig" << true;
}

void OwnTextsTest::placeholders() {
    QFETCH(QString, english);
    QFETCH(QString, translation);
    QFETCH(bool, sound);
    const QStringList keys{QStringLiteral("k")};
    const content::OwnTexts en{keys, {{QStringLiteral("k"), english}}};
    const content::OwnTexts xx{keys, {{QStringLiteral("k"), translation}}};
    const QStringList problems = content::ownTextsProblems(xx, keys, &en, QStringLiteral("xx.tsv"));
    QCOMPARE(problems.isEmpty(), sound);
    if (!sound)
        QVERIFY2(problems.first().contains(QLatin1String("placeholders")),
                 qPrintable(problems.first()));
}

void OwnTextsTest::keys() {
    const QStringList keys{QStringLiteral("a"), QStringLiteral("b")};
    const content::OwnTexts table{
        {QStringLiteral("a"), QStringLiteral("c")},
        {{QStringLiteral("a"), QStringLiteral("A")}, {QStringLiteral("c"), QStringLiteral("C")}}};
    const QStringList problems =
        content::ownTextsProblems(table, keys, nullptr, QStringLiteral("xx.tsv"));
    QCOMPARE(problems, (QStringList{QStringLiteral("xx.tsv: has no text for \"b\""),
                                    QStringLiteral("xx.tsv: \"c\" is not a text of the game")}));
}

QTEST_GUILESS_MAIN(OwnTextsTest)
#include "own_texts_test.moc"
