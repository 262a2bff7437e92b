#include "faces.h"

#include "platform_start.h"

#include <QFont>
#include <QFontMetricsF>
#include <QVariant>
#include <algorithm>

namespace engine {

void Faces::setFace(const QString& face) {
    if (face == face_) return;
    face_ = face;
    emit faceChanged();
    QObject* text = parent();
    if (!text) return;
    QFont font = text->property("font").value<QFont>();
    font.setFamilies(ownFaceFamilies(face));
    text->setProperty("font", font);
}

qreal widestAdvance(const QFont& font, const QList<std::pair<QString, QString>>& texts) {
    qreal widest = 0;
    for (const auto& [text, face] : texts) {
        QFont own = font;
        own.setFamilies(ownFaceFamilies(face));
        widest = std::max(widest, QFontMetricsF(own).horizontalAdvance(text));
    }
    return widest;
}

} // namespace engine
