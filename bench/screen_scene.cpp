#include "screen_scene.h"

#include "engine/picture_reader.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QJSValue>
#include <QJsonObject>
#include <QPainter>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace bench {

namespace {

QRectF sceneBox(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QJsonObject boxed(const char* kind, const QRectF& box) {
    return {{QStringLiteral("k"), QLatin1String(kind)},
            {QStringLiteral("x"), box.x()},
            {QStringLiteral("y"), box.y()},
            {QStringLiteral("w"), box.width()},
            {QStringLiteral("h"), box.height()}};
}

QString colourName(const QColor& colour) { return colour.name(QColor::HexArgb); }

// The file a picture's address names, whichever form the screen holds it in.
QString pictureFile(const QUrl& source) {
    if (source.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + source.path();
    if (source.isLocalFile()) return source.toLocalFile();
    if (source.scheme() == QLatin1String("image"))
        return engine::PictureReader::fileOf(source.path().mid(1));
    return {};
}

class SceneReader {
public:
    SceneReader(const QHash<const QQuickItem*, QString>& roles, QSize window)
        : roles_(roles), window_(QPointF(), QSizeF(window)) {
        scene_.drawn = QImage(window, QImage::Format_ARGB32_Premultiplied);
        scene_.drawn.fill(Qt::transparent);
        painter_.begin(&scene_.drawn);
    }

    // False when an item draws something the baseline has no form for.
    bool read(QQuickItem* item, qreal opacity) {
        opacity *= item->opacity();
        if (!item->isVisible() || opacity <= 0) return true;
        if (!readOwn(item, opacity)) return false;
        QList<QQuickItem*> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
                         [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
        for (QQuickItem* child : std::as_const(children))
            if (!read(child, opacity)) return false;
        return true;
    }

    Scene finish() {
        painter_.end();
        if (drawnAt_ >= 0) {
            const QRect box = drawnBox_.toAlignedRect().intersected(window_.toAlignedRect());
            scene_.drawn = scene_.drawn.copy(box);
            scene_.items[drawnAt_] = boxed("drawn", box);
        } else {
            scene_.drawn = QImage();
        }
        return scene_;
    }

private:
    bool readOwn(QQuickItem* item, qreal opacity) {
        if (!(item->flags() & QQuickItem::ItemHasContents)) return true;
        const QRectF box = sceneBox(item);
        if (!box.intersects(window_)) return true;
        if (auto* painted = qobject_cast<QQuickPaintedItem*>(item)) {
            paint(painted, box, opacity);
            return true;
        }
        if (item->inherits("QQuickText")) return readText(item, box);
        if (item->inherits("QQuickRectangle")) return readRectangle(item, box);
        if (item->inherits("QQuickImage")) return readBackdrop(item, box);
        qWarning("the baseline cannot draw a %s", item->metaObject()->className());
        return false;
    }

    // The game's own drawn items, painted as the scene graph would paint them, into one
    // picture at the place of the last of them: over what is drawn between them (a
    // legend's square under its mark), transparent everywhere else.
    void paint(QQuickPaintedItem* item, const QRectF& box, qreal opacity) {
        if (drawnAt_ >= 0) scene_.items.removeAt(drawnAt_);
        drawnAt_ = int(scene_.items.size());
        scene_.items.append(QJsonObject());
        drawnBox_ |= box;
        painter_.save();
        painter_.setTransform(item->itemTransform(nullptr, nullptr));
        painter_.setOpacity(opacity);
        painter_.setRenderHint(QPainter::Antialiasing, item->antialiasing());
        painter_.setRenderHint(QPainter::TextAntialiasing);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, item->smooth());
        item->paint(&painter_);
        painter_.restore();
    }

    bool readText(QQuickItem* item, const QRectF& box) {
        const QString text = item->property("text").toString();
        if (text.isEmpty()) return true;
        const QFont font = item->property("font").value<QFont>();
        // A text that fits itself to its box is drawn at the size it came to.
        const int fitted =
            item->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
        QJsonObject entry = boxed("text", box);
        entry.insert(QStringLiteral("t"), text);
        entry.insert(QStringLiteral("s"), fitted > 0 ? fitted : std::max(1, font.pixelSize()));
        entry.insert(QStringLiteral("b"), font.bold());
        if (font.families() != QGuiApplication::font().families())
            entry.insert(QStringLiteral("f"), font.families().value(0));
        entry.insert(QStringLiteral("color"), colourName(item->property("color").value<QColor>()));
        entry.insert(QStringLiteral("ha"), item->property("effectiveHorizontalAlignment").toInt());
        entry.insert(QStringLiteral("va"), item->property("verticalAlignment").toInt());
        if (item->property("lineCount").toInt() > 1)
            entry.insert(QStringLiteral("wrap"), item->property("wrapMode").toInt());
        if (const int style = item->property("style").toInt(); style != 0) {
            entry.insert(QStringLiteral("style"), style);
            entry.insert(QStringLiteral("sc"),
                         colourName(item->property("styleColor").value<QColor>()));
        }
        if (const QString role = roles_.value(item); !role.isEmpty())
            entry.insert(QStringLiteral("r"), role);
        scene_.items.append(entry);
        return true;
    }

    bool readRectangle(QQuickItem* item, const QRectF& box) {
        const QColor colour = item->property("color").value<QColor>();
        const QObject* border = item->property("border").value<QObject*>();
        const qreal borderWidth = border ? border->property("width").toReal() : 0;
        const QColor borderColour = border ? border->property("color").value<QColor>() : QColor();
        const bool bordered = borderWidth > 0 && borderColour.alpha() > 0;
        if (colour.alpha() == 0 && !bordered) return true;
        QJsonObject entry = boxed("rect", box);
        entry.insert(QStringLiteral("color"), colourName(colour));
        entry.insert(QStringLiteral("radius"), item->property("radius").toReal());
        if (bordered) {
            entry.insert(QStringLiteral("bw"), borderWidth);
            entry.insert(QStringLiteral("bc"), colourName(borderColour));
        }
        scene_.items.append(entry);
        return true;
    }

    // A screen has one picture, its backdrop, which the baseline shows from the same file.
    bool readBackdrop(QQuickItem* item, const QRectF& box) {
        if (!scene_.backdropPng.isEmpty()) {
            qWarning("the baseline draws one picture a screen, its backdrop");
            return false;
        }
        QFile file(pictureFile(item->property("source").toUrl()));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("the backdrop's file cannot be read: %s", qPrintable(file.fileName()));
            return false;
        }
        scene_.backdropPng = file.readAll();
        QJsonObject entry = boxed("backdrop", box);
        entry.insert(QStringLiteral("fill"), item->property("fillMode").toInt());
        scene_.items.append(entry);
        return true;
    }

    const QHash<const QQuickItem*, QString>& roles_;
    const QRectF window_;
    Scene scene_;
    QPainter painter_;
    int drawnAt_ = -1;
    QRectF drawnBox_;
};

} // namespace

std::optional<Scene> readScene(QQuickItem* screen, const QHash<const QQuickItem*, QString>& roles) {
    if (!screen || !screen->window()) return std::nullopt;
    SceneReader reader(roles, screen->window()->size());
    if (!reader.read(screen, 1)) return std::nullopt;
    Scene scene = reader.finish();
    if (auto* window = qobject_cast<QQuickWindow*>(screen->window()))
        scene.shown = window->grabWindow();
    return scene;
}

} // namespace bench
