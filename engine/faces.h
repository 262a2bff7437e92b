#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace engine {

// Names the face a text is drawn with first, on the text itself: `Faces.face: "..."`. For a
// text that is not in the language of the screens around it (each language's caption on a
// screen that lists them all); the rest take the application's font. Only the families
// change: the text's own size and weight stay as its bindings make them.
class Faces : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Faces is attached to a text")
    QML_ATTACHED(Faces)
    Q_PROPERTY(QString face READ face WRITE setFace NOTIFY faceChanged)
public:
    using QObject::QObject;
    static Faces* qmlAttachedProperties(QObject* text) { return new Faces(text); }

    QString face() const { return face_; }
    void setFace(const QString& face);

signals:
    void faceChanged();

private:
    QString face_;
};

} // namespace engine
