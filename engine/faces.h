#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <utility>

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

// The advance of the widest of the texts (each with the face it names, or none), in this
// font as a text with that face draws it: measured in the very font its text item lays it
// out in, so that the measure and the layout share their fonts and their fallbacks.
qreal widestAdvance(const QFont& font, const QList<std::pair<QString, QString>>& texts);

} // namespace engine
