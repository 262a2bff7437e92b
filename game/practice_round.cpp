#include "practice_round.h"

#include "engine/key_value_store.h"
#include "engine/screen_loader.h"
#include "engine/sequence.h"
#include "services/practice_draw.h"
#include "services/screen_change.h"
#include "services/screen_language.h"
#include "services/screens.h"
#include "services/settings_keys.h"
#include "spoken_feedback.h"

namespace {

// A second after the last answer, as after a quiz: the last feedback is seen before the
// results cover the board.
class PracticeEnd final : public engine::SteppedSequence {
public:
    explicit PracticeEnd(PracticeRound& round) : round_(&round) {}
    std::optional<double> step() override {
        if (!waited_) {
            waited_ = true;
            return 1.0;
        }
        if (round_ && !round_->resultsShown()) round_->showResults();
        return std::nullopt;
    }

private:
    QPointer<PracticeRound> round_;
    bool waited_ = false;
};

} // namespace

PracticeRound::~PracticeRound() = default;

void PracticeRound::takeContent(const GameContent& game) {
    answers_ = game.catalog().answers;
    symbols_.clear();
    for (const content::Element& element : game.catalog().elements)
        symbols_.push_back(element.symbol);
}

void PracticeRound::create() {
    const engine::KeyValueStore& store = *services().store;
    const QString code = screenLanguageOf(store.getText(settings::kLanguage));
    if (const GameContent* game = gameContent()) {
        bank_ = game->bank(code);
        texts_ = game->ownTexts(code);
    }
    elements_ =
        practice::draw(learning::History::read(store), learning::today(), *services().random);
    setTextLanguage(code);
}

void PracticeRound::start() {
    arvoTausta();
    ask();
}

int PracticeRound::currentElement() const {
    return next_ >= 1 && next_ <= elements_.size() ? elements_.at(next_ - 1) : 0;
}

int PracticeRound::questionNumber() const { return next_; }

void PracticeRound::ask() {
    if (next_ >= elements_.size()) {
        finished_ = true;
        question_.clear();
        emit progressChanged();
        emit stageChanged();
        services().sequences->start(std::make_unique<PracticeEnd>(*this));
        return;
    }
    ++next_;
    question_ = elementNameIn(bank_, currentElement());
    emit progressChanged();
    if (next_ == 1) say({ownText("question") + QStringLiteral(": ") + question_});
}

void PracticeRound::chooseElement(int element) {
    if (finished_ || element < 1 || element > learning::kElements) return;
    const int asked = currentElement();
    const bool correct = element == asked;
    if (ac) correct ? ac->CollectSound() : ac->LoseSound();
    ++(correct ? right_ : wrong_);
    // The element is asked by its name: the bank's entry before its number.
    given_.push_back({asked - 1, asked, correct});
    noteAnswer(element, asked);
    emit answerGiven();
    ask();
    const QString outcome = correct ? ownText("answer_right")
                                    : ownText("answer_wrong").arg(elementNameIn(bank_, asked));
    say({outcome, finished_ ? QString() : ownText("question") + QStringLiteral(": ") + question_});
}

QString PracticeRound::ownText(const char* key) const {
    return texts_.value(QLatin1String(key)).toString();
}

void PracticeRound::say(const QStringList& sentences) {
    spoken_ = SpokenFeedback::sentences(sentences);
    emit spokenChanged();
}

void PracticeRound::saveAnswers() {
    if (given_.isEmpty()) return;
    moves_ = learning::record(*services().store, given_, learning::today());
    given_.clear();
}

void PracticeRound::showResults() {
    if (ac) ac->Mute();
    saveAnswers();
    movedUp_.clear();
    stillWeak_.clear();
    for (const learning::Move& move : std::as_const(moves_)) {
        // An element met for the first time starts from the first box.
        if (move.after.box > (move.before ? move.before->box : leitner::kFirstBox))
            movedUp_.push_back(entryOf(move.element));
        else if (move.wrongOnce || move.after.box == leitner::kFirstBox)
            stillWeak_.push_back(entryOf(move.element));
    }
    resultsShown_ = true;
    emit stageChanged();
    say({ownText("practice_done"), ownText("practice_score").arg(right_).arg(questionCount())});
}

QVariantMap PracticeRound::entryOf(int element) const {
    return {{QStringLiteral("number"), element},
            {QStringLiteral("symbol"), symbolOf(element)},
            {QStringLiteral("name"), elementNameIn(bank_, element)}};
}

QString PracticeRound::symbolOf(int element) const {
    return element >= 1 && element <= symbols_.size() ? symbols_.at(element - 1) : QString();
}

QString PracticeRound::lastAnswerName() const { return elementNameIn(bank_, lastAnswer()); }

void PracticeRound::again() { changeScreen(*services().screens, ac, screens::kPractice); }

void PracticeRound::toMenu() { changeScreen(*services().screens, ac, screens::kGameMenu); }

void PracticeRound::showKnowledge() { changeScreen(*services().screens, ac, screens::kKnowledge); }

void PracticeRound::leave() {
    if (finished_) return;
    toMenu();
}

void PracticeRound::goBack() {
    if (resultsShown_)
        toMenu();
    else
        leave();
}
