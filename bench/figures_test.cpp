// The benchmark's own arithmetic on fixed figures: medians, the ratio of the game's median
// to the baseline's, the verdict against a limit, and the row the table prints. A ratio
// taken the wrong way round, or a mean for a median, fails here.

#include "table.h"

#include <QTest>

using bench::Row;
using bench::Series;

namespace {

Series of(std::initializer_list<double> values) {
    Series s;
    for (const double v : values)
        s.add(v);
    return s;
}

} // namespace

Q_DECLARE_METATYPE(Series)

class FiguresTest : public QObject {
    Q_OBJECT
private slots:
    void ratioAndVerdict_data() {
        QTest::addColumn<Series>("game");
        QTest::addColumn<Series>("baseline");
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("ratio"); // -1: none
        QTest::addColumn<bool>("met");
        // Medians of an odd and an even count; an outlier moves neither.
        QTest::newRow("slower, within")
            << of({120, 130, 125}) << of({100, 100, 400}) << 1.3 << 1.25 << true;
        QTest::newRow("slower, beyond")
            << of({150, 140, 160, 150}) << of({90, 100, 110, 100}) << 1.3 << 1.5 << false;
        QTest::newRow("faster") << of({50, 60, 55}) << of({100, 110, 90}) << 1.3 << 0.55 << true;
        QTest::newRow("at the limit") << of({130}) << of({100}) << 1.3 << 1.3 << true;
        QTest::newRow("no baseline") << of({10}) << Series{} << 1.3 << -1.0 << false;
        QTest::newRow("baseline zero") << of({10}) << of({0, 0}) << 1.3 << -1.0 << false;
    }
    void ratioAndVerdict() {
        QFETCH(Series, game);
        QFETCH(Series, baseline);
        QFETCH(double, limit);
        QFETCH(double, ratio);
        QFETCH(bool, met);
        const std::optional<double> got = bench::ratio(game, baseline);
        QCOMPARE(got.has_value(), ratio >= 0);
        if (got) QVERIFY2(qAbs(*got - ratio) < 1e-9, qPrintable(QString::number(*got)));
        QCOMPARE(bench::ratioWithin(game, baseline, limit), met);
        const Row row = bench::ratioRow(QStringLiteral("x"), game, baseline, 1, limit);
        QCOMPARE(row.met, met);
        QCOMPARE(row.target, QStringLiteral("≤ %1x").arg(limit));
    }

    // The printed row: median (min–max) of each side, the ratio of the medians, and the
    // verdict as it was given; a row without the game's figures is left out.
    void table() {
        const QList<Row> rows{
            bench::ratioRow(QStringLiteral("Start (ms)"), of({60, 58, 75}), of({40, 50, 45}), 1,
                            1.3),
            {QStringLiteral("Idle (%)"), of({1.5, 0.25}), Series{}, 2, QStringLiteral("≤ 3 %"),
             true},
            {QStringLiteral("Not measured"), Series{}, of({1}), 1, QString(), true},
        };
        const QStringList lines =
            bench::tableText(QStringLiteral("Heading"), rows).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(1), QStringLiteral("Heading"));
        QCOMPARE(lines.value(5),
                 QStringLiteral("| Start (ms) | 60.0 (58.0–75.0) | 45.0 (40.0–50.0) | 1.33x | "
                                "≤ 1.3x | **no** |"));
        QCOMPARE(lines.value(6),
                 QStringLiteral("| Idle (%) | 0.88 (0.25–1.50) | – | – | ≤ 3 % | yes |"));
        QCOMPARE(lines.value(7), QString());
    }
};

QTEST_APPLESS_MAIN(FiguresTest)
#include "figures_test.moc"
