#pragma once

#include "readers/content_parsers.h"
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
    // The cells of the board, by atomic number.
    QList<content::Element> elements;
    // By screen name, the backdrops that passed their check.
    QHash<QString, QList<QUrl>> backdrops;
    // androidGameId, iOSGameId, testMode, androidUnitId and iosUnitId.
    QVariantMap adverts;
    // By content path ("sounds/click.wav"), the decoded sound effects.
    QHash<QString, std::shared_ptr<const engine::PcmClip>> sounds;
};
