#include "explore_board.h"

#include "engine/key_value_store.h"
#include "engine/screen_loader.h"
#include "services/screen_change.h"
#include "services/screen_language.h"
#include "services/screens.h"
#include "services/settings_keys.h"

void ExploreBoard::create() {
    const QString code = screenLanguageOf(services().store->getText(settings::kLanguage));
    if (const GameContent* game = gameContent()) bank_ = game->bank(code);
    setTextLanguage(code);
}

void ExploreBoard::start() { arvoTausta(); }

void ExploreBoard::chooseElement(int element) {
    const GameContent* game = gameContent();
    if (!game || element < 1 || element > game->catalog().elements.size()) return;
    if (ac) ac->ClickSound();
    const content::Element& cell = game->catalog().elements.at(element - 1);
    chosen_ = element;
    name_ = elementNameIn(bank_, element);
    symbol_ = cell.symbol;
    kind_ = int(cell.kind);
    className_.clear();
    forEachLanguageOf(textLanguage(), [&](const Language& language) {
        const GameScreenTexts& legend = language.game;
        className_ =
            QString::fromUtf8(cell.kind == content::ElementClass::Metal       ? legend.metalli
                              : cell.kind == content::ElementClass::Metalloid ? legend.puolimetalli
                                                                              : legend.epametalli);
    });
    // The fact questions: every question after the names whose answer is this element.
    facts_.clear();
    const QList<int>& answers = game->catalog().answers;
    for (qsizetype i = 118; i < answers.size() && i < bank_.size(); ++i)
        if (answers.at(i) == element) facts_.push_back(bank_.at(i));
    emit chosenChanged();
}

void ExploreBoard::toMenu() { changeScreen(*services().screens, ac, screens::kGameMenu); }
