// What a test in the browser asks of the running game: the page's canvas holds no elements
// to look at, so the screen in front is described from the Qt Quick items themselves, and
// a text's glyphs are looked up in the fonts the program carries.
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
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

} // namespace

EMSCRIPTEN_BINDINGS(page_inspector) {
    emscripten::function("inspectItems", &inspectItems);
    emscripten::function("missingGlyphs", &missingGlyphs);
}
