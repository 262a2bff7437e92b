#include "mistake_review.h"

#include <QVariantMap>

void Mistake::show() { review_.choose(this); }

QString MistakeReview::symbolOf(int element) const {
    if (element < 1 || element > elements.size()) return QString();
    return elements.at(element - 1).toMap().value(QStringLiteral("symbol")).toString();
}

void MistakeReview::fill(const QList<Miss>& misses, const QStringList& bank,
                         const QList<int>& answers) {
    choose(nullptr);
    qDeleteAll(mistakes_);
    mistakes_.clear();
    // The first 118 entries of every bank are the names of the elements, in order.
    const auto nameOf = [&bank](int element) {
        return element >= 1 && element <= 118 ? bank.value(element - 1) : QString();
    };
    for (const Miss& miss : misses) {
        auto* mistake = new Mistake(*this, this);
        mistake->question = bank.value(miss.question);
        mistake->answer = answers.value(miss.question);
        mistake->answerSymbol = symbolOf(mistake->answer);
        mistake->answerName = nameOf(mistake->answer);
        mistake->tapped = miss.tapped;
        mistake->tappedSymbol = symbolOf(miss.tapped);
        mistake->tappedName = nameOf(miss.tapped);
        mistakes_.push_back(mistake);
    }
    emit mistakesChanged();
}

void MistakeReview::choose(Mistake* mistake) {
    if (mistake == chosen_) return;
    chosen_ = mistake;
    emit chosenChanged();
}
