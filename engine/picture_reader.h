#pragma once

#include <QQmlAbstractUrlInterceptor>
#include <QQuickImageProvider>

class QQmlEngine;

namespace engine {

// Reads the screens' pictures (PNG files of the program or of a content folder) with the
// reader their name says. Qt Quick's own reading of a picture file first lists every image
// plugin of the machine, then loads each of them (SVG, GIF, ICO, JPEG, with their
// libraries) to ask whether it knows the file, before its built-in PNG reader reads it: a
// few milliseconds of a start spent before the first frame. The pictures keep their own
// addresses in the screens; only the reading goes through here.
class PictureReader final : public QQmlAbstractUrlInterceptor {
public:
    // Serves the engine's pictures until the engine goes; outlives it.
    explicit PictureReader(QQmlEngine& engine);
    QUrl intercept(const QUrl& url, DataType type) override;

    // The address the engine reads a picture at: an image:// address of this reader for a
    // PNG file, the same address for anything else.
    static QUrl readingAddress(const QUrl& picture);
    // The file behind such an address's image id, such as ":/x.png" or "/folder/x.png".
    static QString fileOf(const QString& id);
};

} // namespace engine
