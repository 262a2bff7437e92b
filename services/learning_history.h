#pragma once

#include "leitner.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace engine {
class KeyValueReader;
class KeyValueStore;
} // namespace engine

// What the player knows: a Leitner box (leitner.h) for each of the 118 elements and for each
// fact question, kept in the settings under keys of their own ("learn.e<number>" and
// "learn.q<question index>"), one short text each: "box day right wrong". Each key is read
// and written on its own, so an entry that cannot be read costs that entry alone, never a
// record or another entry, and two copies of the game that answered different elements both
// keep their answers.
namespace learning {

inline constexpr int kElements = 118;

QString elementKey(int element);
QString factKey(int question);
// Whether the key is one of the history's, and whether a stored text is a readable entry.
bool isHistoryKey(const QString& key);
std::optional<leitner::Progress> parseProgress(const QString& text);
QString formatProgress(const leitner::Progress& progress);

// Today as the history counts days: the local date's Julian day number.
int today();

// One answer of a quiz: the question asked, the element that answers it, and whether the
// player tapped it. Questions from kElements on are fact questions.
struct Answer {
    int question = 0;
    int element = 0;
    bool right = false;
};

// One element's box before and after a set of answers.
struct Move {
    int element = 0;
    std::optional<leitner::Progress> before;
    leitner::Progress after;
    bool wrongOnce = false; // missed at least once in these answers
};

class History {
public:
    // Reads every entry; one that cannot be read counts as not seen and is noted as damaged.
    static History read(const engine::KeyValueReader& store);

    std::optional<leitner::Progress> element(int number) const;
    std::optional<leitner::Progress> fact(int question) const;
    leitner::Knowledge knowledge(int number) const;
    // The elements answered at least once.
    int seen() const;
    // The keys whose stored text could not be read.
    const QStringList& damagedKeys() const { return damaged_; }

    // Applies the answers in order, as given on `today`; what moved, one entry per element.
    QList<Move> apply(const QList<Answer>& answers, int today);
    // Writes the entries apply() changed, and drops the damaged ones, in one group.
    void save(engine::KeyValueStore& store);

private:
    std::array<std::optional<leitner::Progress>, kElements> elements_;
    QList<std::pair<int, leitner::Progress>> facts_;
    QStringList changed_;
    QStringList damaged_;
};

// Reads the stored history, applies a quiz's answers and stores the result: what moved.
QList<Move> record(engine::KeyValueStore& store, const QList<Answer>& answers, int today);

} // namespace learning
