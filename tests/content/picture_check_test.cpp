// The look at a backdrop's structure that a player's start makes instead of a decode: it
// passes a sound PNG file and catches a cut, a damaged byte, a missing or misplaced chunk and
// anything that is not a PNG file, naming what is wrong.

#include "readers/picture_check.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray encoded(const char* format) {
    QImage image(64, 40, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 6, (x ^ y) * 8));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The whole chunk (length, type, data, checksum) of the given type.
std::pair<qsizetype, qsizetype> chunk(const QByteArray& png, const char* type) {
    const qsizetype start = png.indexOf(type) - 4;
    const auto length = qFromBigEndian<quint32>(png.constData() + start);
    return {start, 12 + qsizetype(length)};
}

QByteArray without(QByteArray png, const char* type) {
    const auto [start, size] = chunk(png, type);
    return png.remove(start, size);
}

} // namespace

class PictureCheckTest : public QObject {
    Q_OBJECT
private slots:
    void structure_data();
    void structure();
};

void PictureCheckTest::structure_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    const QByteArray png = encoded("PNG");
    const auto [dataStart, dataSize] = chunk(png, "IDAT");
    QByteArray flipped = png;
    flipped[dataStart + 8 + dataSize / 2] = char(flipped[dataStart + 8 + dataSize / 2] ^ 0x10);
    QByteArray hugeLength = png;
    hugeLength.replace(8, 4, QByteArray("\xff\xff\xff\xf0", 4));

    QTest::newRow("sound") << png << QString();
    QTest::newRow("empty") << QByteArray() << QStringLiteral("not a PNG file");
    QTest::newRow("a JPEG file") << encoded("JPG") << QStringLiteral("not a PNG file");
    QTest::newRow("the signature alone") << png.left(8) << QStringLiteral("cut short");
    QTest::newRow("cut in half") << png.left(png.size() / 2) << QStringLiteral("cut short");
    QTest::newRow("cut before the end chunk")
        << png.left(png.size() - 12) << QStringLiteral("cut short");
    QTest::newRow("the end chunk's checksum cut")
        << png.left(png.size() - 2) << QStringLiteral("cut short");
    QTest::newRow("a byte of the image data changed") << flipped << QStringLiteral("checksum");
    QTest::newRow("a length beyond the file") << hugeLength << QStringLiteral("cut short");
    QTest::newRow("no header chunk")
        << without(png, "IHDR") << QStringLiteral("first chunk is not the header");
    // Header chunks with sound checksums but fields no picture can have, before the
    // fixture's own image data.
    const auto withHeader = [&](const char* lengthAndFields, int size) {
        return png.left(8) + QByteArray::fromHex(lengthAndFields).left(size) + png.mid(8 + 25);
    };
    QTest::newRow("a header with no fields") << withHeader("00000000"
                                                           "49484452"
                                                           "a8a1ae0a",
                                                           12)
                                             << QStringLiteral("header is damaged");
    QTest::newRow("a header of width 0") << withHeader("0000000d"
                                                       "49484452"
                                                       "00000000000000280802000000"
                                                       "5f166c1e",
                                                       25)
                                         << QStringLiteral("header is damaged");
    QTest::newRow("no image data") << without(png, "IDAT") << QStringLiteral("no image data");
    QTest::newRow("bytes after the end")
        << png + QByteArray("more") << QStringLiteral("4 bytes after its end");
}

void PictureCheckTest::structure() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const QString found = content::pngStructureProblem(bytes);
    if (problem.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(problem), qPrintable(QStringLiteral("said: \"%1\"").arg(found)));
}

QTEST_MAIN(PictureCheckTest)
#include "picture_check_test.moc"
