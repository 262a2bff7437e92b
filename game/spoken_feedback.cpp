#include "spoken_feedback.h"

#include "engine/accessible_items.h"
#include "engine/announcer.h"
#include "manager.h"

#include <QTimer>

namespace {

// How long the results wait, so that readers first say the button the focus went to.
constexpr int kResultsDelayMs = 1200;

// What ends a sentence that ends in `last`: nothing more after its own mark, a full stop of
// its script otherwise.
QString separatorAfter(QChar last) {
    if (last == u'。') return {};
    if (last.isPunct() && last != u')' && last != u'"') return QStringLiteral(" ");
    const QChar::Script script = last.script();
    if (script == QChar::Script_Han || script == QChar::Script_Hiragana ||
        script == QChar::Script_Katakana)
        return QStringLiteral("。");
    return QStringLiteral(". ");
}

} // namespace

SpokenFeedback::SpokenFeedback(QObject* parent) : QObject(parent) {}

void SpokenFeedback::setQuiz(Manager* quiz) {
    if (quiz == quiz_) return;
    if (quiz_) disconnect(quiz_, nullptr, this, nullptr);
    quiz_ = quiz;
    if (quiz_) {
        connect(quiz_, &Manager::answerGiven, this, &SpokenFeedback::answered);
        connect(quiz_, &Manager::stageChanged, this, &SpokenFeedback::stageChanged);
    }
    emit quizChanged();
}

void SpokenFeedback::setQuestion(const QString& question) {
    if (question == question_) return;
    question_ = question;
    if (!question_.isEmpty()) sayLater();
    emit questionChanged();
}

QString SpokenFeedback::text(const char* key) const {
    return texts_.value(QString::fromLatin1(key)).toString();
}

void SpokenFeedback::answered() {
    outcome_ = quiz_->lastCorrect() ? text("answer_right")
                                    : text("answer_wrong").arg(quiz_->lastAnswerName());
    sayLater();
}

void SpokenFeedback::sayLater() {
    if (waiting_) return;
    waiting_ = true;
    QTimer::singleShot(0, this, &SpokenFeedback::sayNow);
}

void SpokenFeedback::sayNow() {
    waiting_ = false;
    QStringList parts;
    if (!outcome_.isEmpty()) parts << outcome_;
    if (!question_.isEmpty() && quiz_ && quiz_->playing())
        parts << text("question") + QStringLiteral(": ") + question_;
    outcome_.clear();
    if (announcer_) announcer_->say(sentences(parts));
}

void SpokenFeedback::stageChanged() {
    if (!quiz_ || !quiz_->resultsShown() || resultsSaid_ || !announcer_) return;
    resultsSaid_ = true;
    announcer_->say(sentences(engine::accessibleTexts(results_)), kResultsDelayMs);
}

QString SpokenFeedback::sentences(const QStringList& parts) {
    QString joined;
    for (const QString& part : parts) {
        const QString trimmed = part.trimmed();
        if (trimmed.isEmpty()) continue;
        if (!joined.isEmpty()) joined += separatorAfter(joined.back());
        joined += trimmed;
    }
    return joined;
}
