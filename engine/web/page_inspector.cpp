// What a test in the browser asks of the running game: the page's canvas holds no elements
// to look at, so the screen in front is described from the Qt Quick items themselves, a
// text's glyphs are looked up in the fonts the program carries, and the faces a shown text
// is drawn with are read from its own font.
#include "engine/platform_start.h"

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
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

void describe(QQuickItem* item, QJsonArray& out) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    const QString name = item->objectName();
    const QVariant text = item->property("text");
    if (!name.isEmpty() || (text.isValid() && !text.toString().isEmpty())) {
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        QJsonObject entry{{QStringLiteral("name"), name},
                          {QStringLiteral("x"), rect.x()},
                          {QStringLiteral("y"), rect.y()},
                          {QStringLiteral("width"), rect.width()},
                          {QStringLiteral("height"), rect.height()}};
        if (text.isValid()) entry.insert(QStringLiteral("text"), text.toString());
        out.append(entry);
    }
    for (QQuickItem* child : item->childItems())
        describe(child, out);
}

// Every visible item that has a name or a text, with its place in the page, in CSS pixels.
std::string inspectItems() {
    QJsonArray items;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            describe(quick->contentItem(), items);
    }
    return QJsonDocument(items).toJson(QJsonDocument::Compact).toStdString();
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
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            findTexts(quick->contentItem(), text, items);
    }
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
    emscripten::function("missingGlyphs", &missingGlyphs);
    emscripten::function("facesOf", &facesOf);
    emscripten::function("facesWith", &facesWith);
}
