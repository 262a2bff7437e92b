#include "learning_history.h"

#include "engine/key_value_store.h"
#include "readers/content_parsers.h"

#include <QDate>

namespace learning {

namespace {

const QString kElementPrefix = QStringLiteral("learn.e");
const QString kFactPrefix = QStringLiteral("learn.q");

bool isElement(int number) { return number >= 1 && number <= kElements; }
bool isFact(int question) { return question >= kElements && question < content::kQuestions; }

} // namespace

QString elementKey(int element) { return kElementPrefix + QString::number(element); }
QString factKey(int question) { return kFactPrefix + QString::number(question); }

bool isHistoryKey(const QString& key) {
    const bool element = key.startsWith(kElementPrefix);
    if (!element && !key.startsWith(kFactPrefix)) return false;
    const QString number = key.mid(kElementPrefix.size());
    bool ok = false;
    const int n = number.toInt(&ok);
    // The number as the game writes it, and no other spelling of it ("026", "+26").
    if (!ok || number != QString::number(n)) return false;
    return element ? isElement(n) : isFact(n);
}

std::optional<leitner::Progress> parseProgress(const QString& text) {
    static_assert(leitner::kLastBox < 10);
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 4) return std::nullopt;
    std::array<int, 4> values{};
    for (int i = 0; i < 4; ++i) {
        const QString& part = parts.at(i);
        // Plain decimal digits only: no sign, no spaces, nothing a number reader would forgive.
        if (part.isEmpty() || part.size() > 9) return std::nullopt;
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        values[i] = part.toInt();
    }
    leitner::Progress progress{values[0], values[1], values[2], values[3]};
    if (progress.box < leitner::kFirstBox || progress.box > leitner::kLastBox) return std::nullopt;
    return progress;
}

QString formatProgress(const leitner::Progress& p) {
    return QStringLiteral("%1 %2 %3 %4").arg(p.box).arg(p.day).arg(p.right).arg(p.wrong);
}

int today() { return static_cast<int>(QDate::currentDate().toJulianDay()); }

History History::read(const engine::KeyValueReader& store) {
    History history;
    const auto readOne = [&](const QString& key) -> std::optional<leitner::Progress> {
        if (!store.hasKey(key)) return std::nullopt;
        const auto progress = parseProgress(store.getText(key));
        if (!progress) history.damaged_.push_back(key);
        return progress;
    };
    for (int n = 1; n <= kElements; ++n)
        history.elements_[n - 1] = readOne(elementKey(n));
    for (int q = kElements; q < content::kQuestions; ++q)
        if (const auto progress = readOne(factKey(q))) history.facts_.push_back({q, *progress});
    return history;
}

std::optional<leitner::Progress> History::element(int number) const {
    return isElement(number) ? elements_[number - 1] : std::nullopt;
}

std::optional<leitner::Progress> History::fact(int question) const {
    for (const auto& [q, progress] : facts_)
        if (q == question) return progress;
    return std::nullopt;
}

leitner::Knowledge History::knowledge(int number) const {
    return leitner::knowledgeOf(element(number));
}

int History::seen() const {
    return static_cast<int>(
        std::count_if(elements_.begin(), elements_.end(), [](const auto& p) { return bool(p); }));
}

QList<Move> History::apply(const QList<Answer>& answers, int today) {
    QList<Move> moves;
    for (const Answer& answer : answers) {
        if (!isElement(answer.element)) continue;
        auto& progress = elements_[answer.element - 1];
        auto move = std::find_if(moves.begin(), moves.end(),
                                 [&](const Move& m) { return m.element == answer.element; });
        if (move == moves.end()) {
            moves.push_back({answer.element, progress, {}, false});
            move = moves.end() - 1;
        }
        progress = leitner::afterAnswer(progress, answer.right, today);
        move->after = *progress;
        move->wrongOnce = move->wrongOnce || !answer.right;
        const QString key = elementKey(answer.element);
        if (!changed_.contains(key)) changed_.push_back(key);

        if (!isFact(answer.question)) continue;
        auto fact = std::find_if(facts_.begin(), facts_.end(),
                                 [&](const auto& f) { return f.first == answer.question; });
        const auto before =
            fact == facts_.end() ? std::nullopt : std::optional<leitner::Progress>(fact->second);
        const leitner::Progress after = leitner::afterAnswer(before, answer.right, today);
        if (fact == facts_.end())
            facts_.push_back({answer.question, after});
        else
            fact->second = after;
        const QString factName = factKey(answer.question);
        if (!changed_.contains(factName)) changed_.push_back(factName);
    }
    return moves;
}

void History::save(engine::KeyValueStore& store) {
    if (changed_.isEmpty() && damaged_.isEmpty()) return;
    engine::WriteGroup group(store);
    for (const QString& key : std::as_const(damaged_))
        if (!changed_.contains(key)) store.deleteKey(key);
    for (const QString& key : std::as_const(changed_)) {
        const bool isElementKey = key.startsWith(kElementPrefix);
        const int index = key.mid((isElementKey ? kElementPrefix : kFactPrefix).size()).toInt();
        const auto progress = isElementKey ? element(index) : fact(index);
        if (progress) store.setText(key, formatProgress(*progress));
    }
    changed_.clear();
    damaged_.clear();
}

QList<Move> record(engine::KeyValueStore& store, const QList<Answer>& answers, int today) {
    if (answers.isEmpty()) return {};
    History history = History::read(store);
    QList<Move> moves = history.apply(answers, today);
    history.save(store);
    return moves;
}

} // namespace learning
