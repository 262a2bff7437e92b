// Every text of every language on the real screens, at the smallest phone and at a tablet:
// each fits its label (wrapping or shrinking as the label allows), lies inside the window
// and has every glyph. Contact sheets of all 40 languages go to build/renders/.

#include "../content/glyphs.h"
#include "../support/screen_harness.h"
#include "game/manager.h"
#include "services/languages.h"
#include "services/game_content.h"
#include "services/settings_keys.h"

#include <QDir>
#include <QPainter>
#include <QTest>

namespace {

struct Size {
    const char* name;
    QSize size;
};
// The smallest phone we lay out for, both ways round, and a 4:3 tablet.
const Size kSizes[] = {
    {"small-phone", {568, 320}}, {"small-phone-portrait", {320, 568}}, {"tablet", {1024, 768}}};

bool isText(const QQuickItem* item) { return item->inherits("QQuickText"); }

// A text in a list that scrolls is seen when the list is scrolled to it.
bool inList(const QQuickItem* item) {
    for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem())
        if (around->inherits("QQuickFlickable")) return true;
    return false;
}

// What is wrong with how one text label shows its text, or nothing.
QString layoutFault(ScreenHarness& game, QQuickItem* label) {
    const QString text = label->property("text").toString();
    if (text.isEmpty() || !label->isVisible()) return {};
    const qreal width = label->width();
    const qreal height = label->height();
    const qreal contentWidth = label->property("contentWidth").toReal();
    const qreal contentHeight = label->property("contentHeight").toReal();
    QString fault;
    if (contentWidth > width + 1 || contentHeight > height + 1)
        fault = QStringLiteral("needs %1x%2 but has %3x%4")
                    .arg(contentWidth)
                    .arg(contentHeight)
                    .arg(width)
                    .arg(height);
    else if (label->property("truncated").toBool())
        fault = QStringLiteral("is cut short");
    else if (!game.onScreen(label) && !inList(label))
        fault = QStringLiteral("lies outside the window");
    else if (const QString missing = missingGlyphs(text, label->property("font").value<QFont>());
             !missing.isEmpty())
        fault = QStringLiteral("cannot draw ") + missing;
    return fault.isEmpty() ? QString() : QStringLiteral("\"%1\" %2").arg(text, fault);
}

QStringList layoutFaults(ScreenHarness& game) {
    QStringList faults;
    for (QQuickItem* item : allItems(game.runtime().screens().currentScreen()))
        if (isText(item))
            if (const QString fault = layoutFault(game, item); !fault.isEmpty()) faults << fault;
    return faults;
}

QObject* field(QObject* controller, const char* name) {
    return controller->property(name).value<QObject*>();
}

void addLanguageRows() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QSize>("size");
    for (const Size& s : kSizes)
        for (const Language& language : kLanguages)
            QTest::addRow("%s-%s", language.code, s.name)
                << QString::fromLatin1(language.code) << s.size;
}

// A grid of small pictures with their captions, for looking at many languages at once.
class ContactSheet {
public:
    explicit ContactSheet(QSize cell) : cell_(cell) {}
    void add(const QString& caption, const QImage& picture) {
        pictures_.push_back({caption, picture});
    }
    bool save(const QString& name) const {
        const int columns = 5;
        const int rows = int((pictures_.size() + columns - 1) / columns);
        QImage sheet(columns * cell_.width(), rows * (cell_.height() + 18), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (int i = 0; i < pictures_.size(); ++i) {
            const QPoint at((i % columns) * cell_.width(), (i / columns) * (cell_.height() + 18));
            painter.drawText(QRect(at, QSize(cell_.width(), 18)), Qt::AlignCenter,
                             pictures_[i].first);
            painter.drawImage(QRect(at + QPoint(0, 18), cell_), pictures_[i].second);
        }
        painter.end();
        QDir().mkpath(QStringLiteral("renders"));
        return sheet.save(QStringLiteral("renders/%1.png").arg(name));
    }

private:
    QSize cell_;
    QList<std::pair<QString, QImage>> pictures_;
};

} // namespace

class LanguageLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(loadGameContent()); }
    void gameScreen_data() { addLanguageRows(); }
    void gameScreen();
    void quizStates_data();
    void quizStates();
    void quizMenu_data() { addLanguageRows(); }
    void quizMenu();
    void languageMenu_data();
    void languageMenu();
    void contactSheets();
};

void LanguageLayoutTest::gameScreen() {
    QFETCH(QString, code);
    QFETCH(QSize, size);
    ScreenHarness game;
    game.runtime().store().setText(settings::kLanguage, code);
    game.runtime().store().setInt(settings::kQuestionCount, 10);
    QVERIFY(game.start(QStringLiteral("Game"), size));
    auto* manager = game.runtime().screens().currentScreen()->findChild<Manager*>();
    QVERIFY(manager);

    // Every question of the bank, in the question label.
    auto* question = qobject_cast<QQuickItem*>(field(manager, "kysymys"));
    QVERIFY(question);
    const QStringList bank = game.session().content().bank(code);
    QStringList faults;
    for (int i = 0; i < bank.size(); ++i) {
        question->setProperty("text", bank[i]);
        if (const QString fault = layoutFault(game, question); !fault.isEmpty())
            faults << QStringLiteral("question %1: %2").arg(i + 1).arg(fault);
    }
    // The legend and the results panel with wide numbers in every cell.
    for (const char* label : {"oikeitaTulos", "vaariaTulos", "oikeitaEnnatys", "vaariaEnnatys"})
        field(manager, label)->setProperty("text", QStringLiteral("100"));
    for (const char* label : {"aikaTulos", "aikaEnnatys"})
        field(manager, label)->setProperty("text", QStringLiteral("9999 s"));
    for (const char* panel : {"endBG", "endScreen"})
        field(manager, panel)->setProperty("visible", true);
    faults += layoutFaults(game);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// What a quiz adds to the game screen as it goes, played once per language and looked at
// in every size: the right cell named after a wrong tap, the record news (a first record,
// then one that beats a stored record), the mistakes, and a mistake on the board.
void LanguageLayoutTest::quizStates_data() {
    QTest::addColumn<QString>("code");
    for (const Language& language : kLanguages)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

void LanguageLayoutTest::quizStates() {
    QFETCH(QString, code);
    for (const bool beatStored : {false, true}) {
        ScreenHarness game;
        game.runtime().store().setText(settings::kLanguage, code);
        game.runtime().store().setInt(settings::kQuestionCount, 10);
        if (beatStored) settings::writeRecord(game.runtime().store(), 10, 1, 9999);
        QVERIFY(game.start(QStringLiteral("Game"), kSizes[0].size));
        auto* manager = game.runtime().screens().currentScreen()->findChild<Manager*>();
        QVERIFY(manager);
        QStringList faults;
        const auto inEverySize = [&](const char* state) {
            for (const Size& s : kSizes) {
                game.resize(s.size);
                for (const QString& fault : layoutFaults(game))
                    faults << QStringLiteral("%1, %2: %3")
                                  .arg(QLatin1String(state), QLatin1String(s.name), fault);
            }
        };
        const auto tap = [&](bool right) {
            const int answer = manager->currentAnswer();
            return game.tap(QStringLiteral("cell%1").arg(right ? answer : answer % 118 + 1));
        };
        QVERIFY(tap(false));
        inEverySize("after a wrong tap");
        QVERIFY(tap(true));
        for (int i = 2; i < 10; ++i)
            QVERIFY(tap(false));
        QVERIFY(QTest::qWaitFor(
            [&] { return game.onScreen(game.find(QStringLiteral("tryAgain"))); }, 3000));
        QVERIFY(manager->newRecord());
        inEverySize(beatStored ? "results, record beaten" : "results, first record");
        QVERIFY(game.tap(QStringLiteral("mistake1")));
        inEverySize("a mistake on the board");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
}

void LanguageLayoutTest::quizMenu() {
    QFETCH(QString, code);
    QFETCH(QSize, size);
    ScreenHarness game;
    game.runtime().store().setText(settings::kLanguage, code);
    for (int mode : settings::kQuizModes)
        settings::writeRecord(game.runtime().store(), mode, mode, 9999);
    QVERIFY(game.start(QStringLiteral("GameMenu"), size));
    const QStringList faults = layoutFaults(game);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void LanguageLayoutTest::languageMenu_data() {
    QTest::addColumn<QSize>("size");
    for (const Size& s : kSizes)
        QTest::newRow(s.name) << s.size;
}

void LanguageLayoutTest::languageMenu() {
    QFETCH(QSize, size);
    ScreenHarness game;
    QVERIFY(game.start(QStringLiteral("LanguageMenu"), size));
    // The list scrolls: each caption must fit its button, wherever the button is.
    QStringList faults;
    int captions = 0;
    for (QQuickItem* item : allItems(game.runtime().screens().currentScreen())) {
        if (!isText(item) || item->property("text").toString().isEmpty()) continue;
        ++captions;
        const qreal contentWidth = item->property("contentWidth").toReal();
        const qreal contentHeight = item->property("contentHeight").toReal();
        const QString text = item->property("text").toString();
        if (contentWidth > item->width() + 1 || contentHeight > item->height() + 1)
            faults << QStringLiteral("\"%1\" does not fit its button").arg(text);
        if (const QString missing = missingGlyphs(text, item->property("font").value<QFont>());
            !missing.isEmpty())
            faults << QStringLiteral("\"%1\" cannot draw %2").arg(text, missing);
    }
    QVERIFY(captions >= 40);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void LanguageLayoutTest::contactSheets() {
    const QSize phone(844, 390);
    const QSize cell(422, 195);
    ContactSheet questions(cell), results(cell), menus(cell);
    for (const Language& language : kLanguages) {
        const QString code = QString::fromLatin1(language.code);
        ScreenHarness game;
        game.runtime().store().setText(settings::kLanguage, code);
        game.runtime().store().setInt(settings::kQuestionCount, 10);
        QVERIFY(game.start(QStringLiteral("Game"), phone));
        auto* manager = game.runtime().screens().currentScreen()->findChild<Manager*>();
        // The longest question of the bank is the hardest to fit.
        QString longest;
        for (const QString& q : game.session().content().bank(code))
            if (q.size() > longest.size()) longest = q;
        field(manager, "kysymys")->setProperty("text", longest);
        QTest::qWait(30);
        questions.add(code,
                      game.grab().scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        for (const char* panel : {"endBG", "endScreen"})
            field(manager, panel)->setProperty("visible", true);
        QTest::qWait(30);
        results.add(code,
                    game.grab().scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QVERIFY(game.tap(QStringLiteral("toMenu")));
        QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
        QTest::qWait(30);
        menus.add(code, game.grab().scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QVERIFY(questions.save(QStringLiteral("contact-game")));
    QVERIFY(results.save(QStringLiteral("contact-results")));
    QVERIFY(menus.save(QStringLiteral("contact-quiz-menu")));
}

QTEST_MAIN(LanguageLayoutTest)
#include "language_layout_test.moc"
