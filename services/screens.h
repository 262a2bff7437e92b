#pragma once

#include <QString>
#include <QStringList>

// The game's screens, loaded by name; each is content/screens/<name>.qml.
namespace screens {

inline const QString kLanguageMenu = QStringLiteral("LanguageMenu");
inline const QString kGameMenu = QStringLiteral("GameMenu");
inline const QString kGame = QStringLiteral("Game");
// Every screen, the first one of a launch first.
inline const QStringList kAll{kLanguageMenu, kGameMenu, kGame};

} // namespace screens
