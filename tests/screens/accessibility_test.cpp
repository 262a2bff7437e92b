// What a screen reader gets from the game, read through Qt's accessibility interfaces as an
// assistive tool reads them: every button has its role and a name in the player's language,
// a cell reads its symbol and number, the question and the counters say what they are,
// nothing hidden is in the tree, and each question, outcome and the results are announced
// (what readers do with the announcements: tests/accessibility/spoken_events_test.py).

#include "../support/screen_harness.h"
#include "engine/announcer.h"
#include "game/manager.h"
#include "game/spoken_feedback.h"
#include "services/game_content.h"
#include "services/settings_keys.h"

#include <QAccessible>
#include <QLocale>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

struct Node {
    QAccessible::Role role;
    QString name;
    QString description;
    QObject* object;
};

// The accessible tree under the window, as a flat list; what it holds hidden goes to `hidden`.
void collect(QAccessibleInterface* at, QList<Node>& into, QStringList& hidden, int depth = 0) {
    if (!at || depth > 64) return;
    if (at->isValid()) {
        if (at->state().invisible)
            hidden << QStringLiteral("%1 \"%2\"")
                          .arg(int(at->role()))
                          .arg(at->text(QAccessible::Name));
        else
            into.push_back({at->role(), at->text(QAccessible::Name),
                            at->text(QAccessible::Description), at->object()});
    }
    for (int i = 0; i < at->childCount(); ++i)
        collect(at->child(i), into, hidden, depth + 1);
}

// The tree, checked to hold nothing that is not on the screen.
QList<Node> readTree(ScreenHarness& game) {
    QList<Node> nodes;
    QStringList hidden;
    collect(QAccessible::queryAccessibleInterface(&game.runtime().window()), nodes, hidden);
    if (!hidden.isEmpty()) qWarning("hidden in the tree: %s", qPrintable(hidden.join(u", ")));
    return hidden.isEmpty() ? nodes : QList<Node>();
}

const Node* nodeNamed(const QList<Node>& nodes, QAccessible::Role role, const QString& name) {
    for (const Node& node : nodes)
        if (node.role == role && node.name == name) return &node;
    return nullptr;
}

// The names of the tree's buttons that are empty, or none.
QStringList unnamedButtons(const QList<Node>& nodes) {
    QStringList faults;
    for (const Node& node : nodes)
        if (node.role == QAccessible::Button && node.name.trimmed().isEmpty())
            faults << (node.object ? node.object->objectName() : QStringLiteral("?"));
    return faults;
}

QString ownText(ScreenHarness& game, const QString& code, const char* key) {
    return game.session().content().ownTexts(code).value(QString::fromLatin1(key)).toString();
}

// What the screen's announcer has readers say, in order.
class Announcements {
public:
    explicit Announcements(ScreenHarness& game)
        : spy_(game.runtime().screens().currentScreen()->findChild<engine::Announcer*>(),
               &engine::Announcer::spoken) {}
    bool watching() const { return spy_.isValid(); }
    int count() const { return int(spy_.count()); }
    QString last() const { return spy_.isEmpty() ? QString() : spy_.last().at(0).toString(); }

private:
    QSignalSpy spy_;
};

QObject* field(const QObject* controller, const char* name) {
    return controller->property(name).value<QObject*>();
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gameScreen_data();
    void gameScreen();
    void quizMenu_data() { gameScreen_data(); }
    void quizMenu();
    void languageMenu();
};

void AccessibilityTest::initTestCase() {
    QVERIFY(loadGameContent());
    // As when a screen reader starts: the items make their accessible interfaces.
    QAccessible::setActive(true);
}

void AccessibilityTest::gameScreen_data() {
    QTest::addColumn<QString>("code");
    for (const char* code : {"en", "de", "ja", "hi"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void AccessibilityTest::gameScreen() {
    QFETCH(QString, code);
    ScreenHarness game;
    QVERIFY(game.startQuiz(code, 10, QSize(390, 844)));
    auto* manager = game.runtime().screens().currentScreen()->findChild<Manager*>();
    QTest::qWait(50);

    QList<Node> tree = readTree(game);
    QVERIFY2(unnamedButtons(tree).isEmpty(), qPrintable(unnamedButtons(tree).join(u' ')));
    // The board, a cell, the question and the counters, named in the player's language.
    QVERIFY(nodeNamed(tree, QAccessible::Grouping, ownText(game, code, "periodic_table")));
    QVERIFY(nodeNamed(tree, QAccessible::Button, QStringLiteral("H 1")));
    QVERIFY(nodeNamed(tree, QAccessible::Button, QStringLiteral("Og 118")));
    const QString question =
        ownText(game, code, "question") + QStringLiteral(": ") + manager->currentQuestion();
    QVERIFY2(nodeNamed(tree, QAccessible::StaticText, question), qPrintable(question));
    QVERIFY(nodeNamed(tree, QAccessible::StaticText,
                      ownText(game, code, "right_answers") + QStringLiteral(": 0")));
    QVERIFY(nodeNamed(tree, QAccessible::StaticText,
                      ownText(game, code, "wrong_answers") + QStringLiteral(": 0")));
    QVERIFY(nodeNamed(tree, QAccessible::StaticText,
                      ownText(game, code, "seconds") + QStringLiteral(": 0")));

    // The first question is announced once the screen has settled, then each outcome with
    // the question after it; the counters change in the tree.
    Announcements said(game);
    QVERIFY(said.watching());
    QTRY_COMPARE_WITH_TIMEOUT(said.count(), 1, 5000);
    QCOMPARE(said.last(), question);
    QVERIFY(game.tap(QStringLiteral("cell%1").arg(manager->currentAnswer())));
    QTRY_COMPARE(said.count(), 2);
    const QString asked =
        ownText(game, code, "question") + QStringLiteral(": ") + manager->currentQuestion();
    QCOMPARE(said.last(), SpokenFeedback::sentences({ownText(game, code, "answer_right"), asked}));
    const int wrongCell = manager->currentAnswer() == 1 ? 2 : 1;
    const QString rightName =
        manager->property("kyssarit").toStringList().value(manager->currentAnswer() - 1);
    QVERIFY(game.tap(QStringLiteral("cell%1").arg(wrongCell)));
    QTRY_COMPARE(said.count(), 3);
    QVERIFY2(said.last().startsWith(ownText(game, code, "answer_wrong").arg(rightName)),
             qPrintable(said.last()));
    tree = readTree(game);
    QVERIFY(nodeNamed(tree, QAccessible::StaticText,
                      ownText(game, code, "right_answers") + QStringLiteral(": 1")));
    // The right-answer line is read where it shows.
    QVERIFY(nodeNamed(tree, QAccessible::StaticText,
                      ownText(game, code, "right_cell_was")
                          .arg(rightName + QStringLiteral(" (") + manager->lastAnswerSymbol() +
                               QStringLiteral(")"))));
    // The clock's seconds go by without a word.
    QTest::qWait(2200);
    QCOMPARE(said.count(), 3);

    // The results panel's buttons, once the quiz is over.
    for (int i = 2; i < 10; ++i)
        QVERIFY(game.tap(QStringLiteral("cell%1").arg(manager->currentAnswer())));
    QVERIFY(QTest::qWaitFor([&] { return game.onScreen(game.find(QStringLiteral("tryAgain"))); },
                            3000));
    tree = readTree(game);
    QVERIFY2(unnamedButtons(tree).isEmpty(), qPrintable(unnamedButtons(tree).join(u' ')));
    for (const char* label : {"uusi", "valikkoon"}) {
        const QString name = field(manager, label)->property("text").toString();
        QVERIFY2(nodeNamed(tree, QAccessible::Button, name), qPrintable(name));
    }
    // The title, the record's news and the mistakes' title are read too.
    for (const QString& text :
         {field(manager, "loppu")->property("text").toString(),
          ownText(game, code, "new_record") + u' ' + ownText(game, code, "first_record"),
          ownText(game, code, "your_mistakes")})
        QVERIFY2(nodeNamed(tree, QAccessible::StaticText, text), qPrintable(text));
    // The result and the record read as one line each, every value with its name.
    QStringList rows;
    for (const char* row : {"tulos", "enkka"}) {
        const QString seconds = field(manager, "aikaTulos")->property("text").toString();
        const QString line =
            QStringLiteral("%1: %2 9, %3 1, %4 %5")
                .arg(field(manager, row)->property("text").toString(),
                     ownText(game, code, "right_answers"), ownText(game, code, "wrong_answers"),
                     ownText(game, code, "seconds"), seconds);
        QVERIFY2(nodeNamed(tree, QAccessible::StaticText, line), qPrintable(line));
        rows << line;
    }
    // Then the results are said, title first, each row with its values.
    QTRY_VERIFY_WITH_TIMEOUT(said.last().contains(rows.last()), 5000);
    QVERIFY2(said.last().startsWith(field(manager, "loppu")->property("text").toString()) &&
                 said.last().contains(rows.first()),
             qPrintable(said.last()));
}

void AccessibilityTest::quizMenu() {
    QFETCH(QString, code);
    ScreenHarness game;
    game.runtime().store().setText(settings::kLanguage, code);
    settings::writeRecord(game.runtime().store(), 25, 21, 97);
    QVERIFY(game.start(QStringLiteral("GameMenu"), QSize(844, 390)));
    QTest::qWait(50);
    const QList<Node> tree = readTree(game);
    QVERIFY2(unnamedButtons(tree).isEmpty(), qPrintable(unnamedButtons(tree).join(u' ')));
    // A length reads as a count of questions, with its record or the lack of one.
    const QString record = ownText(game, code, "record_summary").arg(21).arg(4).arg(97);
    const Node* with =
        nodeNamed(tree, QAccessible::Button, ownText(game, code, "questions_count").arg(25));
    QVERIFY(with);
    QCOMPARE(with->description, record);
    const Node* without =
        nodeNamed(tree, QAccessible::Button, ownText(game, code, "questions_count").arg(10));
    QVERIFY(without);
    QCOMPARE(without->description, ownText(game, code, "no_record"));
    QVERIFY2(nodeNamed(tree, QAccessible::StaticText, record), qPrintable(record));
}

void AccessibilityTest::languageMenu() {
    // Before a language is chosen the screen speaks the device's language, here English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ScreenHarness game;
    QVERIFY(game.start(QStringLiteral("LanguageMenu"), QSize(390, 844)));
    QVERIFY(game.waitForScreen(QStringLiteral("LanguageMenu")));
    QTest::qWait(50);
    const QList<Node> tree = readTree(game);
    QVERIFY2(unnamedButtons(tree).isEmpty(), qPrintable(unnamedButtons(tree).join(u' ')));
    // Each language by its own name, the buttons out of view too.
    for (const char* name : {"Deutsch", "हिन्दी", "ไทย", "繁體中文"})
        QVERIFY2(nodeNamed(tree, QAccessible::Button, QString::fromUtf8(name)), name);
    QVERIFY(
        nodeNamed(tree, QAccessible::List, ownText(game, QStringLiteral("en"), "choose_language")));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
