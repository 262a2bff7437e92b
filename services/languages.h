#pragma once

#include <QLocale>
#include <QString>
#include <array>

// The game screen's texts of one language: the legend of the board, then the results panel.
struct GameScreenTexts {
    const char* metalli;
    const char* puolimetalli;
    const char* epametalli;
    const char* loppu;
    const char* tulos;
    const char* enkka;
    const char* uusi;
    const char* valikkoon;
};

// The quiz menu's texts of one language.
struct QuizMenuTexts {
    const char* title;
    const char* kieli;
};

// One interface language. A code is two lower-case letters, or "zhtw"; "tu" is Turkish.
struct Language {
    const char* code;
    // The language's name in itself: its button's caption on the language screen.
    const char* ownName;
    // The button's place on the language screen, from 0.
    int place;
    GameScreenTexts game;
    QuizMenuTexts menu;
    // The face every text of the language is drawn with first, where the usual faces would
    // draw it wrong: the same Han character takes a different form in Japanese, Simplified
    // and Traditional Chinese (and the Korean face belongs with the Korean texts). Empty for
    // the rest. The browser build cuts this face to the language's characters.
    const char* face = "";
};

// Every language of the game, written once. A new language is a row here, a question bank
// (content/questions/<code>.txt), a table of the game's own texts (content/texts/<code>.tsv),
// and its one-line handler and bank field (StartGame<CODE> in menus/language_controller.h,
// kyssarit<CODE> in game/manager.h); language_table_test checks that none is missing.
extern const std::array<Language, 40> kLanguages;

// The face of the language with this code (see Language::face); empty for none.
QString faceOf(const QString& code);

// The BCP 47 tag of the language with this code ("tr" for "tu", "zh-TW" for "zhtw"); empty
// for none.
QString languageTagOf(const QString& code);

// The code of the game's language that a locale speaks ("sv" for sv_SE, "tu" for Turkish, "no"
// for either Norwegian, "zhtw" for Chinese in traditional characters); empty for none.
QString languageOfLocale(const QLocale& locale);

// Calls apply with every row whose code equals code exactly. Every row is compared, as the
// screens' tables are: the codes never repeat, so at most one applies.
template <typename Apply> void forEachLanguageOf(const QString& code, Apply apply) {
    for (const Language& language : kLanguages)
        if (code == QLatin1String(language.code)) apply(language);
}
