// The board's colours as the screens read them: each class's symbol stands out from its fill
// (WCAG contrast 4.5:1 or more), and the fills of neighbouring classes differ in lightness
// by 20 points or more, so that they tell apart in greyscale too. Prints the figures.

#include "../support/screen_harness.h"

#include <QColor>
#include <QQmlComponent>
#include <QTest>
#include <cmath>

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Relative luminance, as WCAG defines it.
double luminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double one = luminance(a) + 0.05;
    const double other = luminance(b) + 0.05;
    return std::max(one, other) / std::min(one, other);
}

// The grey a picture turned to greyscale shows (Rec. 709 weights on the stored values), in
// percent.
double greyscale(const QColor& colour) {
    return 100 * (0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF());
}

// CIE lightness L*, 0 to 100.
double lightness(const QColor& colour) {
    const double y = luminance(colour);
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}

} // namespace

class ColourContrastTest : public QObject {
    Q_OBJECT
private slots:
    void classes();
};

void ColourContrastTest::classes() {
    QVERIFY(loadGameContent());
    ScreenHarness game;
    QQmlComponent reader(&game.runtime().qmlEngine());
    reader.setData("import QtQuick\nimport ElementQuiz\nQtObject {\n"
                   "  property var fills: [Colours.metal, Colours.metalloid, Colours.nonmetal]\n"
                   "  property var inks: [Colours.metalText, Colours.metalloidText, "
                   "Colours.nonmetalText]\n}\n",
                   QUrl(QStringLiteral("qrc:/colour_reader.qml")));
    std::unique_ptr<QObject> colours(reader.create());
    QVERIFY2(colours, qPrintable(reader.errorString()));
    const QVariantList fills = colours->property("fills").toList();
    const QVariantList inks = colours->property("inks").toList();
    QCOMPARE(fills.size(), 3);
    const char* names[] = {"metal", "metalloid", "nonmetal"};
    QStringList faults;
    for (int i = 0; i < 3; ++i) {
        const QColor fill = fills.at(i).value<QColor>();
        const QColor ink = inks.at(i).value<QColor>();
        qInfo("%-9s %s: greyscale %.1f %%, L* %.1f, symbol %s at %.2f:1", names[i],
              qPrintable(fill.name()), greyscale(fill), lightness(fill), qPrintable(ink.name()),
              contrast(fill, ink));
        if (contrast(fill, ink) < 4.5) faults << QStringLiteral("%1 symbol").arg(names[i]);
    }
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{0, 2}}) {
        const double apart = std::abs(greyscale(fills.at(a).value<QColor>()) -
                                      greyscale(fills.at(b).value<QColor>()));
        qInfo("%s and %s: %.1f points apart in greyscale", names[a], names[b], apart);
        if (apart < 20) faults << QStringLiteral("%1 and %2 in greyscale").arg(names[a], names[b]);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
}

QTEST_MAIN(ColourContrastTest)
#include "colour_contrast_test.moc"
