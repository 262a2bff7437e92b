#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The checks of the game's own text content formats, on the bytes of one file. Every problem
// is one line that starts with the file's name as the caller gives it ("file: ..." or
// "file:line: ..."); nothing is returned when the file cannot be used.
namespace content {

inline constexpr int kQuestions = 155;

// The lines of UTF-8 text, without their line ends.
std::optional<QStringList> textLines(const QByteArray& bytes, const QString& file,
                                     QStringList& problems);
// A question bank: the first kQuestions lines, none of them empty.
std::optional<QStringList> parseBank(const QByteArray& bytes, const QString& file,
                                     QStringList& problems);
// answers.txt: the atomic number that answers each question.
std::optional<QList<int>> parseAnswers(const QByteArray& bytes, const QString& file,
                                       QStringList& problems);
// elements.tsv: one entry per element (number, symbol, row, column, kind), 118 in all.
std::optional<QVariantList> parseElements(const QByteArray& bytes, const QString& file,
                                          QStringList& problems);
// adverts.json: androidGameId, iOSGameId, androidUnitId, iosUnitId and testMode. Values are
// given even when some entries have problems.
std::optional<QVariantMap> parseAdverts(const QByteArray& bytes, const QString& file,
                                        QStringList& problems);

// texts/<code>.tsv: the game's own texts in one language, one "key<TAB>text" line each, in
// the order of the English table. The keys, in file order, and their texts.
struct OwnTexts {
    QStringList keys;
    QVariantMap texts;
};
std::optional<OwnTexts> parseOwnTexts(const QByteArray& bytes, const QString& file,
                                      QStringList& problems);
// Problems of one language's table: a key of `keys` missing, a key that is not one of them,
// or (when the English table is given) a text whose placeholders (%1, %2, ...) differ from
// the English text's.
QStringList ownTextsProblems(const OwnTexts& texts, const QStringList& keys,
                             const OwnTexts* english, const QString& file);

} // namespace content
