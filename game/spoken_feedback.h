#pragma once

#include "engine/announcer.h"
#include "manager.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

// What the game screen has a screen reader say as the quiz goes on, without the focus moving:
// each question as it comes up, each answer's outcome before the next question ("Right.
// Question: Tin"), and the results once they show. The clock's seconds are not said.
class SpokenFeedback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Manager* quiz READ quiz WRITE setQuiz NOTIFY quizChanged REQUIRED)
    Q_PROPERTY(engine::Announcer* announcer MEMBER announcer_ NOTIFY announcerChanged REQUIRED)
    // The game's own texts in the player's language.
    Q_PROPERTY(QVariantMap texts MEMBER texts_ NOTIFY textsChanged)
    // The question on the screen.
    Q_PROPERTY(QString shownQuestion READ question WRITE setQuestion NOTIFY questionChanged)
    // The results panel: its texts are read out in order when it shows.
    Q_PROPERTY(QQuickItem* resultsPanel MEMBER results_ NOTIFY resultsChanged)
public:
    explicit SpokenFeedback(QObject* parent = nullptr);

    Manager* quiz() const { return quiz_; }
    void setQuiz(Manager* quiz);
    QString question() const { return question_; }
    void setQuestion(const QString& question);

    // Sentences as one message: a full stop between them, unless one ends in its own mark.
    static QString sentences(const QStringList& parts);

signals:
    void quizChanged();
    void announcerChanged();
    void textsChanged();
    void questionChanged();
    void resultsChanged();

private:
    void answered();
    void stageChanged();
    // The outcome and the question after it are said together, once both are on the screen.
    void sayLater();
    void sayNow();
    QString text(const char* key) const;

    QPointer<Manager> quiz_;
    engine::Announcer* announcer_ = nullptr;
    QQuickItem* results_ = nullptr;
    QVariantMap texts_;
    QString question_;
    QString outcome_;
    bool waiting_ = false;
    bool resultsSaid_ = false;
};
