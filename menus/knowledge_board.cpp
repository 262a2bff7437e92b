#include "knowledge_board.h"

#include "engine/key_value_store.h"
#include "engine/screen_loader.h"
#include "services/learning_history.h"
#include "services/screen_change.h"
#include "services/screen_language.h"
#include "services/screens.h"
#include "services/settings_keys.h"

void KnowledgeBoard::create() {
    const engine::KeyValueStore& store = *services().store;
    const QString code = screenLanguageOf(store.getText(settings::kLanguage));
    if (const GameContent* game = gameContent()) bank_ = game->bank(code);
    const learning::History history = learning::History::read(store);
    states_.clear();
    for (int n = 1; n <= learning::kElements; ++n)
        states_.push_back(int(history.knowledge(n)));
    setTextLanguage(code);
    emit changed();
}

void KnowledgeBoard::start() { arvoTausta(); }

int KnowledgeBoard::total() const { return learning::kElements; }

void KnowledgeBoard::toMenu() { changeScreen(*services().screens, ac, screens::kGameMenu); }

void KnowledgeBoard::practise() { changeScreen(*services().screens, ac, screens::kPractice); }

void KnowledgeBoard::chooseElement(int element) {
    if (element < 1 || element > learning::kElements) return;
    if (ac) ac->ClickSound();
    chosen_ = element;
    chosenName_ = elementNameIn(bank_, element);
    emit chosenChanged();
}
