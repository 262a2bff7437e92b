#include "faces.h"

#include "platform_start.h"

#include <QFont>
#include <QVariant>

namespace engine {

void Faces::setFace(const QString& face) {
    if (face == face_) return;
    face_ = face;
    emit faceChanged();
    QObject* text = parent();
    if (!text) return;
    QFont font = text->property("font").value<QFont>();
    font.setFamilies(facesFirst(face));
    text->setProperty("font", font);
}

} // namespace engine
