// Draws every screen at phone and tablet sizes, in both orientations, to PNG files in
// the build folder, and checks what a player would notice first: buttons off the window
// or under one another.

#include "../support/screen_harness.h"
#include "engine/button_area.h"
#include "game/manager.h"
#include "game/practice_round.h"
#include "services/learning_history.h"
#include "services/settings_keys.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

struct Size {
    const char* name;
    QSize size;
};
// Sizes in device-independent pixels: the smallest phone, a 19.5:9 phone and a 4:3 tablet.
const Size kSizes[] = {{"small-phone-landscape", {568, 320}}, {"small-phone-portrait", {320, 568}},
                       {"phone-landscape", {844, 390}},       {"phone-portrait", {390, 844}},
                       {"tablet-landscape", {1024, 768}},     {"tablet-portrait", {768, 1024}}};

QString outputFolder() {
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("renders"));
    QDir().mkpath(folder);
    return folder;
}

// Draws the window to renders/<the test row>.png; whether it was drawn at its size and saved.
bool saveRender(ScreenHarness& game, QSize size) {
    const QImage picture = game.grab();
    const QString file = outputFolder() + QLatin1Char('/') +
                         QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png");
    return picture.size() == size && picture.save(file);
}

QList<QQuickItem*> visibleButtons(QQuickItem* root) {
    QList<QQuickItem*> buttons;
    for (QQuickItem* item : allItems(root)) {
        if (qobject_cast<engine::ButtonArea*>(item) && !item->objectName().isEmpty() &&
            item->isVisible())
            buttons.push_back(item);
    }
    return buttons;
}

// What the player sees of the item: its box, cut down by every clipping item around it.
QRectF sceneBox(const QQuickItem* item) {
    QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem())
        if (around->clip())
            box &= around->mapRectToScene(QRectF(0, 0, around->width(), around->height()));
    return box;
}

} // namespace

class RenderScreensTest : public QObject {
    Q_OBJECT
private slots:
    void screens_data();
    void screens();
    void learningScreens_data();
    void learningScreens();
    void buttonStates_data();
    void buttonStates();
};

void RenderScreensTest::screens_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("storedRecord");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QSize>("size");
    struct Case {
        const char* name;
        const char* screen;
        const char* language;
        int answered;
        int right = 0;             // the first answers given right, the rest anywhere
        bool storedRecord = false; // a record of 10 to beat: 3 right in 40 s
        const char* then = "";     // a button tapped at the end
    };
    // answered -2: right answers until one of a long name comes up, and that one wrong, so
    // that the right-answer line shows a long name.
    // answered -1: the language list scrolled to its end.
    const Case cases[] = {{"language-menu", "LanguageMenu", "", 0},
                          {"language-menu-end", "LanguageMenu", "", -1},
                          {"quiz-menu-de", "GameMenu", "de", 0},
                          {"quiz-menu-ja", "GameMenu", "ja", 0},
                          {"quiz-menu-zh", "GameMenu", "zh", 0},
                          {"quiz-menu-zhtw", "GameMenu", "zhtw", 0},
                          {"game-en", "Game", "en", 3},
                          {"game-ja", "Game", "ja", 3},
                          {"game-zh", "Game", "zh", 3},
                          {"game-zhtw", "Game", "zhtw", 3},
                          {"game-ru", "Game", "ru", 3},
                          {"feedback-right-de", "Game", "de", 2, 2},
                          {"right-answer-line-de", "Game", "de", -2},
                          {"right-answer-line-fi", "Game", "fi", -2},
                          {"right-answer-line-th", "Game", "th", -2},
                          {"results-fr", "Game", "fr", 10},
                          {"record-beaten-en", "Game", "en", 10, 6, true},
                          {"no-mistakes-es", "Game", "es", 10, 10},
                          {"mistake-on-board-en", "Game", "en", 10, 4, false, "mistake2"}};
    for (const Case& c : cases)
        for (const Size& s : kSizes)
            QTest::addRow("%s-%s", c.name, s.name)
                << c.screen << c.language << c.answered << c.right << c.storedRecord
                << QString::fromLatin1(c.then) << s.size;
}

void RenderScreensTest::screens() {
    QFETCH(QString, screen);
    QFETCH(QString, language);
    QFETCH(int, answered);
    QFETCH(int, right);
    QFETCH(bool, storedRecord);
    QFETCH(QString, then);
    QFETCH(QSize, size);

    ScreenHarness game;
    if (!language.isEmpty()) game.runtime().store().setText(settings::kLanguage, language);
    game.runtime().store().setInt(settings::kQuestionCount, 10);
    settings::writeRecord(game.runtime().store(), 25, 21, 97);
    if (storedRecord) settings::writeRecord(game.runtime().store(), 10, 3, 40);
    // The language screen passes straight on when a language is stored.
    QVERIFY(game.start(screen, size));
    QVERIFY(game.waitForScreen(screen));

    if (answered == -1) {
        QQuickItem* list = game.find(QStringLiteral("languageList"));
        QVERIFY(list);
        list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
    }
    for (int i = 0; answered == -2 && i < 9; ++i) {
        const Manager* manager = game.runtime().screens().currentScreen()->findChild<Manager*>();
        QVERIFY(manager);
        const int answer = manager->currentAnswer();
        const bool longName =
            manager->property("kyssarit").toStringList().value(answer - 1).size() >= 9;
        QVERIFY(
            game.tap(QStringLiteral("cell%1").arg(longName || i == 8 ? answer % 118 + 1 : answer)));
        if (longName) break;
    }
    for (int i = 0; i < answered; ++i) {
        const Manager* manager = game.runtime().screens().currentScreen()->findChild<Manager*>();
        QVERIFY(manager);
        int cell = 1 + i * 7;
        if (i < right)
            cell = manager->currentAnswer();
        else if (right && cell == manager->currentAnswer())
            cell = cell % 118 + 1;
        QVERIFY(game.tap(QStringLiteral("cell%1").arg(cell)));
    }
    if (answered >= 10)
        QVERIFY(QTest::qWaitFor([&] { return game.onScreen(game.find("tryAgain")); }, 3000));
    if (!then.isEmpty()) QVERIFY(game.tap(then));
    QTest::qWait(100);

    QVERIFY(saveRender(game, size));

    // Every button the player can reach lies inside the window and clear of the others.
    QQuickItem* root = game.runtime().screens().currentScreen();
    const QList<QQuickItem*> buttons = visibleButtons(root);
    QVERIFY(!buttons.isEmpty());
    // Over the results, or over a mistake shown on the board, the cells take no taps.
    const bool resultsShown = answered >= 10;
    for (QQuickItem* a : buttons) {
        const bool underPanel = resultsShown && a->objectName().startsWith(QLatin1String("cell"));
        if (underPanel) continue;
        const QRectF box = sceneBox(a);
        // A row of a list scrolled out of sight.
        if (box.isEmpty()) continue;
        if (!a->objectName().startsWith(QLatin1String("StartGame")))
            QVERIFY2(QRectF(QPointF(0, 0), QSizeF(size)).contains(box),
                     qPrintable(a->objectName()));
        for (QQuickItem* b : buttons) {
            if (a == b || (resultsShown && b->objectName().startsWith(QLatin1String("cell"))))
                continue;
            const QRectF shared = box.intersected(sceneBox(b));
            // Neighbouring cells may share an edge, nothing more.
            QVERIFY2(shared.width() < 0.5 || shared.height() < 0.5,
                     qPrintable(a->objectName() + QStringLiteral(" overlaps ") + b->objectName()));
        }
    }
}

void RenderScreensTest::learningScreens_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    const std::pair<const char*, const char*> cases[] = {{"Explore", "en"},   {"Explore", "de"},
                                                         {"Practice", "en"},  {"Practice", "ru"},
                                                         {"Knowledge", "en"}, {"Knowledge", "ja"}};
    for (const auto& [screen, language] : cases)
        for (const Size& s : kSizes)
            QTest::addRow("%s-%s-%s", QByteArray(screen).toLower().constData(), language, s.name)
                << QString::fromLatin1(screen) << QString::fromLatin1(language) << s.size;
}

// The screens beside the quizzes as a player of a few weeks meets them: an element shown,
// a practice round's results, the board of what the player knows.
void RenderScreensTest::learningScreens() {
    QFETCH(QString, screen);
    QFETCH(QString, language);
    QFETCH(QSize, size);

    ScreenHarness game;
    engine::KeyValueStore& store = game.runtime().store();
    store.setText(settings::kLanguage, language);
    // Some elements known, some learning, some missed: boxes 1 to 4, answered days ago.
    const int today = learning::today();
    for (int n = 1; n <= 40; ++n)
        store.setText(learning::elementKey(n),
                      learning::formatProgress({1 + n % 4, today - 9, 3, n % 3}));
    QVERIFY(game.start(screen, size));
    QVERIFY(game.waitForScreen(screen));

    if (screen == QLatin1String("Explore")) QVERIFY(game.tap(QStringLiteral("cell26")));
    if (screen == QLatin1String("Practice")) {
        auto* round = game.runtime().screens().currentScreen()->findChild<PracticeRound*>();
        QVERIFY(round);
        for (int i = 0; round->playing(); ++i) {
            const int asked = round->currentElement();
            QVERIFY(game.tap(QStringLiteral("cell%1").arg(i % 3 ? asked : asked % 118 + 1)));
        }
        QVERIFY(QTest::qWaitFor([&] { return game.onScreen(game.find("practiseAgain")); }, 3000));
    }
    QTest::qWait(100);

    QVERIFY(saveRender(game, size));
}

void RenderScreensTest::buttonStates_data() {
    QTest::addColumn<QSize>("size");
    for (const Size& s : kSizes)
        QTest::addRow("button-states-%s", s.name) << s.size;
}

// A button as the keyboard leaves it (its ring shown) beside one a finger holds down: each
// panel takes its state's colours, and the held one's caption turns dark on its light fill.
void RenderScreensTest::buttonStates() {
    QFETCH(QSize, size);
    ScreenHarness game;
    QVERIFY(game.start(QStringLiteral("LanguageMenu"), size));
    QVERIFY(game.waitForScreen(QStringLiteral("LanguageMenu")));
    QQuickWindow& window = game.runtime().window();
    auto* held = qobject_cast<engine::ButtonArea*>(game.find(QStringLiteral("StartGameCA")));
    QVERIFY(held && game.onScreen(held));
    const QPoint finger = sceneBox(held).center().toPoint();
    QTest::mousePress(&window, Qt::LeftButton, {}, finger);
    // The list hands the press on once the finger has stayed put a moment.
    QTRY_VERIFY(held->pressed());
    // A key shows the ring (a tap puts it away again), on the first button.
    QTest::keyClick(&window, Qt::Key_Tab);
    auto* ringed = qobject_cast<engine::ButtonArea*>(window.activeFocusItem());
    QVERIFY(ringed && ringed != held && ringed->focusShown() && held->pressed());
    game.settle();
    QVERIFY(saveRender(game, size));
    const QImage picture = game.grab();
    const QRectF ringBox = sceneBox(ringed);
    const QRectF heldBox = sceneBox(held);
    // Let go off the button: it calls nothing, and the screen stays.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(!held->pressed());

    const auto yellow = [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 120; };
    // The ring, three pixels wide, on the middle of the top edge; the held panel's fill
    // left of its caption.
    for (const QPointF at : {QPointF(ringBox.center().x(), ringBox.top() + 1.5),
                             QPointF(heldBox.left() + 5, heldBox.center().y())})
        QVERIFY2(yellow(picture.pixel(at.toPoint())),
                 qPrintable(QStringLiteral("%1 at %2,%3")
                                .arg(QColor(picture.pixel(at.toPoint())).name())
                                .arg(at.x())
                                .arg(at.y())));
    int darkest = 255;
    const QRect inside = heldBox.toAlignedRect().adjusted(4, 4, -4, -4);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    QVERIFY2(darkest < 60, qPrintable(QStringLiteral("darkest caption pixel %1").arg(darkest)));
}

QTEST_MAIN(RenderScreensTest)
#include "render_screens_test.moc"
