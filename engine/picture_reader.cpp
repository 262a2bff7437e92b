#include "picture_reader.h"

#include <QFile>
#include <QImageReader>
#include <QQmlEngine>

namespace engine {

namespace {

const QString kProvider = QStringLiteral("picture");

// Decodes a PNG picture with Qt's own PNG reader, asking no plugin.
class PictureProvider final : public QQuickImageProvider {
public:
    PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        QFile file(PictureReader::fileOf(id));
        if (!file.open(QIODevice::ReadOnly)) return {};
        QImageReader reader(&file, QByteArrayLiteral("png"));
        // No plugin is asked whether it knows the file.
        reader.setAutoDetectImageFormat(false);
        const QSize full = reader.size();
        if (size) *size = full;
        if (requestedSize.isValid() && !requestedSize.isEmpty() && full.isValid())
            reader.setScaledSize(full.scaled(requestedSize, Qt::KeepAspectRatio));
        return reader.read();
    }
};

} // namespace

PictureReader::PictureReader(QQmlEngine& engine) {
    engine.addImageProvider(kProvider, new PictureProvider);
    engine.addUrlInterceptor(this);
}

QUrl PictureReader::intercept(const QUrl& url, DataType type) {
    return type == UrlString ? readingAddress(url) : url;
}

QUrl PictureReader::readingAddress(const QUrl& picture) {
    const QString scheme = picture.scheme();
    if ((scheme != QLatin1String("qrc") && scheme != QLatin1String("file")) ||
        !picture.path().endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ||
        !picture.host().isEmpty())
        return picture;
    QUrl address;
    address.setScheme(QStringLiteral("image"));
    address.setHost(kProvider);
    address.setPath(QLatin1Char('/') + scheme + picture.path());
    return address;
}

QString PictureReader::fileOf(const QString& id) {
    const QString path = QUrl::fromPercentEncoding(id.toUtf8());
    if (path.startsWith(QLatin1String("qrc/"))) return QLatin1Char(':') + path.mid(3);
    if (path.startsWith(QLatin1String("file/"))) return path.mid(4);
    return {};
}

} // namespace engine
