#include "mistake_review.h"

#include <QVariantMap>

void Mistake::show() { review_.choose(this); }

QString MistakeReview::symbolOf(int element) const {
    if (element < 1 || element > elements.size()) return QString();
    return elements.at(element - 1).toMap().value(QStringLiteral("symbol")).toString();
}

QString MistakeReview::elementName(const QStringList& bank, int element) {
    constexpr int kElements = 118;
    return element >= 1 && element <= kElements ? bank.value(element - 1) : QString();
}

void MistakeReview::fill(const QList<Miss>& misses, const QStringList& bank,
                         const QList<int>& answers) {
    choose(nullptr);
    qDeleteAll(mistakes_);
    mistakes_.clear();
    for (const Miss& miss : misses) {
        auto* mistake = new Mistake(*this, this);
        mistake->question = bank.value(miss.question);
        mistake->answer = answers.value(miss.question);
        mistake->answerSymbol = symbolOf(mistake->answer);
        mistake->answerName = elementName(bank, mistake->answer);
        mistake->tapped = miss.tapped;
        mistake->tappedSymbol = symbolOf(miss.tapped);
        mistake->tappedName = elementName(bank, miss.tapped);
        mistakes_.push_back(mistake);
    }
    emit mistakesChanged();
}

void MistakeReview::choose(Mistake* mistake) {
    if (mistake == chosen_) return;
    chosen_ = mistake;
    emit chosenChanged();
}
