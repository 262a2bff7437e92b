#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

// The few things game code does to screen objects: labels, pictures, hidden panels.
namespace engine::ui {

inline void setText(QObject* label, const QString& text) {
    if (label) label->setProperty("text", text);
}

inline void show(QObject* object) {
    if (object) object->setProperty("visible", true);
}

inline void setVisible(QObject* object, bool visible) {
    if (object) object->setProperty("visible", visible);
}

inline void setPicture(QObject* image, const QUrl& picture) {
    if (image) image->setProperty("source", picture);
}

} // namespace engine::ui
