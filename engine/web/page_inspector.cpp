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

// The characters of a text that the program's fonts draw as the missing-glyph box.
std::string missingGlyphs(const std::string& utf8, bool bold) {
    const QString text = QString::fromStdString(utf8);
    QFont font = QGuiApplication::font();
    font.setBold(bold);
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    QString missing;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<qsizetype> positions = run.stringIndexes();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            if (indexes[i] != 0) continue;
            const qsizetype at = i < positions.size() ? positions[i] : -1;
            if (at >= 0 && at < text.size() && !text[at].isSpace()) missing += text[at];
        }
    }
    return missing.toStdString();
}

} // namespace

EMSCRIPTEN_BINDINGS(page_inspector) {
    emscripten::function("inspectItems", &inspectItems);
    emscripten::function("missingGlyphs", &missingGlyphs);
}
