// The items that draw themselves: a board cell's face (fill, symbol and class mark, the
// pressed look and the focus ring), the class marks and the score marks, painted into a
// picture and read back pixel by pixel.

#include "game/drawn/class_mark.h"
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

const QColor kFill("#0072B2");
const QColor kInk("#FFFFFF");
const QColor kPressed("#F0E442");

} // namespace

class PaintedItemsTest : public QObject {
    Q_OBJECT
private slots:
    void cellFace_data();
    void cellFace();
    void classMarksInGreyscale_data();
    void classMarksInGreyscale();
    void scoreMark_data();
    void scoreMark();
};

void PaintedItemsTest::cellFace_data() {
    QTest::addColumn<content::ElementClass>("kind");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("focused");
    const std::pair<const char*, content::ElementClass> kinds[] = {
        {"metal", content::ElementClass::Metal},
        {"metalloid", content::ElementClass::Metalloid},
        {"nonmetal", content::ElementClass::Nonmetal}};
    for (const auto& [name, kind] : kinds) {
        QTest::addRow("%s at rest", name) << kind << false << false;
        QTest::addRow("%s pressed", name) << kind << true << false;
        QTest::addRow("%s focused", name) << kind << false << true;
    }
}

void PaintedItemsTest::cellFace() {
    QFETCH(content::ElementClass, kind);
    QFETCH(bool, pressed);
    QFETCH(bool, focused);
    ElementCellFace face;
    face.setSymbol(QStringLiteral("Og"));
    face.setKind(kind);
    face.setFill(kFill);
    face.setInk(kInk);
    face.setPressedFill(kPressed);
    face.setPressed(pressed);
    face.setFocused(focused);
    // A 100 px cell: its face 3 px in, the class mark about 23 px wide in its top right.
    const QImage image = painted(face, 100);
    const QColor background = pressed ? kPressed : kFill;
    const QColor ink = pressed ? QColor(Qt::black) : kInk;
    QVERIFY2(near(image.pixelColor(20, 80), background), "the face is not filled");
    QVERIFY2(image.pixelColor(1, 1).alpha() == 0, "the cell's edge is not left clear");
    int markInk = 0;
    for (int y = 8; y < 32; ++y)
        for (int x = 68; x < 92; ++x)
            markInk += near(image.pixelColor(x, y), ink);
    QVERIFY2(markInk > 40, "no class mark in the corner");
    // The symbol in the middle, in the ink.
    bool inked = false;
    for (int x = 30; x < 70 && !inked; ++x)
        inked = near(image.pixelColor(x, 55), ink);
    QVERIFY2(inked, "no symbol across the middle");
    // The focus ring runs along the face's edge, in the pressed colour over the fill.
    // (A pressed face is all in that colour.)
    QCOMPARE(near(image.pixelColor(50, 7), kPressed), focused || pressed);
    QCOMPARE(near(image.pixelColor(5, 50), kPressed), focused || pressed);
}

void PaintedItemsTest::classMarksInGreyscale_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("smallest, 10 px") << 10;
    QTest::newRow("legend, 20 px") << 20;
}

// Without colour, a player tells the classes apart by the marks alone: each pair must
// differ in many pixels, not only in a faint edge.
void PaintedItemsTest::classMarksInGreyscale() {
    QFETCH(int, size);
    const QStringList kinds{QStringLiteral("metal"), QStringLiteral("metalloid"),
                            QStringLiteral("nonmetal")};
    QList<QImage> marks;
    for (const content::ElementClass kind :
         {content::ElementClass::Metal, content::ElementClass::Metalloid,
          content::ElementClass::Nonmetal}) {
        ClassMark mark;
        mark.setKind(kind);
        mark.setColor(Qt::white);
        mark.setSize(QSizeF(size, size));
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(QColor("#0072B2"));
        QPainter painter(&image);
        mark.paint(&painter);
        painter.end();
        marks.push_back(image.convertToFormat(QImage::Format_Grayscale8));
    }
    for (int a = 0; a < marks.size(); ++a)
        for (int b = a + 1; b < marks.size(); ++b) {
            int differing = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    differing +=
                        std::abs(qGray(marks[a].pixel(x, y)) - qGray(marks[b].pixel(x, y))) > 80;
            QVERIFY2(differing * 100 >= size * size * 12,
                     qPrintable(QStringLiteral("%1 and %2 differ in %3 of %4 pixels")
                                    .arg(kinds[a], kinds[b])
                                    .arg(differing)
                                    .arg(size * size)));
        }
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
