#pragma once

#include <QString>
#include <QStringList>

// The game's screens, loaded by name; each is content/screens/<name>.qml.
namespace screens {

inline const QString kLanguageMenu = QStringLiteral("LanguageMenu");
inline const QString kGameMenu = QStringLiteral("GameMenu");
inline const QString kGame = QStringLiteral("Game");
// Reached from the quiz menu: a practice round, the table to look over, what the player knows.
inline const QString kPractice = QStringLiteral("Practice");
inline const QString kExplore = QStringLiteral("Explore");
inline const QString kKnowledge = QStringLiteral("Knowledge");
// Every screen, the first one of a launch first.
inline const QStringList kAll{kLanguageMenu, kGameMenu, kGame, kPractice, kExplore, kKnowledge};
// The screens that read the question banks as they are built.
inline const QStringList kReadingBanks{kGame, kPractice, kExplore};
// The screens with backdrops of their own (content/backdrops/<name>/); the others borrow
// the game screen's or the quiz menu's.
inline const QStringList kWithBackdrops{kLanguageMenu, kGameMenu, kGame};

} // namespace screens
