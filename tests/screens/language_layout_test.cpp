// Every text of every language on the real screens, at the smallest phone, at a phone held
// either way and at a tablet: each fits its label (wrapping or shrinking as the label allows)
// at 12 px or more, lies inside the window, overlaps nothing else drawn and has every glyph.
// The board's cells keep their sizes at each window. Contact sheets of all 40 languages go
// to build/renders/. ELEMENT_QUIZ_LAYOUT_LANGUAGES=en,ja (say) looks at those languages' texts
// alone; the language screen, which shows every language, is looked at whole in any case.

#include "../content/glyphs.h"
#include "../support/screen_harness.h"
#include "engine/button_area.h"
#include "game/manager.h"
#include "game/practice_round.h"
#include "services/game_content.h"
#include "services/languages.h"
#include "services/learning_history.h"
#include "services/settings_keys.h"

#include <QDir>
#include <QFontMetricsF>
#include <QJSValue>
#include <QPainter>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QTextBoundaryFinder>

namespace {

struct Size {
    const char* name;
    QSize size;
};
// The smallest phone we lay out for, both ways round, a 19.5:9 phone both ways round and a
// 4:3 tablet.
const Size kSizes[] = {{"small-phone", {568, 320}},
                       {"small-phone-portrait", {320, 568}},
                       {"phone", {844, 390}},
                       {"phone-portrait", {390, 844}},
                       {"tablet", {1024, 768}}};

// Nothing the player must read is drawn smaller.
constexpr qreal kSmallestText = 12;
// A question of a few letters is drawn at least this large.
constexpr qreal kLargeQuestion = 28;

bool isText(const QQuickItem* item) { return item->inherits("QQuickText"); }

QRectF sceneBox(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The size a text is drawn at, in window pixels: after fitting to its label and any scaling.
qreal drawnTextSize(const QQuickItem* label) {
    const qreal fitted =
        label->property("fontInfo").value<QJSValue>().property("pixelSize").toNumber();
    const qreal scale = label->height() > 0 ? sceneBox(label).height() / label->height() : 1;
    return fitted * scale;
}

// Where a text's lines are drawn inside its label, in the window.
QRectF drawnTextBox(const QQuickItem* label) {
    const qreal w = label->property("contentWidth").toReal();
    const qreal h = label->property("contentHeight").toReal();
    const int horizontal = label->property("horizontalAlignment").toInt();
    const int vertical = label->property("verticalAlignment").toInt();
    const qreal x = horizontal == Qt::AlignHCenter ? (label->width() - w) / 2
                    : horizontal == Qt::AlignRight ? label->width() - w
                                                   : 0;
    const qreal y = vertical == Qt::AlignVCenter  ? (label->height() - h) / 2
                    : vertical == Qt::AlignBottom ? label->height() - h
                                                  : 0;
    return label->mapRectToScene(QRectF(x, y, w, h));
}

bool isAncestor(const QQuickItem* above, const QQuickItem* item) {
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up == above) return true;
    return false;
}

// What is drawn under root where the player sees it: texts by their lines, buttons and
// marks by their boxes.
QList<std::pair<QQuickItem*, QRectF>> drawnPieces(ScreenHarness& game, QQuickItem* root) {
    QList<std::pair<QQuickItem*, QRectF>> pieces;
    for (QQuickItem* item : allItems(root)) {
        if (!game.onScreen(item)) continue;
        if (isText(item) && !item->property("text").toString().isEmpty())
            pieces.push_back({item, drawnTextBox(item)});
        else if (qobject_cast<engine::ButtonArea*>(item) && !item->objectName().isEmpty())
            pieces.push_back({item, sceneBox(item)});
        else if (item->inherits("ScoreMark"))
            pieces.push_back({item, sceneBox(item)});
    }
    return pieces;
}

// Drawn pieces under root that overlap, one inside the other apart (a caption on its button).
QStringList overlaps(ScreenHarness& game, QQuickItem* root) {
    const auto pieces = drawnPieces(game, root);
    QStringList faults;
    auto name = [](QQuickItem* item) {
        const QString text = item->property("text").toString();
        return !text.isEmpty() ? QStringLiteral("\"%1\"").arg(text)
               : !item->objectName().isEmpty()
                   ? item->objectName()
                   : QString::fromLatin1(item->metaObject()->className());
    };
    for (int a = 0; a < pieces.size(); ++a)
        for (int b = a + 1; b < pieces.size(); ++b) {
            QQuickItem* one = pieces[a].first;
            QQuickItem* other = pieces[b].first;
            if (isAncestor(one, other) || isAncestor(other, one)) continue;
            const QRectF shared = pieces[a].second.intersected(pieces[b].second);
            // Neighbouring cells may share an edge, nothing more.
            if (shared.width() > 1 && shared.height() > 1)
                faults << QStringLiteral("%1 overlaps %2").arg(name(one), name(other));
        }
    return faults;
}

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
    else if (const qreal size = drawnTextSize(label); size < kSmallestText)
        fault = QStringLiteral("is drawn at %1 px").arg(size);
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

// The codes ELEMENT_QUIZ_LAYOUT_LANGUAGES names (comma-separated), or none for all.
QStringList namedLanguages() {
    return qEnvironmentVariable("ELEMENT_QUIZ_LAYOUT_LANGUAGES")
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The languages whose texts are looked at: every one, or those named.
QList<const Language*> sweptLanguages() {
    const QStringList named = namedLanguages();
    QList<const Language*> swept;
    for (const Language& language : kLanguages)
        if (named.isEmpty() || named.contains(QLatin1String(language.code))) swept << &language;
    return swept;
}

void addLanguageRows() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QSize>("size");
    for (const Size& s : kSizes)
        for (const Language* language : sweptLanguages())
            QTest::addRow("%s-%s", language->code, s.name)
                << QString::fromLatin1(language->code) << s.size;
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
    void initTestCase();
    void gameScreen_data() { addLanguageRows(); }
    void gameScreen();
    void quizStates_data();
    void quizStates();
    void rightAnswerLine_data() { quizStates_data(); }
    void rightAnswerLine();
    void quizMenu_data() { addLanguageRows(); }
    void quizMenu();
    void languageMenu_data();
    void languageMenu();
    void captionsCentred_data() { languageMenu_data(); }
    void captionsCentred();
    void languageMenuTurned_data() { languageMenu_data(); }
    void languageMenuTurned();
    void learningScreens_data() { quizStates_data(); }
    void learningScreens();
    void board_data();
    void board();
    void contactSheets();
};

void LanguageLayoutTest::initTestCase() {
    QVERIFY(loadGameContent());
    // A code that names no language would leave its rows out unnoticed.
    for (const QString& code : namedLanguages())
        QVERIFY2(std::any_of(kLanguages.begin(), kLanguages.end(),
                             [&](const Language& l) { return code == QLatin1String(l.code); }),
                 qPrintable(QStringLiteral("no language \"%1\"").arg(code)));
}

void LanguageLayoutTest::gameScreen() {
    QFETCH(QString, code);
    QFETCH(QSize, size);
    ScreenHarness game;
    game.runtime().store().setText(settings::kLanguage, code);
    game.runtime().store().setInt(settings::kQuestionCount, 10);
    QVERIFY(game.start(QStringLiteral("Game"), size));
    // The quiz has started and set its counters, and the first frame is laid out.
    QVERIFY(game.waitForScreen(QStringLiteral("Game")));
    game.settle();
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
    // Short questions (a name, a character or two) are drawn large.
    QString longest, shortest = bank.value(0);
    for (const QString& q : bank) {
        if (q.size() > longest.size()) longest = q;
        if (q.size() < shortest.size()) shortest = q;
    }
    question->setProperty("text", shortest);
    if (const qreal size = drawnTextSize(question); size < kLargeQuestion)
        faults << QStringLiteral("\"%1\" is drawn at %2 px").arg(shortest).arg(size);
    // The longest question and wide counts beside the legend and the board.
    question->setProperty("text", longest);
    for (const char* label : {"oikeita", "vaaria"})
        field(manager, label)->setProperty("text", QStringLiteral("100"));
    field(manager, "aika")->setProperty("text", QStringLiteral("9999 s"));
    game.settle(); // rows and grids place their items before the next frame
    faults += overlaps(game, game.runtime().screens().currentScreen());
    // The longest notice that progress could not be saved, over the question.
    QQuickItem* noticeBar = game.find(QStringLiteral("saveNoticeBar"));
    QVERIFY(noticeBar);
    noticeBar->setVisible(true);
    QQuickItem* notice = game.find(QStringLiteral("saveNotice"));
    QVERIFY(notice);
    const QVariantMap own = game.session().content().ownTexts(code);
    QString longestNotice;
    for (const char* key :
         {"save_failed", "save_failed_disk_full", "save_failed_no_permission", "save_not_kept"}) {
        const QString text = own.value(QLatin1String(key)).toString();
        if (text.size() > longestNotice.size()) longestNotice = text;
    }
    notice->setProperty("text", longestNotice);
    game.settle();
    for (const QString& fault :
         layoutFaults(game) + overlaps(game, game.runtime().screens().currentScreen()))
        faults << QStringLiteral("with the notice: ") + fault;
    noticeBar->setVisible(false);
    // The results panel with wide numbers in every cell.
    for (const char* label : {"oikeitaTulos", "vaariaTulos", "oikeitaEnnatys", "vaariaEnnatys"})
        field(manager, label)->setProperty("text", QStringLiteral("100"));
    for (const char* label : {"aikaTulos", "aikaEnnatys"})
        field(manager, label)->setProperty("text", QStringLiteral("9999 s"));
    for (const char* panel : {"endBG", "endScreen"})
        field(manager, panel)->setProperty("visible", true);
    game.settle();
    faults += layoutFaults(game);
    faults += overlaps(game, qobject_cast<QQuickItem*>(field(manager, "endScreen")));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// What a quiz adds to the game screen as it goes, played once per language and looked at
// in every size: the right cell named after a wrong tap, the record news (a first record,
// then one that beats a stored record), the mistakes, and a mistake on the board.
void LanguageLayoutTest::quizStates_data() {
    QTest::addColumn<QString>("code");
    for (const Language* language : sweptLanguages())
        QTest::newRow(language->code) << QString::fromLatin1(language->code);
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

// The widest piece of the label's text that may not be broken (a word; in Thai, what its
// line-break rules keep together), as the label draws it; wider than the label, it would be
// broken in the middle or run over.
QString unbreakableOverflow(const QQuickItem* label) {
    QFont font = label->property("font").value<QFont>();
    font.setPixelSize(label->property("fontInfo").value<QJSValue>().property("pixelSize").toInt());
    const QFontMetricsF metrics(font);
    const QString text = label->property("text").toString();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0, end = breaks.toNextBoundary(); end != -1;
         start = end, end = breaks.toNextBoundary()) {
        const QString piece = text.mid(start, end - start).trimmed();
        if (metrics.horizontalAdvance(piece) > label->width() + 0.5)
            return QStringLiteral("\"%1\" is wider than its %2 px").arg(piece).arg(label->width());
    }
    return {};
}

// The line under the question after a wrong answer, with every element's name: it wraps
// between words only, so the longest name must fit the line's width whole.
void LanguageLayoutTest::rightAnswerLine() {
    QFETCH(QString, code);
    ScreenHarness game;
    game.runtime().store().setText(settings::kLanguage, code);
    game.runtime().store().setInt(settings::kQuestionCount, 10);
    QVERIFY(game.start(QStringLiteral("Game"), kSizes[0].size));
    auto* manager = game.runtime().screens().currentScreen()->findChild<Manager*>();
    QQuickItem* note = game.find(QStringLiteral("rightCellNote"));
    QQuickItem* line = game.find(QStringLiteral("rightCellLine"));
    QVERIFY(manager && note && line);
    note->setProperty("visible", true);
    const QString format =
        game.session().content().ownTexts(code).value(QStringLiteral("right_cell_was")).toString();
    const QStringList bank = manager->property("kyssarit").toStringList();
    const auto* review = manager->review();
    QStringList faults;
    for (const Size& s : kSizes) {
        game.resize(s.size);
        for (int element = 1; element <= 118; ++element) {
            line->setProperty("text", format.arg(bank.value(element - 1) + QStringLiteral(" (") +
                                                 review->symbolOf(element) + u')'));
            for (const QString& fault : {layoutFault(game, line), unbreakableOverflow(line)})
                if (!fault.isEmpty())
                    faults << QStringLiteral("%1: %2").arg(QLatin1String(s.name), fault);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void LanguageLayoutTest::quizMenu() {
    QFETCH(QString, code);
    QFETCH(QSize, size);
    ScreenHarness game;
    game.runtime().store().setText(settings::kLanguage, code);
    for (int mode : settings::kQuizModes)
        settings::writeRecord(game.runtime().store(), mode, mode, 9999);
    QVERIFY(game.start(QStringLiteral("GameMenu"), size));
    const QStringList faults =
        layoutFaults(game) + overlaps(game, game.runtime().screens().currentScreen());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The screens beside the quizzes, each looked at in every size: the table to look over with
// the element of the longest name and the one of the longest fact question, a practice round
// with every element's name as its question and the right cell named, its results with long
// lists, and the board of what the player knows.
void LanguageLayoutTest::learningScreens() {
    QFETCH(QString, code);
    QStringList bank;
    QList<int> answers;
    QStringList faults;
    // Every text in every size, and nothing overlapping under `within` (the whole screen
    // unless another part is named; none where the feedback is drawn over the cells).
    const auto inEverySize = [&](ScreenHarness& game, const QString& state,
                                 const char* within = "") {
        for (const Size& s : kSizes) {
            game.resize(s.size);
            QStringList found = layoutFaults(game);
            QQuickItem* root = !within   ? nullptr
                               : *within ? game.find(QLatin1String(within))
                                         : game.runtime().screens().currentScreen();
            if (root) found += overlaps(game, root);
            for (const QString& fault : found)
                faults << QStringLiteral("%1, %2: %3").arg(state, QLatin1String(s.name), fault);
        }
    };
    const auto longestOf = [&](int from, int to) {
        int longest = from;
        for (int i = from; i < to; ++i)
            if (bank[i].size() > bank[longest].size()) longest = i;
        return longest;
    };
    // Twenty elements met, missed and known, so that the lists and counts are long.
    const auto history = [](engine::KeyValueStore& store) {
        for (int n = 100; n <= 118; ++n)
            store.setText(learning::elementKey(n),
                          learning::formatProgress({1 + n % 3, learning::today() - 9, 9, 9}));
    };
    {
        ScreenHarness game;
        game.runtime().store().setText(settings::kLanguage, code);
        QVERIFY(game.start(QStringLiteral("Explore"), kSizes[0].size));
        bank = game.session().content().bank(code);
        answers = game.session().content().answers();
        inEverySize(game, QStringLiteral("explore, nothing chosen"));
        for (const int element : {longestOf(0, 118) + 1, answers.value(longestOf(118, 155))}) {
            QVERIFY(game.tap(QStringLiteral("cell%1").arg(element)));
            inEverySize(game, QStringLiteral("explore, element %1").arg(element));
        }
    }
    {
        ScreenHarness game;
        game.runtime().store().setText(settings::kLanguage, code);
        history(game.runtime().store());
        QVERIFY(game.start(QStringLiteral("Practice"), kSizes[0].size));
        auto* round = game.runtime().screens().currentScreen()->findChild<PracticeRound*>();
        QVERIFY(round);
        inEverySize(game, QStringLiteral("practice, first question"));
        QVERIFY(game.tap(QStringLiteral("cell%1").arg(round->currentElement() % 118 + 1)));
        inEverySize(game, QStringLiteral("practice, after a wrong tap"), nullptr);
        QQuickItem* question = game.find(QStringLiteral("question"));
        QVERIFY(question);
        for (const Size& s : kSizes) {
            game.resize(s.size);
            for (int i = 0; i < 118; ++i) {
                question->setProperty("text", bank[i]);
                if (const QString fault = layoutFault(game, question); !fault.isEmpty())
                    faults << QStringLiteral("practice, %1: %2").arg(QLatin1String(s.name), fault);
            }
        }
        while (round->playing())
            QVERIFY(game.tap(QStringLiteral("cell%1").arg(round->currentElement() % 118 + 1)));
        QVERIFY(QTest::qWaitFor(
            [&] { return game.onScreen(game.find(QStringLiteral("practiseAgain"))); }, 3000));
        inEverySize(game, QStringLiteral("practice results"), "practiceResults");
    }
    {
        ScreenHarness game;
        game.runtime().store().setText(settings::kLanguage, code);
        history(game.runtime().store());
        QVERIFY(game.start(QStringLiteral("Knowledge"), kSizes[0].size));
        inEverySize(game, QStringLiteral("what you know"));
        QVERIFY(game.tap(QStringLiteral("cell%1").arg(longestOf(0, 118) + 1)));
        inEverySize(game, QStringLiteral("what you know, the longest name tapped"));
    }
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
    faults += overlaps(game, game.runtime().screens().currentScreen());
    for (QQuickItem* item : allItems(game.runtime().screens().currentScreen()))
        if (isText(item) && drawnTextSize(item) < kSmallestText)
            faults << QStringLiteral("\"%1\" is drawn at %2 px")
                          .arg(item->property("text").toString())
                          .arg(drawnTextSize(item));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Every language's caption sits in the middle of its button as drawn: the rows its letters
// cover, read from a picture of the screen, are centred on the button's middle.
void LanguageLayoutTest::captionsCentred() {
    QFETCH(QSize, size);
    ScreenHarness game;
    QVERIFY(game.start(QStringLiteral("LanguageMenu"), size));
    QQuickItem* list = game.find(QStringLiteral("languageList"));
    QVERIFY(list);
    QStringList faults;
    QSet<QString> seen;
    // Scroll through the list a screenful at a time.
    for (qreal top = 0;; top += list->height() * 0.8) {
        const qreal end = list->property("contentHeight").toReal() - list->height();
        list->setProperty("contentY", std::min(top, std::max<qreal>(0, end)));
        game.settle();
        const QImage picture = game.grab();
        for (QQuickItem* item : allItems(game.runtime().screens().currentScreen())) {
            if (!qobject_cast<engine::ButtonArea*>(item) || !game.onScreen(item) ||
                seen.contains(item->objectName()))
                continue;
            seen.insert(item->objectName());
            // Inside the rounded border, where only the caption is light.
            const QRect inside = sceneBox(item).toAlignedRect().adjusted(8, 4, -8, -4);
            int first = -1, last = -1;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    if (qGray(picture.pixel(x, y)) > 175) {
                        if (first < 0) first = y;
                        last = y;
                        break;
                    }
            const qreal middle = sceneBox(item).center().y();
            const qreal inkMiddle = (first + last + 1) / 2.0;
            if (first < 0 || std::abs(inkMiddle - middle) > 1.5)
                faults << QStringLiteral("%1: letters centred %2 px from the middle")
                              .arg(item->objectName())
                              .arg(inkMiddle - middle);
        }
        if (top >= end) break;
    }
    QCOMPARE(seen.size(), 40);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A language screen made at one size and turned to another draws its captions as one made
// at the new size: the size they share follows the buttons' new height (a phone turned
// upright, a browser's window first laid out at another size).
void LanguageLayoutTest::languageMenuTurned() {
    QFETCH(QSize, size);
    const auto captionSizes = [](ScreenHarness& game) {
        QMap<QString, qreal> sizes;
        for (QQuickItem* item : allItems(game.runtime().screens().currentScreen()))
            if (qobject_cast<engine::ButtonArea*>(item))
                for (QQuickItem* child : item->childItems())
                    if (isText(child)) sizes.insert(item->objectName(), drawnTextSize(child));
        return sizes;
    };
    ScreenHarness made;
    QVERIFY(made.start(QStringLiteral("LanguageMenu"), size));
    made.settle();
    const QMap<QString, qreal> expected = captionSizes(made);
    QCOMPARE(expected.size(), 40);
    for (const Size& from : kSizes) {
        if (from.size == size) continue;
        ScreenHarness turned;
        QVERIFY(turned.start(QStringLiteral("LanguageMenu"), from.size));
        turned.settle();
        turned.resize(size);
        turned.settle();
        QVERIFY2(captionSizes(turned) == expected,
                 qPrintable(QStringLiteral("turned from %1").arg(QLatin1String(from.name))));
    }
}

void LanguageLayoutTest::board_data() {
    QTest::addColumn<QSize>("size");
    // The smallest cell (its tap area, the pitch) and tile (the coloured face inside its edge)
    // allowed, and the smallest height of a symbol's capitals.
    QTest::addColumn<QSizeF>("pitch");
    QTest::addColumn<QSizeF>("tile");
    QTest::addColumn<qreal>("symbol");
    // The window the screen starts in before it takes the size, as a phone turned round.
    QTest::addColumn<QSize>("turnedFrom");
    struct Case {
        const char* name;
        QSize size;
        QSizeF pitch, tile;
        qreal symbol;
        QSize turnedFrom = {};
    };
    // A phone held upright needs cells a finger hits (40 px) with symbols read at a glance;
    // no window may fall below the smallest tap target of 24 px, or below the cells an
    // upright table gives it.
    const Case cases[] = {
        {"small-phone", {568, 320}, {31, 33}, {27, 29}, 8},
        {"small-phone-portrait", {320, 568}, {24, 24}, {22, 22}, 8},
        {"phone", {844, 390}, {46, 41}, {42, 37}, 11},
        {"phone-portrait", {390, 844}, {40, 40}, {36, 36}, 14},
        {"tablet", {1024, 768}, {55, 61}, {49, 55}, 14},
        {"phone turned upright", {390, 844}, {40, 40}, {36, 36}, 14, {844, 390}},
        {"phone turned sideways", {844, 390}, {46, 41}, {42, 37}, 11, {390, 844}}};
    for (const Case& c : cases)
        QTest::newRow(c.name) << c.size << c.pitch << c.tile << c.symbol
                              << (c.turnedFrom.isEmpty() ? c.size : c.turnedFrom);
}

void LanguageLayoutTest::board() {
    QFETCH(QSize, size);
    QFETCH(QSizeF, pitch);
    QFETCH(QSizeF, tile);
    QFETCH(qreal, symbol);
    QFETCH(QSize, turnedFrom);
    ScreenHarness game;
    game.runtime().store().setText(settings::kLanguage, QStringLiteral("en"));
    game.runtime().store().setInt(settings::kQuestionCount, 10);
    QVERIFY(game.start(QStringLiteral("Game"), turnedFrom));
    if (turnedFrom != size) game.resize(size);
    QCOMPARE(game.runtime().window().size(), size);
    const QStringList crossing = overlaps(game, game.runtime().screens().currentScreen());
    QVERIFY2(crossing.isEmpty(), qPrintable(crossing.join(QLatin1Char('\n'))));
    QSizeF smallestPitch(1e9, 1e9), smallestTile(1e9, 1e9);
    qreal smallestSymbol = 1e9, smallestSymbolFont = 1e9, smallestMark = 1e9;
    int cells = 0;
    for (QQuickItem* item : allItems(game.runtime().screens().currentScreen())) {
        if (!item->inherits("ElementCellFace")) continue;
        ++cells;
        QVERIFY2(game.onScreen(item), qPrintable(item->parentItem()->objectName()));
        const QRectF face = item->property("tile").toRectF();
        smallestPitch = smallestPitch.boundedTo(item->size());
        smallestTile = smallestTile.boundedTo(face.size());
        smallestSymbol = std::min(smallestSymbol, item->property("symbolHeight").toReal());
        smallestSymbolFont =
            std::min(smallestSymbolFont, item->property("symbolPixelSize").toReal());
        smallestMark = std::min(smallestMark, item->property("markSize").toReal());
    }
    QCOMPARE(cells, 118);
    qInfo("%dx%d: cells %.1fx%.1f, tiles %.1fx%.1f, symbols %.0f px (capitals %.1f px), "
          "marks %.1f px",
          size.width(), size.height(), smallestPitch.width(), smallestPitch.height(),
          smallestTile.width(), smallestTile.height(), smallestSymbolFont, smallestSymbol,
          smallestMark);
    QVERIFY(smallestPitch.width() >= pitch.width() && smallestPitch.height() >= pitch.height());
    QVERIFY(smallestTile.width() >= tile.width() && smallestTile.height() >= tile.height());
    QVERIFY(smallestSymbol >= symbol);
    QVERIFY(smallestSymbolFont >= kSmallestText);
    QVERIFY(smallestMark >= 10);
}

void LanguageLayoutTest::contactSheets() {
    const QSize phone(844, 390);
    const QSize cell(422, 195);
    ContactSheet questions(cell), results(cell), menus(cell);
    for (const Language* language : sweptLanguages()) {
        const QString code = QString::fromLatin1(language->code);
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
        game.settle();
        questions.add(code,
                      game.grab().scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        for (const char* panel : {"endBG", "endScreen"})
            field(manager, panel)->setProperty("visible", true);
        game.settle();
        results.add(code,
                    game.grab().scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QVERIFY(game.tap(QStringLiteral("toMenu")));
        QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
        game.settle();
        menus.add(code, game.grab().scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QVERIFY(questions.save(QStringLiteral("contact-game")));
    QVERIFY(results.save(QStringLiteral("contact-results")));
    QVERIFY(menus.save(QStringLiteral("contact-quiz-menu")));
}

QTEST_MAIN(LanguageLayoutTest)
#include "language_layout_test.moc"
