#pragma once

#include "readers/content_parsers.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The game's content files, read and checked once at start: question banks, the answer
// of every question, the cells of the answer board, backdrops and sounds.
class GameContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr int kQuestions = content::kQuestions;
    static constexpr int kBackdropsPerScreen = 20;

    static GameContent& instance();
    static GameContent* create(QQmlEngine*, QJSEngine*);
    explicit GameContent(QObject* parent = nullptr) : QObject(parent) {}

    // How far each backdrop is checked. A player's start walks each file's structure (a cut
    // or damaged picture is caught, at a small part of the cost of decoding it); a check of
    // the content decodes every picture whole as well.
    enum class PictureCheck { Structure, Decode };

    // Reads everything; gives one line per problem, each naming the file (and line).
    QStringList load(PictureCheck pictures = PictureCheck::Structure);
    // load() in two halves, so that the start goes on while the backdrops are checked on
    // other threads: beginLoad() reads the rest and gives its problems; finishLoad() waits
    // for the pictures and gives theirs. Until then every backdrop found is listed.
    QStringList beginLoad(PictureCheck pictures = PictureCheck::Structure);
    QStringList finishLoad();

    Q_INVOKABLE QStringList bank(const QString& languageCode) const;
    // The game's own texts in one language (texts/<code>.tsv), by key; empty for a code
    // without a table.
    Q_INVOKABLE QVariantMap ownTexts(const QString& languageCode) const;
    Q_INVOKABLE QList<int> answers() const { return loaded().answers; }
    // One entry per element: number, symbol, row and column on the board, and class.
    Q_INVOKABLE QVariantList elements() const { return loaded().elements; }
    Q_INVOKABLE QList<QUrl> backdrops(const QString& screen) const;
    Q_INVOKABLE QUrl url(const QString& relativePath) const;
    // The advertising identifiers and switches: androidGameId, iOSGameId, testMode,
    // androidUnitId and iosUnitId (the unit identifiers may be empty).
    Q_INVOKABLE QVariantMap adverts() const { return loaded().adverts; }

private:
    static void startBankReading();
    static void finishBankReading();
    void loadAnswers(QStringList& problems);
    void loadElements(QStringList& problems);
    void startBackdropChecks(PictureCheck depth);
    void finishBackdropChecks(QStringList& problems);
    void checkSounds(QStringList& problems);
    void loadAdverts(QStringList& problems);

    // One set of content for the whole program: the QML engine may make its own
    // GameContent object, and it must see what load() read.
    struct Loaded {
        QHash<QString, QStringList> banks;
        QHash<QString, QVariantMap> ownTexts;
        QList<int> answers;
        QVariantList elements;
        QHash<QString, QList<QUrl>> backdrops;
        QVariantMap adverts;
    };
    static Loaded& loaded();
};
