// The items that draw themselves: a board cell's face (fill, symbol and class shape, and the
// pressed look) and the score marks, painted into a picture and read back pixel by pixel.

#include "game/drawn/element_cell_face.h"
#include "game/drawn/score_mark.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

QImage painted(QQuickPaintedItem& item, int size) {
    item.setSize(QSizeF(size, size));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
           std::abs(a.blue() - b.blue()) <= 12 && std::abs(a.alpha() - b.alpha()) <= 12;
}

QColor mix(QColor over, QColor under, double opacity) {
    return QColor::fromRgbF(float(over.redF() * opacity + under.redF() * (1 - opacity)),
                            float(over.greenF() * opacity + under.greenF() * (1 - opacity)),
                            float(over.blueF() * opacity + under.blueF() * (1 - opacity)));
}

const QColor kFill("#0072B2");
const QColor kInk("#FFFFFF");
const QColor kPressed("#F0E442");

} // namespace

class PaintedItemsTest : public QObject {
    Q_OBJECT
private slots:
    void cellFace_data();
    void cellFace();
    void scoreMark_data();
    void scoreMark();
};

void PaintedItemsTest::cellFace_data() {
    QTest::addColumn<content::ElementClass>("kind");
    QTest::addColumn<bool>("pressed");
    // Whether the class shape covers the corner of its box: only the square does.
    QTest::addColumn<bool>("cornerInked");
    for (const bool pressed : {false, true}) {
        const char* state = pressed ? "pressed" : "at rest";
        QTest::addRow("metal %s", state) << content::ElementClass::Metal << pressed << true;
        QTest::addRow("metalloid %s", state)
            << content::ElementClass::Metalloid << pressed << false;
        QTest::addRow("nonmetal %s", state) << content::ElementClass::Nonmetal << pressed << false;
    }
}

void PaintedItemsTest::cellFace() {
    QFETCH(content::ElementClass, kind);
    QFETCH(bool, pressed);
    QFETCH(bool, cornerInked);
    ElementCellFace face;
    face.setSymbol(QStringLiteral("Og"));
    face.setKind(kind);
    face.setFill(kFill);
    face.setInk(kInk);
    face.setPressedFill(kPressed);
    face.setPressed(pressed);
    // A 100 px cell: its face 4 px in, the class shape 14.7 px wide and 7.4 px in from the
    // face's top right corner.
    const QImage image = painted(face, 100);
    const QColor background = pressed ? kPressed : kFill;
    const QColor ink = pressed ? QColor(Qt::black) : kInk;
    QVERIFY2(near(image.pixelColor(10, 90), background), "the face is not filled");
    QVERIFY2(image.pixelColor(1, 1).alpha() == 0, "the cell's edge is not left clear");
    const QColor shape = mix(ink, background, 0.8);
    QVERIFY2(near(image.pixelColor(80, 19), shape), "no class shape in the corner");
    QCOMPARE(near(image.pixelColor(74, 13), shape), cornerInked);
    // The symbol in the middle, in the ink.
    bool inked = false;
    for (int x = 30; x < 70 && !inked; ++x)
        inked = near(image.pixelColor(x, 50), ink);
    QVERIFY2(inked, "no symbol across the middle");
}

void PaintedItemsTest::scoreMark_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPoint>("onStroke");
    QTest::addRow("tick at its bend") << QStringLiteral("correct") << QPoint(38, 80);
    QTest::addRow("cross where its strokes meet") << QStringLiteral("wrong") << QPoint(50, 50);
    QTest::addRow("clock where its hands meet") << QStringLiteral("time") << QPoint(50, 50);
    QTest::addRow("clock face at its left") << QStringLiteral("time") << QPoint(7, 50);
}

void PaintedItemsTest::scoreMark() {
    QFETCH(QString, kind);
    QFETCH(QPoint, onStroke);
    ScoreMark mark;
    mark.setKind(kind);
    mark.setColor(QColor("#009E73"));
    const QImage image = painted(mark, 100);
    QVERIFY2(near(image.pixelColor(onStroke), QColor("#009E73")),
             qPrintable(image.pixelColor(onStroke).name(QColor::HexArgb)));
    QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
}

QTEST_MAIN(PaintedItemsTest)
#include "painted_items_test.moc"
