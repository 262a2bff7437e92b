#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <cstdint>

class MistakeReview;

// One wrongly answered question: what was asked, the element that answered it and the one
// the player tapped, each with its symbol and its name in the player's language.
class Mistake : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString question MEMBER question CONSTANT)
    Q_PROPERTY(int answer MEMBER answer CONSTANT)
    Q_PROPERTY(QString answerSymbol MEMBER answerSymbol CONSTANT)
    Q_PROPERTY(QString answerName MEMBER answerName CONSTANT)
    Q_PROPERTY(int tapped MEMBER tapped CONSTANT)
    Q_PROPERTY(QString tappedSymbol MEMBER tappedSymbol CONSTANT)
    Q_PROPERTY(QString tappedName MEMBER tappedName CONSTANT)
public:
    Mistake(MistakeReview& review, QObject* parent) : QObject(parent), review_(review) {}

    QString question;
    int answer = 0;
    QString answerSymbol;
    QString answerName;
    int tapped = 0;
    QString tappedSymbol;
    QString tappedName;

    // Shows this mistake's two cells on the board (its row's button).
    Q_INVOKABLE void show();

private:
    MistakeReview& review_;
};

// The mistakes of one quiz, listed on the results panel; one of them may be shown on the
// board instead of the panel.
class MistakeReview : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // The board's elements (number and symbol of each), from the content.
    Q_PROPERTY(QVariantList elements MEMBER elements)
    Q_PROPERTY(QList<QObject*> mistakes READ mistakes NOTIFY mistakesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY mistakesChanged)
    // The mistake shown on the board, or none while the results panel is up.
    Q_PROPERTY(QObject* chosen READ chosen NOTIFY chosenChanged)
public:
    using QObject::QObject;

    struct Miss {
        std::int32_t question = 0; // index into the bank and the answers
        std::int32_t tapped = 0;
    };

    QVariantList elements;

    // Lists the misses in the order they were made. The bank names element n in its entry
    // n - 1, and gives the question texts.
    void fill(const QList<Miss>& misses, const QStringList& bank, const QList<int>& answers);

    QList<QObject*> mistakes() const { return mistakes_; }
    bool empty() const { return mistakes_.isEmpty(); }
    QObject* chosen() const { return chosen_; }
    const Mistake* at(qsizetype i) const { return static_cast<const Mistake*>(mistakes_.at(i)); }

    void choose(Mistake* mistake);
    // The symbol of element n on the board; none outside it.
    QString symbolOf(int element) const;
    // The name of element n in a bank: its first 118 entries name the elements, in order.
    static QString elementName(const QStringList& bank, int element);
    Q_INVOKABLE void backToResults() { choose(nullptr); }

signals:
    void mistakesChanged();
    void chosenChanged();

private:
    QList<QObject*> mistakes_;
    Mistake* chosen_ = nullptr;
};
