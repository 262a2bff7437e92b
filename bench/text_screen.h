#pragma once

// The baseline's screens: the texts of one of the game's screens, each in a plain Text item
// at the same place and size, and nothing else.

#include <QJsonArray>
#include <QString>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace bench {

// Texts are JSON objects: {"t": text, "x", "y", "w", "h": box in the window, "s": pixel
// size, "b": bold, "c": centred in its box, "r": an optional role ("question", "correct",
// "wrong", "clock") that names the item so that the baseline can change its text.
class TextScreens {
public:
    explicit TextScreens(QQmlEngine& engine);
    ~TextScreens();

    // A new screen under parent, sized to it; nullptr (with a warning) if QML fails.
    QQuickItem* create(const QJsonArray& texts, QQuickItem* parent);
    static QQuickItem* find(QQuickItem* screen, const QString& role);
    static void setText(QQuickItem* screen, const QString& role, const QString& text);

private:
    QQmlEngine& engine_;
    QQmlComponent* component_ = nullptr;
};

} // namespace bench
