// What a test in the browser asks of the running game: the page's canvas holds no elements
// to look at, so the screen in front is described from the Qt Quick items themselves, a
// text's glyphs are looked up in the fonts the program carries, and the faces a shown text
// is drawn with are read from its own font.
#include "engine/platform_start.h"

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QTextLayout>
#include <emscripten/bind.h>
#include <string>

namespace {

// How a text label shows its text, for the layout checks: the size of its lines (in the
// item's own pixels), whether they were cut short, the size its letters are drawn at after
// fitting and scaling, and whether it lies in a list that scrolls.
void describeText(const QQuickItem* item, const QRectF& scene, QJsonObject& entry) {
    const qreal scale = item->height() > 0 ? scene.height() / item->height() : 1;
    const qreal fitted =
        item->property("fontInfo").value<QJSValue>().property("pixelSize").toNumber();
    bool inList = false;
    for (const QQuickItem* up = item->parentItem(); up && !inList; up = up->parentItem())
        inList = up->inherits("QQuickFlickable");
    entry.insert(QStringLiteral("contentWidth"), item->property("contentWidth").toReal() * scale);
    entry.insert(QStringLiteral("contentHeight"), item->property("contentHeight").toReal() * scale);
    entry.insert(QStringLiteral("truncated"), item->property("truncated").toBool());
    entry.insert(QStringLiteral("drawnSize"), fitted * scale);
    entry.insert(QStringLiteral("inList"), inList);
}

bool shown(const QQuickItem* item) { return item->isVisible() && item->opacity() > 0; }

QJsonObject entryOf(const QQuickItem* item) {
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QJsonObject entry{{QStringLiteral("name"), item->objectName()},
                      {QStringLiteral("x"), rect.x()},
                      {QStringLiteral("y"), rect.y()},
                      {QStringLiteral("width"), rect.width()},
                      {QStringLiteral("height"), rect.height()}};
    if (const QVariant text = item->property("text"); text.isValid())
        entry.insert(QStringLiteral("text"), text.toString());
    if (item->inherits("QQuickText")) describeText(item, rect, entry);
    return entry;
}

void describe(QQuickItem* item, QJsonArray& out) {
    if (!shown(item)) return;
    const QVariant text = item->property("text");
    if (!item->objectName().isEmpty() || (text.isValid() && !text.toString().isEmpty()))
        out.append(entryOf(item));
    for (QQuickItem* child : item->childItems())
        describe(child, out);
}

QList<QQuickWindow*> shownWindows() {
    QList<QQuickWindow*> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            windows << quick;
    }
    return windows;
}

// Every visible item that has a name or a text, with its place in the page, in CSS pixels.
std::string inspectItems() {
    QJsonArray items;
    for (QQuickWindow* window : shownWindows())
        describe(window->contentItem(), items);
    return QJsonDocument(items).toJson(QJsonDocument::Compact).toStdString();
}

const QQuickItem* findShown(const QQuickItem* item, const QString& name) {
    if (!shown(item)) return nullptr;
    if (item->objectName() == name) return item;
    for (const QQuickItem* child : item->childItems()) {
        if (const QQuickItem* found = findShown(child, name)) return found;
    }
    return nullptr;
}

// The first visible item of that name, as inspectItems describes it, or "" when none is
// shown: light enough to ask on every frame without slowing the frames it watches.
std::string findItem(const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    for (QQuickWindow* window : shownWindows()) {
        if (const QQuickItem* found = findShown(window->contentItem(), wanted))
            return QJsonDocument(entryOf(found)).toJson(QJsonDocument::Compact).toStdString();
    }
    return {};
}

bool drawsBox(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0) return true;
        }
    }
    return false;
}

// The characters of a text that the program's fonts draw as the missing-glyph box, each
// laid out alone (Qt 6.4 does not tell which character a glyph came from).
std::string missingGlyphs(const std::string& utf8, bool bold) {
    QFont font = QGuiApplication::font();
    font.setBold(bold);
    QString missing;
    for (const uint code : QString::fromStdString(utf8).toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        if (QChar::isSpace(code) || missing.contains(character)) continue;
        if (drawsBox(character, font)) missing += character;
    }
    return missing.toStdString();
}

void findTexts(QQuickItem* item, const QString& text, QList<QQuickItem*>& found) {
    if (!item->isVisible()) return;
    if (item->inherits("QQuickText") && item->property("text").toString() == text)
        found.push_back(item);
    for (QQuickItem* child : item->childItems())
        findTexts(child, text, found);
}

// For every character of a text, the faces that draw it, laid out alone with the font:
// {"character": "face", ...}.
std::string facesDrawing(const QString& text, const QFont& font) {
    QJsonObject faces;
    for (const uint code : text.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        if (QChar::isSpace(code) || faces.contains(character)) continue;
        QTextLayout layout(character, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun& run : layout.glyphRuns())
            families << run.rawFont().familyName();
        faces.insert(character, families.join(QLatin1Char(',')));
    }
    return QJsonDocument(faces).toJson(QJsonDocument::Compact).toStdString();
}

// The faces that draw a text shown on the screen in front, with its item's own font; {}
// when no shown text reads so.
std::string facesOf(const std::string& utf8) {
    const QString text = QString::fromStdString(utf8);
    QList<QQuickItem*> items;
    for (QQuickWindow* window : shownWindows())
        findTexts(window->contentItem(), text, items);
    if (items.isEmpty()) return "{}";
    return facesDrawing(text, items.constFirst()->property("font").value<QFont>());
}

// The faces that would draw a text with this face preferred, as the screens of its
// language draw their texts.
std::string facesWith(const std::string& utf8, const std::string& face, bool bold) {
    QFont font = QGuiApplication::font();
    font.setFamilies(engine::facesFirst(QString::fromStdString(face)));
    font.setBold(bold);
    return facesDrawing(QString::fromStdString(utf8), font);
}

} // namespace

EMSCRIPTEN_BINDINGS(page_inspector) {
    emscripten::function("inspectItems", &inspectItems);
    emscripten::function("findItem", &findItem);
    emscripten::function("missingGlyphs", &missingGlyphs);
    emscripten::function("facesOf", &facesOf);
    emscripten::function("facesWith", &facesWith);
}
