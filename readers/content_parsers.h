#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The checks of the game's own text content formats, on the bytes of one file. Every problem
// is one line that starts with the file's name as the caller gives it ("file: ..." or
// "file:line: ..."); nothing is returned when the file cannot be used.
namespace content {
Q_NAMESPACE

inline constexpr int kQuestions = 155;

// The class of an element, which the board shows by colour and shape.
enum class ElementClass { Metal, Metalloid, Nonmetal };
Q_ENUM_NS(ElementClass)

// One cell of the board: the element's number and symbol, its row (1 to 10, the rows of the
// lanthanides and actinides 9 and 10) and column (1 to 18), and its class.
struct Element {
    int number = 0;
    QString symbol;
    int row = 0;
    int column = 0;
    ElementClass kind = ElementClass::Metal;
};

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
std::optional<QList<Element>> parseElements(const QByteArray& bytes, const QString& file,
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
