#include "language_controller.h"

#include "engine/key_value_store.h"
#include "engine/platform_start.h"
#include "engine/screen_loader.h"
#include "services/backdrop_picker.h"
#include "services/settings_keys.h"

namespace {
const QString kQuizMenu = QStringLiteral("GameMenu");
}

void LanguageController::create() {
    const engine::KeyValueStore& store = *services().store;
    lang = store.hasKey(settings::kLanguage) ? store.getText(settings::kLanguage) : QString();
    // The language screen itself shows every language's name: no language's face first.
    engine::preferFacesFor(lang);
    if (lang.isEmpty()) return;
    services().screens->load(kQuizMenu);
}

void LanguageController::start() { arvoTausta(); }

void LanguageController::arvoTausta() { pickBackdrop(*services().random, taustat, tausta); }

void LanguageController::chooseLanguage(const char* code) {
    if (ac) ac->ClickSound();
    lang = QString::fromLatin1(code);
    services().store->setText(settings::kLanguage, lang);
    engine::preferFacesFor(lang);
    services().screens->load(kQuizMenu);
}
