#include "language_controller.h"

#include "engine/faces.h"
#include "engine/key_value_store.h"
#include "engine/screen_loader.h"
#include "services/settings_keys.h"

#include "services/language_in_use.h"
#include "services/languages.h"
#include "services/screens.h"

#include <algorithm>

void LanguageController::create() {
    const engine::KeyValueStore& store = *services().store;
    // A stored value that names none of the languages counts as none: the player chooses.
    lang = settings::storedLanguage(store);
    // A stored language sends the player on to its menu, drawn in its face; without one no
    // language's face comes first here, where each caption names its own.
    showScreensIn(lang);
    if (lang.isEmpty()) return;
    services().screens->load(screens::kGameMenu);
}

void LanguageController::start() { arvoTausta(); }

QVariantList LanguageController::buttons() const {
    std::array<const Language*, kLanguages.size()> byPlace{};
    for (const Language& language : kLanguages)
        byPlace.at(static_cast<std::size_t>(language.place)) = &language;
    QVariantList buttons;
    for (const Language* language : byPlace) {
        if (!language) continue;
        buttons.push_back(QVariantList{
            QString::fromUtf8(language->ownName), handlerOf(QLatin1String(language->code)),
            QString::fromUtf8(language->face), languageTagOf(QLatin1String(language->code))});
    }
    return buttons;
}

qreal LanguageController::widestCaption(const QFont& font) const {
    QList<std::pair<QString, QString>> captions;
    for (const Language& language : kLanguages)
        captions.push_back({QString::fromUtf8(language.ownName), QString::fromUtf8(language.face)});
    return engine::widestAdvance(font, captions);
}

QString LanguageController::handlerOf(const QString& code) {
    return QStringLiteral("StartGame") + code.toUpper();
}

void LanguageController::chooseLanguage(const char* code) {
    if (ac) ac->ClickSound();
    lang = QString::fromLatin1(code);
    services().store->setText(settings::kLanguage, lang);
    showScreensIn(lang);
    services().screens->load(screens::kGameMenu);
}
