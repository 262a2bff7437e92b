#include "text_screen.h"

#include <QFont>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace bench {

namespace {

const char kScreen[] = R"(import QtQuick
Item {
    property var texts: []
    Repeater {
        model: texts
        Text {
            required property var modelData
            objectName: modelData.r || ""
            x: modelData.x
            y: modelData.y
            width: modelData.w
            height: modelData.h
            text: modelData.t
            color: "white"
            font.pixelSize: modelData.s
            font.bold: modelData.b
            horizontalAlignment: modelData.c ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: modelData.c ? Text.AlignVCenter : Text.AlignTop
        }
    }
}
)";

} // namespace

TextScreens::TextScreens(QQmlEngine& engine) : engine_(engine) {
    component_ = new QQmlComponent(&engine_);
    component_->setData(kScreen, QUrl(QStringLiteral("qrc:/bench/TextScreen.qml")));
}

TextScreens::~TextScreens() { delete component_; }

QQuickItem* TextScreens::create(const QJsonArray& texts, QQuickItem* parent) {
    QObject* object = component_->createWithInitialProperties(
        {{QStringLiteral("texts"), texts.toVariantList()}}, engine_.rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        qWarning("baseline screen: %s", qPrintable(component_->errorString()));
        delete object;
        return nullptr;
    }
    item->setParentItem(parent);
    item->setParent(parent);
    item->setSize(parent->size());
    // The faces a text names: the Text items stand in the order of their texts, after the
    // Repeater that made them.
    qsizetype at = 0;
    for (QQuickItem* child : item->childItems()) {
        if (!child->inherits("QQuickText")) continue;
        const QJsonArray families = texts.at(at++).toObject().value(QStringLiteral("f")).toArray();
        if (families.isEmpty()) continue;
        QFont font = child->property("font").value<QFont>();
        font.setFamilies(QVariant(families.toVariantList()).toStringList());
        child->setProperty("font", font);
    }
    return item;
}

QQuickItem* TextScreens::find(QQuickItem* screen, const QString& role) {
    if (!screen) return nullptr;
    for (QQuickItem* child : screen->childItems())
        if (child->objectName() == role) return child;
    return nullptr;
}

void TextScreens::setText(QQuickItem* screen, const QString& role, const QString& text) {
    if (QQuickItem* item = find(screen, role)) item->setProperty("text", text);
}

} // namespace bench
