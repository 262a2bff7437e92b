#pragma once

#include "services/content_screen_controller.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// Questions answered by tapping cells of the board, the quiz's and a practice round's: where
// the round is, how its last answer went, and whether its results show, for the board's
// feedback and the screen's bindings.
class BoardRound : public ContentScreenController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int questionNumber READ questionNumber NOTIFY progressChanged)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY progressChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY stageChanged)
    Q_PROPERTY(bool resultsShown READ resultsShown NOTIFY stageChanged)
    Q_PROPERTY(int lastTapped READ lastTapped NOTIFY answerGiven)
    Q_PROPERTY(int lastAnswer READ lastAnswer NOTIFY answerGiven)
    Q_PROPERTY(bool lastCorrect READ lastCorrect NOTIFY answerGiven)
    Q_PROPERTY(QString lastAnswerName READ lastAnswerName NOTIFY answerGiven)
    Q_PROPERTY(QString lastAnswerSymbol READ lastAnswerSymbol NOTIFY answerGiven)
public:
    using ContentScreenController::ContentScreenController;

    // The question on screen, counted from 1, and how many the round asks.
    virtual int questionNumber() const = 0;
    virtual int questionCount() const = 0;
    virtual bool playing() const = 0;
    bool resultsShown() const { return resultsShown_; }
    int lastTapped() const { return lastTapped_; }
    int lastAnswer() const { return lastAnswer_; }
    bool lastCorrect() const { return lastCorrect_; }
    // The last question's answer, by its name in the screen's language and its symbol.
    virtual QString lastAnswerName() const = 0;
    virtual QString lastAnswerSymbol() const = 0;

signals:
    void progressChanged();
    void stageChanged();
    // A tap was scored; the last* properties tell how.
    void answerGiven();

protected:
    void noteAnswer(int tapped, int answer) {
        lastTapped_ = tapped;
        lastAnswer_ = answer;
        lastCorrect_ = tapped == answer;
    }

    bool resultsShown_ = false;

private:
    int lastTapped_ = 0;
    int lastAnswer_ = 0;
    bool lastCorrect_ = false;
};
