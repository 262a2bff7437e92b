// A tap on a button inside a list that holds presses back (a Flickable's pressDelay, so that
// a flick still scrolls) calls the button however short it is: phones tap in under 50 ms,
// shorter than the delay, and the list then hands the press and the release on together.

#include "engine/button_area.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

class Counter : public QObject {
    Q_OBJECT
public:
    int taps = 0;
    Q_INVOKABLE void tapped() { ++taps; }
};

// A list scrolled away from its start, with the button well inside it, so that a release
// measured from the wrong item lands outside the button.
const QByteArray kList = R"(
import QtQuick
import Engine
Item {
    width: 400; height: 400
    Flickable {
        objectName: "list"
        x: 40; y: 60; width: 300; height: 300
        contentWidth: 300; contentHeight: 900
        contentY: 200
        pressDelay: 80
        ButtonArea {
            objectName: "button"
            x: 100; y: 320; width: 120; height: 50
        }
    }
}
)";

} // namespace

class ShortPressTest : public QObject {
    Q_OBJECT
private slots:
    void tapCallsTheButton_data() {
        QTest::addColumn<bool>("touch");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("taps");
        QTest::newRow("touch released at once") << true << 0 << 1;
        QTest::newRow("touch of 30 ms") << true << 30 << 1;
        QTest::newRow("touch past the delay") << true << 150 << 1;
        QTest::newRow("mouse released at once") << false << 0 << 1;
        QTest::newRow("mouse past the delay") << false << 150 << 1;
        // The same place again at once, as when the next answer is in the same cell: Qt
        // makes the second a double click, which is a tap all the same.
        QTest::newRow("touch twice in quick succession") << true << 20 << 2;
        QTest::newRow("mouse twice in quick succession") << false << 20 << 2;
    }
    void tapCallsTheButton() {
        QFETCH(bool, touch);
        QFETCH(int, holdMs);
        QFETCH(int, taps);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(kList, QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QQuickWindow window;
        window.resize(400, 400);
        auto* content = qobject_cast<QQuickItem*>(root.get());
        content->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        Counter counter;
        auto* button = content->findChild<engine::ButtonArea*>(QStringLiteral("button"));
        QVERIFY(button);
        button->setTarget(&counter);
        button->setMethod(QStringLiteral("tapped"));
        const QPoint centre =
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();

        std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        for (int tap = 0; tap < taps; ++tap) {
            if (tap) QTest::qWait(100);
            if (touch) {
                QTest::touchEvent(&window, screen.get()).press(0, centre, &window);
                if (holdMs) QTest::qWait(holdMs);
                QTest::touchEvent(&window, screen.get()).release(0, centre, &window);
            } else {
                QTest::mousePress(&window, Qt::LeftButton, {}, centre);
                if (holdMs) QTest::qWait(holdMs);
                QTest::mouseRelease(&window, Qt::LeftButton, {}, centre);
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(counter.taps, taps, 1000);
        // Nothing stays highlighted after the tap.
        QVERIFY(!button->pressed());
    }
};

QTEST_MAIN(ShortPressTest)
#include "short_press_test.moc"
