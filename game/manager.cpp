#include "manager.h"

#include "engine/key_value_store.h"
#include "engine/random_source.h"
#include "engine/screen_loader.h"
#include "engine/ui.h"
#include "pause_sequence.h"
#include "services/game_content.h"
#include "services/languages.h"
#include "services/screen_change.h"
#include "services/screens.h"
#include "services/seconds.h"
#include "services/settings_keys.h"

#include <algorithm>
#include <cmath>

using engine::ui::setText;

namespace {

// Where each language's question bank goes: the field named after its code. Finnish has
// none: its questions are the content's bank in kyssarit itself.
// clang-format off
const std::array<std::pair<const char*, QStringList Manager::*>, 39> kBankFields{{
    {"af", &Manager::kyssaritAF}, {"bg", &Manager::kyssaritBG}, {"bn", &Manager::kyssaritBN},
    {"ca", &Manager::kyssaritCA}, {"cs", &Manager::kyssaritCS}, {"cy", &Manager::kyssaritCY},
    {"da", &Manager::kyssaritDA}, {"de", &Manager::kyssaritDE}, {"el", &Manager::kyssaritEL},
    {"en", &Manager::kyssaritEN}, {"es", &Manager::kyssaritES}, {"et", &Manager::kyssaritET},
    {"fr", &Manager::kyssaritFR}, {"hi", &Manager::kyssaritHI}, {"hr", &Manager::kyssaritHR},
    {"hu", &Manager::kyssaritHU}, {"id", &Manager::kyssaritID}, {"is", &Manager::kyssaritIS},
    {"it", &Manager::kyssaritIT}, {"ja", &Manager::kyssaritJA}, {"ko", &Manager::kyssaritKO},
    {"lt", &Manager::kyssaritLT}, {"lv", &Manager::kyssaritLV}, {"nl", &Manager::kyssaritNL},
    {"no", &Manager::kyssaritNO}, {"pl", &Manager::kyssaritPL}, {"pt", &Manager::kyssaritPT},
    {"ro", &Manager::kyssaritRO}, {"ru", &Manager::kyssaritRU}, {"sk", &Manager::kyssaritSK},
    {"sl", &Manager::kyssaritSL}, {"sr", &Manager::kyssaritSR}, {"sv", &Manager::kyssaritSV},
    {"th", &Manager::kyssaritTH}, {"tu", &Manager::kyssaritTU}, {"uk", &Manager::kyssaritUK},
    {"vi", &Manager::kyssaritVI}, {"zh", &Manager::kyssaritZH}, {"zhtw", &Manager::kyssaritZHTW},
}};
// clang-format on

QStringList Manager::*bankField(const char* code) {
    for (const auto& [fieldCode, field] : kBankFields)
        if (qstrcmp(fieldCode, code) == 0) return field;
    return nullptr;
}

} // namespace

Manager::~Manager() = default;

void Manager::takeContent(const GameContent& game) {
    kyssarit = game.bank(QStringLiteral("fi"));
    for (const auto& [code, field] : kBankFields)
        this->*field = game.bank(QLatin1String(code));
}

void Manager::create() {
    const engine::KeyValueStore& store = *services().store;
    lang = settings::storedLanguage(store);
    kysymyksiaAlussa = store.getInt(settings::kQuestionCount);
    if (settings::isQuizMode(kysymyksiaAlussa)) {
        if (const auto record = settings::readRecord(store, kysymyksiaAlussa)) {
            news_.hadRecord = true;
            oikEnnatys = record->correct;
            vaarEnnatys = record->wrong;
            timeEnnatys = record->seconds;
        }
    }
    kysymyksia = kysymyksiaAlussa;
    emit progressChanged();
}

void Manager::start() {
    arvoTausta();
    applyLanguage();
    arvoKysymys();
}

void Manager::applyLanguage() {
    QString code = textLanguage();
    forEachLanguageOf(lang, [this, &code](const Language& language) {
        const GameScreenTexts& row = language.game;
        setText(metalli, QString::fromUtf8(row.metalli));
        setText(puolimetalli, QString::fromUtf8(row.puolimetalli));
        setText(epametalli, QString::fromUtf8(row.epametalli));
        if (const auto bank = bankField(language.code)) kyssarit = this->*bank;
        setText(loppu, QString::fromUtf8(row.loppu));
        setText(tulos, QString::fromUtf8(row.tulos));
        setText(enkka, QString::fromUtf8(row.enkka));
        setText(uusi, QString::fromUtf8(row.uusi));
        setText(valikkoon, QString::fromUtf8(row.valikkoon));
        code = QLatin1String(language.code);
    });
    setTextLanguage(code);
}

void Manager::arvoKysymys() {
    // A stored count above the 155 questions (a damaged or edited settings file) would draw
    // for ever once every question has been asked; the quiz ends there instead.
    if (kaytetyt.size() >= kQuestionPool) {
        peliPaattyi();
        return;
    }
    std::int32_t i = 0;
    do {
        i = services().random->range(0, kQuestionPool);
    } while (kaytetyt.contains(i));
    kaytetyt.append(i);
    kyssari = i < kyssarit.size() ? kyssarit.at(i) : QString();
    vastaus = i < vastaukset.size() ? vastaukset.at(i) : 0;
    setText(kysymys, kyssari);
    emit progressChanged();
}

int Manager::questionNumber() const {
    return static_cast<int>(std::min<qsizetype>(kaytetyt.size(), std::max(0, kysymyksiaAlussa)));
}

QString Manager::beatenSeconds() const { return seconds::text(news_.seconds); }

QString Manager::lastAnswerName() const {
    return MistakeReview::elementName(kyssarit, lastAnswer());
}

void Manager::vastaa(std::int32_t answer) {
    // The time counted up to this answer, however long the frame step has waited.
    if (services().screens) services().screens->catchUpFrame();
    // After the end nothing is scored; the count alone would not stop a quiz that ended
    // because its questions ran out.
    if (oik + vaar < kysymyksiaAlussa && !finish) {
        if (vastaus == answer) {
            ac->CollectSound();
            ++oik;
        } else {
            ac->LoseSound();
            ++vaar;
            misses_.push_back({kaytetyt.isEmpty() ? 0 : kaytetyt.last(), answer});
        }
        answers_.push_back({kaytetyt.isEmpty() ? 0 : kaytetyt.last(), vastaus, vastaus == answer});
        noteAnswer(answer, vastaus);
        // Shown at once, in the frame that shows the next question, not a frame step later.
        setText(oikeita, QString::number(oik));
        setText(vaaria, QString::number(vaar));
        emit answerGiven();
    }
    --kysymyksia;
    if (kysymyksia == 2 && adMan) adMan->load();
    if (kysymyksia < 1)
        peliPaattyi();
    else
        arvoKysymys();
}

void Manager::peliPaattyi() {
    const bool wasPlaying = !finish;
    finish = true;
    setText(kysymys, QString());
    if (wasPlaying) emit stageChanged();
    services().sequences->start(pause());
}

std::unique_ptr<PauseSequence> Manager::pause() { return std::make_unique<PauseSequence>(*this); }

void Manager::showResults() {
    ac->Mute();
    const std::int32_t s = seconds::whole(time);
    setText(oikeitaTulos, QString::number(oik));
    setText(vaariaTulos, QString::number(vaar));
    setText(aikaTulos, seconds::text(s));
    const std::int32_t n = kysymyksiaAlussa;
    if (settings::isQuizMode(n)) {
        const bool newRecord = settings::beatsRecord(oik, s, oikEnnatys, timeEnnatys);
        if (newRecord) {
            // A later pause of the same quiz finds a tie: the news is of the first one.
            if (!news_.newRecord) {
                news_.newRecord = true;
                news_.correct = oikEnnatys;
                news_.wrong = vaarEnnatys;
                news_.seconds = timeEnnatys;
            }
            oikEnnatys = oik;
            vaarEnnatys = n - oik;
            timeEnnatys = s;
            settings::writeRecord(*services().store, n, oikEnnatys, timeEnnatys);
        }
    }
    setText(oikeitaEnnatys, QString::number(oikEnnatys));
    setText(vaariaEnnatys, QString::number(vaarEnnatys));
    setText(aikaEnnatys, seconds::text(timeEnnatys));
    if (!resultsShown_) {
        review_.fill(misses_, kyssarit, vastaukset);
        saveHistory();
    }
    engine::ui::show(endBG);
    engine::ui::show(endScreen);
    resultsShown_ = true;
    emit stageChanged();
}

void Manager::frame(float deltaSeconds) {
    if (!finish) time += deltaSeconds;
    setText(aika, seconds::text(seconds::whole(time)));
    setText(oikeita, QString::number(oik));
    setText(vaaria, QString::number(vaar));
}

double Manager::quietFor() const {
    if (finish) return kQuietForever;
    // seconds::whole rounds: the text changes as the time passes each half second.
    return std::max(0.0, std::floor(double(time) + 0.5) + 0.5 - double(time));
}

void Manager::uusiYritys() {
    services().screens->load(screens::kGame);
    ac->ClickSound();
}

void Manager::takaisinValikkoon() {
    services().screens->load(screens::kGameMenu);
    ac->ClickSound();
}

void Manager::saveHistory() {
    learning::record(*services().store, answers_, learning::today());
    answers_.clear();
}

void Manager::showKnowledge() { changeScreen(*services().screens, ac, screens::kKnowledge); }

void Manager::leaveQuiz() {
    if (finish) return;
    takaisinValikkoon();
}

void Manager::goBack() {
    if (review_.chosen())
        review_.backToResults();
    else if (resultsShown_)
        takaisinValikkoon();
    else
        leaveQuiz();
}
