#pragma once

#include "board_round.h"
#include "services/learning_history.h"

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A practice round: ten elements the player is due to see again or has missed most
// (practice_draw.h), asked by name on the quiz's board with the quiz's feedback. Its answers
// go into the player's history; it reads and writes no record of the quizzes.
class PracticeRound : public BoardRound {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString question READ question NOTIFY progressChanged)
    Q_PROPERTY(int right READ right NOTIFY answerGiven)
    Q_PROPERTY(int wrong READ wrong NOTIFY answerGiven)
    // The results: the elements that went up a box, and those still in the first box or
    // missed in this round; each an entry of number, symbol and name.
    Q_PROPERTY(QVariantList movedUp READ movedUp NOTIFY stageChanged)
    Q_PROPERTY(QVariantList stillWeak READ stillWeak NOTIFY stageChanged)
    // What a screen reader says as the round goes on: each answer's outcome with the next
    // question, and the score once the results show.
    Q_PROPERTY(QString spoken READ spoken NOTIFY spokenChanged)
public:
    using BoardRound::BoardRound;
    ~PracticeRound() override;

    void create() override;
    void start() override;

    // A cell of the board: the answer to the current question.
    Q_INVOKABLE void chooseElement(int element);
    Q_INVOKABLE void again();
    Q_INVOKABLE void toMenu();
    Q_INVOKABLE void showKnowledge();
    // The leave button: out of the round, storing nothing, as a quiz left before its end.
    Q_INVOKABLE void leave();
    // The back key: out of the round, or from the results to the quiz menu.
    Q_INVOKABLE void goBack();

    // The elements of the round, in the order asked.
    const QList<int>& elements() const { return elements_; }
    int currentElement() const;

    QString question() const { return question_; }
    int questionNumber() const override;
    int questionCount() const override { return static_cast<int>(elements_.size()); }
    int right() const { return right_; }
    int wrong() const { return wrong_; }
    bool playing() const override { return !finished_; }
    QString lastAnswerName() const override;
    QString lastAnswerSymbol() const override { return symbolOf(lastAnswer()); }
    QVariantList movedUp() const { return movedUp_; }
    QVariantList stillWeak() const { return stillWeak_; }
    QString spoken() const { return spoken_; }

    // After the wait that follows the last answer.
    void showResults();

signals:
    void spokenChanged();

private:
    void takeContent(const GameContent& game) override;
    void ask();
    void saveAnswers();
    QString symbolOf(int element) const;
    QVariantMap entryOf(int element) const;
    QString ownText(const char* key) const;
    void say(const QStringList& sentences);

    QStringList bank_;
    QVariantMap texts_;
    QString spoken_;
    QList<int> answers_;
    QStringList symbols_;
    QList<int> elements_;
    int next_ = 0;
    QString question_;
    int right_ = 0;
    int wrong_ = 0;
    bool finished_ = false;
    QList<learning::Answer> given_;
    QList<learning::Move> moves_;
    QVariantList movedUp_;
    QVariantList stillWeak_;
};
