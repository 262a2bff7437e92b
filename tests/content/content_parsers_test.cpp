// What the readers of the text files refuse: a file that is not UTF-8 (a bad byte, an
// overlong or surrogate sequence, a byte-order mark) and, in a language's own-text table, a
// missing or unknown key or a translation that drops, adds or renumbers a placeholder;
// placeholders in another order, or a per cent sign that is not one, pass.

#include "readers/content_parsers.h"

#include <QTest>

class ContentParsersTest : public QObject {
    Q_OBJECT
private slots:
    void utf8_data();
    void utf8();
    void blankQuestion_data();
    void blankQuestion();
    void placeholders_data();
    void placeholders();
    void keys();
};

void ContentParsersTest::utf8_data() {
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<bool>("sound");
    QTest::newRow("ascii") << QByteArray("Hydrogen?") << true;
    QTest::newRow("cyrillic and thai") << QByteArray("Водород? ไฮโดรเจน") << true;
    QTest::newRow("a stray byte") << QByteArray("Hydrogen\xff?") << false;
    QTest::newRow("cut in a character") << QByteArray("Водо\xd1") << false;
    QTest::newRow("overlong") << QByteArray("a\xc0\x80") << false;
    QTest::newRow("surrogate") << QByteArray("a\xed\xa0\x80") << false;
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf"
                                                   "Hydrogen?")
                                     << false;
}

// A bank whose first question is `first`, the others plain.
void ContentParsersTest::utf8() {
    QFETCH(QByteArray, first);
    QFETCH(bool, sound);
    QByteArray bank = first + '\n';
    for (int i = 1; i < content::kQuestions; ++i)
        bank += "Question " + QByteArray::number(i) + "\r\n";
    QStringList problems;
    const auto questions = content::parseBank(bank, QStringLiteral("xx.txt"), problems);
    QCOMPARE(questions.has_value(), sound);
    if (!sound) {
        QCOMPARE(problems, QStringList{QStringLiteral("xx.txt: is not UTF-8 text")});
        return;
    }
    QCOMPARE(questions->size(), content::kQuestions);
    QCOMPARE(questions->first(), QString::fromUtf8(first));
    QCOMPARE(questions->last(), QStringLiteral("Question %1").arg(content::kQuestions - 1));
}

// A blank line anywhere is refused, and named: the first line, one among them, the last
// question, a line after the last question.
void ContentParsersTest::blankQuestion_data() {
    QTest::addColumn<int>("blankLine");
    QTest::addColumn<QByteArray>("blank");
    QTest::newRow("first") << 1 << QByteArray("");
    QTest::newRow("spaces and a tab") << 3 << QByteArray(" \t ");
    QTest::newRow("a carriage return alone") << 77 << QByteArray("\r");
    QTest::newRow("the last question") << content::kQuestions << QByteArray("");
    QTest::newRow("after the last question") << content::kQuestions + 1 << QByteArray("");
}

void ContentParsersTest::blankQuestion() {
    QFETCH(int, blankLine);
    QFETCH(QByteArray, blank);
    QByteArray bank;
    for (int i = 1; i <= std::max(content::kQuestions, blankLine); ++i)
        bank += (i == blankLine ? blank : "Question " + QByteArray::number(i)) + '\n';
    QStringList problems;
    QVERIFY(!content::parseBank(bank, QStringLiteral("xx.txt"), problems));
    QCOMPARE(problems,
             QStringList{QStringLiteral("xx.txt:%1: the question is empty").arg(blankLine)});
}

void ContentParsersTest::placeholders_data() {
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

void ContentParsersTest::placeholders() {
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

void ContentParsersTest::keys() {
    const QStringList keys{QStringLiteral("a"), QStringLiteral("b")};
    const content::OwnTexts table{
        {QStringLiteral("a"), QStringLiteral("c")},
        {{QStringLiteral("a"), QStringLiteral("A")}, {QStringLiteral("c"), QStringLiteral("C")}}};
    const QStringList problems =
        content::ownTextsProblems(table, keys, nullptr, QStringLiteral("xx.tsv"));
    QCOMPARE(problems, (QStringList{QStringLiteral("xx.tsv: has no text for \"b\""),
                                    QStringLiteral("xx.tsv: \"c\" is not a text of the game")}));
}

QTEST_GUILESS_MAIN(ContentParsersTest)
#include "content_parsers_test.moc"
