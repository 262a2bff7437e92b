#include "quiz_menu.h"

#include "engine/key_value_store.h"
#include "engine/platform_start.h"
#include "engine/save_status.h"
#include "engine/screen_loader.h"
#include "engine/ui.h"
#include "services/languages.h"
#include "services/screens.h"
#include "services/seconds.h"
#include "services/settings_keys.h"

#include <array>

using engine::ui::setText;

namespace {

// Where each quiz length's record is shown on the menu.
struct RecordPanel {
    std::int32_t mode;
    QObject* QuizMenu::*panel;
    std::int32_t QuizMenu::*correct;
    std::int32_t QuizMenu::*wrong;
    std::int32_t QuizMenu::*seconds;
    QObject* QuizMenu::*correctLabel;
    QObject* QuizMenu::*wrongLabel;
    QObject* QuizMenu::*secondsLabel;
};

#define RECORD_PANEL(n)                                                                            \
    RecordPanel {                                                                                  \
        n, &QuizMenu::enkka##n, &QuizMenu::oik##n, &QuizMenu::vaar##n, &QuizMenu::time##n,         \
            &QuizMenu::oikeita##n, &QuizMenu::vaaria##n, &QuizMenu::aika##n                        \
    }
const std::array<RecordPanel, 5> kRecordPanels{RECORD_PANEL(10), RECORD_PANEL(25), RECORD_PANEL(50),
                                               RECORD_PANEL(75), RECORD_PANEL(100)};
#undef RECORD_PANEL

} // namespace

void QuizMenu::create() {
    const engine::KeyValueStore& store = *services().store;
    lang = settings::storedLanguage(store);
    emit langChanged();
    showRecords();
    // A save still on its way (held up by another copy of the game) shows once it lands.
    if (engine::SaveStatus* status = services().saveStatus)
        connect(status, &engine::SaveStatus::savedChanged, this, &QuizMenu::showRecords);
}

void QuizMenu::showRecords() {
    // Only what is on the disk shows as stored: a record whose save failed is not.
    const engine::KeyValueReader& saved = services().store->saved();
    for (const RecordPanel& p : kRecordPanels) {
        const auto record = settings::readRecord(saved, p.mode);
        if (!record) continue;
        this->*p.correct = record->correct;
        this->*p.wrong = record->wrong;
        this->*p.seconds = record->seconds;
        setText(this->*p.correctLabel, QString::number(record->correct));
        setText(this->*p.wrongLabel, QString::number(record->wrong));
        setText(this->*p.secondsLabel, seconds::text(record->seconds));
        engine::ui::show(this->*p.panel);
    }
}

void QuizMenu::start() {
    arvoTausta();
    applyLanguage();
}

void QuizMenu::applyLanguage() {
    forEachLanguageOf(lang, [this](const Language& language) {
        setText(title, QString::fromUtf8(language.menu.title));
        setText(kieli, QString::fromUtf8(language.menu.kieli));
    });
}

void QuizMenu::vaihdaKieli() {
    if (ac) ac->ClickSound();
    services().store->deleteKey(settings::kLanguage);
    // The language screen is made in the game's own face, whatever face this language had.
    engine::preferFacesFor(QString());
    services().screens->load(screens::kLanguageMenu);
}

void QuizMenu::chooseQuiz(std::int32_t questionCount) {
    if (ac) ac->ClickSound();
    services().store->setInt(settings::kQuestionCount, questionCount);
    services().screens->load(screens::kGame);
}

void QuizMenu::openScreen(const QString& name) {
    if (ac) ac->ClickSound();
    services().screens->load(name);
}
