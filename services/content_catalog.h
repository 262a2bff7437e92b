#pragma once

#include "readers/pcm_clip.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

// Everything the game reads from its content files, as the loader found it.
struct ContentCatalog {
    // By language code: the question bank, and the game's own texts (key -> text).
    QHash<QString, QStringList> banks;
    QHash<QString, QVariantMap> ownTexts;
    // The atomic number that answers each question.
    QList<int> answers;
    // One entry per element: number, symbol, row and column on the board, and class.
    QVariantList elements;
    // By screen name, the backdrops that passed their check.
    QHash<QString, QList<QUrl>> backdrops;
    // androidGameId, iOSGameId, testMode, androidUnitId and iosUnitId.
    QVariantMap adverts;
    // By content path ("sounds/click.wav"), the decoded sound effects.
    QHash<QString, std::shared_ptr<const engine::PcmClip>> sounds;
};
