#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace engine {

// The language an item's accessible name is in, when it is not the screen's (each language's
// own name on a screen that lists them all): `SpokenLanguage.tag: "th"`, a BCP 47 tag. A
// browser's copy of the screen says it on the item's element, so that a reader speaks that
// name with the language's voice.
class SpokenLanguage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SpokenLanguage is attached to an item")
    QML_ATTACHED(SpokenLanguage)
    Q_PROPERTY(QString tag READ tag WRITE setTag NOTIFY tagChanged)
public:
    using QObject::QObject;
    static SpokenLanguage* qmlAttachedProperties(QObject* item) { return new SpokenLanguage(item); }

    QString tag() const { return tag_; }
    void setTag(const QString& tag) {
        if (tag == tag_) return;
        tag_ = tag;
        emit tagChanged();
    }

signals:
    void tagChanged();

private:
    QString tag_;
};

} // namespace engine
